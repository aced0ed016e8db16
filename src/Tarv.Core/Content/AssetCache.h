#pragma once
// The one process-wide cache of loaded content assets. LoadAsync loads each key at most
// once at a time (built-in resources first, then addressable content), keeps the object
// while any lease scope holds its entry, and leases every call's entry to the ambient scope
// of the calling flow, else to the transition lease while one is open, else to the scope of
// the scene active at the call. Released entries are evicted by Trim: those older than the
// expiry always, the rest oldest use first until the released ones fit the memory budget
// and a count of 64. Unloading a scene releases what its scope held.
// Owned by: static state under one re-entrant lock. Thread: main thread (the lock guards
// the tables; callbacks and awaits run outside it).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/AssetCacheEntry.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/TransitionLease.h"
#include "engine/content/Addressables.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::Core {

class AssetLeaseHolder;

class AssetCache {
 public:
  AssetCache() = delete;

  using DownloadCallback = std::function<void()>;

  static constexpr std::int64_t kDefaultBudgetBytes = 64LL * 1024 * 1024;
  static constexpr double kDefaultExpirySeconds = 120.0;
  // Storing a new object while this many are loaded first drops one held by nothing but
  // pinned scopes (or by nothing) that came from built-in resources.
  static constexpr std::int32_t kUntrackedLimit = 200;
  // Released entries kept at most by a trim, whatever the budget.
  static constexpr std::int32_t kReleasedCountLimit = 64;

  // ---- Loads ----
  // The object of the key as a T, or none when nothing could be loaded (an empty key, no
  // location, a failed load). onDownload runs when the load has to download content first.
  // A cached object of another type fails the task with InvalidCastError.
  template <class T>
  static Engine::Task<Engine::Ref<T>> LoadAsync(std::string_view key,
                                                DownloadCallback onDownload = {}) {
    // The scene is read now: the load may finish after another scene became active.
    const std::int32_t sceneHandle = ActiveSceneHandle();
    if (key.empty()) return Engine::FromResult(Engine::Ref<T>());
    {
      // A hit is answered under the lock, by a task that holds the object itself: no
      // allocation, and one reference taken on the object.
      const LoadedRow row = LeaseLoaded(key, sceneHandle);
      if (row.object != nullptr) {
        Engine::Ref<T> typed = Cast<T>(*row.object);
        if (typed || !*row.object) return Engine::FromResult(std::move(typed));
        // Another type: the task fails with InvalidCastError (nothing waits, nothing runs).
        return CastAfter<T>(Engine::FromResult(*row.object), std::string(key));
      }
    }
    return CastAfter<T>(BeginLoad(key, sceneHandle, std::move(onDownload), LoaderOf<T>()),
                        std::string(key));
  }
  // The cached live T of the key (leasing its entry like a load), or an empty Ref.
  template <class T>
  static Engine::Ref<T> TryGetLoaded(std::string_view key) {
    if (key.empty()) return nullptr;
    const std::int32_t sceneHandle = ActiveSceneHandle();
    const LoadedRow row = FindLoaded(key);
    if (row.object == nullptr) return nullptr;
    Engine::Ref<T> typed = Cast<T>(*row.object);
    if (typed) TrackLocked(*row.entry, sceneHandle);
    return typed;
  }

  // ---- Trimming and settings ----
  // Evicts released entries (see above) against the budget; answers how many went.
  // ArgumentOutOfRangeError for a negative budget.
  static std::int32_t Trim(std::int64_t budgetBytes);
  static std::int32_t TrimToBudget();
  static std::int32_t TrimCore(std::int64_t budgetBytes, double nowSeconds);
  // ArgumentOutOfRangeError for a negative budget, or a NaN, infinite or negative expiry.
  static void SetBudgetBytes(std::int64_t bytes);
  static void SetExpirySeconds(double seconds);
  static std::int64_t BudgetBytes();
  static double ExpirySeconds();
  static std::int32_t GetEntryCount();
  static bool HasExpiredEntries();
  // The clock of release times and expiry: the engine's real time since start-up, which the
  // memory janitor keeps to as well (virtual under test: it moves as the test world steps).
  static double NowSeconds();

  // ---- Transitions ----
  // A new current transition lease (ending, with a warning, one that was left open).
  static std::shared_ptr<TransitionLease> BeginTransitionLease();

  // ---- Start-up hooks ----
  static void Reset();
  static void RegisterSceneHook();

