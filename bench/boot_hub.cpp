// The boot-to-hub benchmarks, each beside its anchor in one run:
//   BM_ShopPageSwitch: ShopScreen::SetPage over the two-sided list of the 187-entry catalogue
//     (51 items: pages 1 to 4 are full), so twelve cells are refilled each time, with the
//     ownership lookups and the page arithmetic.
//   BM_CellsSetDirectly: the same twelve cells set up directly from the same definitions
//     (activation and ShopItemCell::Setup only). Goal: the page switch within 2x of it.
//   BM_WarmBoot: over the loopback session backend, BootLoadingScreen from Awake to the first
//     scene opening, with the content catalogue unchanged (the stored content version is the
//     answer's) and every boot label already in the bundle cache, so nothing downloads.
//   BM_KeyExchangeAndTwoGets: the bare key exchange plus two GETs of the same session (the
//     work a warm boot cannot avoid). Goal: the warm boot within 2x of it.
// The content system keeps its catalogue between the warm boot's iterations (one process, one
// start-up), as it does between the boots of one run; the catalogue step's operations still
// run each time. Every benchmark's world starts from fresh statics, as a test does.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/BootPrefetchApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Start/Boot/BootLoadingScreen.h"
#include "Tarv.UI/Start/Boot/BootTexts.h"
#include "Tarv.UI/Shop/Store/ShopCatalogue.h"
#include "Tarv.UI/Shop/Store/ShopCatalogueTable.h"
#include "Tarv.UI/Shop/Store/ShopScreen.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/content/Resources.h"
#include "engine/net/NetPump.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Player.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/Tarv.UI/Start/Boot/BootScreenSupport.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace {

// The test executables' start: main-thread resumptions, and every static at its start value.
struct FreshStatics {
  FreshStatics() {
    Engine::Dispatcher::SetMainThread();
    Engine::StaticReset::ResetAll();
  }
};

// ---- the shop's page switch ----

namespace T = Tarv::UI::ShopCatalogueTable;
using Tarv::UI::ShopItemCell;
using Tarv::UI::ShopScreen;

struct ShopWorld {
  ShopWorld() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    auto state = Tarv::Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
    state->Profile->WalletB = 1000;
    state->Inventory = std::make_shared<Tarv::Managers::PlayerInventory>();
    const Tarv::Dto::InventoryPartRecord empty;
    state->Inventory->LoadFrom(&empty);
    (void)Tarv::Managers::AccountManager::Instance();
    for (const T::ListView& list : T::kLists) {
      for (std::size_t i = 0; i < list.size; ++i) {
        definitions.Make<Tarv::Data::DefinitionKind1>(
            std::string(list.begin[i]), {.walletPrice = 10 + static_cast<std::int64_t>(i)});
      }
    }
    definitions.InstallLoaders();
    screen = Engine::Object::Instantiate(
                 Engine::Resources::Load<Engine::GameObject>("UI/Shop/ShopScreen"))
                 ->GetComponent<ShopScreen>();
    Engine::Task<void> load = Tarv::UI::ShopCatalogue::Instance()->LoadAllAsync();
    world.RunUntil([&] { return load.IsCompleted(); }, 1.0);
    Engine::Task<void> start = screen->StartAsync();
    world.RunUntil([&] { return start.IsCompleted(); }, 1.0);
    world.StepFrames(2);
  }
  FreshStatics fresh;
  Orlith::Testing::TestWorld world;
  Tarv::UI::Testing::ShopDefinitions definitions;
  Engine::Ref<ShopScreen> screen;
};

void BM_ShopPageSwitch(benchmark::State& s) {
  ShopWorld w;
  std::int32_t page = 0;
  for (auto _ : s) {
    w.screen->SetPage(page % 4 + 1);
    ++page;
  }
  benchmark::DoNotOptimize(w.screen->CurrentPage());
}
BENCHMARK(BM_ShopPageSwitch);

void BM_CellsSetDirectly(benchmark::State& s) {
  ShopWorld w;
  std::vector<Engine::Ref<ShopItemCell>> cells;
  for (const auto& object : w.screen->Cells())
    cells.push_back(object->GetComponent<ShopItemCell>());
  const auto& items = w.screen->CurrentItems();
  const std::string mode(Tarv::UI::ShopTexts::kModeBuy);
  std::size_t page = 0;
  for (auto _ : s) {
    const std::size_t first = (page % 4) * 12;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells[i]->GetGameObject()->SetActive(true);
      cells[i]->Setup(items[first + i], false, 0, false, 0, 1000, mode, true);
    }
    ++page;
  }
  benchmark::DoNotOptimize(page);
}
BENCHMARK(BM_CellsSetDirectly);

