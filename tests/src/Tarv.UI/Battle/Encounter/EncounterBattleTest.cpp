// The encounter battle scene over the loopback backend: its start (no encounter: back to the
// hub; the preloaded record taken only for the selected key and cleared in every case; else
// the backend's record and the team refresh), its own run (the controller bound, the content
// prepared unless preloaded, the stage placed, the player's side and the encounter's
// opponents with their overrides, the sides started, the fight 1.5 s after the transition),
// the victory (the report with the encounter id and the battle's value, wallets A and B
// credited once, the popup of B, 0, A and the granted items), a refused report (nothing
// credited or shown) and the endings (their popup, no call, no announcements). The steps on
// the stage are recorded here; the screen runs play them on the shipped stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "engine/scene/Transform.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Encounter/EncounterBattleScene.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/content/Resources.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"
#include "tests/src/Tarv.UI/Battle/Team/BattleSceneDoubles.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;
using Store = Managers::ScreenStateStore;
using TestSupport::SessionAnswer;

constexpr const char* kBattleStartPath = "marker-panel-c/1034";
constexpr const char* kBattleResultPath = "marker-panel-c/1035";
constexpr const char* kBattleStartRecord =
    R"({"encounterId1034":"enc_shore","opponents1034":[{"opponentId742":"wolf","value3_742":1}]})";
constexpr const char* kBattleVictory =
    R"({"success":true,"amountA743":90,"amountB743":15,)"
    R"("grantedItems743":[{"itemId743":"s1","category743":"item"}]})";
constexpr const char* kBattleTeamEntries =
    R"([{"level395":4,"name395":"Kestrel","largeValue395":77,"attribute0_395":5}])";

class EncounterAnnouncements final : public Core::IAnnouncementPanelSlot {
 public:
  void Show(const std::vector<std::string>& entries, std::function<void()> done) override {
    shown.insert(shown.end(), entries.begin(), entries.end());
    if (done) done();
  }
  std::vector<std::string> shown;
};

using EncounterHost = TestDoubles::SceneBattleHost;

constexpr const char* kEncounterPopupJson = TestDoubles::kSceneRewardPopupJson;

std::shared_ptr<Dto::MarkerPanelRecord1034> StartRecord(std::string id, std::int32_t hp) {
  auto record = std::make_shared<Dto::MarkerPanelRecord1034>();
  record->encounterId = std::move(id);
  Dto::OpponentStatEntry wolf;
  wolf.id = "wolf";
  wolf.value3 = hp;
  record->opponents.emplace({wolf});
  return record;
}

