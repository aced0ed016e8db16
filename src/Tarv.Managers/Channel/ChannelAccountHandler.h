#pragma once
// Applies the second channel's account messages: balance additions and the status change
// to AccountManager, dispatch messages to the message dispatch table.
// Owned by: RealtimeChannel, for its whole life. Thread: main thread.

#include "Tarv.Models/Wire/ChannelReply.h"
#include "Tarv.Models/Wire/DispatchPayload.h"

namespace Tarv::Managers {

class ChannelAccountHandler {
 public:
  // Unknown types only warn. A payload that does not decode throws before anything changes.
  void HandleMessage(const Models::ChannelReply& reply);
  void ForwardToDispatch(const Models::DispatchPayload& payload);
};

}  // namespace Tarv::Managers
