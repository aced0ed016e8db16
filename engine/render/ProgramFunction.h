#pragma once
// ProgramFunction<R(Args...), Room>: a callable held by value, like std::function, that keeps
// callables of up to Room bytes in itself instead of on the heap. A draw's vertex and fragment
// programs are closures over a matrix or two, a sampler and a few colours: std::function gave
// each an allocation and a free, two a draw, some 1,700 a screen frame. Larger callables go to
// the heap as with std::function.
// Owned by: a plain value (copyable and movable like the callable it holds). Thread: as the
// callable.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature, std::size_t Room>
class ProgramFunction;

template <class R, class... Args, std::size_t Room>
class ProgramFunction<R(Args...), Room> {
 public:
  ProgramFunction() = default;
  ProgramFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, ProgramFunction> &&
           !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
           std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>)
  ProgramFunction(F&& callable) {  // NOLINT(google-explicit-constructor)
    using Held = std::remove_cvref_t<F>;
    if constexpr (std::is_pointer_v<Held> || std::is_member_pointer_v<Held>) {
      if (callable == nullptr) return;
    }
    if constexpr (Inline<Held>()) {
      ::new (static_cast<void*>(room_)) Held(std::forward<F>(callable));
      ops_ = &kInlineOps<Held>;
    } else {
      *reinterpret_cast<Held**>(room_) = new Held(std::forward<F>(callable));
      ops_ = &kHeapOps<Held>;
    }
  }

  ProgramFunction(const ProgramFunction& other) {
    if (other.ops_ != nullptr) {
      other.ops_->copy(other.room_, room_);
      ops_ = other.ops_;
    }
  }
  ProgramFunction(ProgramFunction&& other) noexcept {
    if (other.ops_ != nullptr) {
      other.ops_->move(other.room_, room_);
      ops_ = other.ops_;
      other.ops_ = nullptr;
    }
  }
  ProgramFunction& operator=(const ProgramFunction& other) {
    if (this != &other) {
      ProgramFunction copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  ProgramFunction& operator=(ProgramFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      if (other.ops_ != nullptr) {
        other.ops_->move(other.room_, room_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
      }
    }
    return *this;
  }
  ProgramFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~ProgramFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }

  // As std::function: std::bad_function_call when empty.
  R operator()(Args... args) const {
    if (ops_ == nullptr) throw std::bad_function_call();
    return ops_->call(const_cast<unsigned char*>(room_), std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*call)(unsigned char* room, Args&&... args);
    // Moves the callable from one room to the other, leaving the first with nothing to free.
    void (*move)(unsigned char* from, unsigned char* to);
    void (*copy)(const unsigned char* from, unsigned char* to);
    void (*destroy)(unsigned char* room);
  };

  template <class Held>
  static constexpr bool Inline() {
    return sizeof(Held) <= Room && alignof(Held) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<Held>;
  }

  template <class Held>
  static Held& InlineHeld(unsigned char* room) {
    return *std::launder(reinterpret_cast<Held*>(room));
  }
  template <class Held>
  static const Held& InlineHeld(const unsigned char* room) {
    return *std::launder(reinterpret_cast<const Held*>(room));
  }
  template <class Held>
  static Held*& HeapHeld(unsigned char* room) {
    return *reinterpret_cast<Held**>(room);
  }
  template <class Held>
  static Held* HeapHeld(const unsigned char* room) {
    return *reinterpret_cast<Held* const*>(room);
  }

  template <class Held>
  static constexpr Ops kInlineOps = {
      [](unsigned char* room, Args&&... args) -> R {
        return std::invoke(InlineHeld<Held>(room), std::forward<Args>(args)...);
      },
      [](unsigned char* from, unsigned char* to) {
        Held& held = InlineHeld<Held>(from);
        ::new (static_cast<void*>(to)) Held(std::move(held));
        held.~Held();
      },
      [](const unsigned char* from, unsigned char* to) {
        ::new (static_cast<void*>(to)) Held(InlineHeld<Held>(from));
      },
      [](unsigned char* room) { InlineHeld<Held>(room).~Held(); },
  };

  template <class Held>
  static constexpr Ops kHeapOps = {
      [](unsigned char* room, Args&&... args) -> R {
        return std::invoke(*HeapHeld<Held>(room), std::forward<Args>(args)...);
      },
      [](unsigned char* from, unsigned char* to) {
        HeapHeld<Held>(to) = HeapHeld<Held>(from);
        HeapHeld<Held>(from) = nullptr;
      },
      [](const unsigned char* from, unsigned char* to) {
        HeapHeld<Held>(to) = new Held(*HeapHeld<Held>(from));
      },
      [](unsigned char* room) { delete HeapHeld<Held>(room); },
  };

  void Reset() {
    if (ops_ != nullptr) {
      ops_->destroy(room_);
      ops_ = nullptr;
    }
  }

  const Ops* ops_ = nullptr;
  alignas(std::max_align_t) unsigned char room_[Room < sizeof(void*) ? sizeof(void*) : Room];
};

}  // namespace Engine
