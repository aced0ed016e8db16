#include "engine/content/Addressables.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <unordered_set>

#include "engine/content/BundleArchive.h"
#include "engine/content/BundleCache.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentHash.h"
#include "engine/content/internal/AssetReader.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/PrefabData.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

// ---- State ------------------------------------------------------------------------------

struct Locator {
  std::string id;      // the catalogue's path on the source
  std::string folder;  // the path's folder: bundle files are relative to it
  ContentCatalog catalog;
  std::string hash;        // SHA-256 of the active text
  std::string servedHash;  // the served hash seen by the last update check
};

struct LoadedAsset {
  std::string key;  // locator id + '\n' + guid
  std::shared_ptr<Object> owner;
  Ref<Object> result;
  std::int32_t refs = 0;
  std::vector<std::shared_ptr<LoadedAsset>> deps;  // each holds one count of its dependency
  std::string bundleKey;
};

struct OpenBundle {
  std::shared_ptr<BundleArchive> archive;
  std::int32_t users = 0;
};

// What a fetch needs of a bundle, copied out of the catalogue (which an update may replace
// while the fetch runs).
struct BundleRef {
  std::string id;
  std::string sha256;
  std::string sourcePath;
  std::int64_t size = 0;
  BundleCache::Key Key() const { return {id, sha256}; }
};

struct SceneRecord {
  std::weak_ptr<detail::OperationState> load;
  SceneReleaseMode mode = SceneReleaseMode::ReleaseSceneWhenSceneUnloaded;
};

struct State {
  std::shared_ptr<ContentSource> source;
  std::string catalogPath = "catalog.json";
  std::int64_t cacheLimit = 0;
  std::unique_ptr<BundleCache> cache;
  std::optional<TaskCompletionSource<bool>> init;
  bool initialized = false;
  std::vector<Locator> locators;
  std::map<std::string, OpenBundle> bundles;
  std::map<std::string, std::shared_ptr<LoadedAsset>> assets;
  std::map<BundleCache::Key, TaskCompletionSource<void>> downloads;
  std::map<std::int32_t, SceneRecord> scenes;
  EventToken unloadToken;
  // Released assets flagged DontUnloadUnusedAsset: never unloaded, kept for the run.
  std::vector<std::shared_ptr<Object>> neverUnloaded;
  Addressables::FaultHook fault;
};

std::shared_ptr<State>& Current() {
  static std::shared_ptr<State> state = std::make_shared<State>();
  return state;
}

ENGINE_STATIC_RESET("Addressables", { Current() = std::make_shared<State>(); })

// The test seam: a step the hook names fails with its text.
void ThrowIfFaulted(const State& state, std::string_view step, std::string_view key) {
  if (!state.fault) return;
  if (std::optional<std::string> text = state.fault(step, key)) throw InvalidOperationError(*text);
}

BundleCache& CacheOf(State& state) {
  if (!state.cache) {
    state.cache = std::make_unique<BundleCache>(Addressables::BundleCacheFolder());
    state.cache->SetLimitBytes(state.cacheLimit);
  }
  return *state.cache;
}

std::string BundleKeyText(const BundleCache::Key& key) { return key.first + "/" + key.second; }

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string JoinPath(const std::string& folder, const std::string& file) {
  return folder.empty() ? file : folder + "/" + file;
}

std::string HashPathOf(const std::string& catalogPath) {
  constexpr std::string_view kJson = ".json";
  if (catalogPath.size() > kJson.size() &&
      catalogPath.compare(catalogPath.size() - kJson.size(), kJson.size(), kJson) == 0) {
    return catalogPath.substr(0, catalogPath.size() - kJson.size()) + ".hash";
  }
  return catalogPath + ".hash";
}

// A catalogue path as one file name of the catalogue cache.
std::string CacheNameOf(const std::string& catalogPath) {
  std::string name;
  for (char c : catalogPath) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.';
    name.push_back(plain ? c : '_');
  }
  if (name.empty() || name == "." || name == "..") name = "catalog";
  if (!name.ends_with(".json")) name += ".json";
  return name;
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

void WriteCatalogCopy(const std::string& locatorId, const std::string& text) {
  const fs::path folder = Addressables::CatalogCacheFolder();
  std::error_code error;
  fs::create_directories(folder, error);
  const fs::path target = folder / CacheNameOf(locatorId);
  const fs::path temp = folder / (CacheNameOf(locatorId) + ".partial");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      Debug::LogWarning("content: the catalogue copy " + temp.string() +
                        " could not be written; the next start fetches the catalogue again");
      return;
    }
  }
  fs::rename(temp, target, error);
  if (error) {
    Debug::LogWarning("content: the catalogue copy " + target.string() +
                      " could not be kept: " + error.message());
  }
}

