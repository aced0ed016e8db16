#pragma once
// Payload of the probe reply, passed on whole to the online battle screen.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

// One entry of the probe reply's list.
struct EntryListItem {
  TextOrNil Text0;
  std::int32_t Int1 = 0;
  std::int32_t Int2 = 0;
  std::int32_t Int3 = 0;
  std::int32_t Int4 = 0;
  TextList Texts5;
};
ENGINE_RECORD(EntryListItem, (Text0, 0), (Int1, 1), (Int2, 2), (Int3, 3), (Int4, 4), (Texts5, 5));

struct EntryListPayload {
  RecordList<EntryListItem> Items;
};
ENGINE_RECORD(EntryListPayload, (Items, 0));

}  // namespace Tarv::Models
