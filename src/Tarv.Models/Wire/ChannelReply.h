#pragma once
// The envelope the second realtime channel receives, routed by kind and then by type: the
// payload as the MessagePack bytes of its record, a flag and an error text (for the answer
// to the hello, an empty error means accepted).
// Owned by: whoever decoded it. Thread: any.

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ChannelReply {
  TextOrNil Kind;
  TextOrNil Type;
  BytesOrNil Payload;
  bool Flag = false;  // not read by the client
  TextOrNil Error;
};
ENGINE_RECORD(ChannelReply, (Kind, 0), (Type, 1), (Payload, 2), (Flag, 3), (Error, 4));

}  // namespace Tarv::Models