std::optional<std::string> ReadCatalogCopy(const std::string& locatorId) {
  const fs::path path = Addressables::CatalogCacheFolder() / CacheNameOf(locatorId);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

Locator MakeLocator(const std::string& id, const std::string& text) {
  Locator locator;
  locator.id = id;
  locator.folder = FolderOf(id);
  locator.catalog = ContentCatalog::Parse(text, id);
  locator.hash = ContentHash::Sha256Hex(text);
  return locator;
}

void PutLocator(State& state, Locator locator) {
  for (Locator& existing : state.locators) {
    if (existing.id == locator.id) {
      existing = std::move(locator);
      return;
    }
  }
  state.locators.push_back(std::move(locator));
}

Locator* FindLocator(State& state, std::string_view id) {
  for (Locator& locator : state.locators) {
    if (locator.id == id) return &locator;
  }
  return nullptr;
}

void RequireCurrent(const std::shared_ptr<State>& state, const char* step) {
  if (state != Current()) {
    throw InvalidOperationError(std::string(step) + ": the content system was reset meanwhile");
  }
}

// A bundle an asset needs is not (or no longer) in the cache.
class BundleMissingError final : public InvalidOperationError {
 public:
  using InvalidOperationError::InvalidOperationError;
};

// ---- Locating -----------------------------------------------------------------------------

struct Located {
  std::string locatorId;
  CatalogEntry entry;
};

std::vector<Located> Locate(State& state, std::string_view key) {
  std::vector<Located> found;
  for (const Locator& locator : state.locators) {
    for (const CatalogEntry* entry : locator.catalog.Locate(key))
      found.push_back({locator.id, *entry});
  }
  return found;
}

// The bundles the entries need, each once, dependencies first.
std::vector<BundleRef> ClosureOf(State& state, const std::vector<Located>& entries) {
  std::vector<BundleRef> refs;
  std::set<BundleCache::Key> seen;
  for (const Locator& locator : state.locators) {
    std::vector<const CatalogEntry*> own;
    for (const Located& located : entries) {
      if (located.locatorId == locator.id) own.push_back(&located.entry);
    }
    if (own.empty()) continue;
    // Entries are copies: look them up again to get catalogue pointers the closure knows.
    std::vector<const CatalogEntry*> inCatalog;
    for (const CatalogEntry* entry : own) {
      if (const CatalogEntry* mine = locator.catalog.FindGuid(entry->guid))
        inCatalog.push_back(mine);
    }
    for (const CatalogBundle* bundle : locator.catalog.BundleClosure(inCatalog)) {
      BundleRef ref{bundle->id, bundle->sha256, JoinPath(locator.folder, bundle->file),
                    bundle->size};
      if (seen.insert(ref.Key()).second) refs.push_back(std::move(ref));
    }
  }
  return refs;
}

std::vector<Located> Merge(State& state, const std::vector<std::string>& keys, MergeMode mode) {
  std::vector<Located> merged;
  auto sameEntry = [](const Located& a, const Located& b) {
    return a.locatorId == b.locatorId && a.entry.guid == b.entry.guid;
  };
  bool first = true;
  for (const std::string& key : keys) {
    std::vector<Located> found = Locate(state, key);
    if (mode == MergeMode::Intersection) {
      if (first) {
        merged = std::move(found);
      } else {
        std::erase_if(merged, [&](const Located& item) {
          return std::none_of(found.begin(), found.end(),
                              [&](const Located& f) { return sameEntry(f, item); });
        });
      }
      first = false;
      continue;
    }
    if ((mode == MergeMode::UseFirst || mode == MergeMode::None) && !found.empty()) return found;
    for (Located& item : found) {
      if (std::none_of(merged.begin(), merged.end(),
                       [&](const Located& m) { return sameEntry(m, item); })) {
        merged.push_back(std::move(item));
      }
    }
  }
  return merged;
}

// ---- Operations ---------------------------------------------------------------------------

template <class T>
std::shared_ptr<detail::TypedOperationState<T>> NewOperation(std::string name) {
  return std::make_shared<detail::TypedOperationState<T>>(std::move(name));
}

void Finish(detail::OperationState& op, std::exception_ptr failure) {
  op.Finish(failure ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded, failure);
}

// ---- Initialisation -----------------------------------------------------------------------

Task<bool> RunInitialize(std::shared_ptr<State> state) {
  co_await NextFrame();
  const std::string id = state->catalogPath;
  if (std::optional<std::string> copy = ReadCatalogCopy(id)) {
    try {
      PutLocator(*state, MakeLocator(id, *copy));
      state->initialized = true;
      co_return true;
    } catch (const FormatError& error) {
      // A damaged copy is replaced by the served catalogue below.
      Debug::LogWarning(std::string("content: the kept catalogue is unreadable (") + error.what() +
                        "); fetching it again");
    }
  }
  if (!state->source) {
    state->initialized = true;
    co_return false;
  }
  std::shared_ptr<ContentSource> source = state->source;
  std::vector<std::uint8_t> bytes = co_await source->Fetch(id, {}, {});
  RequireCurrent(state, "InitializeAsync");
  const std::string text = TextOf(bytes);
  Locator locator = MakeLocator(id, text);
  WriteCatalogCopy(id, text);
  PutLocator(*state, std::move(locator));
  state->initialized = true;
  co_return true;
}

Task<bool> EnsureInitialized(std::shared_ptr<State> state) {
  if (!state->init) {
    state->init.emplace();
    TaskCompletionSource<bool> done = *state->init;
    [](std::shared_ptr<State> st, TaskCompletionSource<bool> tcs) -> Task<void> {
      try {
        tcs.TrySetResult(co_await RunInitialize(st));
      } catch (...) {
        st->initialized = true;  // the failure is the init handle's; later loads see no catalogue
        tcs.TrySetException(std::current_exception());
      }
    }(state, done)
                                                                         .Forget();
  }
  // Awaited as an lvalue: every operation waits on this one result.
  Task<bool> shared = state->init->GetTask();
  co_return co_await shared;
}

// Every operation but InitializeAsync: waits for the catalogue, whatever became of it.
Task<void> AwaitCatalogue(std::shared_ptr<State> state) {
  try {
    (void)co_await EnsureInitialized(state);
  } catch (...) {
    // The init handle reports the failure; the operation goes on without a catalogue.
  }
}

// ---- Bundles ------------------------------------------------------------------------------

std::set<BundleCache::Key> BusyBundles(State& state) {
  std::set<BundleCache::Key> busy;
  for (const auto& [key, download] : state.downloads) busy.insert(key);
  for (const auto& [text, bundle] : state.bundles) {
    const std::size_t slash = text.find('/');
    busy.emplace(text.substr(0, slash), text.substr(slash + 1));
  }
  return busy;
}

// Fetches one bundle into the cache unless it is there. Answers whether bytes were fetched.
// onProgress hears of the bytes received while the fetch runs.
Task<bool> FetchBundle(std::shared_ptr<State> state, BundleRef bundle, FetchProgress onProgress) {
  BundleCache& cache = CacheOf(*state);
  if (cache.Has(bundle.id, bundle.sha256, bundle.size)) co_return false;
  auto running = state->downloads.find(bundle.Key());
  if (running != state->downloads.end()) {
    Task<void> joined = running->second.GetTask();
    co_await std::move(joined);
    co_return false;
  }
  if (!state->source) {
    throw InvalidOperationError("content: bundle " + bundle.id +
                                " is not in the cache and no content "
                                "source is set (offline)");
  }
  TaskCompletionSource<void> done;
  state->downloads.emplace(bundle.Key(), done);
  std::exception_ptr failure;
  try {
    std::shared_ptr<ContentSource> source = state->source;
    std::vector<std::uint8_t> bytes =
        co_await source->Fetch(bundle.sourcePath, {}, std::move(onProgress));
    RequireCurrent(state, "bundle download");
    cache.Store(bundle.id, bundle.sha256, bundle.size, bytes);
  } catch (...) {
    failure = std::current_exception();
  }
  state->downloads.erase(bundle.Key());
  if (failure) {
    done.TrySetException(failure);
    std::rethrow_exception(failure);
  }
  std::set<BundleCache::Key> keep = BusyBundles(*state);
  keep.insert(bundle.Key());
  cache.EnforceLimit(keep);
  done.TrySetResult();
  co_return true;
}

std::shared_ptr<BundleArchive> AcquireBundle(State& state, const Locator& locator,
                                             const CatalogBundle& bundle) {
  const std::string key = BundleKeyText({bundle.id, bundle.sha256});
  auto open = state.bundles.find(key);
  if (open != state.bundles.end()) {
    ++open->second.users;
    return open->second.archive;
  }
  std::optional<std::vector<std::uint8_t>> bytes =
      CacheOf(state).Read(bundle.id, bundle.sha256, bundle.size);
  if (!bytes) {
    throw BundleMissingError("content: bundle " + bundle.id + " of catalogue " + locator.id +
                             " is not in the cache (is it listed among the dependencies of the "
                             "bundle that needs it?)");
  }
  auto archive = std::make_shared<BundleArchive>(BundleArchive::Read(std::move(*bytes), bundle.id));
  state.bundles[key] = OpenBundle{archive, 1};
  return archive;
}

void ReleaseBundle(State& state, const std::string& key) {
  auto open = state.bundles.find(key);
  if (open == state.bundles.end()) return;
  if (--open->second.users <= 0) state.bundles.erase(open);
}

// ---- Assets -------------------------------------------------------------------------------

void ReleaseAsset(State& state, const std::shared_ptr<LoadedAsset>& asset) {
  if (!asset || --asset->refs > 0) return;
  state.assets.erase(asset->key);
  if (asset->owner) {
    constexpr HideFlags kKeep = HideFlags::DontUnloadUnusedAsset;
    const bool keep =
        asset->owner->HasHideFlag(kKeep) || (asset->result && asset->result->HasHideFlag(kKeep));
    if (keep) {
      state.neverUnloaded.push_back(asset->owner);
    } else {
      Object::DestroyImmediate(Ref<Object>(asset->owner.get()));
    }
  }
  asset->owner.reset();
  asset->result.Reset();
  std::vector<std::shared_ptr<LoadedAsset>> deps = std::move(asset->deps);
  for (const auto& dep : deps) ReleaseAsset(state, dep);
  ReleaseBundle(state, asset->bundleKey);
}

// The entry of a guid: in the given catalogue first, then in the others.
std::pair<const Locator*, const CatalogEntry*> FindEntry(State& state, std::string_view locatorId,
                                                         std::string_view guid) {
  if (const Locator* own = FindLocator(state, locatorId)) {
    if (const CatalogEntry* entry = own->catalog.FindGuid(guid)) return {own, entry};
  }
  for (const Locator& locator : state.locators) {
    if (const CatalogEntry* entry = locator.catalog.FindGuid(guid)) return {&locator, entry};
  }
  return {nullptr, nullptr};
}

// Builds (or counts once more) the asset of a guid and what it references. Its bundles must
// be in the cache.
std::shared_ptr<LoadedAsset> LoadLocal(State& state, std::string_view locatorId,
                                       std::string_view guid, std::vector<std::string>& loading) {
  auto [locator, entry] = FindEntry(state, locatorId, guid);
  if (entry == nullptr) {
    throw KeyNotFoundError("content: no catalogue lists the asset " + std::string(guid));
  }
  const std::string key = locator->id + "\n" + entry->guid;
  auto loaded = state.assets.find(key);
  if (loaded != state.assets.end()) {
    ++loaded->second->refs;
    return loaded->second;
  }
  if (std::find(loading.begin(), loading.end(), key) != loading.end()) {
    throw FormatError("content: asset " + entry->address + " (" + entry->guid +
                      ") references itself through its dependencies");
  }
  const CatalogBundle* bundle = locator->catalog.FindBundle(entry->bundle);
  const std::string label = entry->bundle + ":" + entry->path;
  // Copies: loading the dependencies may replace nothing, but keep this frame independent.
  const std::string locatorCopy = locator->id;
  const CatalogEntry entryCopy = *entry;
  std::shared_ptr<BundleArchive> archive = AcquireBundle(state, *locator, *bundle);
  const std::string bundleKey = BundleKeyText({bundle->id, bundle->sha256});
  auto asset = std::make_shared<LoadedAsset>();
  asset->key = key;
  asset->bundleKey = bundleKey;
  try {
    if (!archive->Contains(entryCopy.path)) {
      throw FormatError(label + ": the bundle holds no such file");
    }
    std::span<const std::uint8_t> bytes = archive->Get(entryCopy.path);
    const detail::AssetFormat format = detail::FormatOfPath(entryCopy.path);
    std::map<std::string, Ref<Object>, std::less<>> resolved;
    loading.push_back(key);
    for (const std::string& reference : detail::ReferencedGuids(bytes, format, label)) {
      std::shared_ptr<LoadedAsset> dep = LoadLocal(state, locatorCopy, reference, loading);
      asset->deps.push_back(dep);
      resolved[reference] = dep->result;
    }
    loading.pop_back();
    detail::ReadAsset read = detail::ReadAssetFile(
        bytes, entryCopy.path, entryCopy.type, label, [&resolved](std::string_view reference) {
          auto it = resolved.find(reference);
          return it == resolved.end() ? Ref<Object>() : it->second;
        });
    asset->owner = std::move(read.owner);
    asset->result = read.result;
  } catch (...) {
    if (!loading.empty() && loading.back() == key) loading.pop_back();
    std::vector<std::shared_ptr<LoadedAsset>> deps = std::move(asset->deps);
    for (const auto& dep : deps) ReleaseAsset(state, dep);
    ReleaseBundle(state, bundleKey);
    throw;
  }
  asset->refs = 1;
  state.assets[key] = asset;
  return asset;
}

// Fetches what the entries need, counting the bytes on the operation.
Task<void> FetchAll(std::shared_ptr<State> state, std::vector<BundleRef> bundles,
                    std::shared_ptr<detail::OperationState> op, float share) {
  BundleCache& cache = CacheOf(*state);
  std::int64_t total = 0;
  for (const BundleRef& bundle : bundles) {
    if (!cache.Has(bundle.id, bundle.sha256, bundle.size)) total += bundle.size;
  }
  op->download.TotalBytes = total;
  const auto count = [op, total, share](std::int64_t downloaded) {
    op->download.DownloadedBytes = downloaded;
    if (total > 0) {
      op->percent = share * static_cast<float>(downloaded) / static_cast<float>(total);
    }
  };
  for (const BundleRef& bundle : bundles) {
    // Bytes move while a bundle arrives, so a large one on a slow link shows progress; a
    // bundle counts whole once stored (a cut one counts nothing more).
    const std::int64_t before = op->download.DownloadedBytes;
    const std::int64_t size = bundle.size;
    FetchProgress partial = [count, before, size](std::uint64_t received) {
      count(before + std::min<std::int64_t>(static_cast<std::int64_t>(received), size));
    };
    bool fetched = false;
    try {
      fetched = co_await FetchBundle(state, bundle, std::move(partial));
    } catch (...) {
      count(before);  // what arrived of a bundle that failed is thrown away
      throw;
    }
    RequireCurrent(state, op->name.c_str());
    count(before + (fetched ? size : 0));
  }
  op->download.IsDone = true;
}

Task<void> RunAssetLoad(std::shared_ptr<State> state, std::string key,
                        std::shared_ptr<detail::OperationState> op,
                        std::function<bool(const Ref<Object>&)> accept) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    co_await AwaitCatalogue(state);
    RequireCurrent(state, "LoadAssetAsync");
    std::vector<Located> found = Locate(*state, key);
    if (found.empty()) {
      throw KeyNotFoundError("LoadAssetAsync: no catalogue lists the key '" + key + "'");
    }
    const Located first = found.front();
    std::vector<BundleRef> closure = ClosureOf(*state, std::vector<Located>{first});
    co_await FetchAll(state, closure, op, 0.9f);
    std::shared_ptr<LoadedAsset> asset;
    try {
      std::vector<std::string> loading;
      asset = LoadLocal(*state, first.locatorId, first.entry.guid, loading);
    } catch (const BundleMissingError&) {
      // A cached bundle failed its check on opening and was deleted: fetch it again, once.
    }
    if (!asset) {
      co_await FetchAll(state, closure, op, 0.9f);
      std::vector<std::string> loading;
      asset = LoadLocal(*state, first.locatorId, first.entry.guid, loading);
    }
    if (!accept(asset->result)) {
      const std::string actual = asset->result ? asset->result->TypeName() : std::string("nothing");
      ReleaseAsset(*state, asset);
      throw InvalidCastError("LoadAssetAsync: the asset of key '" + key + "' is a " + actual +
                             ", not the type asked for");
    }
    std::weak_ptr<State> weak = state;
    op->onRelease = [weak, asset] {
      if (auto live = weak.lock(); live && live == Current()) ReleaseAsset(*live, asset);
    };
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
}

