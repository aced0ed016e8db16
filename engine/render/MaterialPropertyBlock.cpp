/*
 * Stores property values by id and gives them back, with a fixed answer for what was not set. An
 * overload that takes a name turns it into an id and calls the id overload, which works on
 * properties_. No shader is involved, so a getter that finds nothing does not look up a default
 * elsewhere as Material does.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <string>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

// Getters, setters and HasProperty all get their ids here, so a value set by name is looked for
// under the same id when read by name.
std::int32_t Id(std::string_view name) { return ShaderPropertyIds::Intern(name); }

}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  SetFloat(Id(name), value);
}
void MaterialPropertyBlock::SetFloat(std::int32_t id, float value) { properties_.Set(id, value); }
void MaterialPropertyBlock::SetInt(std::string_view name, std::int32_t value) {
  SetInt(Id(name), value);
}
void MaterialPropertyBlock::SetInt(std::int32_t id, std::int32_t value) {
  properties_.Set(id, value);
}
void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
  SetColor(Id(name), value);
}
void MaterialPropertyBlock::SetColor(std::int32_t id, Color value) { properties_.Set(id, value); }
void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
  SetVector(Id(name), value);
}
void MaterialPropertyBlock::SetVector(std::int32_t id, Vector4 value) {
  properties_.Set(id, value);
}
void MaterialPropertyBlock::SetMatrix(std::string_view name, const Matrix4x4& value) {
  SetMatrix(Id(name), value);
}
void MaterialPropertyBlock::SetMatrix(std::int32_t id, const Matrix4x4& value) {
  properties_.Set(id, value);
}
void MaterialPropertyBlock::SetVectorArray(std::string_view name, std::vector<Vector4> values) {
  // Moved on, so the vectors are not copied again on the way to the id overload.
  SetVectorArray(Id(name), std::move(values));
}
void MaterialPropertyBlock::SetVectorArray(std::int32_t id, std::vector<Vector4> values) {
  // The limit is checked here for both overloads, before anything is stored: a list that is too
  // long throws and leaves the block's earlier array in place.
  if (values.size() > kMaxVectorArrayLength) {
    throw ArgumentOutOfRangeError(
        "MaterialPropertyBlock::SetVectorArray '" + ShaderPropertyIds::NameOf(id) +
        "': " + std::to_string(values.size()) + " vectors given, an array holds at most " +
        std::to_string(kMaxVectorArrayLength));
  }
  properties_.Set(id, std::move(values));
}
void MaterialPropertyBlock::SetTexture(std::string_view name, const Ref<Texture>& value) {
  SetTexture(Id(name), value);
}
void MaterialPropertyBlock::SetTexture(std::int32_t id, const Ref<Texture>& value) {
  properties_.Set(id, value);
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const { return GetFloat(Id(name)); }
float MaterialPropertyBlock::GetFloat(std::int32_t id) const {
  // An unset float and one set to 0 read the same, so the answer alone does not tell whether the
  // block holds a value. The int and vector getters share this.
  return properties_.ReadFloat(id).value_or(0.0f);
}
std::int32_t MaterialPropertyBlock::GetInt(std::string_view name) const { return GetInt(Id(name)); }
std::int32_t MaterialPropertyBlock::GetInt(std::int32_t id) const {
  return properties_.ReadInt(id).value_or(0);
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const { return GetColor(Id(name)); }
Color MaterialPropertyBlock::GetColor(std::int32_t id) const {
  // Has no special case for the main colour: where Material would fall back to white, an unset
  // colour here is Color().
  return properties_.ReadColor(id).value_or(Color());
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  return GetVector(Id(name));
}
Vector4 MaterialPropertyBlock::GetVector(std::int32_t id) const {
  return properties_.ReadVector(id).value_or(Vector4::Zero());
}
Matrix4x4 MaterialPropertyBlock::GetMatrix(std::string_view name) const {
  return GetMatrix(Id(name));
}
Matrix4x4 MaterialPropertyBlock::GetMatrix(std::int32_t id) const {
  const Matrix4x4* value = properties_.ReadMatrix(id);
  // Unset gives the identity and not a zero matrix, so multiplying by it changes nothing.
  return value != nullptr ? *value : Matrix4x4::Identity();
}
std::vector<Vector4> MaterialPropertyBlock::GetVectorArray(std::string_view name) const {
  return GetVectorArray(Id(name));
}
std::vector<Vector4> MaterialPropertyBlock::GetVectorArray(std::int32_t id) const {
  const std::vector<Vector4>* value = properties_.ReadVectorArray(id);
  // Returns a copy, so changing the result does not change the block; use SetVectorArray to store
  // it back.
  return value != nullptr ? *value : std::vector<Vector4>();
}
Ref<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  return GetTexture(Id(name));
}
Ref<Texture> MaterialPropertyBlock::GetTexture(std::int32_t id) const {
  const Ref<Texture>* value = properties_.ReadTexture(id);
  // Null means no entry for this id, answered with an empty Ref.
  return value != nullptr ? *value : Ref<Texture>();
}
bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
  return HasProperty(Id(name));
}

}  // namespace Engine
