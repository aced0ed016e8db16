// The start flow: one run per generation, cancellation when the sides change or the controller
// goes, the views by index, the effect prefabs of both families and the cache trim.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetCacheSettings.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/content/Resources.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "tests/src/Tarv.Game/Battle/ControllerTestFixture.h"
#include "tests/src/Tarv.Game/Battle/RecordingSeams.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;
using Tarv::Http::SessionStateStore;

constexpr const char* kPrefab = R"({"objects":[{"name":"Effect"}]})";

// The controller's scene with the recording content, view loader and stage installed, a
// session store, and content served from memory: effect prefabs of both families and the
// intro's definition.
class BattleStartFlowTest : public ControllerTest {
 protected:
  BattleStartFlowTest() : content_(log_), views_(log_), stage_(log_) {
    SessionStateStore::Install(store_);
    Engine::Addressables::SetContentSource(source_);
    Tarv::Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("all");
    int n = 0;
    for (const char* key : {"Skills/fire/fire", "Skills/ice/ice", "Skills/Effects/spark/spark",
                            "Skills/IntroSkillId/IntroSkillId", "Loose/thing/thing"}) {
      packager.AddTextFile("all", "p" + std::to_string(n++) + ".prefab.json", kPrefab, key);
    }
    packager.AddTextFile("all", "intro.asset.json", R"({"type":"EffectSource","fields":{}})",
                         "Skills/IntroSkillId.def");
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);

    controller_->Seams().SetContent(&content_);
    controller_->Seams().SetViewLoader(&views_);
    controller_->Seams().SetStage(&stage_);
  }
  ~BattleStartFlowTest() override {
    if (controller_) {
      controller_->Seams().SetContent(nullptr);
      controller_->Seams().SetViewLoader(nullptr);
      controller_->Seams().SetStage(nullptr);
    }
    SessionStateStore::Install(nullptr);
  }

  // A further PartyUnit (views are loaded for party units only).
  Tarv::DataGame::PartyUnit& NewPartyUnit(const std::string& name) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<RecordingFigure>();
    Engine::Ref<Tarv::DataGame::PartyUnit> unit = object->AddComponent<Tarv::DataGame::PartyUnit>();
    auto profile = std::make_shared<Tarv::Managers::UnitProfile>();
    profile->MaxHp = 100;
    profile->MaxEnergy = 10;
    profile->Speed = 10;
    profile->Level = 1;
    auto sourceA = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectSource>();
    auto sourceC = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectSource>();
    sources_.push_back(sourceA);
    sources_.push_back(sourceC);
    profile->SetSourceA(sourceA);
    profile->SetSourceC(sourceC);
    unit->SetProfile(profile);
    unit->SetFigure(object->GetComponent<RecordingFigure>());
    extraParty_.push_back(unit);
    return *unit;
  }
  // The leader: a party unit at the front of the party.
  Tarv::DataGame::PartyUnit& AddPartyLeader() {
    Tarv::DataGame::PartyUnit& leader = NewPartyUnit("Leader");
    party_.insert(party_.begin(), &leader);
    return leader;
  }

  bool Finish(const Engine::Task<void>& task, double seconds = 10.0) {
    return world_.RunUntil([&] { return task.IsCompleted(); }, seconds);
  }
  std::size_t Count(const std::string& line) const {
    std::size_t n = 0;
    for (const std::string& entry : log_) n += entry == line ? 1 : 0;
    return n;
  }

  CallLog log_;
  RecordingBattleContent content_;
  RecordingViewLoader views_;
  RecordingStagePresenter stage_;
  std::shared_ptr<SessionStateStore::Store> store_ = std::make_shared<SessionStateStore::Store>();
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  std::vector<Engine::Ref<Tarv::DataGame::PartyUnit>> extraParty_;
  std::vector<std::shared_ptr<Tarv::Data::EffectSource>> sources_;
};