class EncounterBattleTest : public UI::Testing::ActivityFixture {
 protected:
  EncounterBattleTest() {
    Core::SceneReferenceRegistry::SetSlot0(&host_);
    Core::SceneReferenceRegistry::SetSlot11(&announcements_);
    popup_ = world_.InstantiateJson(kEncounterPopupJson)->GetComponent<RewardPopup>();
    stage_ = world_.CreateObject("EncounterStage");
    root_ = world_.CreateObject("StageRoot");
    EncounterBattleScene::StageSteps steps;
    steps.showPlayerSide = [this](Engine::Ref<Engine::GameObject> stage,
                                  std::shared_ptr<Managers::UnitProfile> profile)
        -> Engine::Task<void> {
      steps_.push_back(std::string("player side") + (stage ? "" : " without a stage"));
      sideProfile_ = std::move(profile);
      if (failPlayerSide_) throw Engine::InvalidOperationError("the leader slot is gone");
      co_return;
    };
    steps.loadOpponents = [this](Engine::Ref<Engine::GameObject>, std::vector<std::string> keys,
                                 EncounterStage::DefinitionChange change) -> Engine::Task<void> {
      std::string step = "opponents";
      for (const std::string& key : keys) step += " " + key;
      steps_.push_back(step);
      change_ = std::move(change);
      co_return;
    };
    steps.startSides = [this](Engine::Ref<Engine::GameObject>) -> Engine::Task<void> {
      steps_.push_back("sides");
      co_return;
    };
    steps.beginFight = [this] { steps_.push_back("fight"); };
    EncounterBattleScene::SetStageSteps(std::move(steps));
    EncounterBattleScene::SetContentPreparer(
        [this](EncounterBattleScene::ContentRequest request,
               Engine::CancellationToken) -> Engine::Task<void> {
          steps_.push_back("content");
          preloaded_.insert(preloaded_.end(), request.opponentKeys.begin(),
                            request.opponentKeys.end());
          preloaded_.insert(preloaded_.end(), request.addedKeys.begin(), request.addedKeys.end());
          co_return;
        });
    state_->PickList = std::vector<std::int64_t>();
    session_.Route("GET", "account/entries", SessionAnswer::Json(kBattleTeamEntries));
    session_.Route("POST", kBattleStartPath, SessionAnswer::Json(kBattleStartRecord));
    session_.Route("POST", kBattleResultPath, SessionAnswer::Json(kBattleVictory));
    EncounterBattleScene::Pending().reset();
    EncounterBattleScene::SetProfileBuilder(
        [this]() -> Engine::Task<std::shared_ptr<Managers::UnitProfile>> {
          ++builds_;
          co_return built_;
        });
    built_->MaxHp = 150;
    built_->MaxEnergy = 80;
    Store::SectionText = "enc_shore";
    world_.ClearLog();
  }
  ~EncounterBattleTest() override {
    Core::SceneReferenceRegistry::SetSlot0(nullptr);
    Core::SceneReferenceRegistry::SetSlot11(nullptr);
    EncounterBattleScene::Pending().reset();
    EncounterBattleScene::SetProfileBuilder(nullptr);
    EncounterBattleScene::SetStageSteps({});
    EncounterBattleScene::SetContentPreparer(nullptr);
  }

  // The scene as its document makes it; its Start begins at once. Runs until the overlay is
  // down (the stage placed, or the start given up).
  void Open() {
    session_.ClearJournal();
    host_.runs.clear();
    steps_.clear();
    change_ = nullptr;
    if (scene_) Engine::Object::Destroy(scene_->GetGameObject());
    world_.Step();
    scene_ = world_.CreateObject("EncounterBattle")->AddComponent<EncounterBattleScene>();
    scene_->SetStageRoot(root_->GetTransform());
    BattleLaunchLoaders loaders;
    loaders.LoadStage =
        [this](std::string key,
               Engine::Ref<Engine::GameObject>) -> Engine::Task<Engine::Ref<Engine::GameObject>> {
      stageKeys_.push_back(key);
      co_return stage_;
    };
    scene_->SetLaunchLoaders(std::move(loaders));
    world_.Step();
    Settle();
  }
  void Report(const std::string& kind, std::int64_t value) {
    ASSERT_TRUE(host_.finish) << "no battle is running";
    host_.finish(kind, value);
    world_.Step();
    Settle();
    world_.RunForSettled(3.0);
  }
  std::string PopupText(const char* path) const {
    return popup_->GetTransform()->Find(path)->GetComponent<Engine::Text>()->GetText();
  }
  bool PopupShown() const {
    return popup_->GetTransform()->Find("Root")->GetGameObject()->ActiveSelf();
  }
  // A definition of the kind after the run's opponent change (-1: no change was handed over).
  std::shared_ptr<DataGame::EnemyDefinition> Changed(const std::string& key, std::int32_t hp) const {
    auto definition = std::make_shared<DataGame::EnemyDefinition>();
    definition->Key = key;
    definition->MaxHp = hp;
    definition->FurtherD = 2;
    return change_ ? change_(definition) : nullptr;
  }
  std::int32_t WolfHp() const {
    std::shared_ptr<DataGame::EnemyDefinition> wolf = Changed("wolf", 50);
    return wolf ? wolf->MaxHp : -1;
  }

