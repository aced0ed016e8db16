#pragma once
// The art table of scene transitions: per art name (a scene name) the sprite references of
// its variants, and the default variants for names without art of their own. Picking a
// variant avoids the one shown last when there is another.
// Owned by: the content system (a loaded data asset). Thread: main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"

namespace Tarv::Core {

struct SpriteVariantRow {
  ENGINE_STRUCT_FIELDS(name, sprites, references)

  std::string name;
  std::vector<Engine::Ref<Engine::Sprite>> sprites;  // serialised with the table; not read
  std::vector<Engine::AssetReference> references;
};

class SpriteVariantTable final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(SpriteVariantTable, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(defaultSprites, defaultReferences, note, rows)

 public:
  std::vector<Engine::Ref<Engine::Sprite>> defaultSprites;  // serialised with the table; not read
  std::vector<Engine::AssetReference> defaultReferences;
  std::string note;  // serialised with the table; not read
  std::vector<SpriteVariantRow> rows;

  // A variant of the first row of that name (ordinal), avoiding currentKey when the row has
  // another; none for an empty name or a name without a row.
  std::optional<Engine::AssetReference> FindVariant(std::string_view name,
                                                    std::string_view currentKey) const;
  std::optional<Engine::AssetReference> PickDefault(std::string_view currentKey) const;
  // Row names that are not empty, in row order.
  std::vector<std::string> ListNames() const;

  // The reference's key, or empty when it is not valid.
  static std::string KeyText(const Engine::AssetReference& reference);
  // Uniform among the references with a valid key other than currentKey; among all with a
  // valid key when there is no other. None when none has a valid key.
  static std::optional<Engine::AssetReference> PickVariant(
      const std::vector<Engine::AssetReference>& references, std::string_view currentKey);
};

}  // namespace Tarv::Core
