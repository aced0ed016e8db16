#pragma once
// Delegate<Args...>: one event handler with an identity, so that an Event can remove it
// again. A member bound with Bind(object, &T::Method) equals every other binding of the
// same object and member; a free function equals itself; any other callable gets a fresh
// identity (shared by its copies), like the token an Event hands out for a lambda.
// Owned by: a value; a raw-pointer binding does not keep its object alive (remove it
// before the object goes), a shared_ptr binding does. Thread: any; a copy is immutable.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/runtime/Errors.h"

namespace Engine {

// Names one handler added to an Event; the default value names none.
class EventToken {
 public:
  EventToken() = default;
  explicit EventToken(std::uint64_t id) : id_(id) {}
  bool IsValid() const { return id_ != 0; }
  std::uint64_t Id() const { return id_; }
  friend bool operator==(EventToken a, EventToken b) { return a.id_ == b.id_; }

 private:
  std::uint64_t id_ = 0;
};

namespace detail {

inline EventToken NewEventToken() {
  static std::atomic<std::uint64_t> next{1};
  return EventToken(next.fetch_add(1, std::memory_order_relaxed));
}

// What makes two handlers the same handler.
struct DelegateIdentity {
  std::uint64_t token = 0;               // a callable without a natural identity
  const void* object = nullptr;          // a bound member: the object...
  const std::type_info* type = nullptr;  // ...and the type of the member or function pointer
  std::array<unsigned char, 16> pointer{};  // the member or function pointer's bytes

  template <class P>
  static DelegateIdentity Of(const void* object, P pointer) {
    static_assert(sizeof(P) <= sizeof(DelegateIdentity::pointer), "pointer too large");
    DelegateIdentity identity;
    identity.object = object;
    identity.type = &typeid(P);
    std::memcpy(identity.pointer.data(), &pointer, sizeof(P));
    return identity;
  }

  friend bool operator==(const DelegateIdentity& a, const DelegateIdentity& b) {
    if (a.token != b.token || a.object != b.object || a.pointer != b.pointer) return false;
    if (a.type == nullptr || b.type == nullptr) return a.type == b.type;
    return *a.type == *b.type;
  }
};

}  // namespace detail

template <class... Args>
class Delegate {
 public:
  using Function = std::function<void(Args...)>;

  // The empty delegate; calling it is a NullReferenceError.
  Delegate() = default;
  // A callable object (a lambda, a std::function) with a fresh identity of its own.
  template <class F>
    requires std::is_class_v<std::remove_cvref_t<F>> &&
             (!std::is_same_v<std::remove_cvref_t<F>, Delegate>) &&
             std::is_invocable_v<std::remove_cvref_t<F>&, Args...>
  explicit Delegate(F&& fn) : fn_(std::forward<F>(fn)) {
    if (fn_) identity_.token = detail::NewEventToken().Id();
  }
  // A free function: equal to every delegate of the same function.
  explicit Delegate(void (*fn)(Args...)) : fn_(fn) {
    if (fn != nullptr) identity_ = detail::DelegateIdentity::Of(nullptr, fn);
  }

  // object->*method(args...), equal to every binding of the same object and member.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> &&
             std::is_invocable_v<Method, T*, Args...>
  static Delegate Bind(T* object, Method method) {
    if (object == nullptr) throw ArgumentNullError("Delegate::Bind: the object is null");
    if (method == nullptr) throw ArgumentNullError("Delegate::Bind: the member is null");
    Delegate d;
    d.fn_ = [object, method](Args... args) {
      std::invoke(method, object, std::forward<Args>(args)...);
    };
    d.identity_ = detail::DelegateIdentity::Of(static_cast<const void*>(object), method);
    return d;
  }
  // The same, keeping the object alive for as long as the delegate exists.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> &&
             std::is_invocable_v<Method, T*, Args...>
  static Delegate Bind(std::shared_ptr<T> object, Method method) {
    Delegate d = Bind(object.get(), method);
    d.fn_ = [object = std::move(object), method](Args... args) {
      std::invoke(method, object.get(), std::forward<Args>(args)...);
    };
    return d;
  }

  bool IsEmpty() const { return !fn_; }
  // The token an Event's Remove(token) takes for this delegate (invalid for bound members
  // and free functions, which are removed by value).
  EventToken Token() const { return EventToken(identity_.token); }

  void operator()(Args... args) const {
    if (!fn_) throw NullReferenceError("Delegate: invoking an empty delegate");
    fn_(std::forward<Args>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.identity_ == b.identity_;
  }

 private:
  Function fn_;
  detail::DelegateIdentity identity_;
};

}  // namespace Engine
