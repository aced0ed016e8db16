// The encounter selection from its shipped document over the loopback backend: the first
// load (counts, the first page, the first encounter's detail, the pager at 1 of 2), the
// rows' level locks, page events clamped to the pages there are, an older page or detail that
// arrives after a newer one was asked for, and the start (no choice, no start left, one start
// at a time, the selected encounter recorded).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MarkerPanelRecord1033.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRequest1034.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Encounter/EncounterBattleScene.h"
#include "Tarv.UI/Battle/Encounter/EncounterSelectPanel.h"
#include "Tarv.UI/Battle/Encounter/EncounterTable.h"
#include "Tarv.UI/Battle/Encounter/EncounterTexts.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Panels {
namespace {

using TestSupport::SessionAnswer;
namespace Texts = EncounterTexts;

constexpr const char* kCountsPath = "marker-panel-c/1033";
constexpr const char* kStartPath = "marker-panel-c/1034";
// The encounters' required levels, in the table's order.
constexpr int kRequired[8] = {1, 1, 2, 3, 5, 8, 12, 20};

std::string Key(int i) { return std::string(Texts::kKeys[i]); }

class EncounterSelectTest : public Testing::SessionScreenFixture {
 protected:
  EncounterSelectTest() {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("encounters");
    packager.AddFile("encounters", ContentFixtures::Image("icon.png", "Sprites/icon"));
    for (int i = 0; i < 8; ++i) {
      packager.AddTextFile("encounters", Key(i) + ".asset.json",
                           R"({"type":"EncounterDefinition","fields":{"Name":"Name )" + Key(i) +
                               R"(","RequiredLevel":)" + std::to_string(kRequired[i]) +
                               R"(,"Description":"About )" + Key(i) + R"(","NumberA":)" +
                               std::to_string(100 + i) + R"(,"NumberB":)" +
                               std::to_string(200 + i) + "}}",
                           "Encounters/" + Key(i) + ".def");
      packager.AddTextFile("encounters", Key(i) + ".preview.prefab.json",
                           R"({"objects":[{"name":"Preview )" + Key(i) + R"("}]})",
                           "Encounters/" + Key(i) + ".preview");
    }
    auto item = [&](std::string_view type, std::string_view prefix, std::string_view id) {
      const std::string name(id);
      packager.AddTextFile("encounters", name + ".asset.json",
                           R"({"type":")" + std::string(type) + R"(","fields":{"Id":")" + name +
                               R"(","Name":")" + name + R"(","Icon":{"guid":"@Sprites/icon"}}})",
                           std::string(prefix) + name + ".def");
    };
    for (std::string_view id : Texts::kListedNames) item("DefinitionKind5", "Items/Stackable/", id);
    for (std::string_view id : Texts::kHighlightedNames) {
      item("DefinitionKind7", "Items/EquipmentA/", id);
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    EncounterBattleScene::SetContentPreparer(
        [this](EncounterBattleScene::ContentRequest request,
               Engine::CancellationToken) -> Engine::Task<void> {
          prepared_ = request.opponentKeys;
          prepared_.insert(prepared_.end(), request.addedKeys.begin(), request.addedKeys.end());
          preparedUnits_ = request.units;
          if (holdPreload_) co_await preloadGate_.GetTask();
        });
    EncounterBattleScene::SetProfileBuilder(
        [this]() -> Engine::Task<std::shared_ptr<Managers::UnitProfile>> { co_return built_; });
    StartSession();
    state_->SetWalletValueE(10);
    Managers::ScreenStateStore::SectionText.clear();
    RouteCounts({3, 2, 1, 0, 2, 1, 1, 1});
    session_.Route("POST", kStartPath, SessionAnswer::Json("{}"));
  }

  void RouteCounts(std::vector<std::int32_t> c) {
    Dto::MarkerPanelRecord1033 record{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]};
    session_.Route("GET", kCountsPath, SessionAnswer::Json(Engine::ToJson(record)));
  }
  // The panel from its document, opened and loaded.
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Panels/Encounter/EncounterSelectPanel");
    ASSERT_TRUE(prefab);
    panel_ = Engine::Object::Instantiate(prefab)->GetComponent<EncounterSelectPanel>();
    ASSERT_TRUE(panel_);
    panel_->Open();
    Settle();
  }
  void Quiet() { ASSERT_TRUE(world_.RunForSettled(0.5)); }
  // The names of the active rows.
  std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (const auto& row : panel_->Rows()) {
      if (row->GetGameObject()->ActiveSelf()) names.push_back(row->NameLabel()->GetText());
    }
    return names;
  }
  std::vector<std::string> NamesOf(std::initializer_list<int> indices) {
    std::vector<std::string> names;
    for (int i : indices) names.push_back("Name " + Key(i));
    return names;
  }
  int ActiveRewardCells() {
    int active = 0;
    for (const auto& cell : panel_->RewardCells()) active += cell->GetGameObject()->ActiveSelf();
    return active;
  }
  std::vector<std::string> Started() {
    std::vector<std::string> keys;
    for (const auto& request : session_.Requests("POST", kStartPath)) {
      keys.push_back(Engine::FromJson<Dto::MarkerPanelRequest1034>(request.Json).text.value_or(""));
    }
    return keys;
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<EncounterSelectPanel> panel_;
  // What the preload prepared: the opponents' keys, then the keys added to the battle
  // preparation's, and the units whose content it prepared.
  std::vector<std::string> prepared_;
  std::vector<std::shared_ptr<Managers::UnitProfile>> preparedUnits_;
  // With holdPreload_, the content preparation waits for preloadGate_.
  bool holdPreload_ = false;
  Engine::TaskCompletionSource<void> preloadGate_;
  // The own profile the preload builds.
  std::shared_ptr<Managers::UnitProfile> built_ = std::make_shared<Managers::UnitProfile>();

 public:
  ~EncounterSelectTest() override {
    EncounterBattleScene::SetContentPreparer(nullptr);
    EncounterBattleScene::SetProfileBuilder(nullptr);
  }
};

