#include "Tarv.Core/Content/AssetCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <unordered_map>

#include "Tarv.Core/Content/AssetLeaseHolder.h"
#include "Tarv.Core/Content/AssetSizeEstimator.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/KeyTable.h"
#include "engine/runtime/AsyncLocal.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

// Everything the cache knows of one key: its entry (the entry table), its object when
// loaded (the loaded table), its content handle (the handle table) and its running load
// (the in-flight table, its waiters and whether they were told). Keeping them in one row
// makes a cache hit one lookup.
struct Slot {
  std::shared_ptr<AssetCacheEntry> entry;
  bool loaded = false;
  Engine::Ref<Engine::Object> object;
  Engine::OperationHandle handle;
  std::optional<Engine::TaskCompletionSource<Engine::Ref<Engine::Object>>> inflight;
  std::uint64_t loadId = 0;
  bool hasWaiters = false;
  std::vector<AssetCache::DownloadCallback> waiters;
  bool downloadNotified = false;
};

struct ObjectKeys {
  Engine::Ref<Engine::Object> object;
  std::vector<std::string> keys;
};

struct HolderScope {
  Engine::Ref<AssetLeaseHolder> holder;
  std::shared_ptr<AssetLeaseScope> scope;
};

struct CacheState {
  std::recursive_mutex lock;
  KeyTable<Slot> slots;
  std::int32_t loadedCount = 0;
  std::unordered_map<const void*, ObjectKeys> keysByObject;
  std::deque<std::string> loadOrder;
  std::unordered_map<std::int32_t, std::shared_ptr<AssetLeaseScope>> sceneScopes;
  std::unordered_map<const AssetLeaseHolder*, HolderScope> objectScopes;
  std::shared_ptr<TransitionLease> currentLease;
  std::int32_t generation = 0;
  std::int64_t useCounter = 0;
  std::uint64_t nextLoadId = 0;
  std::int64_t budget = AssetCache::kDefaultBudgetBytes;
  double expiry = AssetCache::kDefaultExpirySeconds;
  // The scene scope found last: loads repeat for the active scene, so one compare saves the
  // table lookup. Cleared whenever the table changes.
  std::int32_t lastSceneHandle = 0;
  AssetLeaseScope* lastSceneScope = nullptr;
};

// Never destroyed: loads and scopes of other units' statics may still reach it at exit. A
// pointer also keeps this accessor, called on every hit, to a test and a load.
CacheState& Cache() {
  static CacheState* const state = new CacheState;
  return *state;
}

Engine::AsyncLocal<std::shared_ptr<AssetLeaseScope>>& Ambient() {
  static Engine::AsyncLocal<std::shared_ptr<AssetLeaseScope>> ambient;
  return ambient;
}

// Back to the state the static initialiser makes: for tests (the program's start-up runs
// Reset as a hook).
void ClearForStaticReset() {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  cache.slots.Clear();
  cache.loadedCount = 0;
  cache.keysByObject.clear();
  cache.loadOrder.clear();
  cache.sceneScopes.clear();
  cache.lastSceneScope = nullptr;
  cache.objectScopes.clear();
  cache.currentLease.reset();
  ++cache.generation;
  cache.budget = AssetCache::kDefaultBudgetBytes;
  cache.expiry = AssetCache::kDefaultExpirySeconds;
}

void InvokeSafely(const AssetCache::DownloadCallback& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error);
  } catch (...) {
    Engine::Debug::LogException(std::current_exception());
  }
}

void ReleaseHandle(const Engine::OperationHandle& handle) {
  if (handle.IsValid()) Engine::Addressables::Release(handle);
}

// Under the lock.
void RemoveLoaded(CacheState& cache, const std::string& key) {
  Slot* slot = cache.slots.Find(key);
  if (slot == nullptr) return;
  if (slot->loaded) {
    auto keys = cache.keysByObject.find(slot->object.Identity());
    if (keys != cache.keysByObject.end()) {
      std::erase(keys->second.keys, key);
      if (keys->second.keys.empty()) cache.keysByObject.erase(keys);
    }
    slot->loaded = false;
    --cache.loadedCount;
  }
  cache.slots.Erase(key);
}

