#pragma once
// Engine::Material: a shader with the values it draws with: property values of every kind by
// name or id (a colour, floats, ints, vectors, matrices, vector arrays, textures) and
// keywords. A material holds only what was set on it; a draw looks a property up in the
// renderer's property block, then here, then in the globals, then in the shader's defaults.
// Made in code from a Shader, or as a copy of another material.
// Owned by: whoever created it, through std::shared_ptr (it keeps its shader's memory alive);
// the renderers that draw with it hold a Ref. The creator destroys it (Object::Destroy) when
// it is no longer needed. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Object.h"

namespace Engine {

class Material final : public Object {
 public:
  // A material named after its shader, with nothing set (it reads as white with the shader's
  // defaults). ArgumentNullError when the shader is empty or destroyed.
  static std::shared_ptr<Material> Create(const Ref<Engine::Shader>& shader);
  // A copy of another material: its name, shader, values and keywords.
  // ArgumentNullError when the source is empty or destroyed.
  static std::shared_ptr<Material> Create(const Ref<Material>& source);
  // The engine's one material of the shader named, with nothing set: what draws with that
  // shader when nothing gives a material (a renderer's default look, blits, mask stencils).
  // Made on first use and again once destroyed (the static reset destroys it); null when no
  // such shader is declared. Never to be changed: every such draw shares it.
  static const Material* Shared(std::string_view shaderName);

  // ---- The shader ----
  // Empty once the shader was destroyed (at the latest by the static reset).
  Ref<Engine::Shader> Shader() const { return Ref<Engine::Shader>(shader_); }
  // Values set stay set (under a new shader they are read where it declares the same names).
  // ArgumentNullError for an empty or destroyed shader.
  void SetShader(const Ref<Engine::Shader>& shader);
  // Whether the shader declares a property of that name or id (of any kind).
  bool HasProperty(std::string_view name) const { return shader_->HasProperty(name); }
  bool HasProperty(std::int32_t id) const { return shader_->HasProperty(id); }
  std::int32_t PassCount() const { return shader_->PassCount(); }

  // ---- Values ----
  // Getters answer the value last set, else the shader's default, else zero (a matrix the
  // identity, an array empty, a texture empty). Values are kept whether or not the shader
  // declares them, so nothing set is lost.
  // The colour `_Color`; white when neither set nor declared.
  Engine::Color Color() const;
  void SetColor(Engine::Color color);
  Engine::Color GetColor(std::string_view name) const;
  Engine::Color GetColor(std::int32_t id) const;
  void SetColor(std::string_view name, Engine::Color value);
  void SetColor(std::int32_t id, Engine::Color value);
  float GetFloat(std::string_view name) const;
  float GetFloat(std::int32_t id) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(std::int32_t id, float value);
  std::int32_t GetInt(std::string_view name) const;
  std::int32_t GetInt(std::int32_t id) const;
  void SetInt(std::string_view name, std::int32_t value);
  void SetInt(std::int32_t id, std::int32_t value);
  Vector4 GetVector(std::string_view name) const;
  Vector4 GetVector(std::int32_t id) const;
  void SetVector(std::string_view name, Vector4 value);
  void SetVector(std::int32_t id, Vector4 value);
  Matrix4x4 GetMatrix(std::string_view name) const;
  Matrix4x4 GetMatrix(std::int32_t id) const;
  void SetMatrix(std::string_view name, const Matrix4x4& value);
  void SetMatrix(std::int32_t id, const Matrix4x4& value);
  std::vector<Vector4> GetVectorArray(std::string_view name) const;
  std::vector<Vector4> GetVectorArray(std::int32_t id) const;
  // ArgumentOutOfRangeError beyond 32 elements.
  void SetVectorArray(std::string_view name, std::vector<Vector4> values);
  void SetVectorArray(std::int32_t id, std::vector<Vector4> values);
  Ref<Engine::Texture> GetTexture(std::string_view name) const;
  Ref<Engine::Texture> GetTexture(std::int32_t id) const;
  void SetTexture(std::string_view name, const Ref<Engine::Texture>& value);
  void SetTexture(std::int32_t id, const Ref<Engine::Texture>& value);
  // Replaces every value and keyword of this material with the source's (the shader and the
  // name stay). ArgumentNullError when the source is empty or destroyed.
  void CopyPropertiesFromMaterial(const Ref<Material>& source);

  // ---- Keywords ----
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  // The enabled keywords, in the order they were enabled.
  const std::vector<std::string>& ShaderKeywords() const { return keywords_; }
  void SetShaderKeywords(std::vector<std::string> keywords);

  // ---- For the renderer ----
  // The values set on this material (the second place a draw looks).
  const ShaderPropertySheet& Properties() const { return properties_; }
  // The shader's memory, kept even when the shader object was destroyed.
  const Engine::Shader& DrawingShader() const { return *shader_; }

  std::string TypeName() const override { return "Material"; }

  Material() = default;  // use Create; public only for make_shared

 private:
  std::shared_ptr<Engine::Shader> shader_;
  ShaderPropertySheet properties_;
  std::vector<std::string> keywords_;
};

}  // namespace Engine
