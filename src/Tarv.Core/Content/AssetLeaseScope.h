#pragma once
// A lease scope tells the asset cache who holds cached assets: a set of cache entries that
// stay in use while the scope holds them, released all at once when it is disposed. Scopes
// are ambient (entered around a flow of asynchronous work: whatever that flow loads is
// leased to it, across its awaits and nowhere else), per object (ForGameObject: released
// when the object is destroyed), per scene (pinned; released when the scene unloads) or the
// transition lease's (pinned).
// Owned by: shared (std::shared_ptr) between its users and the cache's tables.
// Thread: main thread; the set and the disposed flag change under the asset cache's lock.

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "Tarv.Core/Content/AssetCacheEntry.h"
#include "Tarv.Core/Content/LeaseScopeRestorer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

class AssetLeaseScope : public std::enable_shared_from_this<AssetLeaseScope> {
 public:
  // An empty scope; pinned scopes also count in the entries' PinCount.
  static std::shared_ptr<AssetLeaseScope> Create(bool pinned = false);
  // The scope of an object (made, with its holder component, on first use and again after
  // it was disposed). ArgumentNullError for a missing or destroyed object.
  static std::shared_ptr<AssetLeaseScope> ForGameObject(
      const Engine::Ref<Engine::GameObject>& owner);

  // ---- Queries ----
  bool IsDisposed() const { return disposed_; }
  bool IsPinned() const { return pinned_; }
  bool Contains(const std::shared_ptr<AssetCacheEntry>& entry) const;
  std::size_t Count() const { return order_.size(); }

  // ---- Commands ----
  // Adds the entry (counting it once). The caller holds the cache's lock.
  // InvalidOperationError on a disposed scope.
  bool Retain(const std::shared_ptr<AssetCacheEntry>& entry) {
    // A scope that retains the same entry again (every cache hit) is told by one compare.
    if (!disposed_ && !order_.empty() && order_.back() == entry) return false;
    return RetainOther(entry);
  }
  // Leases every key the cache holds the object under to this scope. False for a missing,
  // destroyed or uncached object. InvalidOperationError on a disposed scope.
  bool AddObject(const Engine::Ref<Engine::Object>& object);
  // Retains this scope's entries on other too. The caller holds the cache's lock.
  void CopyInto(AssetLeaseScope& other) const;
  // Makes this scope the ambient one of the current flow until the restorer is disposed.
  // InvalidOperationError on a disposed scope.
  [[nodiscard]] LeaseScopeRestorer Enter();
  // Releases every entry (first call only). Never evicts: eviction is the cache's trim.
  void Dispose();

  explicit AssetLeaseScope(bool pinned) : pinned_(pinned) {}  // use Create; public for make_shared

 private:
  void ThrowIfDisposed(const char* step) const;
  bool RetainOther(const std::shared_ptr<AssetCacheEntry>& entry);

  // In the order retained, so a disposal stamps them in that order.
  std::vector<std::shared_ptr<AssetCacheEntry>> order_;
  std::unordered_set<AssetCacheEntry*> entries_;
  bool disposed_ = false;
  bool pinned_ = false;
};

}  // namespace Tarv::Core