// ---- Scenes -------------------------------------------------------------------------------

void WatchSceneUnloads(const std::shared_ptr<State>& state) {
  // Removed and added again: the scene manager's reset may have dropped the handler.
  SceneManager::SceneUnloaded().Remove(state->unloadToken);
  std::weak_ptr<State> weak = state;
  state->unloadToken = SceneManager::SceneUnloaded().Add([weak](Scene scene) {
    auto live = weak.lock();
    if (!live || live != Current()) return;
    auto record = live->scenes.find(scene.Handle());
    if (record == live->scenes.end()) return;
    SceneRecord kept = record->second;
    live->scenes.erase(record);
    if (kept.mode != SceneReleaseMode::ReleaseSceneWhenSceneUnloaded) return;
    if (auto load = kept.load.lock()) load->Release();
  });
}

Task<void> RunSceneLoad(std::shared_ptr<State> state, std::string key, LoadSceneMode mode,
                        bool activateOnLoad, SceneReleaseMode releaseMode,
                        std::shared_ptr<detail::TypedOperationState<SceneInstance>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    co_await AwaitCatalogue(state);
    RequireCurrent(state, "LoadSceneAsync");
    std::vector<Located> found = Locate(*state, key);
    if (found.empty()) {
      throw KeyNotFoundError("LoadSceneAsync: no catalogue lists the key '" + key + "'");
    }
    const Located first = found.front();
    if (detail::FormatOfPath(first.entry.path) != detail::AssetFormat::Scene) {
      throw InvalidOperationError("LoadSceneAsync: the key '" + key + "' names " +
                                  first.entry.path + ", not a scene");
    }
    std::vector<BundleRef> closure = ClosureOf(*state, std::vector<Located>{first});
    co_await FetchAll(state, std::move(closure), op, 0.5f);
    std::vector<std::string> loading;
    std::shared_ptr<LoadedAsset> asset =
        LoadLocal(*state, first.locatorId, first.entry.guid, loading);
    op->percent = 0.6f;
    std::weak_ptr<State> weak = state;
    op->onRelease = [weak, asset] {
      if (auto live = weak.lock(); live && live == Current()) ReleaseAsset(*live, asset);
    };
    auto prefab = std::static_pointer_cast<PrefabData>(asset->owner);
    auto built = std::make_shared<Scene>();
    SceneBuilder builder = [prefab, built](Scene scene) {
      *built = scene;
      prefab->InstantiateRoots();
    };
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(
        detail::AssetNameOfPath(first.entry.path), std::move(builder), mode);
    if (!load)
      throw InvalidOperationError("LoadSceneAsync: the scene manager refused '" + key + "'");
    load->SetAllowSceneActivation(activateOnLoad);
    while (!load->IsDone() && !(!activateOnLoad && load->Progress() >= 0.9f)) {
      op->percent = 0.6f + 0.4f * load->Progress();
      co_await NextFrame();
    }
    RequireCurrent(state, "LoadSceneAsync");
    op->result = SceneInstance(*built, load);
    WatchSceneUnloads(state);
    state->scenes[built->Handle()] = SceneRecord{op, releaseMode};
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && op->onRelease) {
    // A failed scene load keeps nothing of what it loaded.
    auto hook = std::move(op->onRelease);
    op->onRelease = nullptr;
    hook();
  }
  Finish(*op, failure);
}

