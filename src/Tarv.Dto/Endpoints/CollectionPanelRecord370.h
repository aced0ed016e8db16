#pragma once
// The answer of CollectionPanelApi.Get370: the collection shop's catalogue, one entry per
// collectible item (its progress, whether it is available and owned, the item and its offer).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <vector>

#include "Tarv.Dto/CollectionEntryRecord.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct CollectionPanelRecord370 {
  std::optional<std::vector<CollectionEntryRecord>> entries;
};
ENGINE_RECORD(CollectionPanelRecord370, (entries, "ZW50cmllczM3MA==" /* entries370 */));

}  // namespace Tarv::Dto