TEST_F(BattleStartFlowTest, OneRunPerGenerationAndANewRunAfterTheSidesChange) {
  AddPartyLeader();
  AddOpponent();
  SetSides();
  Engine::Task<void> first = controller_->StartBattleAsync();
  Engine::Task<void> second = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(first));
  ASSERT_TRUE(Finish(second));
  EXPECT_FALSE(first.IsFaulted());
  EXPECT_FALSE(second.IsFaulted());
  EXPECT_EQ(Count("content.Prepare:2,0"), 1u) << "two starts, one flow";
  EXPECT_EQ(Count("stage.PrepareSlots:1,1"), 1u);
  Engine::Task<void> again = controller_->StartBattleAsync();
  ASSERT_TRUE(again.IsCompleted()) << "the finished run of this generation";
  EXPECT_EQ(Count("content.Prepare:2,0"), 1u);

  controller_->SetOpponents(opponents_);
  Engine::Task<void> third = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(third));
  EXPECT_FALSE(third.IsFaulted());
  EXPECT_EQ(Count("content.Prepare:2,0"), 2u) << "a new generation, a new flow";
}

// What the figures drew while the content arrived depends on how quickly it arrived; an
// unseeded battle rolls from a fresh stream from its start (in a scripted run, from the run's one
// seed), so the same battle rolls the same numbers every time. A seeded one rolls on from its seed.
TEST_F(BattleStartFlowTest, AnUnseededBattleRollsFromAFreshStreamWhateverWasDrawnBefore) {
  Engine::Random::UseFixedSeeds(77);
  // The fixture's controller is seeded; this one is not.
  controller_->Seams().SetContent(nullptr);
  controller_->Seams().SetViewLoader(nullptr);
  controller_->Seams().SetStage(nullptr);
  controller_ = world_.CreateWith<Tarv::Game::BattleController>("Unseeded battle controller");
  controller_->Seams().SetContent(&content_);
  controller_->Seams().SetViewLoader(&views_);
  controller_->Seams().SetStage(&stage_);
  AddPartyLeader();
  AddOpponent();
  SetSides();
  // One start on a new generation after `before` draws of the figures; the battle's first roll.
  const auto firstRollAfter = [&](int before) {
    controller_->SetOpponents(opponents_);
    for (int i = 0; i < before; ++i) (void)controller_->Random().Range(0, 100);
    Engine::Task<void> start = controller_->StartBattleAsync();
    EXPECT_TRUE(Finish(start));
    EXPECT_FALSE(start.IsFaulted());
    return controller_->Random().Range(0, 1 << 30);
  };
  const std::int32_t first = firstRollAfter(0);
  EXPECT_EQ(firstRollAfter(5), first);
  EXPECT_EQ(firstRollAfter(2), first);
  controller_->SetRandomSeed(5);
  const std::int32_t seeded = firstRollAfter(0);
  EXPECT_NE(seeded, first);
  controller_->SetRandomSeed(5);
  EXPECT_NE(firstRollAfter(1), seeded) << "a seeded battle rolls on from its seed";
  Engine::Random::UseFixedSeeds(std::nullopt);
}

TEST_F(BattleStartFlowTest, SidesSetAgainDuringThePreparationCancelTheOldRun) {
  AddPartyLeader();
  AddOpponent();
  SetSides();
  content_.hold.emplace();
  Engine::Task<void> old = controller_->StartBattleAsync();
  world_.StepFrames(3);
  ASSERT_FALSE(old.IsCompleted());

  controller_->SetOpponents(opponents_);
  Engine::TaskCompletionSource<Tarv::Core::ContentKeySet> held = *content_.hold;
  content_.hold.reset();
  held.SetResult(Tarv::Core::ContentKeySet{});
  ASSERT_TRUE(Finish(old));
  EXPECT_TRUE(old.IsCanceled()) << "OperationCanceledError at the next check";
  EXPECT_EQ(Count("views.Load:1"), 0u) << "the old run stopped before the views";

  Engine::Task<void> fresh = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(fresh));
  EXPECT_FALSE(fresh.IsFaulted());
  EXPECT_FALSE(fresh.IsCanceled());
  EXPECT_EQ(Count("views.Load:1"), 1u);
}

TEST_F(BattleStartFlowTest, ADestroyedControllerEndsTheRunWithACancellation) {
  AddPartyLeader();
  AddOpponent();
  SetSides();
  content_.hold.emplace();
  Engine::Task<void> run = controller_->StartBattleAsync();
  Engine::TaskCompletionSource<Tarv::Core::ContentKeySet> held = *content_.hold;
  controller_->Seams().SetContent(nullptr);
  Engine::Object::DestroyImmediate(controller_->GetGameObject());
  held.SetResult(Tarv::Core::ContentKeySet{});
  ASSERT_TRUE(Finish(run));
  EXPECT_TRUE(run.IsCanceled());
  EXPECT_EQ(Count("views.Load:1"), 0u);
}

