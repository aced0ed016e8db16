#pragma once
// The envelope the second realtime channel sends: kind, type and the payload as the
// MessagePack bytes of its record.
// Owned by: whoever builds it. Thread: any.

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ChannelMessage {
  TextOrNil Kind;
  TextOrNil Type;
  BytesOrNil Payload;
};
ENGINE_RECORD(ChannelMessage, (Kind, 0), (Type, 1), (Payload, 2));

}  // namespace Tarv::Models
