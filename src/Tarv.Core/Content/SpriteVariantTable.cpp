#include "Tarv.Core/Content/SpriteVariantTable.h"

#include "engine/runtime/Random.h"

namespace Tarv::Core {

std::string SpriteVariantTable::KeyText(const Engine::AssetReference& reference) {
  return reference.RuntimeKeyIsValid() ? reference.RuntimeKey() : std::string();
}

std::optional<Engine::AssetReference> SpriteVariantTable::PickVariant(
    const std::vector<Engine::AssetReference>& references, std::string_view currentKey) {
  if (references.empty()) return std::nullopt;
  std::int32_t valid = 0;
  std::int32_t different = 0;
  for (const auto& reference : references) {
    const std::string key = KeyText(reference);
    if (key.empty()) continue;
    ++valid;
    if (currentKey.empty() || key != currentKey) ++different;
  }
  if (valid == 0) return std::nullopt;
  const bool avoidCurrent = different >= 1;
  const std::int32_t n = Engine::Random::Range(0, avoidCurrent ? different : valid);
  std::int32_t position = 0;
  for (const auto& reference : references) {
    const std::string key = KeyText(reference);
    if (key.empty()) continue;
    if (avoidCurrent && !currentKey.empty() && key == currentKey) continue;
    if (position == n) return reference;
    ++position;
  }
  return std::nullopt;
}

std::optional<Engine::AssetReference> SpriteVariantTable::FindVariant(
    std::string_view name, std::string_view currentKey) const {
  if (name.empty()) return std::nullopt;
  for (const SpriteVariantRow& row : rows) {
    if (row.name == name) return PickVariant(row.references, currentKey);
  }
  return std::nullopt;
}

std::optional<Engine::AssetReference> SpriteVariantTable::PickDefault(
    std::string_view currentKey) const {
  return PickVariant(defaultReferences, currentKey);
}

std::vector<std::string> SpriteVariantTable::ListNames() const {
  std::vector<std::string> names;
  for (const SpriteVariantRow& row : rows) {
    if (!row.name.empty()) names.push_back(row.name);
  }
  return names;
}

}  // namespace Tarv::Core
