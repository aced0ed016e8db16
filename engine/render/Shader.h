#pragma once
// Engine::Shader: a shader the program knows, found by name. Each shader is declared once,
// next to the code that draws with it (Shader::Register at load time), with its properties
// (every kind, with defaults), its keywords and its passes (vertex stage, fragment stage,
// blend and mask states); Find hands out one Shader object per declared name. The class also
// holds the global property values (SetGlobal*) and the ids of property names.
// Owned by: the shader table (static). Its objects and the globals are released by the static
// reset; the declarations and the property ids stay for the program's life.
// Thread: Register and PropertyToID also during static initialisation (and PropertyToID from
// any thread); everything else on the main thread only.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderProperties.h"
#include "engine/scene/Object.h"

namespace Engine {

// One property a shader reads, with its default. Made by the factories below.
struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
  ShaderPropertySheet::Value defaultValue = 0.0f;  // every kind but textures
  DefaultTexture defaultTexture = DefaultTexture::White;

  static ShaderProperty Float(std::string name, float value = 0.0f);
  static ShaderProperty Int(std::string name, std::int32_t value = 0);
  static ShaderProperty Color(std::string name, Engine::Color value = Engine::Color::White());
  static ShaderProperty Vector(std::string name, Vector4 value = Vector4::Zero());
  // length elements of value; ArgumentOutOfRangeError unless 1..32.
  static ShaderProperty VectorArray(std::string name, std::int32_t length,
                                    Vector4 value = Vector4::Zero());
  static ShaderProperty Matrix(std::string name, Matrix4x4 value = Matrix4x4::Identity());
  static ShaderProperty Texture(std::string name, DefaultTexture value = DefaultTexture::White);
};

struct ShaderDeclaration {
  std::vector<ShaderProperty> properties;
  // The keywords the program reads (materials keep any keyword they are given).
  std::vector<std::string> keywords;
  // Drawn in order when a draw asks for every pass. None: one pass of the default stages
  // with alpha blending, the default sprite look.
  std::vector<ShaderPass> passes;
};

class Shader final : public Object {
 public:
  // The float-only shorthand of a declaration.
  struct FloatProperty {
    std::string name;
    float defaultValue = 0.0f;
  };

  // ---- Declaration ----
  // Declares a shader under a name. Always answers true (it initialises a namespace-scope
  // constant). A second declaration of the same name makes the name ambiguous: Find then
  // refuses it, naming the clash.
  static bool Register(std::string_view name, ShaderDeclaration declaration);
  static bool Register(std::string_view name, std::initializer_list<FloatProperty> floatProperties);
  static bool Register(std::string_view name, const std::vector<FloatProperty>& floatProperties);

  // ---- Lookup ----
  // The shader declared under that name (the same object on every call until the next static
  // reset). An unknown name answers an empty Ref and logs a warning; an ambiguous one an empty
  // Ref and an error.
  static Ref<Shader> Find(std::string_view name);
  // The id of a property name, the same for the whole program (static resets included), so
  // that code can keep ids in statics.
  static std::int32_t PropertyToID(std::string_view name);

  // ---- Globals (the third place a draw looks a property up) ----
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalFloat(std::int32_t id, float value);
  static void SetGlobalInt(std::string_view name, std::int32_t value);
  static void SetGlobalInt(std::int32_t id, std::int32_t value);
  static void SetGlobalColor(std::string_view name, Engine::Color value);
  static void SetGlobalColor(std::int32_t id, Engine::Color value);
  static void SetGlobalVector(std::string_view name, Vector4 value);
  static void SetGlobalVector(std::int32_t id, Vector4 value);
  static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
  static void SetGlobalMatrix(std::int32_t id, const Matrix4x4& value);
  // ArgumentOutOfRangeError beyond 32 elements.
  static void SetGlobalVectorArray(std::string_view name, std::vector<Vector4> values);
  static void SetGlobalVectorArray(std::int32_t id, std::vector<Vector4> values);
  static void SetGlobalTexture(std::string_view name, const Ref<Engine::Texture>& value);
  static void SetGlobalTexture(std::int32_t id, const Ref<Engine::Texture>& value);
  // The global's value, or zero (identity, empty) when none was set.
  static float GetGlobalFloat(std::string_view name);
  static std::int32_t GetGlobalInt(std::string_view name);
  static Engine::Color GetGlobalColor(std::string_view name);
  static Vector4 GetGlobalVector(std::string_view name);
  static Vector4 GetGlobalVector(std::int32_t id);
  static Matrix4x4 GetGlobalMatrix(std::string_view name);
  static std::vector<Vector4> GetGlobalVectorArray(std::string_view name);
  static Ref<Engine::Texture> GetGlobalTexture(std::string_view name);
  // Every global, for the renderer's lookups.
  static const ShaderPropertySheet& Globals();

  // ---- Queries ----
  // Every shader the software renderer knows runs.
  bool IsSupported() const { return true; }
  // Whether the shader declares a property of that name (of any kind).
  bool HasProperty(std::string_view name) const;
  bool HasProperty(std::int32_t id) const { return defaults_->Contains(id) || IsTexture(id); }
  std::optional<ShaderPropertyType> PropertyType(std::int32_t id) const;
  // A float property's default value; nullopt when the shader has no float of that name.
  std::optional<float> FloatDefault(std::string_view name) const;
  // The declared defaults by id (textures apart: TextureDefault).
  const ShaderPropertySheet& Defaults() const { return *defaults_; }
  std::optional<DefaultTexture> TextureDefault(std::int32_t id) const;
  const std::vector<ShaderProperty>& Properties() const { return declaration_->properties; }
  const std::vector<std::string>& Keywords() const { return declaration_->keywords; }
  // At least 1.
  std::int32_t PassCount() const { return static_cast<std::int32_t>(passes_->size()); }
  // ArgumentOutOfRangeError outside 0..PassCount() - 1.
  const ShaderPass& Pass(std::int32_t index) const;
  // The index of the pass of that name, or -1.
  std::int32_t FindPass(std::string_view name) const;
  std::string TypeName() const override { return "Shader"; }

  Shader() = default;  // use Find; public only for make_shared

 private:
  bool IsTexture(std::int32_t id) const { return TextureDefault(id).has_value(); }

  std::shared_ptr<const ShaderDeclaration> declaration_;
  std::shared_ptr<const ShaderPropertySheet> defaults_;
  std::shared_ptr<const std::vector<std::pair<std::int32_t, DefaultTexture>>> textures_;
  std::shared_ptr<const std::vector<ShaderPass>> passes_;
};

}  // namespace Engine
