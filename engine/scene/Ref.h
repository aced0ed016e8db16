#pragma once
// Ref<T>: the handle that code outside the engine keeps to an engine object. It does not
// own the object; it tests false once the object is destroyed ("destroyed counts as absent")
// and throws NullReferenceError on -> or * when empty or destroyed.
// Owned by: a plain value (shares the object's small liveness block). Thread: copy and
// compare anywhere; dereference on the main thread only, like every engine object.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Object;

namespace detail {

// Shared by an object and every Ref to it. The object clears `alive` when it is destroyed
// and at the latest in its destructor, so a Ref never reaches freed memory.
struct ObjectLife {
  bool alive = true;
};

[[noreturn]] void ThrowDestroyedReference(const std::type_info& type, bool assigned);
const std::shared_ptr<ObjectLife>& LifeOf(const Object& object);
// A type's name without its namespaces ("Transform").
std::string ShortTypeName(const std::type_info& type);

}  // namespace detail

template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  // From a raw pointer to a live object (a component's `this`, a pointer the engine gave).
  Ref(T* object)  // NOLINT(google-explicit-constructor)
      : object_(object) {
    if (object_ != nullptr) life_ = detail::LifeOf(*object_);
  }
  Ref(const std::shared_ptr<T>& object)  // NOLINT(google-explicit-constructor)
      : Ref(object.get()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(
      const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : object_(other.object_), life_(other.life_) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(Ref<U>&& other)
  noexcept  // NOLINT(google-explicit-constructor)
      : object_(other.object_), life_(std::move(other.life_)) {
    other.object_ = nullptr;
  }

  // ---- Queries ----
  // True while the object lives. As cheap as weak_ptr::expired(): one load behind a pointer.
  explicit operator bool() const { return life_ != nullptr && life_->alive; }
  // True when the handle was ever given an object, destroyed or not (the plain reference
  // test, where the design checks the reference itself rather than the object's life).
  bool IsAssigned() const { return life_ != nullptr; }
  // The object, or nullptr when empty or destroyed. Never throws.
  T* Get() const { return *this ? object_ : nullptr; }

  T* operator->() const {
    if (!*this) detail::ThrowDestroyedReference(typeid(T), IsAssigned());
    return object_;
  }
  T& operator*() const { return *operator->(); }

  // The same object seen as U, or an empty Ref when it is not a U (or not alive).
  template <class U>
  Ref<U> As() const {
    Ref<U> result;
    if (!*this) return result;
    if (U* cast = dynamic_cast<U*>(object_)) {
      result.object_ = cast;
      result.life_ = life_;
    }
    return result;
  }

  void Reset() {
    object_ = nullptr;
    life_.reset();
  }

  // ---- Comparison: the engine's equality ----
  // Two handles are equal when they name the same object, or when neither names a live one
  // (a destroyed object equals nullptr and every other destroyed object).
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    const bool aLive = static_cast<bool>(a);
    const bool bLive = static_cast<bool>(b);
    if (!aLive || !bLive) return aLive == bLive;
    return a.Identity() == b.Identity();
  }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  // Identity of the handle's target, live or not: a key for maps and sets of handles
  // (the engine's equality above cannot be one, since all destroyed objects are equal).
  const void* Identity() const { return life_.get(); }

 private:
  template <class U>
  friend class Ref;

  T* object_ = nullptr;
  std::shared_ptr<detail::ObjectLife> life_;
};

}  // namespace Engine
