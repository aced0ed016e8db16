#include "engine/render/ShaderProgram.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Engine {
namespace {

// The places a draw looks, in order: block, material, globals, the shader's defaults.
template <class Read>
auto Lookup(const ShaderContext::Sources& sources, std::int32_t id, Read read)
    -> decltype(read(*sources.globals, id)) {
  for (const ShaderPropertySheet* sheet : {sources.block, sources.material, sources.globals}) {
    if (sheet == nullptr) continue;
    if (auto value = read(*sheet, id)) return value;
  }
  if (sources.shader != nullptr) return read(sources.shader->Defaults(), id);
  return {};
}

std::int32_t ColorId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kColor);
  return id;
}

}  // namespace

float ShaderContext::GetFloat(std::int32_t id) const {
  return Lookup(sources_, id,
                [](const ShaderPropertySheet& s, std::int32_t i) { return s.ReadFloat(i); })
      .value_or(0.0f);
}

std::int32_t ShaderContext::GetInt(std::int32_t id) const {
  return Lookup(sources_, id,
                [](const ShaderPropertySheet& s, std::int32_t i) { return s.ReadInt(i); })
      .value_or(0);
}

Engine::Color ShaderContext::GetColor(std::int32_t id) const {
  // `_Color` reads white when nothing gives it, as Material::Color does.
  const Engine::Color none = id == ColorId() ? Engine::Color::White() : Engine::Color();
  return Lookup(sources_, id,
                [](const ShaderPropertySheet& s, std::int32_t i) { return s.ReadColor(i); })
      .value_or(none);
}

Vector4 ShaderContext::GetVector(std::int32_t id) const {
  const Vector4 none = id == ColorId() ? Vector4::One() : Vector4::Zero();
  return Lookup(sources_, id,
                [](const ShaderPropertySheet& s, std::int32_t i) { return s.ReadVector(i); })
      .value_or(none);
}

Matrix4x4 ShaderContext::GetMatrix(std::int32_t id) const {
  const Matrix4x4* value = Lookup(
      sources_, id, [](const ShaderPropertySheet& s, std::int32_t i) { return s.ReadMatrix(i); });
  return value != nullptr ? *value : Matrix4x4::Identity();
}

std::vector<Vector4> ShaderContext::GetVectorArray(std::int32_t id) const {
  const std::vector<Vector4>* value =
      Lookup(sources_, id,
             [](const ShaderPropertySheet& s, std::int32_t i) { return s.ReadVectorArray(i); });
  return value != nullptr ? *value : std::vector<Vector4>();
}

TextureSampler ShaderContext::GetTexture(std::int32_t id) const {
  // A texture property set to a destroyed (or empty) texture is passed over like one not set.
  for (const ShaderPropertySheet* sheet : {sources_.block, sources_.material, sources_.globals}) {
    if (sheet == nullptr) continue;
    const Ref<Engine::Texture>* value = sheet->ReadTexture(id);
    if (value != nullptr && *value) return TextureSampler(**value);
  }
  if (sources_.shader != nullptr) {
    if (auto fallback = sources_.shader->TextureDefault(id)) return TextureSampler(*fallback);
  }
  return TextureSampler(DefaultTexture::White);
}

float ShaderContext::GetFloat(std::string_view name) const {
  return GetFloat(Shader::PropertyToID(name));
}

Vector4 ShaderContext::GetVector(std::string_view name) const {
  return GetVector(Shader::PropertyToID(name));
}

Engine::Color ShaderContext::GetColor(std::string_view name) const {
  return GetColor(Shader::PropertyToID(name));
}

bool ShaderContext::IsKeywordEnabled(std::string_view keyword) const {
  if (sources_.keywords == nullptr) return false;
  return std::find(sources_.keywords->begin(), sources_.keywords->end(), keyword) !=
         sources_.keywords->end();
}

}  // namespace Engine
