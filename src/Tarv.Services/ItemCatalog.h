#pragma once
// The catalogue of item groups: each entry's key is a group id, and a catalogue id
// "<group id>:<rest>" finds the entry of its group (AssetCatalog::FindByPrefix).
// Owned by: the content system (a loaded data asset). Thread: main thread.

#include "Tarv.Data/AssetCatalog.h"

namespace Tarv::Services {

class ItemCatalog final : public Data::AssetCatalog {
  ENGINE_SCRIPTABLE_OBJECT(ItemCatalog, Data::AssetCatalog)

 public:
  ItemCatalog() = default;
};

}  // namespace Tarv::Services
