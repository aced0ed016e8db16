#pragma once
// One entry of the message dispatch table: the definition of a message type, filled from a
// definition source and updated by every received message of its type. The session services
// read its three flags and its tag after Find, and handlers receive it on dispatch. Its state
// and tag are copies of the message's parts, never shared with the message.
// Owned by: the table (shared with whoever looked it up). Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Dispatch/DispatchMessage.h"

namespace Tarv::Core {

// A definition's pair and tag have the message's shapes; the definition holds copies.
using ValuePair = DispatchValuePair;
using FlagRef = DispatchNote;

// A definition's state: a value pair (two empty values when the message had none) and texts.
struct ValueRef {
  ValuePair Pair;
  std::vector<std::string> Texts;
};

class MessageDefinition {
 public:
  std::shared_ptr<ValueRef> State;
  std::shared_ptr<FlagRef> Tag;
  std::int64_t ValueA = 0;
  std::string Type;
  std::int64_t ValueB = 0;
  bool FlagA = false;
  bool FlagB = false;
  bool FlagC = false;
  std::vector<std::int64_t> Payload;

  // Fills the definition from a source: values, type, flags and payload, and copies of its
  // tag and state (a source without tag, state or state pair is a NullReferenceError). A
  // missing source leaves the definition unfilled.
  void CopyFrom(const DispatchMessage* source);
  // A received message's state: its flag and ids, and copies of its state (an absent pair
  // gives two empty values) and tag where it has them. The rest stays.
  void ApplyState(const DispatchMessage& message);
};

}  // namespace Tarv::Core
