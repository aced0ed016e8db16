// The ranking panel over the loopback backend (its two reads, the refresh, the rebuilt rows,
// a failed read) with the rank tiers of its rows, and the single-panel scene entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.UI/Hub/HubTexts.h"
#include "Tarv.UI/Hub/PanelSceneEntry.h"
#include "Tarv.UI/Social/Ranking/RankingPanel.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "Tarv.UI/Social/Ranking/RankingTexts.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"

namespace Tarv::UI::Testing {
namespace {

using Engine::GameObject;
using Engine::Ref;

// Tests ranking rows, the ranking panel and the panel scene entry on objects built by hand, whose
// fields are filled by name through FindField. The free helpers make the wired children. The panel
// fixture routes its two answers first, then fills an inactive panel and activates it, so the
// panel starts with its fields in place. From there the tests move the world on and judge the
// result by the texts shown, the order of the rows, the overlay and the number of requests sent.
Ref<Engine::Text> AddText(Orlith::Testing::TestWorld& world, const Ref<GameObject>& parent,
                          const char* name) {
  Ref<GameObject> object = world.CreateObject(name);
  object->AddComponent<Engine::RectTransform>();
  object->GetTransform()->SetParent(parent->GetTransform(), false);
  return object->AddComponent<Engine::Text>();
}

// Adds no RectTransform and no Text, so it serves where only the object itself counts: the parts
// of a row that are shown or hidden, and the container of the rows.
Ref<GameObject> AddChild(Orlith::Testing::TestWorld& world, const Ref<GameObject>& parent,
                         const char* name) {
  Ref<GameObject> object = world.CreateObject(name);
  object->GetTransform()->SetParent(parent->GetTransform(), false);
  return object;
}

// A row with every text and object wired; the reward texts start as "-".
Ref<RankingRowView> MakeRow(Orlith::Testing::TestWorld& world) {
  Ref<GameObject> object = world.CreateObject("Row");
  object->AddComponent<Engine::RectTransform>();
  Ref<RankingRowView> row = object->AddComponent<RankingRowView>();
  const char* texts[] = {"rankText", "nameText", "scoreText", "firstRewardText",
                         "secondRewardText"};
  // One string names both the child object and the row's field, so each entry must match a Text
  // field of the row.
  for (const char* name : texts)
    *row->FindField<Ref<Engine::Text>>(name) = AddText(world, object, name);
  for (const char* name : {"firstReward", "secondReward", "badge"}) {
    *row->FindField<Ref<GameObject>>(name) = AddChild(world, object, name);
  }
  (*row->FindField<Ref<Engine::Text>>("firstRewardText"))->SetText("-");
  (*row->FindField<Ref<Engine::Text>>("secondRewardText"))->SetText("-");
  return row;
}

std::string TextOf(const Ref<RankingRowView>& row, const char* field) {
  return (*row->FindField<Ref<Engine::Text>>(field))->GetText();
}
// Reads the object's own active flag, which is what tells a hidden reward from one whose text
// merely reads "0".
bool Shown(const Ref<RankingRowView>& row, const char* field) {
  return (*row->FindField<Ref<GameObject>>(field))->ActiveSelf();
}

// The ranks sit at the edges of the tiers: 100 still earns a reward and 101 does not, while 0 and
// -4 stand for ranks that are no place at all.
TEST(RankingRowViewTest, TheRankPicksItsTierOrNone) {
  Orlith::Testing::TestWorld world;
  const struct {
    std::int32_t rank;
    const char* first;
    const char* second;
    bool firstShown, secondShown, badge;
  } cases[] = {
      {1, "5000", "50", true, true, true},  {3, "3000", "25", true, true, true},
      {21, "300", "0", true, false, false}, {100, "150", "0", true, false, false},
      {101, "-", "-", false, false, false}, {0, "-", "-", false, false, false},
      {-4, "-", "-", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    // A new row for each case, so a "-" found later is the text MakeRow put there and not a
    // leftover of the case before.
    Ref<RankingRowView> row = MakeRow(world);
    row->Set(Dto::RankingEntry{c.rank, std::string("ann"), 77});
    EXPECT_EQ(TextOf(row, "rankText"), std::to_string(c.rank));
    EXPECT_EQ(TextOf(row, "nameText"), "ann");
    EXPECT_EQ(TextOf(row, "scoreText"), "77");
    // For rank 101 the "-" must survive, which shows that Set leaves the reward texts alone when
    // no tier fits.
    EXPECT_EQ(TextOf(row, "firstRewardText"), c.first);
    // For rank 21 the second text is written as "0" although its object is hidden: the text and
    // the visibility are checked apart.
    EXPECT_EQ(TextOf(row, "secondRewardText"), c.second);
    EXPECT_EQ(Shown(row, "firstReward"), c.firstShown);
    EXPECT_EQ(Shown(row, "secondReward"), c.secondShown);
    EXPECT_EQ(Shown(row, "badge"), c.badge);
  }
  // A tier of a single rank and one of a span; the first that holds the rank wins.
  const std::vector<RankRewardTier> tiers = {{false, {5}, 1, 2}, {true, {4, 6}, 3, 4}};
  // Rank 5 fits both tiers, the single 5 and the span 4 to 6. The amount 2 belongs to the first in
  // the list, so the order of the list decides.
  EXPECT_EQ(RankingRowView::FindRewardTier(5, tiers)->firstAmount, 2);
  // 6 is the upper end of the span and still counts; 7 in the next check is just past it and gets
  // no tier.
  EXPECT_EQ(RankingRowView::FindRewardTier(6, tiers)->firstAmount, 4);
  EXPECT_FALSE(RankingRowView::FindRewardTier(7, tiers).has_value());
}

class RankingPanelTest : public ActionPopupFixture {
 protected:
  static constexpr const char* kSummaryPath = "player/weekly/737";
  // The "weekly" and the closing 3 agree with the boardKey and entryListArgument that MakePanel
  // sets. Change them together, or the panel asks for a path that has no route here.
  static constexpr const char* kEntriesPath = "player/weekly/736/3";

  RankingPanelTest() {
    session_.Route("GET", kSummaryPath,
                   TestSupport::SessionAnswer::Json(R"({"rank":4,"score":90})"));
    // The ranks have a gap on purpose: 150 lies beyond the last rewarded rank, yet its entry must
    // still get a row.
    ServeEntries(R"({"entries":[{"rank":1,"name":"ann","score":300},)"
                 R"({"rank":2,"name":"bo","score":200},{"rank":150,"name":"cy","score":5}]})");
  }

  // A later call replaces the answer for the path, so a test can change what the next read gets
  // while the panel is running.
  void ServeEntries(const std::string& json) {
    session_.Route("GET", kEntriesPath, TestSupport::SessionAnswer::Json(json));
  }

  void MakePanel() {
    Ref<GameObject> object = world_.CreateObject("Ranking");
    // Kept inactive until the key, the texts, the container and the prefab are set, so that the
    // panel does not start with empty fields.
    object->SetActive(false);
    panel_ = object->AddComponent<RankingPanel>();
    *panel_->FindField<std::string>("boardKey") = "weekly";
    *panel_->FindField<std::int32_t>("entryListArgument") = 3;
    *panel_->FindField<Ref<Engine::Text>>("rankText") = AddText(world_, object, "Rank");
    *panel_->FindField<Ref<Engine::Text>>("scoreText") = AddText(world_, object, "Score");
    container_ = AddChild(world_, object, "Rows");
    *panel_->FindField<Ref<GameObject>>("rowContainer") = container_;
    // The prefab is made outside the container, so RowNames does not count it among the built
    // rows.
    Ref<RankingRowView> prefab = MakeRow(world_);
    prefab->GetGameObject()->SetActive(false);
    *panel_->FindField<Ref<GameObject>>("rowPrefab") = prefab->GetGameObject();
    object->SetActive(true);
  }

  // Walks the container in child order, so comparing with a list checks the order of the rows as
  // well as their names. Needs MakePanel to have run, and a RankingRowView on each child.
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    const Ref<Engine::Transform> rows = container_->GetTransform();
    for (std::int32_t i = 0; i < rows->ChildCount(); ++i) {
      names.push_back(
          TextOf(rows->GetChild(i)->GetGameObject()->GetComponent<RankingRowView>(), "nameText"));
    }
    return names;
  }
  std::string Rank() const {
    return (*panel_->FindField<Ref<Engine::Text>>("rankText"))->GetText();
  }
  std::string Score() const {
    return (*panel_->FindField<Ref<Engine::Text>>("scoreText"))->GetText();
  }

  // Empty until MakePanel runs; Rank, Score and RowNames must not be called before that.
  Ref<RankingPanel> panel_;
  Ref<GameObject> container_;
};

TEST_F(RankingPanelTest, StartLoadsBothUnderTheOverlayAndEachRefreshRebuildsTheRows) {
  MakePanel();
  // One step is enough to start the reads, but not to finish them, so the overlay can be seen
  // while they are under way.
  world_.Step();
  EXPECT_TRUE(OverlayOpen());
  Settle();
  EXPECT_EQ(Rank(), "4");
  EXPECT_EQ(Score(), "90");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"ann", "bo", "cy"}));
  // One request for each path is the base against which the refresh below is counted.
  EXPECT_EQ(Sent("GET", kSummaryPath), 1u);
  EXPECT_EQ(Sent("GET", kEntriesPath), 1u);

  // 15 s of game time later both are read again and the rows are built from scratch; an
  // empty list leaves the container empty. The refresh shows no overlay.
  ServeEntries(R"({"entries":[]})");
  // Routed after the first load has settled, so the new values can reach the texts only through a
  // refresh.
  session_.Route("GET", kSummaryPath, TestSupport::SessionAnswer::Json(R"({"rank":0,"score":0})"));
  // 15.5 s passes the 15 s mark once and stays short of 30 s, hence exactly one more read of each
  // path.
  ASSERT_TRUE(world_.RunForSettled(15.5));
  EXPECT_EQ(Sent("GET", kSummaryPath), 2u);
  EXPECT_EQ(Sent("GET", kEntriesPath), 2u);
  EXPECT_TRUE(RowNames().empty());
  EXPECT_EQ(Rank(), std::string(RankingTexts::kUnrankedRankReplacement)) << "rank 0 is not shown";
  // A score of 0 is shown as it is; only the rank has a replacement text.
  EXPECT_EQ(Score(), "0");
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "ranking"));

  // Disabled, it reads no more (and is not started again when enabled).
  panel_->GetGameObject()->SetActive(false);
  panel_->GetGameObject()->SetActive(true);
  // 31 s would hold two refreshes of 15 s, so a count that stays at 2 shows that the loop neither
  // survived the disabling nor began anew.
  ASSERT_TRUE(world_.RunForSettled(31.0));
  EXPECT_EQ(Sent("GET", kEntriesPath), 2u);
}

