#pragma once
// AsyncLocal<T>: a value that belongs to a flow of work. It flows from a flow into the tasks
// that flow starts and across their awaits, and nowhere else: a task's SetValue is seen by
// that task and the tasks it starts later, never by its caller or a sibling task.
// AsyncContext is the snapshot of all such values that a task captures at its start and
// restores around each resumption (Task.h does that; nothing else needs to).
// Owned by: values live in immutable snapshots shared by the flows that see them.
// Thread: a flow's values are read and set on the thread running it (the main thread for
// resumed tasks); snapshots themselves are immutable and safe to share.

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {

struct AsyncValues {
  // Sorted by key; a handful of entries, so a flat vector beats a map.
  std::vector<std::pair<std::uint64_t, std::shared_ptr<const void>>> entries;
};

std::uint64_t NewAsyncLocalKey();

}  // namespace detail

class AsyncContext {
 public:
  // Null is the empty context (no values set).
  using Snapshot = std::shared_ptr<const detail::AsyncValues>;

  AsyncContext() = delete;

  // The calling thread's current context.
  static Snapshot Capture();
  // Makes s the calling thread's current context.
  static void Restore(Snapshot s) noexcept;
  // Makes s current and returns the context it replaces (no reference-count traffic).
  static Snapshot Exchange(Snapshot s) noexcept;

  // Value stored under key in the current context, or null.
  static std::shared_ptr<const void> Find(std::uint64_t key);
  // A new current context: the current one with key set to value.
  static void Set(std::uint64_t key, std::shared_ptr<const void> value);
};

template <class T>
class AsyncLocal {
 public:
  AsyncLocal() : key_(detail::NewAsyncLocalKey()) {}
  AsyncLocal(const AsyncLocal&) = delete;
  AsyncLocal& operator=(const AsyncLocal&) = delete;

  // The value the current flow sees; T{} when the flow never set one.
  T Value() const {
    auto stored = AsyncContext::Find(key_);
    return stored ? *static_cast<const T*>(stored.get()) : T{};
  }

  void SetValue(T value) { AsyncContext::Set(key_, std::make_shared<const T>(std::move(value))); }

 private:
  // A key, not the address: a new AsyncLocal at a reused address must not see old values.
  std::uint64_t key_;
};

}  // namespace Engine
