#include "Tarv.Core/Dispatch/MessageDefinition.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Core {
namespace {

std::shared_ptr<ValueRef> CopyState(const DispatchValues& values) {
  auto state = std::make_shared<ValueRef>();
  if (values.Pair) state->Pair = *values.Pair;
  state->Texts = values.Texts;
  return state;
}

std::shared_ptr<FlagRef> CopyTag(const DispatchNote& note) {
  return std::make_shared<FlagRef>(note);
}

}  // namespace

void MessageDefinition::CopyFrom(const DispatchMessage* source) {
  if (source == nullptr) return;
  if (!source->Note) {
    throw Engine::NullReferenceError("MessageDefinition.CopyFrom: source '" + source->Type +
                                     "' has no tag");
  }
  if (!source->Values || !source->Values->Pair) {
    throw Engine::NullReferenceError("MessageDefinition.CopyFrom: source '" + source->Type +
                                     "' has no state pair");
  }
  ValueA = source->ValueA;
  Type = source->Type;
  ValueB = source->ValueB;
  FlagA = source->Flag;
  FlagB = source->FlagB;
  FlagC = source->FlagC;
  Payload = source->Ids;
  Tag = CopyTag(*source->Note);
  State = CopyState(*source->Values);
}

void MessageDefinition::ApplyState(const DispatchMessage& message) {
  FlagA = message.Flag;
  Payload = message.Ids;
  if (message.Values) State = CopyState(*message.Values);
  if (message.Note) Tag = CopyTag(*message.Note);
}

}  // namespace Tarv::Core
