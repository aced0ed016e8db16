// The roster screen's document over routed answers: pages of four with the active entry's page
// opened, a release on the last page, and the load generation: a screen disabled mid-load
// hides the overlay at once and drops the late answer, and a second Open while the first load
// runs starts nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Character/Roster/RosterScreen.h"
#include "tests/src/Tarv.UI/Character/Roster/RosterFixture.h"

namespace Tarv::UI {
namespace {

using Testing::RosterRecordJson;
namespace Paths = Http::EndpointPaths;

// Routes the backend's answers, opens the roster popup taken from the registry, lets the world
// run, and then reads the page, selection and visible cells back from the screen. The routes must
// be in place before Open, because opening starts the load. Quiet has to follow every step whose
// result arrives with an answer, except in the test that looks at a load while it is still
// running. The hub popups are registered in the constructor, so the lookups by name work from the
// first line of a test.
class RosterScreenTest : public Testing::RosterFixture {
 protected:
  RosterScreenTest() { AddHubPopupEntries(*registry_); }

  // Nine entries a to i, the one at index activeAt active.
  void RouteNine(int activeAt) {
    // The index doubles as the level, so a has level 1 and i has level 9. An activeAt of -1 equals
    // no index and leaves the whole roster without an active entry.
    std::vector<std::string> keys;
    std::vector<RosterRecordJson> records;
    for (int i = 0; i < 9; ++i) {
      const std::string key(1, static_cast<char>('a' + i));
      keys.push_back(key);
      records.push_back(RosterRecordJson(key, "", i + 1, i == activeAt));
    }
    ServeDefinitions(keys);
    RouteRoster(records);
  }
  Engine::Ref<RosterScreen> Screen() {
    return registry_->GetByName<RosterScreen>(PopupNames::kRosterScreen);
  }
  void Quiet() {
    // A hidden overlay alone is not taken as the end: the world runs on for half a second so that
    // follow-up work settles before a test reads the screen.
    ASSERT_TRUE(world_.RunUntilRealTime([] { return !OverlayOpen(); }, 20));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  static std::vector<std::string> Shown(const Engine::Ref<RosterScreen>& screen) {
    std::vector<std::string> keys;
    for (const auto& cell : screen->Cells()) {
      // Cells beyond the current page's entries are inactive, so Entry() is asked only of active
      // ones.
      if (cell->GetGameObject()->ActiveSelf()) keys.push_back(cell->Entry()->Key());
    }
    return keys;
  }
};

TEST_F(RosterScreenTest, TheActiveEntrysPageOpensAndTheLastPageHoldsTheRest) {
  struct Case {
    int activeAt;
    std::int32_t page;
    std::string selected;
    std::vector<std::string> shown;
  };
  // With pages of four, index 5 lies on page 5 / 4 + 1 = 2 among e to h, and index 8 on page 3,
  // which holds i alone. Without an active entry, page 1 opens and its first entry is selected.
  for (const Case& c : {Case{-1, 1, "a", {"a", "b", "c", "d"}}, Case{5, 2, "f", {"e", "f", "g", "h"}},
                        Case{8, 3, "i", {"i"}}}) {
    SCOPED_TRACE(c.activeAt);
    RouteNine(c.activeAt);
    Engine::Ref<RosterScreen> screen = Screen();
    ASSERT_TRUE(screen);
    screen->Open();
    Quiet();
    EXPECT_EQ(screen->Page(), c.page);
    ASSERT_TRUE(screen->Selected());
    EXPECT_EQ(screen->Selected()->Key(), c.selected);
    EXPECT_EQ(Shown(screen), c.shown);
    screen->Close();
  }
}

TEST_F(RosterScreenTest, ReleasingTheOnlyEntryOfTheLastPageMovesToTheNewLastPage) {
  // Making i active opens page 3 with i selected, so the Delete below acts on the only entry of
  // that page.
  RouteNine(8);
  session_.Route("POST", std::string(Paths::kBattleFlow1100), TestSupport::SessionAnswer::Empty());
  Engine::Ref<RosterScreen> screen = Screen();
  ASSERT_TRUE(screen);
  screen->Open();
  Quiet();
  ASSERT_EQ(screen->Page(), 3);
  screen->Delete();
  Engine::Ref<MessageDialog> dialog = registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  ASSERT_TRUE(dialog && dialog->GetGameObject()->ActiveSelf());
  dialog->Confirm();
  Quiet();
  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1100), 1u);
  EXPECT_EQ(screen->Entries().size(), 8u);
  // Eight entries fill exactly two pages of four, so page 3 is gone and the screen falls back to
  // 2. No neighbour is selected in place of the released entry.
  EXPECT_EQ(screen->Page(), 2);
  EXPECT_FALSE(screen->Selected());
  EXPECT_EQ(Shown(screen), (std::vector<std::string>{"e", "f", "g", "h"}));
  EXPECT_FALSE(screen->Gate()->GetGameObject()->ActiveSelf());
}

TEST_F(RosterScreenTest, AnEmptyRosterShowsTheGateInsteadOfTheList) {
  RouteRoster({});
  Engine::Ref<RosterScreen> screen = Screen();
  ASSERT_TRUE(screen);
  screen->Open();
  Quiet();
  EXPECT_TRUE(screen->Gate()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Shown(screen).empty());
  EXPECT_FALSE(screen->Selected());
  // The page number stays at 1 with no entries; it does not drop to 0.
  EXPECT_EQ(screen->Page(), 1);
}

TEST_F(RosterScreenTest, ADisabledScreenDropsItsLoadAndASecondOpenStartsNothing) {
  RouteNine(-1);
  Engine::Ref<RosterScreen> screen = Screen();
  ASSERT_TRUE(screen);
  screen->Open();
  screen->Open();
  EXPECT_TRUE(OverlayOpen());
  screen->GetGameObject()->SetActive(false);
  // The overlay goes with the screen, not with the load.
  EXPECT_FALSE(OverlayOpen());
  // Gives the dropped load's answer time to arrive, so the checks below show that it was ignored
  // and not merely late.
  ASSERT_TRUE(world_.RunForSettled(1.0));
  EXPECT_EQ(RosterGets(), 1u);
  EXPECT_TRUE(screen->Entries().empty());
  EXPECT_FALSE(screen->Selected());
  EXPECT_EQ(NoticeA(), 0);
}

}  // namespace
}  // namespace Tarv::UI
