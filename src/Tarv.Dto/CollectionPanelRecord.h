#pragma once
// The collection panel's answer: its entries.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/CollectionEntryRecord.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct CollectionPanelRecord {
  std::optional<std::vector<CollectionEntryRecord>> entries;
};
ENGINE_RECORD(CollectionPanelRecord, (entries));

}  // namespace Tarv::Dto
