#pragma once
// Event<Args...>: a multicast delegate. Add appends a handler, Remove takes out the last
// equal one, Invoke calls the handlers as the list stood when the invocation began (a handler
// that adds or removes handlers, itself included, changes only later invocations). A handler
// that throws stops the ones after it, and its exception leaves Invoke.
// Owned by: the object that declares the event; the handler list is immutable and replaced
// whole on every change, so an invocation in progress keeps its own list alive.
// Thread: Add, Remove, Clear, Empty and Invoke from any thread; handlers run on the
// invoking thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/runtime/Delegate.h"

namespace Engine {

template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;
  using Token = EventToken;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&& other) noexcept : list_(other.Take()) {}
  Event& operator=(Event&& other) noexcept {
    if (this != &other) Swap(other.Take());
    return *this;
  }

  // A callable, removed again with the token returned. An empty fn adds nothing and
  // returns an invalid token.
  Token Add(std::function<void(Args...)> fn) {
    if (!fn) return {};
    Handler handler(std::move(fn));
    Token token = handler.Token();
    Add(std::move(handler));
    return token;
  }
  // A bound member or function, removed again by an equal delegate. Empty adds nothing.
  void Add(Handler handler) {
    if (handler.IsEmpty()) return;
    std::lock_guard lock(mutex_);
    auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    next->push_back(std::move(handler));
    list_ = std::move(next);
  }

  // Removes the last handler equal to handler; nothing when there is none.
  void Remove(const Handler& handler) {
    RemoveLast([&](const Handler& h) { return h == handler; });
  }
  void Remove(Token token) {
    if (!token.IsValid()) return;
    RemoveLast([&](const Handler& h) { return h.Token() == token; });
  }

  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = list_;
    }
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) handler(args...);
  }

  bool Empty() const {
    std::lock_guard lock(mutex_);
    return !list_;
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return list_ ? list_->size() : 0;
  }
  void Clear() { Swap(nullptr); }

 private:
  using List = std::vector<Handler>;

  template <class Match>
  void RemoveLast(Match match) {
    std::shared_ptr<const List> old;  // released outside the lock: it may hold objects alive
    std::lock_guard lock(mutex_);
    if (!list_) return;
    for (std::size_t i = list_->size(); i-- > 0;) {
      if (!match((*list_)[i])) continue;
      std::shared_ptr<const List> next;
      if (list_->size() > 1) {
        auto copy = std::make_shared<List>(*list_);
        copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i));
        next = std::move(copy);
      }
      old = std::exchange(list_, std::move(next));
      return;
    }
  }

  std::shared_ptr<const List> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(list_, nullptr);
  }
  void Swap(std::shared_ptr<const List> next) {
    std::shared_ptr<const List> old;
    std::lock_guard lock(mutex_);
    old = std::exchange(list_, std::move(next));
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_;  // null when empty
};

}  // namespace Engine
