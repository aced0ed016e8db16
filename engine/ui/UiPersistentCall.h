#pragma once
// One listener of a UI event wired in data (a scene or prefab): a target behaviour and the
// name of one of its ENGINE_INVOKABLE members. Reading checks that the target declares the
// member; Instantiate remaps the target into the copy like any reference field.
// Owned by: the event that lists it. Thread: main thread only.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {

struct UiPersistentCall {
  ENGINE_STRUCT_FIELDS(target, methodName)
  Ref<Behaviour> target;
  std::string methodName;
};

namespace detail {

// Calls the member; a call without a target (or whose target is gone) or without a member
// name does nothing, as a scene entry left unset does.
void InvokePersistentCall(const UiPersistentCall& call, const InvokeArgument& argument = {});

}  // namespace detail

// As a declared struct, plus the check that the member exists, so that a misspelt member
// fails when the data loads rather than silently at the first click.
template <>
struct FieldTraits<UiPersistentCall> {
  static void Copy(UiPersistentCall& to, const UiPersistentCall& from, FieldRemap& remap) {
    FieldOps::Copy(to.EngineFieldRefs(), from.EngineFieldRefs(), remap);
  }
  static void Read(UiPersistentCall& to, const FieldValue& value, FieldReadContext& context);
  static FieldValue Write(const UiPersistentCall& from, FieldWriteContext& context) {
    FieldValue object = FieldValue::MakeObject();
    FieldOps::Write(from.EngineFieldRefs(), UiPersistentCall::EngineFieldNames(), object, context);
    return object;
  }
};

}  // namespace Engine