  EncounterHost host_;
  EncounterAnnouncements announcements_;
  Engine::Ref<RewardPopup> popup_;
  Engine::Ref<Engine::GameObject> stage_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<EncounterBattleScene> scene_;
  std::vector<std::string> preloaded_;
  std::vector<std::string> stageKeys_;
  // The run's steps on the stage as they were taken, and what they were handed.
  std::vector<std::string> steps_;
  std::shared_ptr<Managers::UnitProfile> sideProfile_;
  EncounterStage::DefinitionChange change_;
  bool failPlayerSide_ = false;
  // The own profile the scene builds when no preload brought one, and how often it did.
  std::shared_ptr<Managers::UnitProfile> built_ = std::make_shared<Managers::UnitProfile>();
  int builds_ = 0;
};

TEST_F(EncounterBattleTest, TheStartTakesOnlyTheSelectedEncountersPreloadAndClearsIt) {
  struct Case {
    const char* name;
    const char* pendingKey;  // null: nothing preloaded
    std::int32_t pendingHp;
    bool team;
    bool asks;  // the start record is asked for
    std::size_t teamCalls;
    std::int32_t hp;
  };
  const Case cases[] = {
      {"no preload", nullptr, 0, false, true, 0, 1},
      {"no preload, a team", nullptr, 0, true, true, 1, 1},
      {"the selected key's preload", "enc_shore", 7, true, false, 0, 7},
      {"another key's preload", "enc_meadow", 7, false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    preloaded_.clear();
    stageKeys_.clear();
    state_->PickList = c.team ? std::vector<std::int64_t>{77} : std::vector<std::int64_t>();
    if (c.pendingKey) {
      EncounterBattleScene::Pending() =
          PendingEncounter{c.pendingKey, StartRecord("enc_shore", c.pendingHp), nullptr};
    }
    Open();
    EXPECT_FALSE(EncounterBattleScene::Pending()) << "a start always clears the pending one";
    EXPECT_EQ(Sent("POST", kBattleStartPath), c.asks ? 1u : 0u);
    if (c.asks) {
      const auto starts = session_.Requests("POST", kBattleStartPath);
      ASSERT_EQ(starts.size(), 1u);
      EXPECT_NE(starts[0].Json.find("\"enc_shore\""), std::string::npos) << starts[0].Json;
    }
    EXPECT_EQ(Sent("GET", "account/entries"), c.teamCalls);
    EXPECT_EQ(scene_->Preloaded(), !c.asks);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(scene_->EncounterId(), "enc_shore");
    EXPECT_EQ(host_.runs, std::vector<std::string>{"enc_shore"}) << "the encounter key to slot 0";
    ASSERT_TRUE(scene_->Stage());
    EXPECT_EQ(scene_->Stage()->GetTransform()->Parent(), root_->GetTransform());
    EXPECT_EQ(stageKeys_, std::vector<std::string>{"enc_shore"});
    // A preloaded encounter's content was prepared by the preload: the scene prepares nothing.
    // Otherwise its opponent (the encounter's own figure) and its stage.
    const std::vector<std::string> prepared =
        c.asks ? std::vector<std::string>{"enc_shore", "Battles/enc_shore.def"}
               : std::vector<std::string>();
    EXPECT_EQ(preloaded_, prepared);
    EXPECT_EQ(WolfHp(), c.hp) << "the record's value3 is the opponent's HP";
    EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
  }
}

// The player's side: the own profile is the preload's when it brought one (nothing built), else
// built once; before the fight its energy maximum and then its HP maximum are published. A
// profile that cannot be built stops the start before a stage is placed.
TEST_F(EncounterBattleTest, TheOwnProfileComesFromThePreloadOrIsBuiltAndItsMaximaArePublished) {
  std::vector<std::string> published;
  Core::TypeEventBus::Subscribe<Managers::PlayerPoolEvent>(
      Core::TypeEventBus::Handler<Managers::PlayerPoolEvent>(
          [&](const Managers::PlayerPoolEvent& event) {
            published.push_back("pool " + std::to_string(event.value));
          }));
  Core::TypeEventBus::Subscribe<Managers::PlayerHealthEvent>(
      Core::TypeEventBus::Handler<Managers::PlayerHealthEvent>(
          [&](const Managers::PlayerHealthEvent& event) {
            published.push_back("health " + std::to_string(event.value));
          }));
  auto preloadedProfile = std::make_shared<Managers::UnitProfile>();
  preloadedProfile->MaxHp = 200;
  preloadedProfile->MaxEnergy = 60;
  struct Case {
    const char* name;
    bool preloaded;
    int builds;
    std::vector<std::string> published;
  };
  const Case cases[] = {
      {"preloaded", true, 0, {"pool 60", "health 200"}},
      {"asked here", false, 1, {"pool 80", "health 150"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    builds_ = 0;
    published.clear();
    if (c.preloaded) {
      EncounterBattleScene::Pending() =
          PendingEncounter{"enc_shore", StartRecord("enc_shore", 7), preloadedProfile};
    }
    Open();
    ASSERT_TRUE(scene_->Stage());
    EXPECT_EQ(builds_, c.builds);
    EXPECT_EQ(scene_->OwnProfile(), c.preloaded ? preloadedProfile : built_);
    EXPECT_EQ(published, c.published);
    EXPECT_EQ(sideProfile_, scene_->OwnProfile()) << "the leader takes the own profile";
  }

  built_ = nullptr;
  HideNotices();
  const int notices = NoticeA();
  published.clear();
  Open();
  EXPECT_GT(NoticeA(), notices);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(scene_->Stage());
  EXPECT_TRUE(published.empty());
}

// An override is copied onto its kind's definition: the health into max HP and the integer
// after it, the last value into the last integer; everything else stays, a 0 included.
TEST(EnemyDefinitionTest, ApplyOverrideCopiesTheHealthAndTheLastValueOnly) {
  struct Case {
    const char* name;
    DataGame::EnemyOverride override;
    std::int32_t maxHp, furtherA, furtherD;
  };
  const Case cases[] = {
      {"both values", {"wolf", 120, 9}, 120, 120, 9},
      {"zeros are values", {"wolf", 0, 0}, 0, 0, 0},
      {"another key's override still copies (the caller matches keys)", {"bat", 40, 2}, 40, 40, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataGame::EnemyDefinition definition;
    definition.Key = "wolf";
    definition.FirstValue = 3;
    definition.Speed = 11;
    definition.MaxHp = 50;
    definition.FurtherA = 50;
    definition.FurtherB = 6;
    definition.FurtherC = 7;
    definition.FurtherD = 8;
    definition.LargeA = 99;
    definition.List = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"x"});
    DataGame::EnemyDefinition::ApplyOverride(definition, c.override);
    EXPECT_EQ(definition.MaxHp, c.maxHp);
    EXPECT_EQ(definition.FurtherA, c.furtherA);
    EXPECT_EQ(definition.FurtherD, c.furtherD);
    EXPECT_EQ(definition.Key, "wolf");
    EXPECT_EQ(definition.FirstValue, 3);
    EXPECT_EQ(definition.Speed, 11);
    EXPECT_EQ(definition.FurtherB, 6);
    EXPECT_EQ(definition.FurtherC, 7);
    EXPECT_EQ(definition.LargeA, 99);
    ASSERT_TRUE(definition.List);
    EXPECT_EQ(*definition.List, std::vector<std::string>{"x"});
  }
}

// The scene's opponents: the encounter's own figure, and for the two-opponent encounter its
// companion's beside it (content and figures alike). Each definition the figures bring takes the
// first override of its key (a later one of the same key is not used); a kind without one, or
// a record without overrides, leaves the definition as it is.
TEST_F(EncounterBattleTest, EachOpponentTakesItsFirstOverrideAndOnlyTheTwoOpponentEncounterItsCompanion) {
  const std::string overrides = R"({"opponentId742":"wolf","value3_742":30,"value4_742":4},)"
                                R"({"opponentId742":"bat","value3_742":12},)"
                                R"({"opponentId742":"wolf","value3_742":99})";
  struct Case {
    const char* key;
    std::string overrides;
    std::string opponents;
    std::vector<std::string> prepared;
    std::int32_t wolfHp, wolfLast, batHp;
  };
  const Case cases[] = {
      {"enc_shore", overrides, "opponents enc_shore", {"enc_shore", "Battles/enc_shore.def"}, 30, 4, 12},
      {"enc_ridge", overrides, "opponents enc_ridge enc_ridge_warden",
       {"enc_ridge", "enc_ridge_warden", "Battles/enc_ridge.def"}, 30, 4, 12},
      {"enc_shore", "", "opponents enc_shore", {"enc_shore", "Battles/enc_shore.def"}, 50, 2, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.overrides.empty() ? ", no overrides" : ""));
    preloaded_.clear();
    Store::SectionText = c.key;
    session_.Route("POST", kBattleStartPath,
                   SessionAnswer::Json(std::string(R"({"encounterId1034":")") + c.key +
                                       R"(","opponents1034":[)" + c.overrides + "]}"));
    Open();
    EXPECT_EQ(preloaded_, c.prepared);
    ASSERT_TRUE(change_) << "the opponents' figures get the override step";
    std::shared_ptr<DataGame::EnemyDefinition> wolf = Changed("wolf", 50);
    EXPECT_EQ(wolf->MaxHp, c.wolfHp) << "the first override of a kind";
    EXPECT_EQ(wolf->FurtherD, c.wolfLast);
    EXPECT_EQ(Changed("bat", 50)->MaxHp, c.batHp);
    EXPECT_EQ(Changed("boar", 70)->MaxHp, 70) << "no override of its kind";
    EXPECT_NE(std::find(steps_.begin(), steps_.end(), c.opponents), steps_.end());
  }
  EXPECT_EQ(EncounterBattleScene::CompanionKeysFor("enc_ridge"),
            std::vector<std::string>{"enc_ridge_warden"});
  EXPECT_TRUE(EncounterBattleScene::CompanionKeysFor("enc_meadow").empty());
}

// The run in its order: the controller bound to the encounter (its finish is the scene's), the
// content, the stage, the player's side (the maxima published before the leader is bound), the
// opponents, one frame, the sides started; the fight begins 1.5 s after the transition ends,
// with the overlay already down. A step that fails ends the run there: logged as an exception,
// handled, the overlay down, no battle.
TEST_F(EncounterBattleTest, TheRunTakesItsStepsInOrderAndTheFightBeginsAfterThePreview) {
  Core::TypeEventBus::Subscribe<Managers::PlayerPoolEvent>(
      Core::TypeEventBus::Handler<Managers::PlayerPoolEvent>(
          [&](const Managers::PlayerPoolEvent& event) {
            steps_.push_back("pool " + std::to_string(event.value));
          }));
  Core::TypeEventBus::Subscribe<Managers::PlayerHealthEvent>(
      Core::TypeEventBus::Handler<Managers::PlayerHealthEvent>(
          [&](const Managers::PlayerHealthEvent& event) {
            steps_.push_back("health " + std::to_string(event.value));
          }));
  Open();
  EXPECT_EQ(host_.runs, std::vector<std::string>{"enc_shore"});
  ASSERT_TRUE(host_.finish) << "the controller's finish goes to the scene";
  EXPECT_EQ(steps_, (std::vector<std::string>{"content", "pool 80", "health 150", "player side",
                                              "opponents enc_shore", "sides"}));
  EXPECT_FALSE(OverlayOpen());
  world_.StepFrames(60);
  EXPECT_EQ(steps_.back(), "sides") << "the preview stands for 1.5 s";
  world_.StepFrames(60);
  EXPECT_EQ(steps_.back(), "fight");
  EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "fight"), 1);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);

  failPlayerSide_ = true;
  HideNotices();
  const int notices = NoticeA();
  Open();
  world_.StepFrames(120);
  EXPECT_GT(NoticeA(), notices);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "sides"), 0) << "no battle starts";
  EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "fight"), 0);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "the leader slot is gone"));
}

