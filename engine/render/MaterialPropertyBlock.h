#pragma once
// Engine::MaterialPropertyBlock: property values that one renderer or one draw puts over its
// material's (the first place a draw looks a property up), so that many renderers share one
// material and still differ in a colour or a texture. Values of every kind by name or id.
// Owned by: a plain value; a renderer keeps a copy of the block it was given, a command buffer
// a copy per draw. Thread: main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/scene/Ref.h"

namespace Engine {

class MaterialPropertyBlock {
 public:
  MaterialPropertyBlock() = default;

  // ---- Setting (a set replaces what the property held, whatever its kind) ----
  void SetFloat(std::string_view name, float value);
  void SetFloat(std::int32_t id, float value);
  void SetInt(std::string_view name, std::int32_t value);
  void SetInt(std::int32_t id, std::int32_t value);
  void SetColor(std::string_view name, Color value);
  void SetColor(std::int32_t id, Color value);
  void SetVector(std::string_view name, Vector4 value);
  void SetVector(std::int32_t id, Vector4 value);
  void SetMatrix(std::string_view name, const Matrix4x4& value);
  void SetMatrix(std::int32_t id, const Matrix4x4& value);
  // ArgumentOutOfRangeError beyond 32 elements.
  void SetVectorArray(std::string_view name, std::vector<Vector4> values);
  void SetVectorArray(std::int32_t id, std::vector<Vector4> values);
  void SetTexture(std::string_view name, const Ref<Texture>& value);
  void SetTexture(std::int32_t id, const Ref<Texture>& value);
  void Clear() { properties_.Clear(); }
  // For a renderer's block reused from draw to draw: emptied but for id, and the texture set
  // under id keeping the handle already held for the same texture (ShaderPropertySheet).
  void ClearExcept(std::int32_t id) { properties_.ClearExcept(id); }
  void SetTextureKept(std::int32_t id, Texture& texture) { properties_.SetTextureKept(id, texture); }

  // ---- Reading: the value set, else zero (a matrix the identity, an array empty) ----
  float GetFloat(std::string_view name) const;
  float GetFloat(std::int32_t id) const;
  std::int32_t GetInt(std::string_view name) const;
  std::int32_t GetInt(std::int32_t id) const;
  Color GetColor(std::string_view name) const;
  Color GetColor(std::int32_t id) const;
  Vector4 GetVector(std::string_view name) const;
  Vector4 GetVector(std::int32_t id) const;
  Matrix4x4 GetMatrix(std::string_view name) const;
  Matrix4x4 GetMatrix(std::int32_t id) const;
  std::vector<Vector4> GetVectorArray(std::string_view name) const;
  std::vector<Vector4> GetVectorArray(std::int32_t id) const;
  Ref<Texture> GetTexture(std::string_view name) const;
  Ref<Texture> GetTexture(std::int32_t id) const;
  // Whether a value of any kind was set under the name or id.
  bool HasProperty(std::string_view name) const;
  bool HasProperty(std::int32_t id) const { return properties_.Contains(id); }
  bool IsEmpty() const { return properties_.Empty(); }

  // ---- For the renderer ----
  const ShaderPropertySheet& Properties() const { return properties_; }

 private:
  ShaderPropertySheet properties_;
};

}  // namespace Engine
