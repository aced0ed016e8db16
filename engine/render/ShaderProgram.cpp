/*
 * Answers a draw's property reads and records what each one returned. A getter walks the sheets
 * for its id, puts its own fallback in place of an empty answer, then feeds the id and the final
 * value to the current read log, if there is one. The digest therefore reflects what a program
 * received and not which sheet gave it. Textures take a separate walk because a held reference may
 * be dead, and the overloads taking names turn the name into an id and join the same path.
 */
#include "engine/render/ShaderProgram.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "engine/render/TextureVersions.h"
#include "engine/render/raster/Damage.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Engine {
namespace {

// The places a draw looks, in order: block, material, globals, the shader's defaults.
template <class Read>
auto Lookup(const ShaderContext::Sources& sources, std::int32_t id, Read read)
    -> decltype(read(*sources.globals, id)) {
  // A null sheet is skipped. A sheet that holds the id in a type the read can't convert answers
  // empty, so the search goes on: a matrix in the block doesn't hide a float in the material.
  for (const ShaderPropertySheet* sheet : {sources.block, sources.material, sources.globals}) {
    if (sheet == nullptr) continue;
    // Tests presence and not the value: an optional holding 0.0f ends the search here, so a block
    // can override a material's 1 with 0.
    if (auto value = read(*sheet, id)) return value;
  }
  // May itself be empty, which leaves the last fallback to the getter.
  if (sources.shader != nullptr) return read(sources.shader->Defaults(), id);
  return {};
}

std::int32_t ColorId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kColor);
  return id;
}

// A tracked draw's reads feed its digest: the id and the value read.
template <class T>
void Logged(std::int32_t id, const T& value) {
  // Without a log the read costs only this test.
  if (Raster::ReadLog* log = Raster::CurrentReadLog()) {
    log->digest.AddValue(id);
    log->digest.AddValue(value);
    static const std::int32_t time = Shader::PropertyToID(BuiltinShaders::kTime);
    static const std::int32_t unscaled = Shader::PropertyToID(BuiltinShaders::kUnscaledTime);
    // Decided by id alone, so the flag is set even when the time property was found nowhere and
    // read as the fallback.
    if (id == time || id == unscaled) log->readsTime = true;
  }
}

// A live texture comes with fallback -1, which no DefaultTexture value uses; a default comes with
// a null texture and its own number. The two cases thus feed different values to the digest.
void LoggedTexture(std::int32_t id, const Texture* texture, std::int32_t fallback) {
  Raster::ReadLog* log = Raster::CurrentReadLog();
  if (log == nullptr) return;
  log->digest.AddValue(id);
  log->digest.AddValue(fallback);
  if (texture == nullptr) return;
  bool renderTexture = false;
  log->digest.AddValue(texture->GetInstanceID());
  // Of also fills renderTexture, so this call has to come before the flag is tested below.
  log->digest.AddValue(TextureVersions::Of(*texture, &renderTexture));
  log->digest.AddValue(texture->Width());
  log->digest.AddValue(texture->Height());
  // Filter and wrap modes change what a sampler returns, so they count as part of the read.
  log->digest.AddValue(static_cast<std::int32_t>(texture->FilterMode()));
  log->digest.AddValue(static_cast<std::int32_t>(texture->WrapMode()));
  if (renderTexture) log->readsRenderTexture = true;
}

}  // namespace

float ShaderContext::GetFloat(std::int32_t id) const {
  const float value = Lookup(sources_, id, [](const ShaderPropertySheet& s, std::int32_t i) {
                        return s.ReadFloat(i);
                      }).value_or(0.0f);
  Logged(id, value);
  return value;
}

std::int32_t ShaderContext::GetInt(std::int32_t id) const {
  const std::int32_t value = Lookup(sources_, id, [](const ShaderPropertySheet& s, std::int32_t i) {
                               return s.ReadInt(i);
                             }).value_or(0);
  Logged(id, value);
  return value;
}

Engine::Color ShaderContext::GetColor(std::int32_t id) const {
  // `_Color` reads white when nothing gives it, as Material::Color does.
  const Engine::Color none = id == ColorId() ? Engine::Color::White() : Engine::Color();
  const Engine::Color value =
      Lookup(sources_, id, [](const ShaderPropertySheet& s, std::int32_t i) {
        return s.ReadColor(i);
      }).value_or(none);
  Logged(id, value);
  return value;
}