// Views are loaded for the party units of both sides (player's side first); a failed one is
// skipped and the others keep the ids of their units by index.
TEST_F(BattleStartFlowTest, AFailedViewIsSkippedAndTheOthersKeepTheirUnitsByIndex) {
  Tarv::DataGame::PartyUnit& leader = AddPartyLeader();
  AddAlly();  // a fake unit: no party unit, no view
  Tarv::DataGame::PartyUnit& second = NewPartyUnit("Second");
  Tarv::DataGame::PartyUnit& third = NewPartyUnit("Third");
  party_.push_back(&second);
  AddOpponent();
  opponents_.push_back(&third);
  views_.views = {std::make_shared<RecordingUnitView>(), nullptr,
                  std::make_shared<RecordingUnitView>()};
  SetSides();
  world_.ClearLog();
  Engine::Task<void> run = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(run));
  ASSERT_FALSE(run.IsFaulted());

  EXPECT_EQ(Count("views.Load:3"), 1u);
  EXPECT_EQ(views_.views[0]->UnitId(), leader.GetId());
  EXPECT_EQ(views_.views[2]->UnitId(), third.GetId());
  ASSERT_EQ(controller_->UnitViews().size(), 2u);
  EXPECT_EQ(controller_->UnitViews()[1], views_.views[2]);
  EXPECT_EQ(Count("stage.ShowUnitViews:" + leader.GetId() + "," + third.GetId()), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "view 1 failed"));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

TEST_F(BattleStartFlowTest, EffectPrefabsOfBothFamiliesAndTheIntroAreLoadedOnce) {
  AddPartyLeader();
  AddOpponent();
  content_.primaryKeys = {"fire", "ice"};
  content_.secondaryKeys = {"spark"};
  controller_->SetPlayerSpecialKey(std::string(Keys::IntroSkillId));
  SetSides();
  Engine::Task<void> run = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(run));
  if (run.IsFaulted()) {
    try {
      std::move(run).Result();
    } catch (const std::exception& error) {
      FAIL() << error.what();
    }
  }
  for (const char* key : {"fire", "ice", "IntroSkillId"}) {
    EXPECT_TRUE(controller_->GetLoadedAsset(key, false)) << key;
  }
  EXPECT_TRUE(controller_->GetLoadedAsset("spark", true));
  EXPECT_THROW(controller_->GetLoadedAsset("spark", false), Engine::InvalidOperationError)
      << "each family holds its own keys";
  EXPECT_TRUE(controller_->ShouldPlayIntro(controller_->GetParty().front()->GetId()))
      << "the intro's state is loaded for the fixed special key";

  // A key already in its family is not loaded again: the load ends inside the call, even
  // with the content gone.
  Engine::Addressables::SetContentSource(std::make_shared<Engine::MemoryContentSource>());
  Engine::Task<void> known = controller_->LoadEffectAssetAsync("fire", false);
  EXPECT_TRUE(known.IsCompleted());
  EXPECT_FALSE(known.IsFaulted());
  controller_->SetOpponents(opponents_);
  controller_->SetPlayerSpecialKey({});
  Engine::Task<void> next = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(next));
  EXPECT_FALSE(next.IsFaulted());
}

// Outside tests nobody hands the key in: it is the special key of the player's profile, so a
// player whose profile holds the intro's key gets the intro, and one whose profile holds
// another (or none) does not.
TEST_F(BattleStartFlowTest, ThePlayersProfileSpecialKeyDecidesTheIntro) {
  struct Case {
    std::optional<std::string> key;
    bool intro;
  };
  // Another key is loaded as an effect prefab of its own, as any special key is.
  const Case cases[] = {{std::nullopt, false},
                        {std::string("fire"), false},
                        {std::string(Keys::IntroSkillId), true}};
  AddPartyLeader();
  AddOpponent();
  Engine::Ref<Tarv::Managers::PlayerStateManager> state =
      Tarv::Managers::PlayerStateManager::Instance();
  state->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.value_or("none"));
    state->Profile->SpecialKey = c.key;
    EXPECT_EQ(controller_->PlayerSpecialKey(), c.key.value_or(""));
    SetSides();
    Engine::Task<void> run = controller_->StartBattleAsync();
    ASSERT_TRUE(Finish(run));
    ASSERT_FALSE(run.IsFaulted());
    EXPECT_EQ(controller_->ShouldPlayIntro(controller_->GetParty().front()->GetId()), c.intro);
  }
  // A key set on the controller overrides the profile's: an empty one means none.
  controller_->SetPlayerSpecialKey({});
  EXPECT_EQ(controller_->PlayerSpecialKey(), "");
}