// ---- the warm boot ----

using Engine::Addressables;
constexpr const char* kFirstScene = "First";
constexpr const char* kBootScene = "BenchBoot";
constexpr std::string_view kPrefetchPath = Tarv::Http::EndpointPaths::kBootPrefetch1180;
constexpr const char* kPrefetchJson = R"([{"key1180": "k1"}, {"key1180": "k2"}])";

struct BootWorld {
  BootWorld() : session(http) {
    session.ConfigureClient();
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    Engine::SceneManager::RegisterBuiltInScene(kFirstScene, [](Engine::Scene) {});
    Engine::SceneManager::RegisterBuiltInScene(kBootScene, [](Engine::Scene) {});
    session.Route("GET", std::string(kPrefetchPath),
                  TestSupport::SessionAnswer::Json(kPrefetchJson));
    Engine::ContentPackager packager;
    for (const auto& [label, name] : Tarv::UI::BootTexts::kContentLabels) {
      const std::string id(label);
      packager.AddBundle(id);
      packager.AddTextFile(id, id + ".txt", std::string(48 * 1024, 'x'), "Boot/" + id, {id});
    }
    auto source = std::make_shared<Engine::MemoryContentSource>();
    Engine::ContentPackager::PutInto(packager.Build("1"), *source);
    Addressables::SetContentSource(source);
    for (const auto& [label, name] : Tarv::UI::BootTexts::kContentLabels) {
      auto handle = Addressables::DownloadDependenciesAsync(std::string(label));
      world.RunUntil([&] { return handle.IsDone(); }, 10);
      Addressables::Release(handle);
    }
    // The answer's version ("1") is the stored one: nothing to clean.
    Engine::PlayerPrefs::SetString(Tarv::Config::KeyTexts::kPrefContentVersion, "1");
  }

  FreshStatics fresh;
  Orlith::Testing::TestWorld world;
  TestSupport::LoopbackBackend http;
  TestSupport::SessionBackend session;
};

bool FirstSceneOpen() { return Engine::SceneManager::GetActiveScene().Name() == kFirstScene; }

void BM_WarmBoot(benchmark::State& s) {
  BootWorld w;
  for (auto _ : s) {
    s.PauseTiming();
    // Back in a scene of its own: the boot screen belongs to the scene the first one replaces.
    if (FirstSceneOpen()) w.world.LoadScene(kBootScene);
    Tarv::UI::Testing::BootViews views = Tarv::UI::Testing::MakeBootScreen(w.world);
    s.ResumeTiming();
    views.root->SetActive(true);
    if (!w.world.RunUntilRealTime(&FirstSceneOpen, 30)) {
      const std::string why = "the first scene did not open (" +
                              std::to_string(w.session.KeyExchangeCount()) +
                              " key exchanges): status '" + views.status->GetText() +
                              "', detail '" + views.detail->GetText() + "'";
      for (const Engine::LogEntry& entry : w.world.Logs()) {
        if (entry.type != Engine::LogType::Log) std::fprintf(stderr, "%s\n", entry.text.c_str());
      }
      s.SkipWithError(why.c_str());
      return;
    }
  }
}
BENCHMARK(BM_WarmBoot)->Unit(benchmark::kMillisecond);

void BM_KeyExchangeAndTwoGets(benchmark::State& s) {
  BootWorld w;
  Tarv::Http::ApiClient::Initialize();
  for (auto _ : s) {
    auto exchange = Tarv::Http::SecureSessionHandshake::Run();
    if (!w.world.RunUntilRealTime([&] { return exchange.IsCompleted(); }, 30) ||
        !Tarv::Core::SessionCrypto::IsActive()) {
      s.SkipWithError("the key exchange did not end in a session");
      return;
    }
    auto first = Tarv::Http::BootPrefetchApi::Get1180();
    auto second = Tarv::Http::BootPrefetchApi::Get1180();
    if (!w.world.RunUntilRealTime([&] { return first.IsCompleted() && second.IsCompleted(); },
                                  30)) {
      s.SkipWithError("the two reads did not end");
      return;
    }
    benchmark::DoNotOptimize(first.Result());
    benchmark::DoNotOptimize(second.Result());
  }
}
BENCHMARK(BM_KeyExchangeAndTwoGets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