// Under the lock.
bool TryStore(CacheState& cache, const std::string& key, const Engine::Ref<Engine::Object>& object,
              std::int32_t generation, const Engine::OperationHandle& handle) {
  if (generation != cache.generation) return false;
  if (const Slot* found = cache.slots.Find(key); found != nullptr && found->loaded) return false;
  if (cache.loadedCount >= AssetCache::kUntrackedLimit) {
    const std::size_t steps = cache.loadOrder.size();
    for (std::size_t i = 0; i < steps; ++i) {
      std::string front = std::move(cache.loadOrder.front());
      cache.loadOrder.pop_front();
      const Slot* row = cache.slots.Find(front);
      const bool hasEntry = row != nullptr && row->loaded;
      if (hasEntry && row->handle.IsValid()) {
        cache.loadOrder.push_back(std::move(front));
        continue;
      }
      if (hasEntry && row->entry->RefCount > row->entry->PinCount) {
        cache.loadOrder.push_back(std::move(front));
        continue;
      }
      RemoveLoaded(cache, front);
      break;
    }
  }
  Slot& slot = *cache.slots.TryEmplace(key).first;
  if (!slot.entry) slot.entry = std::make_shared<AssetCacheEntry>();
  slot.loaded = true;
  slot.object = object;
  ++cache.loadedCount;
  ObjectKeys& keys = cache.keysByObject[object.Identity()];
  keys.object = object;
  keys.keys.push_back(key);
  slot.entry->EstimatedBytes = -1;
  if (handle.IsValid()) slot.handle = handle;
  cache.loadOrder.push_back(key);
  return true;
}

// Under the lock.
void PruneObjectScopes(CacheState& cache) {
  std::vector<std::shared_ptr<AssetLeaseScope>> doomed;
  for (auto it = cache.objectScopes.begin(); it != cache.objectScopes.end();) {
    if (!it->second.holder || !it->second.scope || it->second.scope->IsDisposed()) {
      if (it->second.scope) doomed.push_back(it->second.scope);
      it = cache.objectScopes.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& scope : doomed) scope->Dispose();
}

std::int64_t EntrySize(AssetCacheEntry& entry, const Engine::Ref<Engine::Object>& object) {
  if (entry.EstimatedBytes >= 0) return entry.EstimatedBytes;
  entry.EstimatedBytes = AssetSizeEstimator::EstimateBytes(object);
  return entry.EstimatedBytes;
}

bool HasDownloadWaiters(const std::string& key, std::int32_t generation) {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  if (generation != cache.generation) return false;
  const Slot* slot = cache.slots.Find(key);
  return slot != nullptr && slot->hasWaiters;
}

void NotifyDownloadStarting(const std::string& key, std::int32_t generation) {
  std::vector<AssetCache::DownloadCallback> callbacks;
  {
    CacheState& cache = Cache();
    std::lock_guard guard(cache.lock);
    if (generation != cache.generation) return;
    Slot* slot = cache.slots.Find(key);
    if (slot == nullptr || !slot->hasWaiters) return;
    slot->downloadNotified = true;
    callbacks = std::move(slot->waiters);
    slot->waiters.clear();
    slot->hasWaiters = false;
  }
  for (const auto& callback : callbacks) InvokeSafely(callback);
}

// Under the lock: the key's row when its object is loaded.
Slot* FindLoadedSlot(CacheState& cache, std::string_view key) {
  Slot* slot = cache.slots.Find(key);
  return slot != nullptr && slot->loaded ? slot : nullptr;
}

// AssetCache::Track, under the lock. Inline: it is most of a cache hit's own work.
[[gnu::always_inline]] inline void TrackIn(CacheState& cache,
                                           const std::shared_ptr<AssetCacheEntry>& entry,
                                           std::int32_t sceneHandle) {
  std::shared_ptr<AssetLeaseScope> ambient = Ambient().Value();
  AssetLeaseScope* target = ambient && !ambient->IsDisposed() ? ambient.get() : nullptr;
  if (target == nullptr && cache.currentLease) target = cache.currentLease->Scope().get();
  if (target == nullptr) {
    if (cache.lastSceneScope != nullptr && cache.lastSceneHandle == sceneHandle &&
        !cache.lastSceneScope->IsDisposed()) {
      target = cache.lastSceneScope;
    } else {
      target = AssetCache::GetSceneScope(sceneHandle).get();
    }
  }
  target->Retain(entry);
  entry->LastUse = ++cache.useCounter;
}

}  // namespace