Task<void> RunSceneUnload(std::shared_ptr<State> state,
                          std::shared_ptr<detail::TypedOperationState<SceneInstance>> load,
                          bool autoRelease,
                          std::shared_ptr<detail::TypedOperationState<SceneInstance>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    RequireCurrent(state, "UnloadSceneAsync");
    const Scene scene = load->result.Scene();
    if (!scene.IsValid()) {
      throw InvalidOperationError("UnloadSceneAsync: the scene of '" + load->name +
                                  "' is not loaded");
    }
    std::shared_ptr<AsyncOperation> unload = SceneManager::UnloadSceneAsync(scene);
    if (!unload) {
      throw InvalidOperationError("UnloadSceneAsync: the scene manager refused to unload '" +
                                  scene.Name() + "'");
    }
    co_await *unload;
    op->result = load->result;
    if (autoRelease) load->Release();
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
}

// ---- The other operations -------------------------------------------------------------------

Task<void> RunInitializeOperation(std::shared_ptr<State> state,
                                  std::shared_ptr<detail::TypedOperationState<bool>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    op->result = co_await EnsureInitialized(state);
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
}

Task<void> RunLocations(
    std::shared_ptr<State> state, std::string key,
    std::shared_ptr<detail::TypedOperationState<std::vector<ResourceLocation>>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    co_await AwaitCatalogue(state);
    RequireCurrent(state, "LoadResourceLocationsAsync");
    for (const Located& located : Locate(*state, key)) {
      const CatalogEntry& entry = located.entry;
      op->result.push_back(ResourceLocation{entry.address.empty() ? entry.guid : entry.address,
                                            entry.guid, entry.labels, entry.type, entry.bundle,
                                            entry.path, located.locatorId});
    }
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
}

