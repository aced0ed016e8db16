#include "Tarv.Core/Dispatch/DispatchDefinition.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Core {

void DispatchDefinition::CopyFrom(const DispatchMessage* source) {
  if (source == nullptr) return;
  if (!source->Note) {
    throw Engine::NullReferenceError("DispatchDefinition.CopyFrom: source '" + source->Type +
                                     "' has no tag");
  }
  if (!source->Values || !source->Values->Pair) {
    throw Engine::NullReferenceError("DispatchDefinition.CopyFrom: source '" + source->Type +
                                     "' has no state pair");
  }
  ValueA = source->ValueA;
  Type = source->Type;
  ValueB = source->ValueB;
  FlagA = source->Flag;
  FlagB = source->FlagB;
  FlagC = source->FlagC;
  Payload = source->Ids;
  Tag = std::make_shared<DispatchNote>(*source->Note);
  State = std::make_shared<DispatchValues>(*source->Values);
}

void DispatchDefinition::Apply(const DispatchMessage& message) {
  FlagA = message.Flag;
  Payload = message.Ids;
  if (message.Values) {
    auto state = std::make_shared<DispatchValues>(*message.Values);
    if (!state->Pair) state->Pair = DispatchValuePair{};
    State = std::move(state);
  }
  if (message.Note) Tag = std::make_shared<DispatchNote>(*message.Note);
}

}  // namespace Tarv::Core
