/*
 * Keeps a shader together with the values and keywords set on it. Most getters look in
 * properties_, then in the shader's defaults, then answer a fixed value; GetTexture goes straight
 * from the first to an empty Ref. Overloads that take a name turn it into an id and call the id
 * overload, so special cases and limits live there alone. The fallback dereferences shader_, so
 * Create or SetShader has to fill it before a value is read.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {
namespace {

// Turns a Ref into shared ownership of the shader, or throws. Get() is null both for a Ref never
// assigned and for a destroyed shader; IsAssigned tells the two apart for the message. `where`
// names the public method that was called.
std::shared_ptr<Engine::Shader> OwnedShader(const Ref<Engine::Shader>& shader, const char* where) {
  Engine::Shader* source = shader.Get();
  if (source == nullptr) {
    throw ArgumentNullError(std::string(where) + (shader.IsAssigned()
                                                      ? ": the shader has been destroyed"
                                                      : ": no shader given"));
  }
  // The material keeps its shader's memory; only shaders the engine made can be shared.
  auto owned = std::static_pointer_cast<Engine::Shader>(source->weak_from_this().lock());
  // lock() gives an empty pointer when no shared_ptr owns the shader. Going on would leave the
  // material with a null shader_.
  if (!owned) {
    throw ArgumentError(std::string(where) + ": the shader '" + source->Name() +
                        "' was not made by Shader::Find");
  }
  return owned;
}

// The reference is good only while the source lives, so callers copy from it at once and do not
// keep it.
const Material& LiveSource(const Ref<Material>& source, const char* where) {
  const Material* material = source.Get();
  if (material == nullptr) {
    throw ArgumentNullError(std::string(where) + (source.IsAssigned()
                                                      ? ": the source material has been destroyed"
                                                      : ": no source material given"));
  }
  return *material;
}

// The id is looked up on the first call and kept, so Color() does not repeat the lookup by name.
std::int32_t ColorId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kColor);
  return id;
}

}  // namespace

std::shared_ptr<Material> Material::Create(const Ref<Engine::Shader>& shader) {
  // Checked before the material is made, so a bad shader throws with nothing built.
  auto owned = OwnedShader(shader, "Material::Create");
  auto material = std::make_shared<Material>();
  material->SetName(owned->Name());
  // Must follow the read of the name: `owned` is empty after the move.
  material->shader_ = std::move(owned);
  return material;
}

const Material* Material::Shared(std::string_view shaderName) {
  // Never destroyed itself: the materials in it die with every other object at a static
  // reset, and a dead one is made again on its next use.
  static auto* shared = new std::unordered_map<std::string, std::shared_ptr<Material>>;
  // The last name asked and its slot (a node's place stays put as the map grows): renderers
  // ask for the same one draw after draw, and a string made and hashed a draw was a fiftieth
  // of recording the hub's frame.
  static auto* lastName = new std::string;
  static std::shared_ptr<Material>* lastSlot = nullptr;
  // The null test comes first: until a slot has been found there is nothing to dereference,
  // whatever the names compare to.
  if (lastSlot == nullptr || shaderName != *lastName) {
    // A new name gets an empty slot here, filled below if its shader is found.
    lastSlot = &(*shared)[std::string(shaderName)];
    lastName->assign(shaderName);
  }
  std::shared_ptr<Material>& slot = *lastSlot;
  // A destroyed material is replaced in the same slot, which drops the map's hold on the old one.
  // Callers should therefore ask again for each use and not keep the raw pointer.
  if (!slot || !slot->IsAlive()) {
    const Ref<Engine::Shader> shader = Engine::Shader::Find(shaderName);
    // The slot stays without a live material, so the next call with this name searches again.
    if (!shader) return nullptr;
    slot = Create(shader);
  }
  return slot.get();
}

std::shared_ptr<Material> Material::Create(const Ref<Material>& source) {
  const Material& original = LiveSource(source, "Material::Create");
  auto material = std::make_shared<Material>();
  material->SetName(original.Name());
  // Shares the pointer directly without going through OwnedShader, so a material whose shader
  // object was destroyed can still be copied.
  material->shader_ = original.shader_;
  material->properties_ = original.properties_;
  material->keywords_ = original.keywords_;
  return material;
}

void Material::SetShader(const Ref<Engine::Shader>& shader) {
  SceneChanges::Mark();
  // If OwnedShader throws, the assignment never happens and the former shader stays.
  shader_ = OwnedShader(shader, "Material::SetShader");
}

// ---- Values ------------------------------------------------------------------------------------

Engine::Color Material::Color() const {
  if (auto value = properties_.ReadColor(ColorId())) return *value;
  // White is the last resort for this property alone; other colours end at Engine::Color().
  return shader_->Defaults().ReadColor(ColorId()).value_or(Engine::Color::White());
}
void Material::SetColor(Engine::Color color) { properties_.Set(ColorId(), color); }

Engine::Color Material::GetColor(std::string_view name) const {
  return GetColor(Engine::Shader::PropertyToID(name));
}
Engine::Color Material::GetColor(std::int32_t id) const {
  // Sends this id through Color(), so that asking by name or id gives the same white fallback as
  // Color() itself.
  if (id == ColorId()) return Color();
  if (auto value = properties_.ReadColor(id)) return *value;
  return shader_->Defaults().ReadColor(id).value_or(Engine::Color());
}
void Material::SetColor(std::string_view name, Engine::Color value) {
  SetColor(Engine::Shader::PropertyToID(name), value);
}
void Material::SetColor(std::int32_t id, Engine::Color value) { properties_.Set(id, value); }

float Material::GetFloat(std::string_view name) const {
  return GetFloat(Engine::Shader::PropertyToID(name));
}
float Material::GetFloat(std::int32_t id) const {
  if (auto value = properties_.ReadFloat(id)) return *value;
  return shader_->Defaults().ReadFloat(id).value_or(0.0f);
}
void Material::SetFloat(std::string_view name, float value) {
  SetFloat(Engine::Shader::PropertyToID(name), value);
}
void Material::SetFloat(std::int32_t id, float value) { properties_.Set(id, value); }

std::int32_t Material::GetInt(std::string_view name) const {
  return GetInt(Engine::Shader::PropertyToID(name));
}
std::int32_t Material::GetInt(std::int32_t id) const {
  if (auto value = properties_.ReadInt(id)) return *value;
  return shader_->Defaults().ReadInt(id).value_or(0);
}
void Material::SetInt(std::string_view name, std::int32_t value) {
  SetInt(Engine::Shader::PropertyToID(name), value);
}
void Material::SetInt(std::int32_t id, std::int32_t value) { properties_.Set(id, value); }

Vector4 Material::GetVector(std::string_view name) const {
  return GetVector(Engine::Shader::PropertyToID(name));
}
Vector4 Material::GetVector(std::int32_t id) const {
  // The same colour read as a vector: unset and undeclared it answers white, where any other id
  // answers zero.
  if (id == ColorId()) return Vector4(Color());
  if (auto value = properties_.ReadVector(id)) return *value;
  return shader_->Defaults().ReadVector(id).value_or(Vector4::Zero());
}
void Material::SetVector(std::string_view name, Vector4 value) {
  SetVector(Engine::Shader::PropertyToID(name), value);
}
void Material::SetVector(std::int32_t id, Vector4 value) { properties_.Set(id, value); }

Matrix4x4 Material::GetMatrix(std::string_view name) const {
  return GetMatrix(Engine::Shader::PropertyToID(name));
}
Matrix4x4 Material::GetMatrix(std::int32_t id) const {
  // Matrices and arrays are read through pointers, null meaning not set; the caller gets a copy.
  if (const Matrix4x4* value = properties_.ReadMatrix(id)) return *value;
  if (const Matrix4x4* value = shader_->Defaults().ReadMatrix(id)) return *value;
  return Matrix4x4::Identity();
}
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
  SetMatrix(Engine::Shader::PropertyToID(name), value);
}
void Material::SetMatrix(std::int32_t id, const Matrix4x4& value) { properties_.Set(id, value); }

std::vector<Vector4> Material::GetVectorArray(std::string_view name) const {
  return GetVectorArray(Engine::Shader::PropertyToID(name));
}
std::vector<Vector4> Material::GetVectorArray(std::int32_t id) const {
  if (const auto* value = properties_.ReadVectorArray(id)) return *value;
  if (const auto* value = shader_->Defaults().ReadVectorArray(id)) return *value;
  return {};
}
void Material::SetVectorArray(std::string_view name, std::vector<Vector4> values) {
  SetVectorArray(Engine::Shader::PropertyToID(name), std::move(values));
}
void Material::SetVectorArray(std::int32_t id, std::vector<Vector4> values) {
  // 32 vectors pass and 33 throw. The throw comes before Set, so an array stored earlier under
  // this id stays as it was.
  if (values.size() > kMaxVectorArrayLength) {
    throw ArgumentOutOfRangeError("Material::SetVectorArray '" + ShaderPropertyIds::NameOf(id) +
                                  "': " + std::to_string(values.size()) +
                                  " vectors given, an array holds at most " +
                                  std::to_string(kMaxVectorArrayLength));
  }
  properties_.Set(id, std::move(values));
}

Ref<Engine::Texture> Material::GetTexture(std::string_view name) const {
  return GetTexture(Engine::Shader::PropertyToID(name));
}
Ref<Engine::Texture> Material::GetTexture(std::int32_t id) const {
  const Ref<Engine::Texture>* value = properties_.ReadTexture(id);
  // Shader defaults are not consulted for textures: one never set here reads as an empty Ref.
  return value != nullptr ? *value : Ref<Engine::Texture>();
}
void Material::SetTexture(std::string_view name, const Ref<Engine::Texture>& value) {
  SetTexture(Engine::Shader::PropertyToID(name), value);
}
void Material::SetTexture(std::int32_t id, const Ref<Engine::Texture>& value) {
  properties_.Set(id, value);
}

void Material::CopyPropertiesFromMaterial(const Ref<Material>& source) {
  SceneChanges::Mark();
  const Material& original = LiveSource(source, "Material::CopyPropertiesFromMaterial");
  // Copying from itself would change nothing, so it stops here.
  if (&original == this) return;
  properties_ = original.properties_;
  keywords_ = original.keywords_;
}

// ---- Keywords
// -------------------------------------------------------------------------------------

void Material::EnableKeyword(std::string_view keyword) {
  SceneChanges::Mark();
  // The test keeps each keyword in the list once, so enabling it twice keeps its first place in
  // the order.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  SceneChanges::Mark();
  // Leaves the list alone when the keyword is not in it; the others keep their order.
  std::erase_if(keywords_, [keyword](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::SetShaderKeywords(std::vector<std::string> keywords) {
  SceneChanges::Mark();
  // The parameter is a separate list taken by value, so passing this material's own
  // ShaderKeywords() still works after the clear.
  keywords_.clear();
  for (std::string& keyword : keywords) {
    // Empty strings and repeats are dropped: "A", "", "B", "A" leaves "A", "B". The test reads the
    // keyword before the move empties it.
    if (!keyword.empty() && !IsKeywordEnabled(keyword)) keywords_.push_back(std::move(keyword));
  }
}

}  // namespace Engine