Task<void> RunDownloadSize(std::shared_ptr<State> state, std::vector<std::string> keys,
                           std::shared_ptr<detail::TypedOperationState<std::int64_t>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    co_await AwaitCatalogue(state);
    RequireCurrent(state, "GetDownloadSizeAsync");
    for (const std::string& key : keys) ThrowIfFaulted(*state, "GetDownloadSizeAsync", key);
    BundleCache& cache = CacheOf(*state);
    for (const BundleRef& bundle : ClosureOf(*state, Merge(*state, keys, MergeMode::Union))) {
      if (!cache.Has(bundle.id, bundle.sha256, bundle.size)) op->result += bundle.size;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
}

Task<void> RunDownload(std::shared_ptr<State> state, std::vector<std::string> keys, MergeMode mode,
                       bool autoRelease, std::shared_ptr<detail::TypedOperationState<bool>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    co_await AwaitCatalogue(state);
    RequireCurrent(state, "DownloadDependenciesAsync");
    std::vector<BundleRef> closure = ClosureOf(*state, Merge(*state, keys, mode));
    co_await FetchAll(state, std::move(closure), op, 1.0f);
    op->result = true;
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
  if (autoRelease) op->Release();
}

Task<void> RunClean(std::shared_ptr<State> state,
                    std::shared_ptr<detail::TypedOperationState<bool>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    co_await AwaitCatalogue(state);
    RequireCurrent(state, "CleanBundleCache");
    ThrowIfFaulted(*state, "CleanBundleCache", "");
    std::set<BundleCache::Key> keep = BusyBundles(*state);
    for (const Locator& locator : state->locators) {
      for (const CatalogBundle& bundle : locator.catalog.bundles)
        keep.emplace(bundle.id, bundle.sha256);
    }
    op->result = CacheOf(*state).Clean(keep);
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
}

Task<void> RunCheckUpdates(
    std::shared_ptr<State> state,
    std::shared_ptr<detail::TypedOperationState<std::vector<std::string>>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    co_await AwaitCatalogue(state);
    RequireCurrent(state, "CheckForCatalogUpdates");
    if (!state->source)
      throw InvalidOperationError("CheckForCatalogUpdates: no content source is set");
    std::vector<std::string> ids;
    for (const Locator& locator : state->locators) ids.push_back(locator.id);
    std::shared_ptr<ContentSource> source = state->source;
    for (const std::string& id : ids) {
      std::vector<std::uint8_t> bytes = co_await source->Fetch(HashPathOf(id), {}, {});
      RequireCurrent(state, "CheckForCatalogUpdates");
      const std::string served = Utf8::Trim(TextOf(bytes));
      if (!ContentHash::IsSha256Hex(served)) {
        throw FormatError("CheckForCatalogUpdates: " + source->Describe(HashPathOf(id)) +
                          " is not a SHA-256 hex digest");
      }
      Locator* locator = FindLocator(*state, id);
      if (locator == nullptr) continue;
      locator->servedHash = served;
      if (served != locator->hash) op->result.push_back(id);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
}

Task<void> RunUpdateCatalogs(
    std::shared_ptr<State> state, std::vector<std::string> ids,
    std::shared_ptr<detail::TypedOperationState<std::vector<std::string>>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    co_await AwaitCatalogue(state);
    RequireCurrent(state, "UpdateCatalogs");
    if (!state->source) throw InvalidOperationError("UpdateCatalogs: no content source is set");
    if (ids.empty()) {
      for (const Locator& locator : state->locators) {
        if (!locator.servedHash.empty() && locator.servedHash != locator.hash)
          ids.push_back(locator.id);
      }
    }
    std::shared_ptr<ContentSource> source = state->source;
    for (const std::string& id : ids) {
      const Locator* known = FindLocator(*state, id);
      if (known == nullptr)
        throw KeyNotFoundError("UpdateCatalogs: no catalogue has the id '" + id + "'");
      std::string expected = known->servedHash;
      if (expected.empty()) {
        std::vector<std::uint8_t> hash = co_await source->Fetch(HashPathOf(id), {}, {});
        expected = Utf8::Trim(TextOf(hash));
      }
      std::vector<std::uint8_t> bytes = co_await source->Fetch(id, {}, {});
      RequireCurrent(state, "UpdateCatalogs");
      const std::string text = TextOf(bytes);
      const std::string actual = ContentHash::Sha256Hex(text);
      if (actual != expected) {
        throw FormatError("UpdateCatalogs: catalogue " + id + " hashes to " + actual +
                          ", the served hash is " + expected + "; the catalogue is not used");
      }
      Locator locator = MakeLocator(id, text);
      locator.servedHash = expected;
      WriteCatalogCopy(id, text);
      PutLocator(*state, std::move(locator));
      op->result.push_back(id);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
}

Task<void> RunLoadCatalog(std::shared_ptr<State> state, std::string path,
                          std::shared_ptr<detail::TypedOperationState<std::string>> op) {
  std::exception_ptr failure;
  try {
    co_await NextFrame();
    co_await AwaitCatalogue(state);
    RequireCurrent(state, "LoadContentCatalogAsync");
    if (!state->source)
      throw InvalidOperationError("LoadContentCatalogAsync: no content source is set");
    std::shared_ptr<ContentSource> source = state->source;
    std::vector<std::uint8_t> bytes = co_await source->Fetch(path, {}, {});
    RequireCurrent(state, "LoadContentCatalogAsync");
    const std::string text = TextOf(bytes);
    PutLocator(*state, MakeLocator(path, text));
    WriteCatalogCopy(path, text);
    op->result = path;
  } catch (...) {
    failure = std::current_exception();
  }
  Finish(*op, failure);
}

}  // namespace

// ---- Configuration ---------------------------------------------------------------------------

void Addressables::SetContentSource(std::shared_ptr<ContentSource> source) {
  Current()->source = std::move(source);
}

std::shared_ptr<ContentSource> Addressables::GetContentSource() { return Current()->source; }

void Addressables::SetCatalogPath(std::string path) { Current()->catalogPath = std::move(path); }

void Addressables::SetCacheLimitBytes(std::int64_t bytes) {
  State& state = *Current();
  state.cacheLimit = bytes;
  if (state.cache) {
    state.cache->SetLimitBytes(bytes);
    state.cache->EnforceLimit(BusyBundles(state));
  }
}

std::int64_t Addressables::CacheLimitBytes() { return Current()->cacheLimit; }

fs::path Addressables::BundleCacheFolder() {
  return fs::path(Application::TemporaryCachePath()) / "content" / "bundles";
}

fs::path Addressables::CatalogCacheFolder() {
  return fs::path(Application::PersistentDataPath()) / "content" / "catalogs";
}

// ---- Start-up and catalogues -------------------------------------------------------------------

AsyncOperationHandle<bool> Addressables::InitializeAsync() {
  auto op = NewOperation<bool>("InitializeAsync");
  RunInitializeOperation(Current(), op).Forget();
  return AsyncOperationHandle<bool>(op);
}

bool Addressables::IsInitialized() { return Current()->initialized; }

AsyncOperationHandle<std::vector<std::string>> Addressables::CheckForCatalogUpdates() {
  auto op = NewOperation<std::vector<std::string>>("CheckForCatalogUpdates");
  RunCheckUpdates(Current(), op).Forget();
  return AsyncOperationHandle<std::vector<std::string>>(op);
}

AsyncOperationHandle<std::vector<std::string>> Addressables::UpdateCatalogs(
    std::vector<std::string> ids) {
  auto op = NewOperation<std::vector<std::string>>("UpdateCatalogs");
  RunUpdateCatalogs(Current(), std::move(ids), op).Forget();
  return AsyncOperationHandle<std::vector<std::string>>(op);
}

AsyncOperationHandle<std::string> Addressables::LoadContentCatalogAsync(std::string path) {
  auto op = NewOperation<std::string>("LoadContentCatalogAsync " + path);
  RunLoadCatalog(Current(), std::move(path), op).Forget();
  return AsyncOperationHandle<std::string>(op);
}

bool Addressables::RemoveResourceLocator(std::string_view locatorId) {
  State& state = *Current();
  return std::erase_if(state.locators, [&](const Locator& l) { return l.id == locatorId; }) > 0;
}

std::size_t Addressables::ClearResourceLocators() {
  State& state = *Current();
  const std::size_t count = state.locators.size();
  state.locators.clear();
  return count;
}

void Addressables::SetFaultForTesting(FaultHook hook) { Current()->fault = std::move(hook); }

std::vector<std::string> Addressables::ResourceLocatorIds() {
  std::vector<std::string> ids;
  for (const Locator& locator : Current()->locators) ids.push_back(locator.id);
  return ids;
}

std::optional<ResourceLocatorInfo> Addressables::GetLocatorInfo(std::string_view locatorId) {
  State& state = *Current();
  const Locator* locator = FindLocator(state, locatorId);
  if (locator == nullptr) return std::nullopt;
  ResourceLocatorInfo info;
  info.LocatorId = locator->id;
  info.CatalogLocation = state.source ? state.source->Describe(locator->id) : locator->id;
  info.ContentVersion = locator->catalog.contentVersion;
  info.Hash = locator->hash;
  return info;
}

std::string Addressables::ContentVersion() {
  const State& state = *Current();
  return state.locators.empty() ? std::string() : state.locators.front().catalog.contentVersion;
}

// ---- Queries and downloads -------------------------------------------------------------------

AsyncOperationHandle<std::vector<ResourceLocation>> Addressables::LoadResourceLocationsAsync(
    std::string key) {
  auto op = NewOperation<std::vector<ResourceLocation>>("LoadResourceLocationsAsync " + key);
  RunLocations(Current(), std::move(key), op).Forget();
  return AsyncOperationHandle<std::vector<ResourceLocation>>(op);
}

AsyncOperationHandle<std::int64_t> Addressables::GetDownloadSizeAsync(std::string key) {
  return GetDownloadSizeAsync(std::vector<std::string>{std::move(key)});
}

AsyncOperationHandle<std::int64_t> Addressables::GetDownloadSizeAsync(
    std::vector<std::string> keys) {
  auto op = NewOperation<std::int64_t>("GetDownloadSizeAsync");
  RunDownloadSize(Current(), std::move(keys), op).Forget();
  return AsyncOperationHandle<std::int64_t>(op);
}

AsyncOperationHandle<bool> Addressables::DownloadDependenciesAsync(std::vector<std::string> keys,
                                                                   MergeMode mode,
                                                                   bool autoRelease) {
  auto op = NewOperation<bool>("DownloadDependenciesAsync");
  RunDownload(Current(), std::move(keys), mode, autoRelease, op).Forget();
  return AsyncOperationHandle<bool>(op);
}

AsyncOperationHandle<bool> Addressables::DownloadDependenciesAsync(std::string key,
                                                                   bool autoRelease) {
  return DownloadDependenciesAsync(std::vector<std::string>{std::move(key)}, MergeMode::Union,
                                   autoRelease);
}

AsyncOperationHandle<bool> Addressables::CleanBundleCache() {
  auto op = NewOperation<bool>("CleanBundleCache");
  RunClean(Current(), op).Forget();
  return AsyncOperationHandle<bool>(op);
}

// ---- Loads -----------------------------------------------------------------------------------

void Addressables::StartAssetLoad(std::string key, std::shared_ptr<detail::OperationState> state,
                                  Accept accept) {
  RunAssetLoad(Current(), std::move(key), std::move(state), std::move(accept)).Forget();
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(std::string key,
                                                                 LoadSceneMode mode,
                                                                 bool activateOnLoad, std::int32_t,
                                                                 SceneReleaseMode releaseMode) {
  auto op = NewOperation<SceneInstance>("LoadSceneAsync " + key);
  RunSceneLoad(Current(), std::move(key), mode, activateOnLoad, releaseMode, op).Forget();
  return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandle<SceneInstance> Addressables::UnloadSceneAsync(
    const AsyncOperationHandle<SceneInstance>& handle, bool autoRelease) {
  if (!handle.IsValid()) {
    throw InvalidOperationError("UnloadSceneAsync: the scene handle is not valid");
  }
  auto op = NewOperation<SceneInstance>("UnloadSceneAsync " + handle.DebugName());
  RunSceneUnload(Current(), handle.State(), autoRelease, op).Forget();
  return AsyncOperationHandle<SceneInstance>(op);
}

// ---- Release and diagnostics -----------------------------------------------------------------

void Addressables::ReleaseState(detail::OperationState* state, const char*) {
  if (state == nullptr) {
    Debug::LogError(
        "Addressables.Release: the handle is not valid (released already, or never made "
        "by the content system)");
    return;
  }
  state->Release();
}

std::int32_t Addressables::LoadedAssetCount() {
  return static_cast<std::int32_t>(Current()->assets.size());
}

std::int32_t Addressables::OpenBundleCount() {
  return static_cast<std::int32_t>(Current()->bundles.size());
}

}  // namespace Engine
