/*
 * Runs listeners wired in data by member name, and refuses, while reading them, a name that the
 * target does not declare.
 */
#include "engine/ui/UiPersistentCall.h"

#include "engine/scene/Debug.h"

namespace Engine {

namespace detail {

void InvokePersistentCall(const UiPersistentCall& call, const InvokeArgument& argument) {
  Behaviour* target = call.target.Get();
  // An incomplete entry is skipped without an error, matching Read, which lets it load.
  if (target == nullptr || call.methodName.empty()) return;
  if (!target->CallMember(call.methodName, argument)) {
    // Reading refuses such calls; only a call built in code can get here.
    Debug::LogError("UI event: " + target->TypeName() + " declares no invokable member '" +
                        call.methodName + "'",
                    target);
  }
}

}  // namespace detail

void FieldTraits<UiPersistentCall>::Read(UiPersistentCall& to, const FieldValue& value,
                                         FieldReadContext& context) {
  if (value.GetKind() != FieldValue::Kind::Object) {
    context.Fail("expected an object, found " + std::string(detail::KindName(value.GetKind())));
  }
  FieldOps::Read(to.EngineFieldRefs(), UiPersistentCall::EngineFieldNames(), value, context);
  // The check has to follow the field read, since it needs both the target and the name. It is
  // left out when either is unset, because there is then nothing to compare.
  Behaviour* target = to.target.Get();
  if (target != nullptr && !to.methodName.empty() && !target->DeclaresMember(to.methodName)) {
    FieldReadContext::Scope scope(context, "methodName");
    context.Fail(target->TypeName() + " declares no invokable member '" + to.methodName +
                 "' (list it in ENGINE_INVOKABLE)");
  }
}

}  // namespace Engine
