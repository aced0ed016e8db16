#pragma once
// Payload of a text posted to the second channel's feed.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ChannelTextPayload {
  TextOrNil Text;
};
ENGINE_RECORD(ChannelTextPayload, (Text, 0));

}  // namespace Tarv::Models
