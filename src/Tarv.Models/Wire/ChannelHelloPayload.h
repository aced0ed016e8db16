#pragma once
// Payload of the second channel's hello: the channel key, a credential (never logged).
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ChannelHelloPayload {
  TextOrNil ChannelKey;
};
ENGINE_RECORD(ChannelHelloPayload, (ChannelKey, 0));

}  // namespace Tarv::Models
