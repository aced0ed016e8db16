#pragma once
// One group of the item catalogue: its id (the definition's Id) and its items, each with an
// id, a name and an icon.
// Owned by: the content system (a loaded data asset). Thread: main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "engine/render/Sprite.h"

namespace Tarv::Services {

struct CatalogGroupEntry {
  ENGINE_STRUCT_FIELDS(Id, Name, Icon)
  std::optional<std::string> Id;
  std::optional<std::string> Name;
  Engine::Ref<Engine::Sprite> Icon;
};

class CatalogGroup final : public Data::DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(CatalogGroup, Data::DataDefinition)
  ENGINE_ASSET_FIELDS(Entries)

 public:
  CatalogGroup() = default;

  // The first present entry whose id equals the id exactly; none when none does.
  std::shared_ptr<CatalogGroupEntry> FindById(std::optional<std::string_view> id) const;

  std::vector<std::shared_ptr<CatalogGroupEntry>> Entries;
};

}  // namespace Tarv::Services
