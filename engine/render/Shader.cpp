/*
 * Keeps three static tables: what was declared under each name, the Shader objects handed out, and
 * the global property values. Register turns a declaration into data that is ready to draw with
 * (defaults by id, texture defaults, passes with their stages filled in), and Find wraps that data
 * in a Shader object on first request. The static reset destroys the objects and clears the
 * globals but keeps the declarations, so a later Find builds a new object from the same data.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>

#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Engine {
namespace {

using TextureDefaults = std::vector<std::pair<std::int32_t, DefaultTexture>>;

// What Register prepared for one name. The parts are shared and const, so a Shader made by Find
// only copies pointers, and a Shader that outlives a reset still has valid data.
struct Declared {
  std::shared_ptr<const ShaderDeclaration> declaration;
  std::shared_ptr<const ShaderPropertySheet> defaults;
  std::shared_ptr<const TextureDefaults> textures;
  std::shared_ptr<const std::vector<ShaderPass>> passes;
  bool ambiguous = false;
};

// Filled during static initialisation, so it is never torn down and never reset.
std::map<std::string, Declared, std::less<>>& Declarations() {
  // Built on first use, because Register may run from another file's static initialiser before
  // this file's own statics are ready. std::less<> lets the map be searched with a string_view
  // without making a string.
  static auto* declarations = new std::map<std::string, Declared, std::less<>>;
  return *declarations;
}

// The objects Find has handed out since the last static reset.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Loaded() {
  static auto* loaded = new std::map<std::string, std::shared_ptr<Shader>, std::less<>>;
  return *loaded;
}

ShaderPropertySheet& GlobalSheet() {
  static auto* globals = new ShaderPropertySheet;
  return *globals;
}

// The engine's own shaders are declared on the first lookup, wherever the program was linked
// from: a static library drops object files nothing refers to, registrations included.
void DeclareBuiltinsOnce() {
  // The language runs a local static's initialiser once, so later calls cost only a check.
  static const bool declared = [] {
    BuiltinShaders::DeclareAll();
    return true;
  }();
  (void)declared;
}

// Takes the vector by value and gives it back, so a caller can check and move in one expression.
// Exactly kMaxVectorArrayLength elements pass; one more throws.
std::vector<Vector4> CheckedArray(std::vector<Vector4> values, std::string_view where) {
  if (values.size() > kMaxVectorArrayLength) {
    throw ArgumentOutOfRangeError(std::string(where) + ": " + std::to_string(values.size()) +
                                  " vectors given, an array holds at most " +
                                  std::to_string(kMaxVectorArrayLength));
  }
  return values;
}

// Looks a global up by name and copies it out, or answers `empty` when the sheet has no value.
// `read` must return something that tests false when nothing is there and can be dereferenced
// otherwise, such as an optional.
template <class Read, class Empty>
auto ReadGlobal(std::string_view name, Read read, Empty empty) {
  auto value = read(GlobalSheet(), Shader::PropertyToID(name));
  return value ? *value : empty;
}

}  // namespace

// The table is emptied before the objects are destroyed, so a lookup made during the destruction
// cannot find a shader that is about to die.
ENGINE_STATIC_RESET("Shader", {
  // Materials may still hold their shader's memory; every Ref to it tests false from now on.
  auto loaded = std::move(Loaded());
  Loaded().clear();
  for (auto& [name, shader] : loaded) Object::DestroyImmediate(Ref<Object>(shader));
  GlobalSheet().Clear();
})

// ---- Declarations ----------------------------------------------------------------------------

ShaderProperty ShaderProperty::Float(std::string name, float value) {
  // The last member is a filler for every kind but Texture: Register reads defaultTexture only for
  // texture properties.
  return {std::move(name), ShaderPropertyType::Float, value, DefaultTexture::White};
}

ShaderProperty ShaderProperty::Int(std::string name, std::int32_t value) {
  return {std::move(name), ShaderPropertyType::Int, value, DefaultTexture::White};
}

ShaderProperty ShaderProperty::Color(std::string name, Engine::Color value) {
  return {std::move(name), ShaderPropertyType::Color, value, DefaultTexture::White};
}

ShaderProperty ShaderProperty::Vector(std::string name, Vector4 value) {
  return {std::move(name), ShaderPropertyType::Vector, value, DefaultTexture::White};
}

ShaderProperty ShaderProperty::VectorArray(std::string name, std::int32_t length, Vector4 value) {
  // The lower bound is tested first, so the cast to an unsigned type only ever sees a positive
  // length. A length of 0 is refused too, so a declared array has at least one element.
  if (length < 1 || static_cast<std::size_t>(length) > kMaxVectorArrayLength) {
    throw ArgumentOutOfRangeError("ShaderProperty::VectorArray '" + name + "': length " +
                                  std::to_string(length) + " is outside 1.." +
                                  std::to_string(kMaxVectorArrayLength));
  }
  // Every element starts as the same value: length 3 gives three copies of it.
  return {std::move(name), ShaderPropertyType::VectorArray,
          std::vector<Vector4>(static_cast<std::size_t>(length), value), DefaultTexture::White};
}

ShaderProperty ShaderProperty::Matrix(std::string name, Matrix4x4 value) {
  return {std::move(name), ShaderPropertyType::Matrix, value, DefaultTexture::White};
}

ShaderProperty ShaderProperty::Texture(std::string name, DefaultTexture value) {
  // The 0.0f only fills the value slot; Register stores the texture default in its own list and
  // ignores this number.
  return {std::move(name), ShaderPropertyType::Texture, 0.0f, value};
}

// Prepares everything Find needs, so that nothing has to be worked out per Shader object. It runs
// during static initialisation, where an exception would end the program, so a name clash is
// recorded here and reported later by Find.
bool Shader::Register(std::string_view name, ShaderDeclaration declaration) {
  auto& declarations = Declarations();
  auto found = declarations.find(name);
  if (found != declarations.end()) {
    // The first declaration stays in the table, but the flag is never taken back, so a third
    // registration changes nothing more.
    found->second.ambiguous = true;
    return true;
  }
  auto defaults = std::make_shared<ShaderPropertySheet>();
  auto textures = std::make_shared<TextureDefaults>();
  for (const ShaderProperty& property : declaration.properties) {
    const std::int32_t id = PropertyToID(property.name);
    // Texture defaults go to a separate list because they name a built-in texture instead of
    // holding a sheet value. Shader::HasProperty(id) therefore has to look in both places.
    if (property.type == ShaderPropertyType::Texture) {
      textures->emplace_back(id, property.defaultTexture);
    } else {
      defaults->Set(id, property.defaultValue);
    }
  }
  // Works on a copy of the passes, so the declaration keeps what its author wrote while the copy
  // gets the missing stages.
  auto passes = std::make_shared<std::vector<ShaderPass>>(declaration.passes);
  // Guarantees at least one pass, which PassCount() promises and the range in Pass()'s error
  // message relies on.
  if (passes->empty()) passes->push_back(ShaderPass{});
  for (ShaderPass& pass : *passes) {
    // Each stage is filled in separately: a pass that gives only a fragment stage keeps it and
    // gets the default vertex stage.
    if (!pass.vertex) pass.vertex = DefaultVertexStage();
    if (!pass.fragment) pass.fragment = DefaultFragmentStage();
  }
  Declared declared;
  // The declaration is moved from here, so the loops that read its properties and passes must stay
  // above this line.
  declared.declaration = std::make_shared<const ShaderDeclaration>(std::move(declaration));
  declared.defaults = std::move(defaults);
  declared.textures = std::move(textures);
  declared.passes = std::move(passes);
  declarations.emplace(std::string(name), std::move(declared));
  return true;
}

bool Shader::Register(std::string_view name, std::initializer_list<FloatProperty> floatProperties) {
  // The explicit vector selects the overload below; passing the list on as it is would call this
  // same function again.
  return Register(name, std::vector<FloatProperty>(floatProperties));
}

bool Shader::Register(std::string_view name, const std::vector<FloatProperty>& floatProperties) {
  // Only properties are filled in. With no passes listed, the full Register adds the default one.
  ShaderDeclaration declaration;
  for (const FloatProperty& property : floatProperties) {
    declaration.properties.push_back(ShaderProperty::Float(property.name, property.defaultValue));
  }
  return Register(name, std::move(declaration));
}

// ---- Lookup ------------------------------------------------------------------------------------

Ref<Shader> Shader::Find(std::string_view name) {
  // Must come before the declarations are searched, or the engine's own shaders would be unknown
  // on the first call.
  DeclareBuiltinsOnce();
  auto& loaded = Loaded();
  // An object that was destroyed can still sit in the table, so being found is not enough. A dead
  // one falls through and is replaced below.
  if (auto found = loaded.find(name); found != loaded.end() && found->second->IsAlive()) {
    return Ref<Shader>(found->second);
  }
  const auto& declarations = Declarations();
  auto declared = declarations.find(name);
  if (declared == declarations.end()) {
    // An unknown name is a warning but an ambiguous one is an error; callers see the same empty
    // Ref for both and must test it.
    Debug::LogWarning("Shader::Find: no shader named '" + std::string(name) + "' is known");
    return {};
  }
  if (declared->second.ambiguous) {
    Debug::LogError("Shader::Find: the shader name '" + std::string(name) +
                    "' is declared more than once");
    return {};
  }
  auto shader = std::make_shared<Shader>();
  shader->SetName(std::string(name));
  // These four pointers must be set before the object is handed out, because the query methods
  // dereference them without a null test.
  shader->declaration_ = declared->second.declaration;
  shader->defaults_ = declared->second.defaults;
  shader->textures_ = declared->second.textures;
  shader->passes_ = declared->second.passes;
  // insert_or_assign and not emplace: emplace would keep a dead object already stored under this
  // name.
  loaded.insert_or_assign(std::string(name), shader);
  return Ref<Shader>(shader);
}

std::int32_t Shader::PropertyToID(std::string_view name) { return ShaderPropertyIds::Intern(name); }

// ---- Globals
// -------------------------------------------------------------------------------------

void Shader::SetGlobalFloat(std::string_view name, float value) {
  // The overloads that take a name resolve it to an id and forward to the id overload, so both
  // forms write the same entry. Code that sets a global often can keep the id and skip the name
  // lookup.
  SetGlobalFloat(PropertyToID(name), value);
}
void Shader::SetGlobalFloat(std::int32_t id, float value) { GlobalSheet().Set(id, value); }
void Shader::SetGlobalInt(std::string_view name, std::int32_t value) {
  SetGlobalInt(PropertyToID(name), value);
}
void Shader::SetGlobalInt(std::int32_t id, std::int32_t value) { GlobalSheet().Set(id, value); }
void Shader::SetGlobalColor(std::string_view name, Engine::Color value) {
  SetGlobalColor(PropertyToID(name), value);
}
void Shader::SetGlobalColor(std::int32_t id, Engine::Color value) { GlobalSheet().Set(id, value); }
void Shader::SetGlobalVector(std::string_view name, Vector4 value) {
  SetGlobalVector(PropertyToID(name), value);
}
void Shader::SetGlobalVector(std::int32_t id, Vector4 value) { GlobalSheet().Set(id, value); }
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
  SetGlobalMatrix(PropertyToID(name), value);
}
void Shader::SetGlobalMatrix(std::int32_t id, const Matrix4x4& value) {
  GlobalSheet().Set(id, value);
}
void Shader::SetGlobalVectorArray(std::string_view name, std::vector<Vector4> values) {
  SetGlobalVectorArray(PropertyToID(name), std::move(values));
}
void Shader::SetGlobalVectorArray(std::int32_t id, std::vector<Vector4> values) {
  // The length is checked before the sheet is touched, so an array that is too long throws and
  // leaves the earlier value in place.
  GlobalSheet().Set(id, CheckedArray(std::move(values), "Shader::SetGlobalVectorArray"));
}
void Shader::SetGlobalTexture(std::string_view name, const Ref<Engine::Texture>& value) {
  SetGlobalTexture(PropertyToID(name), value);
}
void Shader::SetGlobalTexture(std::int32_t id, const Ref<Engine::Texture>& value) {
  GlobalSheet().Set(id, value);
}

float Shader::GetGlobalFloat(std::string_view name) {
  return ReadGlobal(
      name, [](const ShaderPropertySheet& s, std::int32_t id) { return s.ReadFloat(id); }, 0.0f);
}
std::int32_t Shader::GetGlobalInt(std::string_view name) {
  return ReadGlobal(
      name, [](const ShaderPropertySheet& s, std::int32_t id) { return s.ReadInt(id); },
      std::int32_t{0});
}
Engine::Color Shader::GetGlobalColor(std::string_view name) {
  return ReadGlobal(
      name, [](const ShaderPropertySheet& s, std::int32_t id) { return s.ReadColor(id); },
      Engine::Color());
}
Vector4 Shader::GetGlobalVector(std::string_view name) {
  return GetGlobalVector(PropertyToID(name));
}
Vector4 Shader::GetGlobalVector(std::int32_t id) {
  // Zero stands for both a global never set and one set to zero; the caller cannot tell them
  // apart.
  return GlobalSheet().ReadVector(id).value_or(Vector4::Zero());
}
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) {
  // The sheet answers with a pointer to its own matrix, null when there is none. The value is
  // copied on return, so the caller's matrix does not change with later SetGlobalMatrix calls.
  const Matrix4x4* value = GlobalSheet().ReadMatrix(PropertyToID(name));
  return value != nullptr ? *value : Matrix4x4::Identity();
}
std::vector<Vector4> Shader::GetGlobalVectorArray(std::string_view name) {
  const std::vector<Vector4>* value = GlobalSheet().ReadVectorArray(PropertyToID(name));
  // Copies the whole array on each call, or answers an empty one when none was set.
  return value != nullptr ? *value : std::vector<Vector4>();
}
Ref<Engine::Texture> Shader::GetGlobalTexture(std::string_view name) {
  const Ref<Engine::Texture>* value = GlobalSheet().ReadTexture(PropertyToID(name));
  return value != nullptr ? *value : Ref<Engine::Texture>();
}
// A live reference to the sheet, not a snapshot: later SetGlobal calls and the static reset show
// through it.
const ShaderPropertySheet& Shader::Globals() { return GlobalSheet(); }

// ---- Queries
// ---------------------------------------------------------------------------------------

bool Shader::HasProperty(std::string_view name) const {
  // Searches the declaration itself, so textures and plain values are found alike.
  for (const ShaderProperty& property : declaration_->properties) {
    if (property.name == name) return true;
  }
  return false;
}

std::optional<ShaderPropertyType> Shader::PropertyType(std::int32_t id) const {
  // Declared properties are kept by name, so the id is turned back into its name before the
  // search.
  const std::string name = ShaderPropertyIds::NameOf(id);
  for (const ShaderProperty& property : declaration_->properties) {
    if (property.name == name) return property.type;
  }
  return std::nullopt;
}

std::optional<float> Shader::FloatDefault(std::string_view name) const {
  for (const ShaderProperty& property : declaration_->properties) {
    // The type must be tested before std::get<float>, which throws when the value holds another
    // kind. It also keeps out textures, whose filler value is a float.
    if (property.name == name && property.type == ShaderPropertyType::Float) {
      return std::get<float>(property.defaultValue);
    }
  }
  return std::nullopt;
}

std::optional<DefaultTexture> Shader::TextureDefault(std::int32_t id) const {
  // A property that exists but is not a texture is absent from this list and answers nullopt,
  // which is how IsTexture tells the two apart.
  for (const auto& [textureId, value] : *textures_) {
    if (textureId == id) return value;
  }
  return std::nullopt;
}

const ShaderPass& Shader::Pass(std::int32_t index) const {
  // With 2 passes, index 2 throws and the message gives the range as 0..1. The check also makes
  // the cast to an unsigned index below valid.
  if (index < 0 || index >= PassCount()) {
    throw ArgumentOutOfRangeError("Shader '" + Name() + "': pass " + std::to_string(index) +
                                  " is outside 0.." + std::to_string(PassCount() - 1));
  }
  return (*passes_)[static_cast<std::size_t>(index)];
}

std::int32_t Shader::FindPass(std::string_view name) const {
  for (std::size_t i = 0; i < passes_->size(); ++i) {
    // The first match wins when several passes have the same name.
    if ((*passes_)[i].name == name) return static_cast<std::int32_t>(i);
  }
  // Pass() throws on -1, so the result has to be tested before it is used as an index.
  return -1;
}

}  // namespace Engine