TEST_F(EncounterBattleTest, AStartThatCannotGoOnLeavesNoOverlayAndNoBattle) {
  // No encounter chosen: straight back to the hub, nothing asked.
  Store::SectionText.clear();
  scene_ = world_.CreateObject("EncounterBattle")->AddComponent<EncounterBattleScene>();
  session_.ClearJournal();
  EXPECT_TRUE(Opened("Home"));
  EXPECT_EQ(Sent("POST", kBattleStartPath), 0u);

  // A refused start record, and an answer that is not a record: handled, no stage.
  for (const SessionAnswer& answer :
       {SessionAnswer::Error(409, "ENCOUNTER_SPENT", "none left"), SessionAnswer::Json("null")}) {
    Store::SectionText = "enc_shore";
    session_.Route("POST", kBattleStartPath, answer);
    HideNotices();
    const int notices = NoticeA();
    Open();
    EXPECT_FALSE(OverlayOpen());
    EXPECT_GT(NoticeA(), notices);
    EXPECT_FALSE(scene_->Stage());
    EXPECT_TRUE(host_.runs.empty());
  }
}

TEST_F(EncounterBattleTest, AVictoryReportsOnceCreditsAandBAndShowsTheRewards) {
  state_->Profile->WalletA = 100;
  state_->Profile->WalletB = 5;
  const std::int64_t potions = state_->Inventory->GetAmount(std::string("s1"));
  Open();
  state_->PickList = std::vector<std::int64_t>{77};
  // The battle controller's own win key.
  Report(std::string(Config::BattleKeys::WinResult), 12);

  const auto results = session_.Requests("POST", kBattleResultPath);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0].Json.find("\"enc_shore\""), std::string::npos) << results[0].Json;
  EXPECT_NE(results[0].Json.find("12"), std::string::npos) << "the stage's total is sent";
  EXPECT_EQ(state_->Profile->WalletA, 190);
  EXPECT_EQ(state_->Profile->WalletB, 20);
  EXPECT_TRUE(state_->PickList->empty()) << "the team list is reset";
  EXPECT_FALSE(OverlayOpen());
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(PopupText("Root/Title"), UiKitTexts::kRewardTitleB);
  EXPECT_EQ(PopupText("Root/A"), "90");
  EXPECT_EQ(PopupText("Root/B"), "15");
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), potions + 1) << "the granted item";
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
  popup_->Continue();
  EXPECT_TRUE(Opened("Home"));
  popup_->Hide();

  // A refused report: handled, nothing credited, no popup.
  session_.Route("POST", kBattleResultPath,
                 SessionAnswer::Error(409, "ENCOUNTER_NOT_STARTED", "no"));
  Open();
  HideNotices();
  const int notices = NoticeA();
  Report(std::string(Config::BattleKeys::WinResult), 12);
  EXPECT_EQ(Sent("POST", kBattleResultPath), 1u);
  EXPECT_GT(NoticeA(), notices);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(state_->Profile->WalletA, 190);
  EXPECT_EQ(state_->Profile->WalletB, 20);
}