// ---- Loads -------------------------------------------------------------------------------------

AssetCache::LoadedRow AssetCache::FindLoaded(std::string_view key) {
  CacheState& cache = Cache();
  LoadedRow row{std::unique_lock(cache.lock)};
  if (Slot* slot = FindLoadedSlot(cache, key)) {
    row.object = &slot->object;
    row.entry = &slot->entry;
  }
  return row;
}

AssetCache::LoadedRow AssetCache::LeaseLoaded(std::string_view key, std::int32_t sceneHandle) {
  CacheState& cache = Cache();
  LoadedRow row{std::unique_lock(cache.lock)};
  if (Slot* slot = FindLoadedSlot(cache, key)) {
    TrackIn(cache, slot->entry, sceneHandle);
    row.object = &slot->object;
    row.entry = &slot->entry;
  }
  return row;
}

Engine::Task<Engine::Ref<Engine::Object>> AssetCache::BeginLoad(std::string_view key,
                                                                std::int32_t sceneHandle,
                                                                DownloadCallback onDownload,
                                                                const TypedLoader& loader) {
  CacheState& cache = Cache();
  bool created = false;
  bool invokeNow = false;
  std::int32_t generation = 0;
  std::uint64_t loadId = 0;
  std::optional<Engine::TaskCompletionSource<Engine::Ref<Engine::Object>>> source;
  Engine::Task<Engine::Ref<Engine::Object>> pending;
  {
    std::lock_guard guard(cache.lock);
    auto [found, made] = cache.slots.TryEmplace(key);
    if (made) found->entry = std::make_shared<AssetCacheEntry>();
    Slot& slot = *found;
    TrackIn(cache, slot.entry, sceneHandle);
    // Stored since the caller looked (by another thread): a hit after all.
    if (slot.loaded) return Engine::FromResult(slot.object);
    if (!slot.inflight) {
      slot.inflight.emplace();
      slot.loadId = ++cache.nextLoadId;
      created = true;
      generation = cache.generation;
      loadId = slot.loadId;
      source = *slot.inflight;
    }
    pending = slot.inflight->GetTask();
    if (onDownload) {
      if (slot.downloadNotified && !pending.IsCompleted()) {
        invokeNow = true;
      } else {
        slot.waiters.push_back(std::move(onDownload));
        slot.hasWaiters = true;
      }
    }
  }
  if (invokeNow) InvokeSafely(onDownload);
  if (created) {
    // The load owns its completion source: a reset empties the table, yet the callers of a
    // load started before it still get their (empty) answer.
    [](std::string k, std::int32_t g, std::uint64_t id, const TypedLoader* l,
       Engine::TaskCompletionSource<Engine::Ref<Engine::Object>> done) -> Engine::Task<void> {
      Engine::Ref<Engine::Object> outcome;
      std::exception_ptr failure;
      try {
        co_await RunLoadAsync(k, g, id, l);
        CacheState& state = Cache();
        std::lock_guard guard(state.lock);
        const Slot* slot = state.slots.Find(k);
        if (g == state.generation && slot != nullptr && slot->loaded) outcome = slot->object;
      } catch (...) {
        failure = std::current_exception();
      }
      // Continuations run on their own turn: a waiting caller never resumes inside the load.
      Engine::Dispatcher::Post([done, outcome, failure] {
        if (failure) {
          done.TrySetException(failure);
        } else {
          done.TrySetResult(outcome);
        }
      });
    }(std::string(key), generation, loadId, &loader, *source)
                                                                              .Forget();
  }
  return pending;
}

