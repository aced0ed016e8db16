#pragma once
// Engine::Shader: a shader the program knows, found by name. Each shader is declared once,
// next to the code that draws with it (Shader::Register at load time), with the float
// properties it reads; Find hands out one Shader object per declared name.
// Owned by: the shader table (static). Its objects are released by the static reset; the
// declarations stay for the program's life. Thread: Register during static initialisation;
// everything else on the main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class Shader final : public Object {
 public:
  struct FloatProperty {
    std::string name;
    float defaultValue = 0.0f;
  };

  // ---- Declaration ----
  // Declares a shader under a name. Always answers true (it initialises a namespace-scope
  // constant). A second declaration of the same name makes the name ambiguous: Find then
  // refuses it, naming the clash.
  static bool Register(std::string_view name, std::vector<FloatProperty> floatProperties);

  // ---- Lookup ----
  // The shader declared under that name (the same object on every call until the next static
  // reset). An unknown name answers an empty Ref and logs a warning; an ambiguous one an empty
  // Ref and an error.
  static Ref<Shader> Find(std::string_view name);

  // ---- Queries ----
  // Whether the shader reads a float property of that name.
  bool HasProperty(std::string_view name) const { return FloatDefault(name).has_value(); }
  // The property's default value; nullopt when the shader has no such property.
  std::optional<float> FloatDefault(std::string_view name) const;
  const std::vector<FloatProperty>& FloatProperties() const { return floatProperties_; }
  std::string TypeName() const override { return "Shader"; }

  Shader() = default;  // use Find; public only for make_shared

 private:
  std::vector<FloatProperty> floatProperties_;
};

}  // namespace Engine