TEST_F(EncounterSelectTest, FirstLoadShowsTheFirstPageAndTheFirstEncounter) {
  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(RowNames(), NamesOf({0, 1, 2, 3, 4}));
  EXPECT_EQ(panel_->Rows()[0]->ThirdLabel()->GetText(), std::string(Texts::kThirdPrefix) + "3");
  // Within the player's level every row is open, the one with no start left too.
  for (const auto& row : panel_->Rows()) EXPECT_FALSE(row->Chip()->Locked());
  auto pager = panel_->GetGameObject()->GetComponentInChildren<PagerControl>(true);
  EXPECT_EQ(pager->Current(), 1);
  EXPECT_EQ(pager->Total(), 2);
  ASSERT_EQ(panel_->ShownKey(), Key(0));
  EXPECT_EQ(panel_->TitleText()->GetText(), "About " + Key(0));
  EXPECT_EQ(panel_->FirstNumberText()->GetText(), "200");
  EXPECT_EQ(panel_->SecondNumberText()->GetText(), "100");
  EXPECT_EQ(ActiveRewardCells(), 2);
  EXPECT_TRUE(panel_->FirstHighlightedCell()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel_->SecondHighlightedCell()->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(panel_->PreviewInstance());
  EXPECT_TRUE(panel_->StartButton()->GetGameObject()->ActiveSelf());
}

TEST_F(EncounterSelectTest, PageEventsAreClampedAndTheLastPageLocksAboveTheLevel) {
  Open();
  struct Case {
    std::int32_t event;
    std::int32_t page;
  };
  // 1-based events; the pages are 0 and 1.
  const std::vector<Case> cases = {{2, 1}, {9, 1}, {0, 0}, {-4, 0}, {3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    panel_->OnPageChanged(c.event);
    Quiet();
    EXPECT_EQ(panel_->CurrentPage(), c.page);
    EXPECT_EQ(RowNames(), c.page == 0 ? NamesOf({0, 1, 2, 3, 4}) : NamesOf({5, 6, 7}));
  }
  // Level 10: the encounters needing 12 and 20 are locked and take no clicks.
  const auto& rows = panel_->Rows();
  EXPECT_FALSE(rows[0]->Chip()->Locked());
  EXPECT_TRUE(rows[1]->Chip()->Locked());
  EXPECT_TRUE(rows[2]->Chip()->Locked());
  rows[1]->Chip()->Clicked().Invoke("");
  Quiet();
  EXPECT_EQ(panel_->ShownKey(), Key(0));
  rows[0]->Chip()->Clicked().Invoke("");
  Quiet();
  EXPECT_EQ(panel_->ShownKey(), Key(5));
}

TEST_F(EncounterSelectTest, OnlyTheNewestPageAndDetailAreShown) {
  Open();
  // Two page changes in one frame: the rows show the page asked for last.
  panel_->OnPageChanged(2);
  panel_->OnPageChanged(1);
  Quiet();
  EXPECT_EQ(RowNames(), NamesOf({0, 1, 2, 3, 4}));
  // Two quick clicks: the second encounter's detail, with both of its highlighted items.
  panel_->OnEntryClicked(Key(1)).Forget();
  panel_->OnEntryClicked(Key(3)).Forget();
  Quiet();
  EXPECT_EQ(panel_->ShownKey(), Key(3));
  EXPECT_EQ(panel_->TitleText()->GetText(), "About " + Key(3));
  EXPECT_EQ(ActiveRewardCells(), 4);
  EXPECT_TRUE(panel_->SecondHighlightedCell()->GetGameObject()->ActiveSelf());
  // An encounter not loaded yet, then one whose content is at hand: the first answer comes
  // last and is dropped.
  panel_->OnEntryClicked(Key(6)).Forget();
  panel_->OnEntryClicked(Key(0)).Forget();
  Quiet();
  EXPECT_EQ(panel_->ShownKey(), Key(0));
  EXPECT_EQ(panel_->TitleText()->GetText(), "About " + Key(0));
  EXPECT_EQ(ActiveRewardCells(), 2);
  // Back to an encounter with one highlighted item: the second cell goes.
  panel_->OnEntryClicked(Key(4)).Forget();
  Quiet();
  EXPECT_FALSE(panel_->SecondHighlightedCell()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(ActiveRewardCells(), 5);
}

TEST_F(EncounterSelectTest, TheStartRecordsTheEncounterOnceAndOnlyWithAStartLeft) {
  Open();
  // No start left (the fourth encounter): nothing, silently.
  panel_->OnEntryClicked(Key(3)).Forget();
  Quiet();
  panel_->StartSelected();
  Quiet();
  EXPECT_TRUE(Started().empty());
  EXPECT_EQ(AlertMessage(), "");

  // Two presses while the first start runs: one start.
  panel_->OnEntryClicked(Key(1)).Forget();
  Quiet();
  panel_->StartSelected();
  panel_->StartSelected();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !panel_->Busy(); }, 20));
  EXPECT_EQ(Started(), std::vector<std::string>{Key(1)});
  EXPECT_EQ(Managers::ScreenStateStore::SectionText, Key(1));
  ASSERT_TRUE(EncounterBattleScene::Pending());
  EXPECT_EQ(EncounterBattleScene::Pending()->id, Key(1));
  EXPECT_EQ(EncounterBattleScene::Pending()->profile, built_) << "the own profile it built";
  // The preload prepared the encounter's content: its opponent (the encounter's own figure),
  // the extra key and the stage's; the units' content starts with the own profile.
  EXPECT_EQ(prepared_, (std::vector<std::string>{Key(1), "Battles/Anim/CreatureFigure",
                                                 "Battles/" + Key(1) + ".def"}));
  ASSERT_FALSE(preparedUnits_.empty());
  EXPECT_EQ(preparedUnits_.front(), built_);
  // The overlay stays up into the encounter scene.
  EXPECT_TRUE(OverlayOpen());
}

