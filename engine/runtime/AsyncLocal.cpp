#include "engine/runtime/AsyncLocal.h"

#include <algorithm>

#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

// Each thread runs its own flow; tasks swap their snapshot in and out of it.
thread_local AsyncContext::Snapshot current;

}  // namespace

// The reset runs on the main thread, between tests: the next test starts on an empty flow.
ENGINE_STATIC_RESET("Engine::AsyncContext", { current.reset(); })

std::uint64_t detail::NewAsyncLocalKey() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

AsyncContext::Snapshot AsyncContext::Capture() { return current; }

void AsyncContext::Restore(Snapshot s) noexcept {
  if (current != s) current = std::move(s);
}

AsyncContext::Snapshot AsyncContext::Exchange(Snapshot s) noexcept {
  current.swap(s);
  return s;
}

std::shared_ptr<const void> AsyncContext::Find(std::uint64_t key) {
  if (!current) return nullptr;
  const auto& entries = current->entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), key,
                             [](const auto& entry, std::uint64_t k) { return entry.first < k; });
  return it != entries.end() && it->first == key ? it->second : nullptr;
}

void AsyncContext::Set(std::uint64_t key, std::shared_ptr<const void> value) {
  // Copy on write: snapshots that other flows captured stay as they were.
  auto next = std::make_shared<detail::AsyncValues>();
  if (current) next->entries = current->entries;
  auto& entries = next->entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), key,
                             [](const auto& entry, std::uint64_t k) { return entry.first < k; });
  if (it != entries.end() && it->first == key) {
    it->second = std::move(value);
  } else {
    entries.insert(it, {key, std::move(value)});
  }
  current = std::move(next);
}

}  // namespace Engine
