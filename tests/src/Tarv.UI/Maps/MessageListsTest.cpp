// The message lists over the loopback backend and from their own documents: the timed row list
// (fetched or handed in, the same rows either way, rebuilt on every bind), the styled entry list
// by mode, the spot's entry list popup (pooled rows, the position text, a hide mid-load), the
// reward entry strip and the result detail popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.UI/Maps/EntryListPopup.h"
#include "Tarv.UI/Kit/Lists/ListViews.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "Tarv.UI/Rewards/Events/MessageListScreens.h"
#include "Tarv.UI/Maps/ResultDetailPopup.h"
#include "engine/records/Record.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
using Testing::FailuresBesideFonts;
namespace Texts = SpotTexts;

constexpr const char* kTimedPath = "pooled-list/1201";
constexpr const char* kEntriesPath = "message-link/883";

// Returns a readable placeholder instead of failing, so a mismatch shows which child was absent
// and an empty text stays distinct from a missing one. The root itself must not be null.
std::string TextAt(const Engine::Ref<Engine::Transform>& root, const char* path) {
  Engine::Ref<Engine::Transform> found = root->Find(path);
  if (!found) return "<missing " + std::string(path) + ">";
  Engine::Ref<Engine::Text> text = found->GetGameObject()->GetComponent<Engine::Text>();
  return text ? text->GetText() : "<no text>";
}

// Pooled rows remain children after they are hidden, so ChildCount alone would overstate what the
// user sees.
int ActiveChildren(const Engine::Ref<Engine::Transform>& container) {
  int count = 0;
  for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
    count += container->GetChild(i)->GetGameObject()->ActiveSelf() ? 1 : 0;
  }
  return count;
}

// The rows' texts, row by row: name, value, second, extra, marker shown.
std::vector<std::string> RowTexts(const Engine::Ref<Engine::Transform>& container) {
  std::vector<std::string> rows;
  for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
    Engine::Ref<Engine::Transform> row = container->GetChild(i);
    // Joining a row into one string lets whole lists be compared with a single check. Unlike the
    // texts, the Marker child is dereferenced directly and must exist.
    rows.push_back(TextAt(row, "Name") + "|" + TextAt(row, "Value") + "|" + TextAt(row, "Second") + "|" +
                   TextAt(row, "Extra") + "|" + (row->Find("Marker")->GetGameObject()->ActiveSelf() ? "marked" : "-"));
  }
  return rows;
}

// Row i gets the value 100 + i, the extra i and the second text S followed by i; only row 0 is
// marked. The summary is 4 and 9 whatever the row count, and 0 rows give an empty array.
std::string TimedAnswer(int rows) {
  std::string json = R"({"rows1201":[)";
  for (int i = 0; i < rows; ++i) {
    if (i) json += ",";
    json += R"({"name1201":"Row)" + std::to_string(i) + R"(","styleKey1201":"","value1201":)" + std::to_string(100 + i) +
            R"(,"extra1201":)" + std::to_string(i) + R"(,"second1201":"S)" + std::to_string(i) + R"(","marker1201":)" +
            (i == 0 ? "true" : "false") + "}";
  }
  return json + R"(],"summary1201":{"first1201":4,"second1201":9}})";
}

class MessageListsTest : public Testing::PooledShopFixture {};