TEST_F(BattleStartFlowTest, AMissingEffectPrefabFailsTheFlowNamingItsKey) {
  AddPartyLeader();
  AddOpponent();
  content_.secondaryKeys = {"nowhere"};
  SetSides();
  Engine::Task<void> run = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(run));
  ASSERT_TRUE(run.IsFaulted());
  try {
    std::move(run).Result();
    FAIL() << "the run must fail";
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_NE(std::string(error.what()).find("nowhere"), std::string::npos) << error.what();
  }
}

TEST_F(BattleStartFlowTest, AStartWithoutASessionStoreFailsClearly) {
  AddPartyLeader();
  AddOpponent();
  SetSides();
  SessionStateStore::Install(nullptr);
  Engine::Task<void> run = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(run));
  EXPECT_TRUE(run.IsFaulted());
  EXPECT_THROW(std::move(run).Result(), Engine::NullReferenceError);
}

TEST_F(BattleStartFlowTest, AChangedSessionOwnerFailsTheRun) {
  AddPartyLeader();
  AddOpponent();
  SetSides();
  content_.hold.emplace();
  Engine::Task<void> run = controller_->StartBattleAsync();
  store_->Invalidate();  // signed out meanwhile
  content_.hold->SetResult(Tarv::Core::ContentKeySet{});
  ASSERT_TRUE(Finish(run));
  EXPECT_TRUE(run.IsCanceled()) << "the store's stale-owner error ends the run";
  EXPECT_EQ(Count("stage.ShowUnitViews:"), 0u);
}

// After the preloads the cache is trimmed to the settings' budget, or to 64 MiB without
// settings: a small released entry stays under the default and goes under a budget of 0.
TEST_F(BattleStartFlowTest, TheTrimUsesTheSettingsBudgetOrSixtyFourMebibytes) {
  EXPECT_EQ(Tarv::Game::BattleController::kDefaultTrimBudgetBytes, 67108864);
  {
    auto scope = Tarv::Core::AssetLeaseScope::Create();
    Tarv::Core::LeaseScopeRestorer entered = scope->Enter();
    auto load = Tarv::Core::AssetCache::LoadAsync<Engine::GameObject>("Loose/thing/thing");
    ASSERT_TRUE(world_.RunUntil([&] { return load.IsCompleted(); }, 10.0));
    ASSERT_TRUE(std::move(load).Result());
    scope->Dispose();  // released: only a trim takes it
  }
  AddPartyLeader();
  AddOpponent();
  SetSides();
  const std::int32_t unloadsBefore = Engine::Resources::UnloadUnusedAssetsCalls();
  Engine::Task<void> run = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(run));
  ASSERT_FALSE(run.IsFaulted());
  EXPECT_TRUE(Tarv::Core::AssetCache::FindEntry("Loose/thing/thing")) << "kept under 64 MiB";
  EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCalls(), unloadsBefore);

  auto settings = Engine::ScriptableObject::CreateInstance<Tarv::Core::AssetCacheSettings>();
  settings->BudgetMegabytes = 0;
  controller_->SetAssetCacheSettings(Engine::Ref<Tarv::Core::AssetCacheSettings>(settings.get()));
  controller_->SetOpponents(opponents_);
  Engine::Task<void> trimmed = controller_->StartBattleAsync();
  ASSERT_TRUE(Finish(trimmed));
  ASSERT_FALSE(trimmed.IsFaulted());
  EXPECT_EQ(Tarv::Core::AssetCache::BudgetBytes(), 0) << "the settings' budget is applied";
  EXPECT_FALSE(Tarv::Core::AssetCache::FindEntry("Loose/thing/thing"));
  EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCalls(), unloadsBefore + 1);
}

}  // namespace
}  // namespace Orlith::Testing
