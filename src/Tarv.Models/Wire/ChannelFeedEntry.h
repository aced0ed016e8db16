#pragma once
// One entry of the second channel's feed: the payload of a feed-entry message and the
// element of a feed snapshot.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ChannelFeedEntry {
  std::int32_t Int0 = 0;
  TextOrNil Text1;
  std::int32_t Int2 = 0;
  std::int32_t Int3 = 0;
  bool Flag4 = false;
  TextOrNil Text5;
};
ENGINE_RECORD(ChannelFeedEntry, (Int0, 0), (Text1, 1), (Int2, 2), (Int3, 3), (Flag4, 4),
              (Text5, 5));

}  // namespace Tarv::Models