Engine::Task<void> AssetCache::RunLoadAsync(std::string key, std::int32_t generation,
                                            std::uint64_t loadId, const TypedLoader* loader) {
  std::exception_ptr failure;
  try {
    Engine::Ref<Engine::Object> resource = loader->resources(key);
    if (resource) {
      CacheState& cache = Cache();
      std::lock_guard guard(cache.lock);
      TryStore(cache, key, resource, generation, {});
    } else {
      (void)co_await LoadFromContentAsync(key, generation, loader);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  {
    CacheState& cache = Cache();
    std::lock_guard guard(cache.lock);
    Slot* slot = cache.slots.Find(key);
    if (slot != nullptr && slot->inflight && slot->loadId == loadId) {
      slot->inflight.reset();
      slot->waiters.clear();
      slot->hasWaiters = false;
      slot->downloadNotified = false;
      // A failed load leaves no entry.
      if (!slot->loaded) cache.slots.Erase(key);
    }
  }
  if (failure) std::rethrow_exception(failure);
}

Engine::Task<Engine::Ref<Engine::Object>> AssetCache::LoadFromContentAsync(
    std::string key, std::int32_t generation, const TypedLoader* loader) {
  Engine::OperationHandle locationsHandle;
  Engine::OperationHandle sizeHandle;
  Engine::OperationHandle loadHandle;
  Engine::Ref<Engine::Object> outcome;
  bool stored = false;
  std::exception_ptr failure;
  try {
    auto locations = Engine::Addressables::LoadResourceLocationsAsync(key);
    locationsHandle = locations.Untyped();
    co_await locations;
    if (locations.Status() == Engine::AsyncOperationStatus::Succeeded &&
        !locations.Result().empty()) {
      if (HasDownloadWaiters(key, generation)) {
        auto size = Engine::Addressables::GetDownloadSizeAsync(key);
        sizeHandle = size.Untyped();
        co_await size;
        if (size.Status() == Engine::AsyncOperationStatus::Succeeded && size.Result() > 0) {
          NotifyDownloadStarting(key, generation);
        }
      }
      ContentLoad content = loader->content(key);
      loadHandle = content.handle;
      co_await loadHandle;
      Engine::Ref<Engine::Object> object = content.result();
      if (object && loadHandle.Status() == Engine::AsyncOperationStatus::Succeeded) {
        CacheState& cache = Cache();
        std::lock_guard guard(cache.lock);
        stored = TryStore(cache, key, object, generation, loadHandle);
        if (stored) outcome = object;
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!stored) ReleaseHandle(loadHandle);
  ReleaseHandle(locationsHandle);
  ReleaseHandle(sizeHandle);
  if (failure) std::rethrow_exception(failure);
  co_return outcome;
}

void AssetCache::ThrowWrongType(const std::string& key, const Engine::Object& found) {
  throw Engine::InvalidCastError("AssetCache.LoadAsync: the cached object of key '" + key +
                                 "' is a " + found.TypeName() + ", not the type asked for");
}

// ---- Leasing -----------------------------------------------------------------------------------

std::recursive_mutex& AssetCache::Lock() { return Cache().lock; }

void AssetCache::Track(const std::shared_ptr<AssetCacheEntry>& entry, std::int32_t sceneHandle) {
  std::lock_guard guard(Cache().lock);
  TrackLocked(entry, sceneHandle);
}

void AssetCache::TrackLocked(const std::shared_ptr<AssetCacheEntry>& entry,
                             std::int32_t sceneHandle) {
  TrackIn(Cache(), entry, sceneHandle);
}

std::shared_ptr<AssetLeaseScope> AssetCache::GetSceneScope(std::int32_t sceneHandle) {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  std::shared_ptr<AssetLeaseScope>& scope = cache.sceneScopes[sceneHandle];
  if (!scope || scope->IsDisposed()) scope = AssetLeaseScope::Create(true);
  cache.lastSceneHandle = sceneHandle;
  cache.lastSceneScope = scope.get();
  return scope;
}

void AssetCache::RegisterObjectScope(AssetLeaseHolder& holder,
                                     std::shared_ptr<AssetLeaseScope> scope) {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  cache.objectScopes[&holder] =
      HolderScope{Engine::Ref<AssetLeaseHolder>(&holder), std::move(scope)};
}

void AssetCache::UnregisterObjectScope(const AssetLeaseHolder& holder) {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  cache.objectScopes.erase(&holder);
}

std::shared_ptr<AssetLeaseScope> AssetCache::AmbientScope() { return Ambient().Value(); }

void AssetCache::SetAmbientScope(std::shared_ptr<AssetLeaseScope> scope) {
  Ambient().SetValue(std::move(scope));
}

std::int64_t AssetCache::NextUseStamp() {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  return ++cache.useCounter;
}

std::vector<std::shared_ptr<AssetCacheEntry>> AssetCache::EntriesOfObject(
    const Engine::Ref<Engine::Object>& object) {
  std::vector<std::shared_ptr<AssetCacheEntry>> entries;
  if (!object) return entries;
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  auto keys = cache.keysByObject.find(object.Identity());
  if (keys == cache.keysByObject.end()) return entries;
  for (const std::string& key : keys->second.keys) {
    if (const Slot* slot = cache.slots.Find(key)) entries.push_back(slot->entry);
  }
  return entries;
}

std::shared_ptr<TransitionLease> AssetCache::BeginTransitionLease() {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  if (cache.currentLease) {
    Engine::Debug::LogWarning(ContentTexts::kLeaseForgotten);
    std::shared_ptr<TransitionLease> forgotten = cache.currentLease;
    forgotten->End();
  }
  cache.currentLease = std::make_shared<TransitionLease>(AssetLeaseScope::Create(true));
  return cache.currentLease;
}

void AssetCache::ClearCurrentTransitionLease(const TransitionLease& lease) {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  if (cache.currentLease.get() == &lease) cache.currentLease.reset();
}

// ---- Trimming ----------------------------------------------------------------------------------

std::int32_t AssetCache::Trim(std::int64_t budgetBytes) {
  return TrimCore(budgetBytes, NowSeconds());
}

std::int32_t AssetCache::TrimToBudget() { return Trim(BudgetBytes()); }

std::int32_t AssetCache::TrimCore(std::int64_t budgetBytes, double now) {
  if (budgetBytes < 0) {
    throw Engine::ArgumentOutOfRangeError("AssetCache.Trim: budgetBytes " +
                                          std::to_string(budgetBytes) + " is negative");
  }
  CacheState& cache = Cache();
  std::vector<Engine::OperationHandle> released;
  std::int32_t evicted = 0;
  {
    std::lock_guard guard(cache.lock);
    PruneObjectScopes(cache);
    struct Candidate {
      std::string key;
      std::shared_ptr<AssetCacheEntry> entry;
      std::int64_t size;
    };
    std::vector<Candidate> candidates;
    std::int64_t sum = 0;
    cache.slots.ForEach([&](const std::string& key, Slot& slot) {
      if (!slot.loaded || slot.entry->RefCount != 0) return;
      const std::int64_t size = EntrySize(*slot.entry, slot.object);
      sum += size;
      candidates.push_back({key, slot.entry, size});
    });
    std::int64_t count = static_cast<std::int64_t>(candidates.size());
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return a.entry->LastUse < b.entry->LastUse;
    });
    for (const Candidate& candidate : candidates) {
      const bool fits = sum <= budgetBytes && count <= kReleasedCountLimit;
      const bool stays =
          cache.expiry > 0.0 ? (now - candidate.entry->ReleasedAt < cache.expiry && fits) : fits;
      if (stays) continue;
      const std::int64_t size = candidate.entry->EstimatedBytes;
      if (const Slot* slot = cache.slots.Find(candidate.key)) released.push_back(slot->handle);
      RemoveLoaded(cache, candidate.key);
      ++evicted;
      sum -= size;
      --count;
    }
    std::erase_if(cache.loadOrder, [&cache](const std::string& key) {
      const Slot* slot = cache.slots.Find(key);
      return slot == nullptr || !slot->loaded;
    });
  }
  for (const auto& handle : released) ReleaseHandle(handle);
  return evicted;
}

void AssetCache::SetBudgetBytes(std::int64_t bytes) {
  if (bytes < 0) {
    throw Engine::ArgumentOutOfRangeError("AssetCache.SetBudgetBytes: bytes " +
                                          std::to_string(bytes) + " is negative");
  }
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  cache.budget = bytes;
}

void AssetCache::SetExpirySeconds(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) {
    throw Engine::ArgumentOutOfRangeError("AssetCache.SetExpirySeconds: seconds " +
                                          std::to_string(seconds) +
                                          " is not a finite, non-negative number");
  }
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  cache.expiry = seconds;
}

std::int64_t AssetCache::BudgetBytes() {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  return cache.budget;
}

double AssetCache::ExpirySeconds() {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  return cache.expiry;
}

std::int32_t AssetCache::GetEntryCount() {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  return cache.loadedCount;
}

bool AssetCache::HasExpiredEntries() {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  if (cache.expiry <= 0.0) return false;
  const double now = NowSeconds();
  bool expired = false;
  cache.slots.ForEach([&](const std::string&, const Slot& slot) {
    expired = expired || (slot.loaded && slot.entry->RefCount == 0 &&
                          cache.expiry <= now - slot.entry->ReleasedAt);
  });
  return expired;
}

double AssetCache::NowSeconds() { return Engine::Time::RealtimeSinceStartupAsDouble(); }

// ---- Scenes and start-up -----------------------------------------------------------------------

void AssetCache::ReleaseSceneScope(std::int32_t sceneHandle) {
  std::int32_t evicted = 0;
  {
    CacheState& cache = Cache();
    std::lock_guard guard(cache.lock);
    cache.lastSceneScope = nullptr;
    auto scope = cache.sceneScopes.find(sceneHandle);
    if (scope != cache.sceneScopes.end()) {
      std::shared_ptr<AssetLeaseScope> released = scope->second;
      cache.sceneScopes.erase(scope);
      released->Dispose();
    }
    evicted = Trim(cache.budget);
  }
  if (evicted > 0) (void)Engine::Resources::UnloadUnusedAssets();
}

void AssetCache::OnSceneUnloaded(Engine::Scene scene) { ReleaseSceneScope(scene.Handle()); }

void AssetCache::RegisterSceneHook() {
  const Engine::Delegate<Engine::Scene> handler(&AssetCache::OnSceneUnloaded);
  Engine::SceneManager::SceneUnloaded().Remove(handler);
  Engine::SceneManager::SceneUnloaded().Add(handler);
}

void AssetCache::Reset() {
  CacheState& cache = Cache();
  std::vector<Engine::OperationHandle> handles;
  {
    std::lock_guard guard(cache.lock);
    ++cache.generation;
    if (cache.currentLease) {
      std::shared_ptr<TransitionLease> lease = cache.currentLease;
      lease->End();
      cache.currentLease.reset();
    }
    cache.lastSceneScope = nullptr;
    auto sceneScopes = std::move(cache.sceneScopes);
    cache.sceneScopes.clear();
    for (auto& [handle, scope] : sceneScopes) scope->Dispose();
    auto objectScopes = std::move(cache.objectScopes);
    cache.objectScopes.clear();
    for (auto& [holder, row] : objectScopes) {
      if (row.scope) row.scope->Dispose();
    }
    cache.slots.ForEach([&](const std::string&, const Slot& slot) {
      if (slot.handle.IsValid()) handles.push_back(slot.handle);
    });
    cache.slots.Clear();
    cache.loadedCount = 0;
    cache.keysByObject.clear();
    cache.loadOrder.clear();
  }
  for (const auto& handle : handles) ReleaseHandle(handle);
}

// ---- Diagnostics -------------------------------------------------------------------------------

std::shared_ptr<AssetCacheEntry> AssetCache::FindEntry(std::string_view key) {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  const Slot* slot = cache.slots.Find(key);
  return slot == nullptr ? nullptr : slot->entry;
}

bool AssetCache::IsLoading(std::string_view key) {
  CacheState& cache = Cache();
  std::lock_guard guard(cache.lock);
  const Slot* slot = cache.slots.Find(key);
  return slot != nullptr && slot->inflight.has_value();
}

}  // namespace Tarv::Core

ENGINE_STARTUP_HOOK(Engine::StartupPhase::SubsystemRegistration, &Tarv::Core::AssetCache::Reset)
ENGINE_STARTUP_HOOK(Engine::StartupPhase::AfterAssembliesLoaded,
                    &Tarv::Core::AssetCache::RegisterSceneHook)
ENGINE_STATIC_RESET("Tarv::Core::AssetCache", { Tarv::Core::ClearForStaticReset(); })