TEST_F(MessageListsTest, TimedRowsAreRebuiltOnEveryBindAndReadTheSameFromEitherSource) {
  Engine::Ref<TimedRowListScreen> screen = Make<TimedRowListScreen>("UI/PooledLists/TimedRowListScreen");
  ASSERT_TRUE(screen);
  Engine::Ref<Engine::Transform> panel = screen->GetTransform()->Find("Panel");
  Engine::Ref<Engine::Transform> list = panel->Find("List");
  // The answers are used up in order: the first Open gets five rows, the second three. Shrinking
  // the list is what reveals rows left over from the earlier bind.
  session_.Route("GET", kTimedPath, std::vector<SessionAnswer>{SessionAnswer::Json(TimedAnswer(5)),
                                                               SessionAnswer::Json(TimedAnswer(3))});
  screen->Open(std::string("2099-01-01T00:00:00Z"));
  Settle();
  world_.Step();
  EXPECT_EQ(list->ChildCount(), 5);
  EXPECT_EQ(TextAt(panel, "First"), "4");
  EXPECT_EQ(TextAt(panel, "Second"), "9");
  screen->Open(std::string("2099-01-01T00:00:00Z"));
  Settle();
  world_.Step();
  // An ASSERT because the rows are indexed below.
  ASSERT_EQ(list->ChildCount(), 3) << "the old rows go at the end of the frame";
  const std::vector<std::string> fetched = RowTexts(list);
  EXPECT_EQ(fetched[0], "Row0|100|S0|0|marked");
  EXPECT_EQ(fetched[1], "Row1|101|S1|1|-");

  // The hub's record carries the same six values in its own layout.
  Dto::MessageLinkRecord883 record =
      Engine::FromJson<Dto::MessageLinkRecord883>(R"({"mode883":3,"entries883":[)"
                                                  R"({"first883":0,"second883":100,"name883":"Row0","marked883":true,"text883":"S0"},)"
                                                  R"({"first883":1,"second883":101,"name883":"Row1","marked883":false,"text883":"S1"},)"
                                                  R"({"first883":2,"second883":102,"name883":"Row2","marked883":false,"text883":"S2"}]})");
  // Show takes the rows directly and makes no request. The record's first883 has to land in Extra
  // and second883 in Value: entry 1, with 1 and 101, must read "Row1|101|S1|1|-" just as the
  // fetched row did. The summary is passed separately, since the record does not hold it.
  screen->Show(TimedRowsOf(record), 4, 9, std::nullopt);
  world_.Step();
  EXPECT_EQ(RowTexts(list), fetched);
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

// The second Open fails after the first has filled the list. The old rows survive only if clearing
// waits for a good answer and does not happen when the request starts.
TEST_F(MessageListsTest, AFailedFetchKeepsTheRowsAndHidesTheOverlay) {
  Engine::Ref<TimedRowListScreen> screen = Make<TimedRowListScreen>("UI/PooledLists/TimedRowListScreen");
  Engine::Ref<Engine::Transform> list = screen->GetTransform()->Find("Panel/List");
  session_.Route("GET", kTimedPath, std::vector<SessionAnswer>{SessionAnswer::Json(TimedAnswer(2)),
                                                               SessionAnswer::Error(500, "SERVER", "down")});
  screen->Open(std::nullopt);
  Settle();
  screen->Open(std::nullopt);
  Settle();
  // Destroyed rows leave at the end of the frame, so without this step wrongly cleared rows would
  // still be counted and the check would pass.
  world_.Step();
  EXPECT_EQ(list->ChildCount(), 2);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(MessageListsTest, TheStyledListShowsTheCellsOfItsModeOnly) {
  Engine::Ref<StyledEntryListScreen> screen = Make<StyledEntryListScreen>("UI/PooledLists/StyledEntryListScreen");
  ASSERT_TRUE(screen);
  Engine::Ref<Engine::Transform> entries = screen->GetTransform()->Find("Panel/Entries");
  // Only the first entry has stats, which also covers cells built from entries that leave that
  // list out.
  const std::string three = R"("entries883":[{"name883":"A","stats883":[{"name883":"Wins","value883":3}]},{"name883":"B"},{"name883":"C"}])";
  struct Case {
    std::string json;
    int firstStyle, secondStyle;
    bool errorLine;
  };
  // Mode 1 fills the first style and mode 2 the second. Modes 3 and 0 match neither style, so they
  // log a failure and show no cells. The last case has a valid mode but no entries, which is an
  // empty list and not an error.
  const std::vector<Case> cases = {
      {R"({"mode883":1,)" + three + "}", 3, 0, false},
      {R"({"mode883":2,)" + three + "}", 0, 3, false},
      {R"({"mode883":3,)" + three + "}", 0, 0, true},
      {R"({"mode883":0,)" + three + "}", 0, 0, true},
      {R"({"mode883":2})", 0, 0, false},
  };
  for (const Case& c : cases) {
    // The log is not cleared between cases, so an error line is detected by growth over this
    // snapshot.
    const std::size_t errorsBefore = FailuresBesideFonts(world_);
    screen->Show(Engine::FromJson<Dto::MessageLinkRecord883>(c.json));
    // Lets the cells of the previous case go. Otherwise the three from mode 1 would still be
    // counted in the mode 2 case.
    world_.Step();
    int first = 0, second = 0;
    for (std::int32_t i = 0; i < entries->ChildCount(); ++i) {
      Engine::Ref<Engine::GameObject> cell = entries->GetChild(i)->GetGameObject();
      // Cells are told apart by their component, so a cell of the wrong style shows up in the
      // other count.
      first += cell->GetComponent<StatListView>() ? 1 : 0;
      second += cell->GetComponent<ProgressCard>() ? 1 : 0;
    }
    EXPECT_EQ(first, c.firstStyle) << c.json;
    EXPECT_EQ(second, c.secondStyle) << c.json;
    EXPECT_EQ(FailuresBesideFonts(world_) > errorsBefore, c.errorLine) << c.json;
    EXPECT_TRUE(screen->GetGameObject()->ActiveSelf()) << "the screen opens whatever the mode";
  }
}

TEST_F(MessageListsTest, TheStyledListsCloseOnlyTellsTheOwner) {
  Engine::Ref<StyledEntryListScreen> screen = Make<StyledEntryListScreen>("UI/PooledLists/StyledEntryListScreen");
  screen->Show(Engine::FromJson<Dto::MessageLinkRecord883>(R"({"mode883":1})"));
  world_.StepFrames(30);
  Engine::Ref<Engine::Button> close = screen->GetTransform()->Find("Panel/CloseButton")->GetGameObject()->GetComponent<Engine::Button>();
  close->OnClick().Invoke();
  // The frames leave time for a delayed or animated hide, so the screen still being active is a
  // real result and not just an early look.
  world_.StepFrames(30);
  EXPECT_TRUE(screen->GetGameObject()->ActiveSelf()) << "no callback: nothing happens";
  int closed = 0;
  screen->closed = [&closed] { ++closed; };
  close->OnClick().Invoke();
  // Exactly 1: the earlier click, made while no callback was set, is not delivered afterwards.
  EXPECT_EQ(closed, 1);
}

// Entry i gets the number i + 1, the amount 1000 - i and the name P followed by i. Only entry 1 is
// marked, so an answer with a single entry has no mark at all.
std::string EntryAnswer(int entries, int position, int total) {
  std::string json = R"({"entries883":[)";
  for (int i = 0; i < entries; ++i) {
    if (i) json += ",";
    json += R"({"first883":)" + std::to_string(i + 1) + R"(,"second883":)" + std::to_string(1000 - i) +
            R"(,"name883":"P)" + std::to_string(i) + R"(","marked883":)" + (i == 1 ? "true" : "false") + "}";
  }
  return json + R"(],"total883":)" + std::to_string(total) + R"(,"position883":)" + std::to_string(position) + "}";
}

class EntryListPopupTest : public Testing::PooledShopFixture {
 protected:
  // Initialised after the base fixture's constructor has run, so Make can already use what the
  // base sets up.
  Engine::Ref<EntryListPopup> popup_ = Make<EntryListPopup>("UI/PooledLists/EntryListPopup");
  Engine::Ref<Engine::Transform> Panel() { return popup_->GetTransform()->Find("Panel"); }
};

TEST_F(EntryListPopupTest, RowsArePooledAndThePositionReadsFromTheAnswer) {
  ASSERT_TRUE(popup_);
  // The first answer has position 0 and ten entries, the second position 5 and three, so one test
  // covers both position texts and a pool that has to hide rows.
  session_.Route("GET", kEntriesPath, std::vector<SessionAnswer>{SessionAnswer::Json(EntryAnswer(10, 0, 120)),
                                                                 SessionAnswer::Json(EntryAnswer(3, 5, 120))});
  popup_->Show(7, "Harbour");
  Settle();
  Engine::Ref<Engine::Transform> rows = Panel()->Find("Rows");
  EXPECT_EQ(ActiveChildren(rows), 10);
  EXPECT_EQ(TextAt(Panel(), "Title"), "Harbour");
  // Position 0 means unplaced and gets its own text, even though the total is 120.
  EXPECT_EQ(TextAt(Panel(), "Position"), Texts::kEntryListNoPosition);
  popup_->Show(7, "Harbour");
  Settle();
  EXPECT_EQ(rows->ChildCount(), 10) << "the pool never shrinks";
  // The seven rows that the second answer does not need are switched off and stay in the pool.
  EXPECT_EQ(ActiveChildren(rows), 3);
  EXPECT_EQ(TextAt(Panel(), "Position"), "Position 5 of 120");
  Engine::Ref<Engine::Transform> second = rows->GetChild(1);
  // Child 1 shows entry 1: number 1 + 1 = 2, name P1, amount 1000 - 1 = 999.
  EXPECT_EQ(TextAt(second, "Number") + "|" + TextAt(second, "Name") + "|" + TextAt(second, "Amount"), "2|P1|999");
  EXPECT_TRUE(second->Find("Mark")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(rows->GetChild(0)->Find("Mark")->GetGameObject()->ActiveSelf());
  EXPECT_EQ(popup_->SpotId(), 7);
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

TEST_F(EntryListPopupTest, AHideDuringTheLoadDropsTheLateAnswerAndTakesTheOverlayDown) {
  session_.Route("GET", kEntriesPath, SessionAnswer::Json(EntryAnswer(4, 2, 9)));
  popup_->Show(3, "Forest");
  // Called before Settle, while the request is still pending, so the answer arrives at a popup
  // that is already hidden.
  popup_->Hide();
  Settle();
  // ChildCount and not ActiveChildren, since 0 proves that no row was even created, not merely
  // that none is visible.
  EXPECT_EQ(Panel()->Find("Rows")->ChildCount(), 0) << "the late answer changed nothing";
  EXPECT_EQ(TextAt(Panel(), "Title"), "");
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);

  // A failure of a stale load is not reported either; a current one is.
  session_.Route("GET", kEntriesPath, SessionAnswer::Error(500, "SERVER", "down"));
  popup_->Show(3, "Forest");
  popup_->Hide();
  Settle();
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
  // The same route and the same failure as before; the missing Hide is the only difference, so it
  // alone decides whether the failure is reported.
  popup_->Show(3, "Forest");
  Settle();
  EXPECT_GT(FailuresBesideFonts(world_), 0u);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(EntryListPopupTest, EnterRunsTheAttemptsCheckFirst) {
  session_.Route("GET", kEntriesPath, SessionAnswer::Json(EntryAnswer(1, 1, 1)));
  std::vector<std::int32_t> entered;
  popup_->enterSpot = [&entered](std::int32_t spot) { entered.push_back(spot); };
  popup_->Show(11, "Summit");
  Settle();
  Engine::Ref<AttemptsRecord> attempts = popup_->GetComponent<AttemptsRecord>();
  ASSERT_TRUE(attempts);
  // Set by hand after Settle, so that the load started by Show cannot interfere with the value
  // under test.
  attempts->attemptsLeft = 0;
  popup_->OnEnterConfirmed();
  EXPECT_TRUE(entered.empty()) << "no attempts: the recovery prompt instead";
  attempts->attemptsLeft = 1;
  // Goes in through the view's click this time, which shows that the button leads to the same
  // callback as the direct call above.
  popup_->GetComponent<EntryListView>()->OnEnterClicked();
  // A single entry holding the spot given to Show: the refused attempt is not remembered and run
  // later.
  EXPECT_EQ(entered, std::vector<std::int32_t>{11});
}

// ---- the reward strip and the result popup

class ResultDetailPopupTest : public Testing::PooledShopFixture {
 protected:
  Engine::Ref<ResultDetailPopup> popup_ = Make<ResultDetailPopup>("UI/PooledLists/ResultDetailPopup");
  Engine::Ref<Engine::Transform> Panel() { return popup_->GetTransform()->Find("Panel"); }
  Engine::Ref<RewardEntryStrip> Strip() { return Panel()->Find("Rewards")->GetGameObject()->GetComponent<RewardEntryStrip>(); }
};

TEST_F(ResultDetailPopupTest, OnlyValidEntriesUseACellAndThePoolNeverShrinks) {
  ASSERT_TRUE(popup_);
  Engine::Ref<RewardEntryStrip> strip = Strip();
  ASSERT_TRUE(strip);
  std::vector<GrantEntry> eight;
  // Amounts run from 1 to 8, so every entry is valid and the pool grows to eight cells.
  for (int i = 0; i < 8; ++i) eight.push_back(GrantEntry{"item", "potion" + std::to_string(i), i + 1});
  EXPECT_TRUE(strip->SetEntries(&eight));
  EXPECT_EQ(strip->Cells().size(), 8u);
  // Three of the eight are dropped: one for the amount 0, one for an empty kind, one for an id
  // that is only a space. That leaves a, d, e, f and g.
  std::vector<GrantEntry> mixed = {{"item", "a", 1}, {"item", "b", 0}, {"", "c", 1}, {"item", " ", 2},
                                   {"item", "d", 2}, {"item", "e", 3}, {"item", "f", 4}, {"item", "g", 5}};
  EXPECT_TRUE(strip->SetEntries(&mixed));
  int active = 0;
  for (const auto& cell : strip->Cells()) active += cell->GetGameObject()->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 5);
  EXPECT_EQ(strip->Cells().size(), 8u);
  // Valid entries are packed without gaps, so d, fifth in the list, takes cell 1 right after a.
  EXPECT_EQ(TextAt(strip->Cells()[1]->GetTransform(), "Name"), "d");
  EXPECT_EQ(TextAt(strip->Cells()[1]->GetTransform(), "Amount"), "x2");

  // Nothing here is valid, so SetEntries returns false and hides the whole strip, although the
  // list is not empty.
  std::vector<GrantEntry> none = {{"item", "b", 0}, {"", "c", 1}};
  EXPECT_FALSE(strip->SetEntries(&none));
  EXPECT_FALSE(strip->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(strip->Scope()) << "no valid entry: no lease scope";
  // The list is passed by pointer, and null is handled like a list without valid entries.
  EXPECT_FALSE(strip->SetEntries(nullptr));
}

TEST_F(ResultDetailPopupTest, TheRecordChoosesTextsColourAndLayout) {
  // The owner id is set but the name is empty, so the text falls back while the picture, which
  // needs only the id, still loads.
  ResultDetailRecord won{"Visited", "", "Harbour", "owner-1", "", 250, true, 40, true, {{"item", "potion", 2}}};
  popup_->Show(won, nullptr);
  world_.Step();
  EXPECT_EQ(TextAt(Panel(), "Title"), "Harbour");
  EXPECT_EQ(TextAt(Panel(), "Owner"), Texts::kResultNoOwner) << "an owner id without a name";
  EXPECT_EQ(TextAt(Panel(), "FirstNumber"), "250");
  EXPECT_EQ(TextAt(Panel(), "Flag"), Texts::kResultFlagSet);
  EXPECT_EQ(TextAt(Panel(), "SecondNumber"), "40%");
  EXPECT_FALSE(Panel()->Find("FirstPicture")->GetGameObject()->ActiveSelf()) << "an empty key hides the picture";
  EXPECT_TRUE(Panel()->Find("OwnerPicture")->GetGameObject()->ActiveSelf()) << "the owner id still loads";
  Engine::Ref<Engine::Text> success = Panel()->Find("Success")->GetGameObject()->GetComponent<Engine::Text>();
  EXPECT_EQ(success->GetText(), Texts::kResultSucceeded);
  EXPECT_EQ(success->Color(), ResultDetailView::kSuccessColour);
  // The panel's height depends on the rewards: 700 with the strip, 520 without it. The second show
  // below must shrink this same panel.
  Engine::Ref<Engine::RectTransform> rect = Panel().As<Engine::RectTransform>();
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 700.0f);

  ResultDetailRecord lost{"Visited", "", "Harbour", "owner-1", "Mira", 3, false, 0, false, {}};
  // Shown over the first record without closing, so colour, height and strip all have to be reset
  // and not just set once.
  popup_->Show(lost, nullptr);
  world_.Step();
  EXPECT_EQ(TextAt(Panel(), "Owner"), "Mira");
  EXPECT_EQ(success->GetText(), Texts::kResultFailed);
  EXPECT_EQ(success->Color(), Engine::Color::White()) << "the colour captured on the first show";
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 520.0f) << "no rewards: the variant without them";
  EXPECT_FALSE(Strip()->GetGameObject()->ActiveSelf());
}

TEST_F(ResultDetailPopupTest, ClosingTwiceCallsTheShowsCallbackOnce) {
  int closed = 0;
  popup_->Show(ResultDetailRecord{}, [&closed] { ++closed; });
  popup_->OnClosed();
  // The first call uses the callback up, so a repeated close finds nothing to run.
  popup_->OnClosed();
  EXPECT_EQ(closed, 1);
  popup_->Show(ResultDetailRecord{}, nullptr);
  // Closing with a null callback must also be harmless.
  popup_->OnClosed();
  EXPECT_EQ(closed, 1) << "a new show replaced the callback";
}

TEST_F(ResultDetailPopupTest, EachPictureSlotHasItsOwnGeneration) {
  ResultDetailRecord record{"", "first", "", "owner", "", 0, false, 0, false, {}};
  popup_->Show(record, nullptr);
  popup_->Show(record, nullptr);
  Engine::Ref<ResultDetailView> view = popup_->View();
  // Each Show advances both slots, so two shows bring each counter to 2.
  EXPECT_EQ(view->PictureGeneration(0).Current(), 2);
  EXPECT_EQ(view->PictureGeneration(1).Current(), 2);
  // An empty key starts no picture, yet the slot must still advance to 3. Otherwise a load begun
  // under generation 2 would count as current and could fill the picture that was just hidden.
  record.FirstPictureKey.clear();
  popup_->Show(record, nullptr);
  EXPECT_EQ(view->PictureGeneration(0).Current(), 3);
  // Gives the loads started above some frames to run while the popup still exists; no check
  // follows.
  world_.StepFrames(5);
}

}  // namespace
}  // namespace Tarv::UI
