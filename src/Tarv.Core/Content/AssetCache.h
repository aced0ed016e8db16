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
    LoadStart start = BeginLoad(key, std::move(onDownload), LoaderOf<T>());
    if (start.kind == LoadStart::Kind::Empty) return Engine::FromResult(Engine::Ref<T>());
    if (start.kind == LoadStart::Kind::Cached) {
      Engine::Ref<T> typed = start.object.template As<T>();
      if (typed || !start.object) return Engine::FromResult(std::move(typed));
      return CastAfter<T>(Engine::FromResult(std::move(start.object)), std::string(key));
    }
    return CastAfter<T>(std::move(start.pending), std::string(key));
  }
  // The cached live T of the key (leasing its entry like a load), or an empty Ref.
  template <class T>
  static Engine::Ref<T> TryGetLoaded(std::string_view key) {
    return TryGetLoadedObject(key, &IsA<T>).template As<T>();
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
  // Seconds of a steady high-resolution clock.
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
  struct LoadStart {
    enum class Kind { Empty, Cached, Pending } kind = Kind::Empty;
    Engine::Ref<Engine::Object> object;
    Engine::Task<Engine::Ref<Engine::Object>> pending;
  };

  template <class T>
  static bool IsA(const Engine::Ref<Engine::Object>& object) {
    return static_cast<bool>(object.template As<T>());
  }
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
  template <class T>
  static Engine::Task<Engine::Ref<T>> CastAfter(Engine::Task<Engine::Ref<Engine::Object>> pending,
                                                std::string key) {
    // Awaited as an lvalue: joined loads share one result, which must not be moved out.
    Engine::Ref<Engine::Object> object = co_await pending;
    if (!object) co_return Engine::Ref<T>();
    Engine::Ref<T> typed = object.template As<T>();
    if (!typed) ThrowWrongType(key, *object);
    co_return typed;
  }
  [[noreturn]] static void ThrowWrongType(const std::string& key, const Engine::Object& found);

  static LoadStart BeginLoad(std::string_view key, DownloadCallback onDownload,
                             const TypedLoader& loader);
  static Engine::Ref<Engine::Object> TryGetLoadedObject(
      std::string_view key, bool (*isType)(const Engine::Ref<Engine::Object>&));
  static Engine::Task<void> RunLoadAsync(std::string key, std::int32_t generation,
                                         std::uint64_t loadId, const TypedLoader* loader);
  static Engine::Task<Engine::Ref<Engine::Object>> LoadFromContentAsync(std::string key,
                                                                        std::int32_t generation,
                                                                        const TypedLoader* loader);
  static void OnSceneUnloaded(Engine::Scene scene);
};

}  // namespace Tarv::Core