TEST_F(EncounterBattleTest, EndingsShowTheirPopupWithoutACallOrAnnouncements) {
  struct Case {
    std::string_view kind;
    std::string_view title;
  };
  for (const Case& c : {Case{Keys::kBattleOutcomeLost, UiKitTexts::kRewardTitleLost},
                        Case{Keys::kBattleOutcomeLeft, UiKitTexts::kRewardTitleLeft}}) {
    SCOPED_TRACE(std::string(c.kind));
    announcements_.shown.clear();
    Open();
    Report(std::string(c.kind), 0);
    EXPECT_TRUE(announcements_.shown.empty());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText("Root/Title"), c.title);
    EXPECT_EQ(Sent("POST", kBattleResultPath), 0u);
    popup_->Hide();
  }
  // Any other finish only stops the music.
  Open();
  Report("SomethingElse", 3);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Sent("POST", kBattleResultPath), 0u);
}

// The shipped document: the scene beside the shared battle field, whose stage root takes the
// stage and which brings the battle controller and the reward popup.
TEST_F(EncounterBattleTest, TheShippedDocumentHoldsTheScene) {
  auto prefab =
      Engine::Resources::Load<Engine::GameObject>("UI/Panels/Encounter/EncounterBattleScene");
  ASSERT_TRUE(prefab);
  Engine::Ref<Engine::GameObject> copy = Engine::Object::Instantiate(prefab);
  auto scene = copy->GetComponentInChildren<EncounterBattleScene>(true);
  ASSERT_TRUE(scene);
  Engine::Ref<Engine::Transform> stageParent = scene->StageParent({});
  ASSERT_TRUE(stageParent);
  EXPECT_EQ(stageParent->GetGameObject()->Name(), "StageRoot");
  EXPECT_NE(stageParent, scene->GetTransform());
  EXPECT_TRUE(copy->GetComponentInChildren<RewardPopup>(true));
  EXPECT_TRUE(copy->GetComponentInChildren<Game::BattleController>(true));
  Engine::Object::DestroyImmediate(copy);
}

