// The catalogue screen over the loopback backend: its start (the counts and blocked flags, the
// catalogue's lists, the party slots from the team's labelled definitions and the account's
// units, each row with the requests it sends and the overlay down at the end), the category
// navigation, the entry detail's battle start (the start call, the hand-over to the battle
// scene, one start at a time, a live entry's hand-over without a call, a refused start), and
// the battle scene's own start.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerState/PlayerRecords.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueBattleScene.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "tests/src/Tarv.UI/Battle/Catalogue/CatalogueFixture.h"

namespace Tarv::UI::Panels::Testing {
namespace {

using Store = Managers::ScreenStateStore;
using TestSupport::SessionAnswer;

constexpr const char* kTwoUnits = R"([{"level395":4,"name395":"Kestrel","largeValue395":77},)"
                                  R"({"level395":6,"name395":"Wren","largeValue395":78}])";
constexpr const char* kCounts =
    R"({"counts393":[{"entryName393":"wild_01","entryCount393":4},)"
    R"({"entryName393":"wild_01","entryCount393":6}],)"
    R"("blocked393":[{"entryKey393":"wild_03","entryBlocked393":true}]})";

class CatalogueScreenTest : public CatalogueFixture {
 protected:
  CatalogueScreenTest() {
    session_.Route("GET", "account/entries", SessionAnswer::Json(kTwoUnits));
  }
  ~CatalogueScreenTest() override {
    Store::SectionText.clear();
    Store::SectionNumber = 0;
  }
};

TEST_F(CatalogueScreenTest, TheStartFillsThePartySlotsFromTheTeamThenTheUnits) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> team;
    std::size_t entriesCalls;
    std::int32_t slotA, slotB;  // 0 empty, 1 a definition, 2 a unit
    const char* nameA;
    const char* nameB;
  };
  const Case cases[] = {
      {"no team: no entries call, nothing shown", {}, 0, 0, 0, "", ""},
      {"one labelled member and two units: the member, then the first unit",
       {101, 999},
       1,
       1,
       2,
       "Brannoc",
       "Kestrel"},
      {"no labelled member: the two units", {999}, 1, 2, 2, "Kestrel", "Wren"},
      // The second member has no definition in this content: one definition is shown.
      {"two members, one defined", {101, 102}, 1, 1, 2, "Brannoc", "Kestrel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.ClearJournal();
    state_->PickList = c.team;
    Engine::Ref<CatalogueScreen> screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Sent("GET", "account/393"), 1u);
    EXPECT_EQ(Sent("GET", "account/entries"), c.entriesCalls);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(screen->SlotA()->Shown(), c.slotA);
    EXPECT_EQ(screen->SlotB()->Shown(), c.slotB);
    if (c.slotA) {
      EXPECT_EQ(screen->SlotA()->NameLabel()->GetText(), c.nameA);
    }
    if (c.slotB) {
      EXPECT_EQ(screen->SlotB()->NameLabel()->GetText(), c.nameB);
    }
    if (c.entriesCalls) {
      ASSERT_TRUE(state_->Entries());
      EXPECT_EQ(state_->Entries()->size(), 2u);
    }
    Engine::Object::Destroy(screen->GetGameObject());
    world_.Step();
  }
}

TEST_F(CatalogueScreenTest, CountsAndBlockedFlagsReachTheEntriesAndTheCells) {
  Engine::Ref<CatalogueScreen> screen = OpenScreen(SessionAnswer::Json(kCounts));
  // A repeated name keeps its last count.
  EXPECT_EQ(screen->Counts().at("wild_01"), 6);
  EXPECT_TRUE(screen->BlockedEntries().at("wild_03"));
  const EntryCatalogue::Entries& wilds = screen->Catalogue()->List(0);
  ASSERT_EQ(wilds.size(), 3u);
  EXPECT_EQ(wilds[0]->Count, 6);
  EXPECT_EQ(wilds[1]->Count, 0);
  EXPECT_EQ(screen->Catalogue()->List(1).size(), 1u);

  // An empty category makes the list button do nothing.
  screen->OpenCategoryList();
  EXPECT_FALSE(Shown(screen->ListObject()));
  screen->SelectCategory("wild");
  screen->OpenCategoryList();
  world_.StepFrames(3, 0.02);
  Engine::Ref<CatalogueEntryPager> pager = PagerOf(screen);
  EXPECT_EQ(pager->PageLabel()->GetText(), "3 / 3");
  // wild_02 needs level 12 (the player has 10), wild_03 is blocked by the backend.
  EXPECT_FALSE(CellOf(pager, 0)->Blocked());
  EXPECT_TRUE(CellOf(pager, 1)->Blocked());
  EXPECT_TRUE(CellOf(pager, 2)->Blocked());
  // Any other key opens the first list; the named keys the others.
  screen->SelectCategory("somewhere");
  EXPECT_EQ(&screen->SelectedList(), &screen->Catalogue()->List(0));
  screen->SelectCategory("ruins");
  EXPECT_EQ(&screen->SelectedList(), &screen->Catalogue()->List(1));
}

