#pragma once
// Payload of the feed-count message.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ChannelCountPayload {
  std::int32_t Count = 0;
};
ENGINE_RECORD(ChannelCountPayload, (Count, 0));

}  // namespace Tarv::Models