// The shared battle field's reward popup lists the items a battle granted, one cell each, as
// many as it has cells (four); the rest is left out with a warning.
TEST_F(EncounterBattleTest, TheBattleFieldsRewardPopupListsTheGrantedItems) {
  auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Battle/BattleField");
  ASSERT_TRUE(prefab);
  // Used before the frame ends: the fixture's popup is the live one, so this copy stands down
  // with the frame.
  Engine::Ref<Engine::GameObject> field = Engine::Object::Instantiate(prefab);
  Engine::Ref<RewardPopup> popup = field->GetComponentInChildren<RewardPopup>(true);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->Slots().size(), 4u);
  const auto shown = [&](const std::string& path) {
    auto child = popup->GetTransform()->Find("Panel/Window/" + path);
    return child && child->GetGameObject()->ActiveSelf();
  };
  std::vector<std::shared_ptr<Data::DataDefinition>> definitions;
  for (int i = 0; i < 5; ++i) {
    definitions.push_back(Engine::ScriptableObject::CreateInstance<Data::DataDefinition>());
    definitions.back()->Id = "item_" + std::to_string(i);
  }
  struct Case {
    const char* name;
    std::size_t items;
    std::size_t cells;
    bool warned;
  };
  const Case cases[] = {
      {"two items: two cells", 2, 2, false},
      {"five items: the four cells", 5, 4, true},
      {"none: no cell shown", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.ClearLog();
    RewardResultRecord record{90, 10, 0};
    popup->Show("", std::string(UiKitTexts::kRewardKindB), &record, nullptr, false);
    std::vector<RewardPopupItem> items;
    for (std::size_t i = 0; i < c.items; ++i) {
      items.push_back({Engine::Ref<Data::DataDefinition>(definitions[i].get()), 1});
    }
    popup->FillItems(&items);
    if (c.cells > 0) {
      EXPECT_TRUE(shown("Items"));
    }
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(shown("Items/Item" + std::to_string(i + 1)), i < c.cells) << "cell " << i + 1;
    }
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, "4 slots for 5 items"), c.warned);
  }
  Engine::Object::DestroyImmediate(field);
}

}  // namespace
}  // namespace Tarv::UI::Panels