TEST_F(CatalogueScreenTest, AFailedStartShowsTheNoticeWithTheOverlayDown) {
  const int notices = NoticeA();
  Engine::Ref<CatalogueScreen> screen = OpenScreen(SessionAnswer::Error(500, "DOWN", "down"));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_TRUE(screen->Counts().empty());
  world_.ClearLog();
}

TEST_F(CatalogueScreenTest, TheDetailShowsTheEntryAndStartsItsBattleOnce) {
  Engine::Ref<CatalogueScreen> screen = OpenScreen(SessionAnswer::Json(kCounts));
  session_.Route(
      "POST", "account/414",
      SessionAnswer::Json(
          R"({"runId742":"run-7","opponents742":[{"opponentId742":"enemy_024","value2_742":1}]})"));
  // The battle's content preparation builds the player's own unit from these.
  state_->Attributes = std::make_shared<Managers::AttributeRecord>();
  state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
  session_.Route("GET", "battle-flow/1096",
                 SessionAnswer::Json(R"({"state":{"id":"hero","variant":"v","listA":[],"listB":[],)"
                                     R"("selected":false},"success":true})"));
  Engine::Ref<CatalogueEntryDetail> detail = DetailOf(screen);
  screen->ShowEntryDetail(Engine::Ref<Engine::Object>(screen->Catalogue()->List(0)[1]));
  EXPECT_TRUE(Shown(screen->DetailObject()));
  EXPECT_FALSE(Shown(screen->ListObject()));
  EXPECT_EQ(detail->NameLabel()->GetText(), "Mossy Ford");
  EXPECT_EQ(detail->ValueCLabel()->GetText(), "-");
  EXPECT_EQ(detail->CountLabel()->GetText(), "Cleared: 0");

  screen->ShowEntryDetail(Engine::Ref<Engine::Object>(screen->Catalogue()->List(0)[0]));
  EXPECT_EQ(detail->ValueCLabel()->GetText(), "2");
  detail->Enter();
  detail->Enter();  // while the first runs: nothing
  EXPECT_TRUE(detail->Busy());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !detail->Busy(); }, 20));
  EXPECT_EQ(Sent("POST", "account/414"), 1u);
  EXPECT_NE(session_.Requests("POST", "account/414").back().Json.find("wild_01"),
            std::string::npos);
  EXPECT_EQ(Store::SectionText, "wild_01");
  EXPECT_EQ(Store::SectionNumber, 1);
  EXPECT_EQ(Managers::SessionValues::SelectionKey(), "wild_01");
  // The record waits for the battle scene under the entry's key.
  CatalogueBattleScene::Record record = CatalogueBattleScene::TakePending("wild_01");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->runId.value_or(""), "run-7");
  world_.ClearLog();
}

TEST_F(CatalogueScreenTest, LiveEntriesAndRefusedStarts) {
  Engine::Ref<CatalogueScreen> screen = OpenScreen();
  Engine::Ref<CatalogueEntryDetail> detail = DetailOf(screen);
  session_.ClearJournal();

  // A live entry: the context, then the content-driven session for its key in the flow's
  // scene, without a call.
  screen->ShowEntryDetail(Engine::Ref<Engine::Object>(screen->Catalogue()->List(2)[0]));
  detail->Enter();
  EXPECT_FALSE(detail->Busy());
  EXPECT_EQ(Store::SectionText, "depth_01");
  EXPECT_EQ(Store::SessionCode, "depth_01");
  EXPECT_TRUE(Store::SessionText.empty());
  world_.StepFrames(10);
  // The tests' catalogue holds no scene content: the navigator names the flow's scene.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "'LiveData'"));
  // The scene change's overlay went with the scene that is not there.
  EXPECT_FALSE(OverlayOpen());
  world_.ClearLog();
  EXPECT_EQ(Sent("POST", "account/414"), 0u);

  // A refused start: the notice, the detail stays, the context as set, a later press works.
  session_.Route("POST", "account/414", SessionAnswer::Error(409, "BLOCKED", "blocked"));
  const int notices = NoticeA();
  screen->ShowEntryDetail(Engine::Ref<Engine::Object>(screen->Catalogue()->List(1)[0]));
  detail->Enter();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !detail->Busy(); }, 20));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_TRUE(Shown(screen->DetailObject()));
  EXPECT_EQ(Store::SectionText, "ruin_01");
  EXPECT_FALSE(CatalogueBattleScene::TakePending("ruin_01"));
  world_.ClearLog();
}

TEST_F(CatalogueScreenTest, TheBattleHandOverIsTakenOnlyForItsKey) {
  auto record = std::make_shared<Dto::PlayerDataRecord742>();
  record->runId = "run-1";
  CatalogueBattleScene::SetPending("wild_01", record);
  EXPECT_FALSE(CatalogueBattleScene::TakePending("ruin_01"));
  EXPECT_EQ(CatalogueBattleScene::TakePending("wild_01"), record);
  EXPECT_FALSE(CatalogueBattleScene::TakePending("wild_01"));
}