TEST_F(EncounterSelectTest, NoChoiceAlertsAndAFailedLoadOrStartIsReported) {
  session_.Route("GET", kCountsPath, SessionAnswer::Error(500, "E", "down"));
  const int notices = NoticeA();
  Open();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(OverlayOpen());
  HideNotices();
  // The counts never came: every count is 0, nothing is shown, and a start alerts.
  EXPECT_FALSE(panel_->ShownKey());
  panel_->StartSelected();
  EXPECT_EQ(AlertMessage(), Texts::kNoSelectionMessage);
  CloseAlert();

  // A refused start: handled with its error line, the overlay down, nothing recorded.
  RouteCounts({3, 2, 1, 0, 2, 1, 1, 1});
  session_.Route("POST", kStartPath, SessionAnswer::Error(409, "E", "refused"));
  panel_->LoadAsync().Forget();
  Settle();
  ASSERT_EQ(panel_->ShownKey(), Key(0));
  const std::size_t faults = world_.LogCount(Engine::LogType::Exception);
  panel_->StartSelected();
  Settle();
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), faults + 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "HTTP status 409"));
  EXPECT_EQ(Started(), std::vector<std::string>{Key(0)});
  EXPECT_TRUE(Managers::ScreenStateStore::SectionText.empty());
  EXPECT_FALSE(EncounterBattleScene::Pending());
  EXPECT_FALSE(panel_->Busy());

  // A start whose own profile cannot be built: handled the same way, nothing pending.
  session_.Route("POST", kStartPath, SessionAnswer::Json("{}"));
  built_ = nullptr;
  HideNotices();
  const int before = NoticeA();
  panel_->StartSelected();
  Settle();
  EXPECT_GT(NoticeA(), before);
  EXPECT_FALSE(EncounterBattleScene::Pending());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(panel_->Busy());
}

TEST_F(EncounterSelectTest, AStartCancelledByLeavingThePanelOnlyHidesTheOverlay) {
  Open();
  ASSERT_EQ(panel_->ShownKey(), Key(0));
  holdPreload_ = true;
  const int notices = NoticeA();
  world_.ClearLog();
  panel_->StartSelected();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !prepared_.empty(); }, 20));
  ASSERT_TRUE(OverlayOpen());
  Engine::Object::Destroy(panel_->GetGameObject());
  world_.Step();
  preloadGate_.SetResult();
  ASSERT_TRUE(world_.RunUntilRealTime([] { return !OverlayOpen(); }, 20));
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error) + world_.LogCount(Engine::LogType::Exception),
            0u)
      << "a cancellation is no fault";
  EXPECT_EQ(NoticeA(), notices) << "and nothing is told";
  EXPECT_TRUE(Managers::ScreenStateStore::SectionText.empty());
}

}  // namespace
}  // namespace Tarv::UI::Panels
