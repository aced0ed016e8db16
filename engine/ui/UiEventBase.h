#pragma once
// UiEventBase<Args...>: what UiEvent and UiEvent1<T> share. An event holds two listener
// lists kept apart: persistent listeners wired in data (a target behaviour and a member name,
// serialized, copied and remapped by Instantiate) and run-time listeners added in code (not
// serialized; an instantiated copy starts without them). Invoke runs the persistent ones, then
// the run-time ones, each list as it stood when the invocation began; a listener that throws
// stops the later ones and the exception leaves Invoke. Copying an event copies both lists.
// Owned by: the component that declares the event as a field. Thread: main thread only.
//
// In data an event is {"persistentCalls": [{"target": {"ref": 12}, "methodName": "Confirm"}]}.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/UiPersistentCall.h"

namespace Engine {

template <class... Args>
class UiEventBase {
  ENGINE_STRUCT_FIELDS(persistentCalls_)

 public:
  // A run-time listener; RemoveListener takes an equal delegate (the same bound object and
  // member, or a copy of the delegate that was added).
  using Listener = Delegate<Args...>;

  // ---- Queries ----
  std::int32_t GetPersistentEventCount() const {
    return static_cast<std::int32_t>(persistentCalls_.size());
  }
  // The member name and the target of one persistent listener; ArgumentOutOfRangeError for an
  // index outside 0..count-1.
  const std::string& GetPersistentMethodName(std::int32_t index) const {
    return PersistentCall(index, "GetPersistentMethodName").methodName;
  }
  Ref<Behaviour> GetPersistentTarget(std::int32_t index) const {
    return PersistentCall(index, "GetPersistentTarget").target;
  }

  // ---- Run-time listeners ----
  // An empty delegate adds nothing.
  void AddListener(Listener listener) {
    if (!listener.IsEmpty()) listeners_.push_back(std::move(listener));
  }
  // Removes every run-time listener equal to this one.
  void RemoveListener(const Listener& listener) { std::erase(listeners_, listener); }
  // Removes the run-time listeners only; the persistent ones stay.
  void RemoveAllListeners() { listeners_.clear(); }

  // ---- Invocation ----
  void Invoke(Args... args) const {
    // Snapshots: a listener may add or remove listeners, or destroy the event's owner.
    const std::vector<UiPersistentCall> calls = persistentCalls_;
    const std::vector<Listener> listeners = listeners_;
    for (const UiPersistentCall& call : calls) {
      detail::InvokePersistentCall(call, InvokeArgument(args)...);
    }
    for (const Listener& listener : listeners) listener(args...);
  }

 protected:
  UiEventBase() = default;
  ~UiEventBase() = default;
  UiEventBase(const UiEventBase&) = default;
  UiEventBase(UiEventBase&&) noexcept = default;
  UiEventBase& operator=(const UiEventBase&) = default;
  UiEventBase& operator=(UiEventBase&&) noexcept = default;

 private:
  const UiPersistentCall& PersistentCall(std::int32_t index, const char* step) const {
    if (index < 0 || index >= GetPersistentEventCount()) {
      throw ArgumentOutOfRangeError(std::string(step) + ": index " + std::to_string(index) +
                                    " is outside the " + std::to_string(persistentCalls_.size()) +
                                    " persistent listeners");
    }
    return persistentCalls_[static_cast<std::size_t>(index)];
  }

  std::vector<UiPersistentCall> persistentCalls_;
  std::vector<Listener> listeners_;
};

}  // namespace Engine
