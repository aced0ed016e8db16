#pragma once
// Requests in flight by key: a busy signal (an indicator object shown, or a callback told,
// while anything is pending) and stale-completion detection. Each Begin hands out a new
// token (the first is 1, 0 is never issued); EndIfCurrent ends the key's request only when
// its token is still the key's, so an older request that ends late never clears the busy
// state of a newer one for the same key. The tracker does not decide whether a result is
// applied; callers that drop stale results keep their own check.
// Owned by: the screen that holds it (a plain member). Thread: main thread; no locking.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

template <class Key, class Hash = std::hash<Key>>
class PendingRequestTracker {
 public:
  using BusyChanged = std::function<void(bool)>;

  // With a busy callback (may be empty); a given callback is told false at once.
  static PendingRequestTracker Create(BusyChanged onBusyChanged) {
    PendingRequestTracker tracker;
    tracker.onBusyChanged_ = std::move(onBusyChanged);
    if (tracker.onBusyChanged_) tracker.onBusyChanged_(false);
    return tracker;
  }
  // With an indicator object (may be empty); a given indicator is deactivated at once.
  static PendingRequestTracker CreateWithIndicator(Engine::Ref<Engine::GameObject> indicator) {
    PendingRequestTracker tracker;
    tracker.indicator_ = std::move(indicator);
    if (tracker.indicator_) tracker.indicator_->SetActive(false);
    return tracker;
  }

  std::int32_t Begin(const Key& key) {
    const std::int32_t token = ++counter_;
    pending_[key] = token;
    if (indicator_) indicator_->SetActive(true);
    if (onBusyChanged_) onBusyChanged_(true);
    return token;
  }

  void End(const Key& key) {
    if (pending_.erase(key) == 0) return;
    if (!pending_.empty()) return;
    ReportIdle();
  }

  void EndIfCurrent(const Key& key, std::int32_t token) {
    auto found = pending_.find(key);
    if (found == pending_.end() || found->second != token) return;
    End(key);
  }

  void Clear() {
    pending_.clear();
    ReportIdle();
  }

  bool IsBusy() const { return !pending_.empty(); }
  // The key's current token, 0 when nothing is pending for it.
  std::int32_t CurrentToken(const Key& key) const {
    auto found = pending_.find(key);
    return found == pending_.end() ? 0 : found->second;
  }

 private:
  PendingRequestTracker() = default;

  void ReportIdle() {
    if (indicator_) indicator_->SetActive(false);
    if (onBusyChanged_) onBusyChanged_(false);
  }

  Engine::Ref<Engine::GameObject> indicator_;
  BusyChanged onBusyChanged_;
  std::unordered_map<Key, std::int32_t, Hash> pending_;
  std::int32_t counter_ = 0;
};

}  // namespace Tarv::UI