Vector4 ShaderContext::GetVector(std::int32_t id) const {
  // Keeps a missing `_Color` white, (1, 1, 1, 1), when read as a vector, in agreement with
  // GetColor; other ids give zero.
  const Vector4 none = id == ColorId() ? Vector4::One() : Vector4::Zero();
  const Vector4 value = Lookup(sources_, id, [](const ShaderPropertySheet& s, std::int32_t i) {
                          return s.ReadVector(i);
                        }).value_or(none);
  Logged(id, value);
  return value;
}

Matrix4x4 ShaderContext::GetMatrix(std::int32_t id) const {
  const Matrix4x4* value = Lookup(
      sources_, id, [](const ShaderPropertySheet& s, std::int32_t i) { return s.ReadMatrix(i); });
  // Copied out of the sheet, so the result stays valid if the sheet changes later.
  const Matrix4x4 result = value != nullptr ? *value : Matrix4x4::Identity();
  Logged(id, result);
  return result;
}

std::vector<Vector4> ShaderContext::GetVectorArray(std::int32_t id) const {
  const std::vector<Vector4>* value =
      Lookup(sources_, id,
             [](const ShaderPropertySheet& s, std::int32_t i) { return s.ReadVectorArray(i); });
  std::vector<Vector4> result = value != nullptr ? *value : std::vector<Vector4>();
  if (Raster::ReadLog* log = Raster::CurrentReadLog()) {
    log->digest.AddValue(id);
    // The length goes in first, so an empty array still leaves a trace; the elements follow as raw
    // bytes.
    log->digest.AddValue(result.size());
    if (!result.empty()) log->digest.Add(result.data(), result.size() * sizeof(Vector4));
  }
  return result;
}

TextureSampler ShaderContext::GetTexture(std::int32_t id) const {
  // A texture property set to a destroyed (or empty) texture is passed over like one not set.
  for (const ShaderPropertySheet* sheet : {sources_.block, sources_.material, sources_.globals}) {
    if (sheet == nullptr) continue;
    // Lookup would stop at any non-null pointer, even one to an empty reference. With a destroyed
    // texture in the block and a live one in the material, this loop reaches the material's.
    const Ref<Engine::Texture>* value = sheet->ReadTexture(id);
    if (value != nullptr && *value) {
      LoggedTexture(id, value->Get(), -1);
      return TextureSampler(**value);
    }
  }
  if (sources_.shader != nullptr) {
    if (auto fallback = sources_.shader->TextureDefault(id)) {
      LoggedTexture(id, nullptr, static_cast<std::int32_t>(*fallback));
      return TextureSampler(*fallback);
    }
  }
  // The final white is logged too, so giving the property a texture later changes the digest.
  LoggedTexture(id, nullptr, static_cast<std::int32_t>(DefaultTexture::White));
  return TextureSampler(DefaultTexture::White);
}

float ShaderContext::GetFloat(std::string_view name) const {
  // Logging happens in the overload taking an id, so a read by name is recorded once.
  return GetFloat(Shader::PropertyToID(name));
}

Vector4 ShaderContext::GetVector(std::string_view name) const {
  return GetVector(Shader::PropertyToID(name));
}

Engine::Color ShaderContext::GetColor(std::string_view name) const {
  return GetColor(Shader::PropertyToID(name));
}

bool ShaderContext::IsKeywordEnabled(std::string_view keyword) const {
  // No keyword list means every keyword reads as disabled; otherwise the match is exact.
  const bool enabled = sources_.keywords != nullptr &&
                       std::find(sources_.keywords->begin(), sources_.keywords->end(), keyword) !=
                           sources_.keywords->end();
  // A disabled answer is recorded as well, since enabling the keyword later would change the draw.
  // The keyword goes in as its characters, having no id here.
  if (Raster::ReadLog* log = Raster::CurrentReadLog()) {
    log->digest.Add(keyword.data(), keyword.size());
    log->digest.AddValue(enabled);
  }
  return enabled;
}

}  // namespace Engine
