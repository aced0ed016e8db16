/*
 * Interns property names as integer ids and keeps typed values under those ids. Each sheet holds
 * one entry per id, sorted by id: Set keeps that order and Find's binary search depends on it. The
 * typed reads all go through Find and answer empty when the id is absent or its value has an
 * unsuitable type. Matrices, arrays and textures come back as pointers into the sheet, to be used
 * before it is next changed.
 */
#include "engine/render/ShaderProperties.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/render/Texture.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {
namespace {

// The mutex guards both containers, which must stay inverses: names[id - 1] is the key that ids
// maps to id.
struct IdTable {
  std::mutex mutex;
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::int32_t, std::less<>> ids;
  std::vector<std::string> names;  // by id - 1
};

// Never torn down and never reset: ids are cached in statics across the whole program.
IdTable& Table() {
  static auto* table = new IdTable;
  return *table;
}

}  // namespace

std::int32_t ShaderPropertyIds::Intern(std::string_view name) {
  IdTable& table = Table();
  std::lock_guard lock(table.mutex);
  if (auto found = table.ids.find(name); found != table.ids.end()) return found->second;
  table.names.emplace_back(name);
  // Taken after the append, so the first name gets 1 and 0 is never issued.
  const auto id = static_cast<std::int32_t>(table.names.size());
  table.ids.emplace(std::string(name), id);
  return id;
}

std::string ShaderPropertyIds::NameOf(std::int32_t id) {
  IdTable& table = Table();
  std::lock_guard lock(table.mutex);
  // With three names, ids 1 to 3 pass, while 0, 4 and negatives give an empty string.
  if (id < 1 || static_cast<std::size_t>(id) > table.names.size()) return {};
  // Returned as a copy made under the lock, because a later Intern may reallocate names.
  return table.names[static_cast<std::size_t>(id) - 1];
}

void ShaderPropertySheet::Set(std::int32_t id, Value value) {
  // Runs on every Set, even one that stores an equal value.
  SceneChanges::Mark();
  auto at = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const auto& entry, std::int32_t key) { return entry.first < key; });
  // With ids 2, 5 and 9 held, setting 5 replaces its value, possibly with another type, while
  // setting 7 inserts before 9.
  if (at != entries_.end() && at->first == id) {
    at->second = std::move(value);
    return;
  }
  entries_.emplace(at, id, std::move(value));
}

void ShaderPropertySheet::ClearExcept(std::int32_t id) {
  // Erasing keeps the order of what remains, so the sheet stays sorted.
  std::erase_if(entries_, [id](const auto& entry) { return entry.first != id; });
}

void ShaderPropertySheet::SetTextureKept(std::int32_t id, Engine::Texture& texture) {
  const Ref<Engine::Texture>* held = ReadTexture(id);
  // Get() is null for a destroyed texture, even one whose address a new texture took.
  if (held != nullptr && held->Get() == &texture) return;
  Set(id, Ref<Engine::Texture>(&texture));
}

const ShaderPropertySheet::Value* ShaderPropertySheet::Find(std::int32_t id) const {
  auto at = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const auto& entry, std::int32_t key) { return entry.first < key; });
  // The search gives the first id not below the key, so finding 7 among 5 and 9 lands on 9 and
  // must be rejected.
  if (at == entries_.end() || at->first != id) return nullptr;
  return &at->second;
}

std::optional<float> ShaderPropertySheet::ReadFloat(std::int32_t id) const {
  const Value* value = Find(id);
  if (value == nullptr) return std::nullopt;
  if (const auto* f = std::get_if<float>(value)) return *f;
  // Integers beyond 2^24 may round: 16777217 reads as 16777216.
  if (const auto* i = std::get_if<std::int32_t>(value)) return static_cast<float>(*i);
  return std::nullopt;
}

std::optional<std::int32_t> ShaderPropertySheet::ReadInt(std::int32_t id) const {
  const Value* value = Find(id);
  if (value == nullptr) return std::nullopt;
  if (const auto* i = std::get_if<std::int32_t>(value)) return *i;
  if (const auto* f = std::get_if<float>(value)) {
    // Truncates toward zero, so 2.7 reads as 2 and -2.7 as -2; values too large for the integer
    // saturate.
    return SaturatingCast<std::int32_t>(static_cast<double>(std::trunc(*f)));
  }
  return std::nullopt;
}

std::optional<Engine::Color> ShaderPropertySheet::ReadColor(std::int32_t id) const {
  const Value* value = Find(id);
  if (value == nullptr) return std::nullopt;
  if (const auto* c = std::get_if<Engine::Color>(value)) return *c;
  // Colours and vectors stand in for each other, here and in ReadVector, so either setter's value
  // serves both reads.
  if (const auto* v = std::get_if<Vector4>(value)) return Engine::Color(*v);
  return std::nullopt;
}

std::optional<Vector4> ShaderPropertySheet::ReadVector(std::int32_t id) const {
  const Value* value = Find(id);
  if (value == nullptr) return std::nullopt;
  if (const auto* v = std::get_if<Vector4>(value)) return *v;
  if (const auto* c = std::get_if<Engine::Color>(value)) return Vector4(*c);
  return std::nullopt;
}

const Matrix4x4* ShaderPropertySheet::ReadMatrix(std::int32_t id) const {
  const Value* value = Find(id);
  // No conversion here: a value of another type gives null, like an absent id.
  return value == nullptr ? nullptr : std::get_if<Matrix4x4>(value);
}

const std::vector<Vector4>* ShaderPropertySheet::ReadVectorArray(std::int32_t id) const {
  const Value* value = Find(id);
  return value == nullptr ? nullptr : std::get_if<std::vector<Vector4>>(value);
}

const Ref<Engine::Texture>* ShaderPropertySheet::ReadTexture(std::int32_t id) const {
  const Value* value = Find(id);
  // Non-null only means that a reference is stored; it may be empty or its texture destroyed, so
  // callers must test the reference too.
  return value == nullptr ? nullptr : std::get_if<Ref<Engine::Texture>>(value);
}

}  // namespace Engine