  // ---- For the lease scopes ----
  static std::recursive_mutex& Lock();
  // Leases the entry to the ambient scope, the transition lease or the scene's scope.
  static void Track(const std::shared_ptr<AssetCacheEntry>& entry, std::int32_t sceneHandle);
  // Track for a caller that holds the lock.
  static void TrackLocked(const std::shared_ptr<AssetCacheEntry>& entry, std::int32_t sceneHandle);
  static std::shared_ptr<AssetLeaseScope> GetSceneScope(std::int32_t sceneHandle);
  static void RegisterObjectScope(AssetLeaseHolder& holder, std::shared_ptr<AssetLeaseScope> scope);
  static void UnregisterObjectScope(const AssetLeaseHolder& holder);
  static std::shared_ptr<AssetLeaseScope> AmbientScope();
  static void SetAmbientScope(std::shared_ptr<AssetLeaseScope> scope);
  static std::int64_t NextUseStamp();
  // The entries of every key the object is cached under (leased once more each).
  static std::vector<std::shared_ptr<AssetCacheEntry>> EntriesOfObject(
      const Engine::Ref<Engine::Object>& object);
  static void ClearCurrentTransitionLease(const TransitionLease& lease);
  static void ReleaseSceneScope(std::int32_t sceneHandle);

  // ---- Diagnostics ----
  static std::shared_ptr<AssetCacheEntry> FindEntry(std::string_view key);
  static bool IsLoading(std::string_view key);

 private:
  // How a T loads: from built-in resources and from addressable content.
  struct ContentLoad {
    Engine::OperationHandle handle;
    std::function<Engine::Ref<Engine::Object>()> result;
  };
  struct TypedLoader {
    Engine::Ref<Engine::Object> (*resources)(std::string_view key);
    ContentLoad (*content)(const std::string& key);
  };
  // A loaded key's object and entry, with the lock held so that the pointers stay valid
  // while the caller reads them.
  struct LoadedRow {
    std::unique_lock<std::recursive_mutex> guard;
    const Engine::Ref<Engine::Object>* object = nullptr;  // null when the key is not loaded
    const std::shared_ptr<AssetCacheEntry>* entry = nullptr;
  };

  template <class T>
  static const TypedLoader& LoaderOf() {
    static const TypedLoader loader{
        [](std::string_view key) {
          return Engine::Ref<Engine::Object>(Engine::Resources::Load<T>(key));
        },
        [](const std::string& key) {
          Engine::AssetHandle<T> handle = Engine::Addressables::LoadAssetAsync<T>(key);
          return ContentLoad{handle.Untyped(), [handle] {
                               return handle.IsValid()
                                          ? Engine::Ref<Engine::Object>(handle.Result())
                                          : Engine::Ref<Engine::Object>();
                             }};
        }};
    return loader;
  }
  // Ref::As, answering the usual case without a dynamic_cast: the object is exactly a T
  // (asset types are mostly final classes).
  template <class T>
  static Engine::Ref<T> Cast(const Engine::Ref<Engine::Object>& object) {
    if constexpr (requires { static_cast<T*>(std::declval<Engine::Object*>()); }) {
      Engine::Object* raw = object.Get();
      if (raw != nullptr && typeid(*raw) == typeid(T)) return Engine::Ref<T>(static_cast<T*>(raw));
    }
    return object.template As<T>();
  }
  template <class T>
  static Engine::Task<Engine::Ref<T>> CastAfter(Engine::Task<Engine::Ref<Engine::Object>> pending,
                                                std::string key) {
    // Awaited as an lvalue: joined loads share one result, which must not be moved out.
    Engine::Ref<Engine::Object> object = co_await pending;
    if (!object) co_return Engine::Ref<T>();
    Engine::Ref<T> typed = Cast<T>(object);
    if (!typed) ThrowWrongType(key, *object);
    co_return typed;
  }
  [[noreturn]] static void ThrowWrongType(const std::string& key, const Engine::Object& found);

  static std::int32_t ActiveSceneHandle() { return Engine::SceneManager::ActiveSceneHandle(); }
  // Take the lock and find the key's loaded object; LeaseLoaded also leases its entry as
  // Track does (one call, so that a hit looks the key up once).
  static LoadedRow FindLoaded(std::string_view key);
  static LoadedRow LeaseLoaded(std::string_view key, std::int32_t sceneHandle);
  // Leases the key's entry (creating it) and answers its object: at once when cached, else
  // through the key's running load, which this call joins or starts.
  static Engine::Task<Engine::Ref<Engine::Object>> BeginLoad(std::string_view key,
                                                             std::int32_t sceneHandle,
                                                             DownloadCallback onDownload,
                                                             const TypedLoader& loader);
  static Engine::Task<void> RunLoadAsync(std::string key, std::int32_t generation,
                                         std::uint64_t loadId, const TypedLoader* loader);
  static Engine::Task<Engine::Ref<Engine::Object>> LoadFromContentAsync(std::string key,
                                                                        std::int32_t generation,
                                                                        const TypedLoader* loader);
  static void OnSceneUnloaded(Engine::Scene scene);
};

}  // namespace Tarv::Core
