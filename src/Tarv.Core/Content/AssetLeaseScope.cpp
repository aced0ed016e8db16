#include "Tarv.Core/Content/AssetLeaseScope.h"

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseHolder.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Core {

std::shared_ptr<AssetLeaseScope> AssetLeaseScope::Create(bool pinned) {
  return std::make_shared<AssetLeaseScope>(pinned);
}

void AssetLeaseScope::ThrowIfDisposed(const char* step) const {
  if (disposed_) {
    throw Engine::InvalidOperationError(std::string(ContentTexts::kScopeObjectName) + "." + step +
                                        ": " + std::string(ContentTexts::kScopeDisposed));
  }
}

bool AssetLeaseScope::Contains(const std::shared_ptr<AssetCacheEntry>& entry) const {
  return entries_.contains(entry.get());
}

bool AssetLeaseScope::RetainOther(const std::shared_ptr<AssetCacheEntry>& entry) {
  ThrowIfDisposed("Retain");
  if (!entries_.insert(entry.get()).second) return false;
  order_.push_back(entry);
  ++entry->RefCount;
  if (pinned_) ++entry->PinCount;
  return true;
}

bool AssetLeaseScope::AddObject(const Engine::Ref<Engine::Object>& object) {
  std::lock_guard guard(AssetCache::Lock());
  ThrowIfDisposed("AddObject");
  if (!object) return false;
  std::vector<std::shared_ptr<AssetCacheEntry>> entries = AssetCache::EntriesOfObject(object);
  if (entries.empty()) return false;
  for (const auto& entry : entries) {
    Retain(entry);
    entry->LastUse = AssetCache::NextUseStamp();
  }
  return true;
}

void AssetLeaseScope::CopyInto(AssetLeaseScope& other) const {
  other.ThrowIfDisposed("CopyInto");
  for (const auto& entry : order_) other.Retain(entry);
}

LeaseScopeRestorer AssetLeaseScope::Enter() {
  ThrowIfDisposed("Enter");
  std::shared_ptr<AssetLeaseScope> previous = AssetCache::AmbientScope();
  AssetCache::SetAmbientScope(shared_from_this());
  return LeaseScopeRestorer(std::move(previous));
}

void AssetLeaseScope::Dispose() {
  std::lock_guard guard(AssetCache::Lock());
  if (disposed_) return;
  disposed_ = true;
  for (const auto& entry : order_) {
    --entry->RefCount;
    if (pinned_) --entry->PinCount;
    entry->LastUse = AssetCache::NextUseStamp();
    if (entry->RefCount == 0) entry->ReleasedAt = AssetCache::NowSeconds();
  }
  entries_.clear();
  order_.clear();
}

std::shared_ptr<AssetLeaseScope> AssetLeaseScope::ForGameObject(
    const Engine::Ref<Engine::GameObject>& owner) {
  if (!owner) {
    throw Engine::ArgumentNullError(
        "AssetLeaseScope.ForGameObject: " + std::string(ContentTexts::kForGameObjectParameter) +
        " is missing or destroyed");
  }
  Engine::Ref<AssetLeaseHolder> holder = owner->GetComponent<AssetLeaseHolder>();
  if (!holder) holder = owner->AddComponent<AssetLeaseHolder>();
  if (!holder->Scope() || holder->Scope()->IsDisposed()) {
    std::shared_ptr<AssetLeaseScope> scope = Create(false);
    holder->SetScope(scope);
    AssetCache::RegisterObjectScope(*holder, scope);
  }
  return holder->Scope();
}

void LeaseScopeRestorer::Dispose() {
  if (!active_) return;
  active_ = false;
  AssetCache::SetAmbientScope(std::move(previous_));
  previous_.reset();
}

}  // namespace Tarv::Core
