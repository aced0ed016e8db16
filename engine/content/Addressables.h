#pragma once
// Engine::Addressables: the content system. Catalogues name the assets (by guid, address
// or label) and the bundles that hold them; bundles are fetched from the content source
// (the content server, or memory in tests) into the local bundle cache, checked against
// the catalogue's size and SHA-256, and opened when an asset of theirs loads. Assets load
// once per asset and are counted per handle: releasing the last handle frees the asset,
// and a bundle closes when none of its assets is loaded. Every operation answers a handle
// at once and completes on a later frame, never inside the call.
// Owned by: static state; the static reset drops everything (operations in flight end
// unfinished). Thread: main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ResourceLocation.h"
#include "engine/content/SceneInstance.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

// How the keys of a key list combine.
enum class MergeMode { None = 0, UseFirst = 1, Union = 2, Intersection = 3 };

// When a content scene's load handle lets go of the scene's assets.
enum class SceneReleaseMode {
  ReleaseSceneWhenSceneUnloaded = 0,  // when the scene unloads, however it unloads
  OnlyReleaseWhenHandleReleased = 1,  // only through Release of the load handle
};

template <class T>
using AssetHandle = AsyncOperationHandle<Ref<T>>;

// A loaded catalogue.
struct ResourceLocatorInfo {
  std::string LocatorId;
  std::string CatalogLocation;  // where it was fetched from
  std::string ContentVersion;
  std::string Hash;  // SHA-256 of its text
};

class Addressables {
 public:
  Addressables() = delete;

  // ---- Configuration (before InitializeAsync) ----
  // Where content is fetched from; none means offline (only what the cache holds).
  static void SetContentSource(std::shared_ptr<ContentSource> source);
  static std::shared_ptr<ContentSource> GetContentSource();
  // The main catalogue's path on the source; default "catalog.json" (its hash file is the
  // same path ending in ".hash").
  static void SetCatalogPath(std::string path);
  // The bundle cache's size limit in bytes; 0 or less: none (the default).
  static void SetCacheLimitBytes(std::int64_t bytes);
  static std::int64_t CacheLimitBytes();
  // <temporary cache>/content/bundles: the downloaded bundles.
  static std::filesystem::path BundleCacheFolder();
  // <persistent data>/content/catalogs: the active catalogues, kept for an offline start.
  static std::filesystem::path CatalogCacheFolder();

  // ---- Start-up and catalogues ----
  // Loads the main catalogue: the copy kept from the last run when there is one, else the
  // source's. Result: whether a catalogue is active. Every other operation waits for it
  // (and starts it when nobody did).
  static AsyncOperationHandle<bool> InitializeAsync();
  static bool IsInitialized();
  // The ids of catalogues whose served hash differs from the active one's.
  static AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates();
  // Fetches those catalogues anew (their text must match the served hash), makes them
  // active and keeps them for the next run. Result: the ids updated.
  static AsyncOperationHandle<std::vector<std::string>> UpdateCatalogs(
      std::vector<std::string> ids);
  // Loads one more catalogue from a path of the source, or from an absolute http(s)
  // address (fetched through the source as it is); its id is the path or address, and its
  // bundles are fetched relative to its folder. Result: the id.
  static AsyncOperationHandle<std::string> LoadContentCatalogAsync(std::string path);
  static bool RemoveResourceLocator(std::string_view locatorId);
  // Removes every registered catalogue (the main one too): no key is found until one is
  // loaded again. Assets already loaded stay loaded until released. Answers how many went.
  static std::size_t ClearResourceLocators();
  // Registered catalogues, in registration order.
  static std::vector<std::string> ResourceLocatorIds();
  static std::optional<ResourceLocatorInfo> GetLocatorInfo(std::string_view locatorId);
  // The main catalogue's content version; empty before one is active.
  static std::string ContentVersion();

  // ---- Queries and downloads ----
  // The entries the key names over every catalogue (empty for an unknown key: success).
  static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(
      std::string key);
  // Bytes still to fetch for the bundles the keys need (their dependencies included).
  static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(std::string key);
  static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
  // Fetches those bundles, one after the other; the handle's download status counts the
  // bytes. A bundle whose size or SHA-256 does not match fails the operation and leaves
  // nothing in the cache. With autoRelease the handle is released once done.
  static AsyncOperationHandle<bool> DownloadDependenciesAsync(std::vector<std::string> keys,
                                                              MergeMode mode = MergeMode::Union,
                                                              bool autoRelease = false);
  static AsyncOperationHandle<bool> DownloadDependenciesAsync(std::string key,
                                                              bool autoRelease = false);
  // Deletes cached bundles that no active catalogue lists. Result: every file could go.
  static AsyncOperationHandle<bool> CleanBundleCache();

  // ---- Loads ----
  // The asset the key names (the first entry when it names several), fetching its bundles
  // when missing. Fails when nothing is found, a file is malformed or it is not a T.
  template <class T>
  static AssetHandle<T> LoadAssetAsync(std::string key) {
    auto state = std::make_shared<detail::TypedOperationState<Ref<T>>>("LoadAssetAsync " + key);
    StartAssetLoad(std::move(key), state, [state](const Ref<Object>& object) {
      state->result = object.template As<T>();
      return static_cast<bool>(state->result);
    });
    return AssetHandle<T>(state);
  }
  template <class T>
  static AssetHandle<T> LoadAssetAsync(const AssetReference& reference) {
    return LoadAssetAsync<T>(reference.RuntimeKey());
  }
  // Loads a content scene. Without activateOnLoad the scene's objects are built but stay
  // asleep until SceneInstance::ActivateAsync. priority orders nothing here (one load runs
  // at a time in the scene manager) and is kept for the callers that pass it.
  static AsyncOperationHandle<SceneInstance> LoadSceneAsync(
      std::string key, LoadSceneMode mode = LoadSceneMode::Single, bool activateOnLoad = true,
      std::int32_t priority = 100,
      SceneReleaseMode releaseMode = SceneReleaseMode::ReleaseSceneWhenSceneUnloaded);
  // Unloads the scene of a load handle; with autoRelease the load handle is released when
  // done. Result: the unloaded scene's instance.
  static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(
      const AsyncOperationHandle<SceneInstance>& handle, bool autoRelease = true);

  // ---- Release ----
  // Gives back what the handle holds (an asset's count, a scene's assets) and invalidates
  // every copy. Releasing an invalid handle logs an error and does nothing else.
  template <class T>
  static void Release(const AsyncOperationHandle<T>& handle) {
    ReleaseState(handle.IsValid() ? handle.State().get() : nullptr, "Release");
  }
  static void Release(const OperationHandle& handle) {
    ReleaseState(handle.IsValid() ? handle.State().get() : nullptr, "Release");
  }

  // ---- Test seam ----
  // Consulted by GetDownloadSizeAsync (once per key) and CleanBundleCache (key ""): a text
  // fails that operation with it, as a broken cache or server would. Empty: none (the
  // default; the static reset removes it).
  using FaultHook =
      std::function<std::optional<std::string>(std::string_view step, std::string_view key)>;
  static void SetFaultForTesting(FaultHook hook);

  // ---- Diagnostics ----
  static std::int32_t LoadedAssetCount();
  static std::int32_t OpenBundleCount();

 private:
  using Accept = std::function<bool(const Ref<Object>&)>;
  static void StartAssetLoad(std::string key, std::shared_ptr<detail::OperationState> state,
                             Accept accept);
  static void ReleaseState(detail::OperationState* state, const char* step);
};

}  // namespace Engine
