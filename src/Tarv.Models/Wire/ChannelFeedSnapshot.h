#pragma once
// Payload of the feed-snapshot message: the feed's entries, replaced whole.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ChannelFeedSnapshot {
  RecordList<ChannelFeedEntry> Entries;
};
ENGINE_RECORD(ChannelFeedSnapshot, (Entries, 0));

}  // namespace Tarv::Models