TEST_F(RankingPanelTest, AFailedReadShowsTheNoticeHidesTheOverlayAndKeepsTheRows) {
  MakePanel();
  Settle();
  // The first load must succeed, or there would be no rows for the failed refresh to keep.
  ASSERT_EQ(RowNames().size(), 3u);
  session_.Route("GET", kEntriesPath, TestSupport::SessionAnswer::Error(500, "BROKEN", "down"));
  session_.Route("GET", kSummaryPath, TestSupport::SessionAnswer::Error(500, "BROKEN", "down"));
  ASSERT_TRUE(world_.RunForSettled(15.5));
  // The client tries a failing call again before it gives up.
  ASSERT_TRUE(world_.RunUntilRealTime([] { return NoticeA() >= 1; }, 30));
  ASSERT_TRUE(world_.RunForSettled(0.5));
  // The old rows can only still be here if the panel does not empty the container before it has a
  // good answer.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"ann", "bo", "cy"}));
  EXPECT_EQ(Rank(), "4");
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "ranking entries"));
}

TEST_F(RankingPanelTest, ANullOrUnreadableListBuildsNoRows) {
  // Replaces the three entries before the panel exists, so its very first read gets the null list.
  // The summary still answers as usual.
  ServeEntries(R"({"entries":null})");
  MakePanel();
  Settle();
  EXPECT_TRUE(RowNames().empty());
  EXPECT_FALSE(OverlayOpen());
}

