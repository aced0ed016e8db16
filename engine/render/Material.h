#pragma once
// Engine::Material: a shader with the values it draws with: a colour and float properties by
// name. Made in code from a Shader.
// Owned by: whoever created it, through std::shared_ptr (it keeps its shader alive); the
// renderers that draw with it hold a Ref. The creator destroys it (Object::Destroy) when it is
// no longer needed. Thread: main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Shader.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Object.h"

namespace Engine {

class Material final : public Object {
 public:
  // A material named after its shader, white, with the shader's default float values.
  // ArgumentNullError when the shader is empty or destroyed.
  static std::shared_ptr<Material> Create(const Ref<Engine::Shader>& shader);

  // ---- Queries ----
  // Empty once the shader was destroyed (at the latest by the static reset).
  Ref<Engine::Shader> Shader() const { return Ref<Engine::Shader>(shader_); }
  // Every material has a colour of its own, whatever its shader declares.
  Engine::Color Color() const { return color_; }
  // Whether the shader reads a float property of that name.
  bool HasProperty(std::string_view name) const { return shader_->HasProperty(name); }
  // The value last set, else the shader's default, else 0.
  float GetFloat(std::string_view name) const;
  std::string TypeName() const override { return "Material"; }

  // ---- Commands ----
  void SetColor(Engine::Color color) { color_ = color; }
  // Kept even when the shader does not read the property, so nothing set is lost.
  void SetFloat(std::string_view name, float value);

  Material() = default;  // use Create; public only for make_shared

 private:
  std::shared_ptr<Engine::Shader> shader_;
  Engine::Color color_ = Engine::Color::White();
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace Engine