TEST_F(CatalogueScreenTest, TheBattleSceneWithoutAContextGoesHomeWithoutACall) {
  Store::SectionText.clear();
  session_.ClearJournal();
  auto prefab =
      Engine::Resources::Load<Engine::GameObject>("UI/Panels/Catalogue/CatalogueBattleScene");
  ASSERT_TRUE(prefab);
  Engine::Object::Instantiate(prefab);
  world_.StepFrames(10);
  EXPECT_EQ(Sent("POST", "account/414"), 0u);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "Scene 'Home'"));
  world_.ClearLog();
}

TEST_F(CatalogueScreenTest, TheBattleSceneTakesTheHandOverOrStartsItself) {
  session_.Route(
      "POST", "account/415",
      SessionAnswer::Json(R"({"success":true,"amountA415":40,"amountB415":25,"amountD415":2})"));
  session_.Route("POST", "account/414",
                 SessionAnswer::Json(
                     R"({"runId742":"run-9","opponents742":[{"opponentId742":"enemy_024"}]})"));
  struct Case {
    const char* name;
    const char* pendingKey;  // none: no hand-over
    std::size_t starts;
    std::size_t preloads;
  };
  const Case cases[] = {
      {"the detail's hand-over: no start call, nothing preloaded", "wild_01", 0, 0},
      {"another key's hand-over: the scene starts itself and preloads", "ruin_01", 1, 1},
      {"no hand-over: the scene starts itself and preloads", nullptr, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.ClearJournal();
    Store::SectionText = "wild_01";
    CatalogueBattleScene::TakePending("wild_01");
    CatalogueBattleScene::TakePending("ruin_01");
    if (c.pendingKey) {
      auto record = std::make_shared<Dto::PlayerDataRecord742>();
      record->runId = "run-1";
      CatalogueBattleScene::SetPending(c.pendingKey, record);
    }
    auto prefab =
        Engine::Resources::Load<Engine::GameObject>("UI/Panels/Catalogue/CatalogueBattleScene");
    ASSERT_TRUE(prefab);
    Engine::Ref<Engine::GameObject> root = Engine::Object::Instantiate(prefab);
    Engine::Ref<CatalogueBattleScene> scene = root->GetComponentInChildren<CatalogueBattleScene>();
    ASSERT_TRUE(scene);
    std::vector<std::string> preloaded;
    std::vector<std::string> stages;
    BattleLaunchLoaders loaders;
    loaders.Preload = [&preloaded](std::string key, BattleLaunchLoaders::OpponentIds,
                                   Engine::CancellationToken) -> Engine::Task<void> {
      preloaded.push_back(key);
      co_return;
    };
    // No stage: the start ends in the error notice, the overlay down.
    loaders.LoadStage = [&stages](std::string key, Engine::Ref<Engine::GameObject>)
        -> Engine::Task<Engine::Ref<Engine::GameObject>> {
      stages.push_back(key);
      co_return Engine::Ref<Engine::GameObject>();
    };
    scene->SetLaunchLoaders(std::move(loaders));
    const int notices = NoticeA();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return NoticeA() > notices; }, 20));
    EXPECT_EQ(Sent("POST", "account/414"), c.starts);
    EXPECT_EQ(preloaded.size(), c.preloads);
    EXPECT_EQ(stages, std::vector<std::string>{"wild_01"});
    EXPECT_EQ(scene->FromHandoff(), c.starts == 0);
    EXPECT_EQ(scene->BattleId(), c.starts ? "run-9" : "run-1");
    EXPECT_FALSE(OverlayOpen());
    // Another key's hand-over is still waiting for its take.
    if (c.pendingKey && std::string(c.pendingKey) == "ruin_01") {
      EXPECT_TRUE(CatalogueBattleScene::TakePending("ruin_01"));
    }
    HideNotices();

    // A victory reports the run with an empty text for every missing item, then credits
    // wallet values A, B and D once and empties the pick list.
    state_->Profile->WalletA = 0;
    state_->Profile->WalletB = 0;
    state_->Profile->WalletD = 0;
    state_->PickList = std::vector<std::int64_t>{101};
    scene->OnKey(std::string(Config::KeyTexts::kBattleOutcomeWon), 7);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", "account/415") == 1; }, 20));
    Settle();
    const std::string body = session_.Requests("POST", "account/415").back().Json;
    EXPECT_NE(body.find(R"("a415":")" + scene->BattleId() + "\""), std::string::npos) << body;
    EXPECT_NE(body.find(R"("b415":"")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("c415":"")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("amount415":7)"), std::string::npos) << body;
    EXPECT_EQ(state_->Profile->WalletA, 40);
    EXPECT_EQ(state_->Profile->WalletB, 25);
    EXPECT_EQ(state_->Profile->WalletD, 2);
    EXPECT_TRUE(!state_->PickList || state_->PickList->empty());

    // Leaving the scene ends the guided first battle.
    Managers::SessionValues::SetGuidedBattle(true);
    Managers::SessionValues::SetGuidedFinish(true);
    Engine::Object::Destroy(root);
    world_.Step();
    EXPECT_FALSE(Managers::SessionValues::GuidedBattle());
    EXPECT_FALSE(Managers::SessionValues::GuidedFinish());
    world_.ClearLog();
  }
}

}  // namespace
}  // namespace Tarv::UI::Panels::Testing
