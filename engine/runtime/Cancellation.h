#pragma once
// Cooperative cancellation: a CancellationTokenSource signals, the CancellationTokens it hands
// out observe, and callbacks registered on a token run when it is cancelled.
// Owned by: sources, tokens and registrations are handles to one shared state; the state
// lives while any source or token refers to it (a registration does not keep it alive).
// Thread: all members from any thread. Callbacks run on the thread that calls Cancel (the
// main thread for CancelAfter), or at once on the registering thread if already cancelled.

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

namespace detail {
class CancellationState;
}

// A registered callback. Dispose (or destruction) unregisters it; once Dispose returns the
// callback is not running on another thread and never will.
class [[nodiscard]] CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  ~CancellationRegistration();

  void Dispose();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id);

  std::weak_ptr<detail::CancellationState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  // The token that is never cancelled (CanBeCanceled() is false).
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const;
  bool CanBeCanceled() const { return state_ != nullptr; }
  // OperationCanceledError when cancellation was requested.
  void ThrowIfCancellationRequested() const;

  // fn runs once when the token is cancelled; at once, before Register returns, when it
  // already is; never on a token that cannot be cancelled. An empty fn is an ArgumentNullError.
  CancellationRegistration Register(std::function<void()> fn) const;

  friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
    return a.state_ == b.state_;
  }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
      : state_(std::move(state)) {}

  std::shared_ptr<detail::CancellationState> state_;
};

// A handle: copies share one source, and cancelling through any copy cancels them all.
class CancellationTokenSource {
 public:
  CancellationTokenSource();

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const;

  // Requests cancellation and runs the registered callbacks in registration order on this
  // thread. Later calls do nothing. Every callback runs even if one throws; the first
  // failure is rethrown once all have run.
  void Cancel() const;
  // Cancels when Dispatcher::Now() reaches now + seconds; a later call replaces the deadline.
  // Nothing happens if the source is already cancelled. Negative or NaN seconds are an
  // ArgumentOutOfRangeError; an infinite delay removes the deadline.
  void CancelAfter(double seconds) const;

  // A source that is cancelled when either token is (or at once, if one already is); it can
  // also be cancelled on its own.
  static CancellationTokenSource CreateLinked(CancellationToken a, CancellationToken b);

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace Engine
