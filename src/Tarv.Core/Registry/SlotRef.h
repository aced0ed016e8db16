#pragma once
// SlotRef<I>: a registry slot's reference to a holder seen through its interface. It shares
// ownership of the holder's memory, so reading a slot never reaches freed memory, and for an
// engine object it follows the object's life: destroyed counts as absent in every test, and
// -> throws NullReferenceError. A plain (non-engine) holder is present while stored.
// Owned by: a value. Thread: main thread.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

template <class I>
class SlotRef {
 public:
  SlotRef() = default;
  SlotRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  // A holder owned through a shared_ptr (engine objects always are).
  template <class U>
  requires std::is_convertible_v<U*, I*> SlotRef(
      std::shared_ptr<U> holder)  // NOLINT(google-explicit-constructor)
      : holder_(std::move(holder)) {
    if (auto* object = dynamic_cast<Engine::Object*>(holder_.get()))
      life_ = Engine::Ref<Engine::Object>(object);
  }
  // A component or other engine object implementing I (its own shared ownership is used).
  SlotRef(I* holder) {  // NOLINT(google-explicit-constructor)
    if (holder == nullptr) return;
    auto* object = dynamic_cast<Engine::Object*>(holder);
    if (object == nullptr) {
      // A plain object handed over by pointer: not owned, so it must outlive the slot.
      holder_ = std::shared_ptr<I>(std::shared_ptr<void>(), holder);
      return;
    }
    life_ = Engine::Ref<Engine::Object>(object);
    holder_ = std::shared_ptr<I>(object->weak_from_this().lock(), holder);
  }

  // Present: a plain holder, or an engine object that lives.
  explicit operator bool() const { return holder_ != nullptr && (!life_.IsAssigned() || life_); }
  // A holder was stored, destroyed or not.
  bool IsAssigned() const { return holder_ != nullptr; }
  bool IsEngineObject() const { return life_.IsAssigned(); }
  I* Get() const { return *this ? holder_.get() : nullptr; }
  I* operator->() const {
    if (!*this) Engine::detail::ThrowDestroyedReference(typeid(I), IsAssigned());
    return holder_.get();
  }
  // The same holder, whatever its life (for "clear only while the slot holds me").
  bool Holds(const I* holder) const { return holder_ != nullptr && holder_.get() == holder; }

 private:
  std::shared_ptr<I> holder_;
  Engine::Ref<Engine::Object> life_;
};

}  // namespace Tarv::Core