// ---- The single-panel scene

class PanelSceneEntryTest : public ActionPopupFixture {
 protected:
  // Opening the return scene loads the built-in scene the navigator names; a stand-in records it.
  PanelSceneEntryTest() {
    // Counts the loads instead of building a scene, so leaving twice would show as 2.
    Engine::SceneManager::RegisterBuiltInScene("Home", [this](Engine::Scene) { ++homeLoads_; });
  }
  int homeLoads_ = 0;
};

TEST_F(PanelSceneEntryTest, ClosingThePanelLeavesOnceAndNoPanelLeavesAtOnce) {
  Ref<GameObject> panelObject = world_.CreateObject("Panel");
  Ref<AnimatedShowHide> panel = panelObject->AddComponent<AnimatedShowHide>();
  int otherCloses = 0;
  // Added before the entry starts, to find out whether the entry adds its own close step or
  // replaces those already there.
  panel->OnClose.Add([&otherCloses] { ++otherCloses; });
  Ref<GameObject> entryObject = world_.CreateObject("Entry");
  entryObject->SetActive(false);
  Ref<PanelSceneEntry> entry = entryObject->AddComponent<PanelSceneEntry>();
  *entry->FindField<Ref<AnimatedShowHide>>("panel") = panel;
  entryObject->SetActive(true);
  world_.Step();
  EXPECT_FALSE(entry->Leaving());
  // Closed twice in a row with no frame between, the case in which a second leave could slip in
  // before the first has loaded its scene.
  panel->OnClose.Invoke();
  panel->OnClose.Invoke();
  EXPECT_EQ(otherCloses, 0) << "the scene's close replaces what the panel held";
  EXPECT_TRUE(entry->Leaving());
  // The load is not expected within the close call itself; these frames let it happen before it is
  // counted.
  world_.StepFrames(5);
  EXPECT_EQ(homeLoads_, 1);

  Ref<GameObject> bare = world_.CreateObject("Bare");
  bare->SetActive(false);
  // Its panel field is left unset, so there is no close to wait for: the entry leaves on the first
  // step and logs the reason.
  Ref<PanelSceneEntry> lonely = bare->AddComponent<PanelSceneEntry>();
  bare->SetActive(true);
  world_.Step();
  EXPECT_TRUE(lonely->Leaving());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, HubTexts::kPanelSceneNoPanel));
}

}  // namespace
}  // namespace Tarv::UI::Testing
