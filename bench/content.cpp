// The content system's hot paths against their anchors:
//  - a cache hit of AssetCache::LoadAsync for a loaded key against an std::unordered_map
//    lookup of the same key (goal: within 3x);
//  - loading a 200-object prefab from a bundle already in the local bundle cache (reported:
//    read, hash check, deserialise, release), and its Instantiate for comparison.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>

#include "Tarv.Core/Content/AssetCache.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Player.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "Bench/Content/LoadedTextAssetKey";

// A fresh engine with its writable folders under a temporary root.
fs::path FreshEngine() {
  Engine::StaticReset::ResetAll();
  Engine::Dispatcher::SetMainThread();
  const fs::path root =
      fs::temp_directory_path() / ("orlith-bench-content-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  Engine::Application::SetWritableRoot(root);
  return root;
}

template <class Done>
void Pump(Done done) {
  for (int i = 0; i < 1000 && !done(); ++i) Engine::Player::RunFrame(1.0 / 60.0);
}

void BM_AssetCacheHit(benchmark::State& state) {
  const fs::path root = FreshEngine();
  fs::create_directories(root / "res" / "Bench" / "Content");
  std::ofstream(root / "res" / (kKey + ".txt")) << "payload";
  Engine::Resources::SetRoot(root / "res");
  auto first = Tarv::Core::AssetCache::LoadAsync<Engine::TextAsset>(kKey);
  Pump([&] { return first.IsCompleted(); });
  if (!std::move(first).Result()) state.SkipWithError("the key did not load");
  for (auto _ : state) {
    auto hit = Tarv::Core::AssetCache::LoadAsync<Engine::TextAsset>(kKey);
    Engine::Ref<Engine::TextAsset> asset = std::move(hit).Result();
    benchmark::DoNotOptimize(asset.Get());
  }
}
BENCHMARK(BM_AssetCacheHit);

// The same hit without a task: what the lock, the lookup and the lease cost on their own.
void BM_AssetCacheTryGetLoaded(benchmark::State& state) {
  const fs::path root = FreshEngine();
  fs::create_directories(root / "res" / "Bench" / "Content");
  std::ofstream(root / "res" / (kKey + ".txt")) << "payload";
  Engine::Resources::SetRoot(root / "res");
  auto first = Tarv::Core::AssetCache::LoadAsync<Engine::TextAsset>(kKey);
  Pump([&] { return first.IsCompleted(); });
  for (auto _ : state) {
    Engine::Ref<Engine::TextAsset> asset =
        Tarv::Core::AssetCache::TryGetLoaded<Engine::TextAsset>(kKey);
    benchmark::DoNotOptimize(asset.Get());
  }
}
BENCHMARK(BM_AssetCacheTryGetLoaded);

void BM_UnorderedMapLookup(benchmark::State& state) {
  std::unordered_map<std::string, std::shared_ptr<int>> table;
  for (int i = 0; i < 200; ++i)
    table["Bench/Content/Key" + std::to_string(i)] = std::make_shared<int>(i);
  table[kKey] = std::make_shared<int>(-1);
  const std::string key = kKey;
  for (auto _ : state) {
    auto found = table.find(key);
    benchmark::DoNotOptimize(found->second.get());
  }
}
BENCHMARK(BM_UnorderedMapLookup);

// ---- A 200-object prefab from a cached bundle ----

std::string PrefabOf200() {
  std::string json = R"({"objects":[{"name":"Root","children":[)";
  for (int i = 0; i < 199; ++i) {
    if (i > 0) json += ",";
    json +=
        R"({"name":"Child)" + std::to_string(i) +
        R"(","components":[{"type":"SpriteRenderer","fields":{"sprite":{"guid":"@Art/Cell"},"color":[1,1,1,1]}}]})";
  }
  return json + "]}]}";
}

void BM_LoadPrefabFromCachedBundle(benchmark::State& state) {
  FreshEngine();
  Engine::ContentPackager packager;
  packager.AddBundle("prefabs");
  Engine::ContentPackager::File cell;
  cell.path = "cell.png";
  auto texture = Engine::Texture2D::Create(32, 32);
  cell.bytes = Engine::ImageConversion::EncodeToPNG(*texture);
  cell.address = "Art/Cell";
  cell.type = "Sprite";
  packager.AddFile("prefabs", std::move(cell));
  packager.AddTextFile("prefabs", "board.prefab.json", PrefabOf200(), "Prefabs/Board");
  auto source = std::make_shared<Engine::MemoryContentSource>();
  Engine::ContentPackager::PutInto(packager.Build("bench"), *source);
  Engine::Addressables::SetContentSource(source);
  auto download = Engine::Addressables::DownloadDependenciesAsync("Prefabs/Board");
  Pump([&] { return download.IsDone(); });
  if (download.Status() != Engine::AsyncOperationStatus::Succeeded)
    state.SkipWithError("no download");
  for (auto _ : state) {
    auto load = Engine::Addressables::LoadAssetAsync<Engine::GameObject>("Prefabs/Board");
    Pump([&] { return load.IsDone(); });
    benchmark::DoNotOptimize(load.Result().Get());
    Engine::Addressables::Release(load);
  }
  state.counters["objects"] = 200;
}
BENCHMARK(BM_LoadPrefabFromCachedBundle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
