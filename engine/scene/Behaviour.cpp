#include "engine/scene/Behaviour.h"

#include <cmath>

#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Time.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {

namespace detail {

void ThrowInvokeArgument(std::string_view member, std::string_view expected) {
  throw ArgumentError("call of '" + std::string(member) + "': the member takes " +
                      std::string(expected) + ", the call gave something else");
}

}  // namespace detail

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
  // Normally all of this is undone at destruction; a behaviour dropped otherwise (a test's
  // own instance, a static reset) must not stay in the player's lists.
  BehaviourUpdater::Remove(*this);
  if (!coroutines_.empty()) CoroutineScheduler::StopAll(*this);
  if (pendingInvokes_ > 0) CoroutineScheduler::CancelInvokes(*this, std::nullopt);
}

void Behaviour::SetEnabled(bool value) {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::SetEnabled");
  if (enabled_ == value) return;
  enabled_ = value;
  SceneChanges::Mark();
  if (!IsAlive() || destroyNotified_) return;
  GameObject* owner = OwnerUnchecked();
  if (value) {
    // Not yet awake: the activation walk in progress (or the first activation) enables it.
    if (!awoken_ || enableNotified_ || owner == nullptr || !owner->ActiveInHierarchy()) return;
    enableNotified_ = true;
    BehaviourUpdater::Add(*this);
    ComponentLifecycle::Call(*this, &Behaviour::OnEnable);
  } else if (enableNotified_) {
    enableNotified_ = false;
    BehaviourUpdater::Remove(*this);
    ComponentLifecycle::Call(*this, &Behaviour::OnDisable);
  }
}

// ---- Coroutines ----

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::StartCoroutine");
  if (!IsAlive()) {
    throw NullReferenceError("StartCoroutine: the " + TypeName() + " has been destroyed");
  }
  GameObject* owner = OwnerUnchecked();
  if (owner == nullptr || !owner->ActiveInHierarchy() || destroying_) {
    Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (owner != nullptr ? owner->Name() : std::string("?")) + "' is inactive",
                    this);
    return {};
  }
  return CoroutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const CoroutineHandle& coroutine) {
  CoroutineScheduler::Stop(coroutine.state_.lock(), this);
}

void Behaviour::StopAllCoroutines() { CoroutineScheduler::StopAll(*this); }

// ---- Members by name ----

void Behaviour::Invoke(std::string_view memberName, float delaySeconds) {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::Invoke");
  if (!IsAlive()) throw NullReferenceError("Invoke: the " + TypeName() + " has been destroyed");
  if (!DeclaresMember(memberName)) {
    throw ArgumentError("Invoke: " + TypeName() + " declares no invokable member '" +
                        std::string(memberName) + "' (list it in ENGINE_INVOKABLE)");
  }
  if (std::isnan(delaySeconds)) {
    throw ArgumentOutOfRangeError("Invoke: the delay of '" + std::string(memberName) +
                                  "' is not a number");
  }
  const double delay = delaySeconds > 0.0f ? static_cast<double>(delaySeconds) : 0.0;
  CoroutineScheduler::AddInvoke(*this, std::string(memberName), Time::ScaledTimeAsDouble() + delay);
}

void Behaviour::CancelInvoke() { CoroutineScheduler::CancelInvokes(*this, std::nullopt); }

void Behaviour::CancelInvoke(std::string_view memberName) {
  CoroutineScheduler::CancelInvokes(*this, memberName);
}

bool Behaviour::IsInvoking() const { return CoroutineScheduler::IsInvoking(*this, std::nullopt); }

bool Behaviour::IsInvoking(std::string_view memberName) const {
  return CoroutineScheduler::IsInvoking(*this, memberName);
}

bool Behaviour::CallMember(std::string_view memberName, const InvokeArgument& argument) {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::CallMember");
  if (!IsAlive()) {
    throw NullReferenceError("CallMember: the " + TypeName() + " has been destroyed");
  }
  return InvokeDeclaredMember(memberName, argument);
}

bool Behaviour::InvokeDeclaredMember(std::string_view, const InvokeArgument&) { return false; }

bool Behaviour::DeclaresMember(std::string_view) const { return false; }

// ---- Messages other engine areas send ----

void Behaviour::SendDidApplyAnimationProperties() {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::SendDidApplyAnimationProperties");
  if (!IsAlive() || !awoken_ || destroyNotified_) return;
  GameObject* owner = OwnerUnchecked();
  if (owner == nullptr || !owner->ActiveInHierarchy()) return;
  ComponentLifecycle::Call(*this, &Behaviour::OnDidApplyAnimationProperties);
}

void Behaviour::SendMouseMessage(MouseMessage message) {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::SendMouseMessage");
  if (!IsAlive() || !awoken_ || destroyNotified_) return;
  GameObject* owner = OwnerUnchecked();
  if (owner == nullptr || !owner->ActiveInHierarchy()) return;
  switch (message) {
    case MouseMessage::Enter:
      return ComponentLifecycle::Call(*this, &Behaviour::OnMouseEnter);
    case MouseMessage::Exit:
      return ComponentLifecycle::Call(*this, &Behaviour::OnMouseExit);
    case MouseMessage::Down:
      return ComponentLifecycle::Call(*this, &Behaviour::OnMouseDown);
    case MouseMessage::Up:
      return ComponentLifecycle::Call(*this, &Behaviour::OnMouseUp);
    case MouseMessage::UpAsButton:
      return ComponentLifecycle::Call(*this, &Behaviour::OnMouseUpAsButton);
  }
}

// ---- Destruction ----

CancellationToken Behaviour::DestroyCancellationToken() {
  if (!destroySource_) {
    destroySource_ = std::make_unique<CancellationTokenSource>();
    if (!IsAlive() || destroyNotified_) destroySource_->Cancel();
  }
  return destroySource_->Token();
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Behaviour)
