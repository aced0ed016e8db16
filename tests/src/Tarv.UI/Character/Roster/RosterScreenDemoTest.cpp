// The roster screen as the hub opens it (the registry's document) against the demo account
// over loopback, driven by clicks: the four companions with the active one selected, another
// made active (one call; the store, the player state and a re-read agree), the active one
// released, a failed list read that leaves no overlay and an answer for another entry that
// changes nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Character/Roster/RosterScreen.h"
#include "Tarv.UI/Character/Roster/RosterStore.h"
#include "tests/src/Tarv.UI/Character/Roster/RosterDemoFixture.h"

namespace Tarv::UI {
namespace {

namespace Paths = Http::EndpointPaths;

// Adds nothing of its own; it gives these tests their suite name, while sign-in, opening and
// waiting come from the fixture.
class RosterScreenDemoTest : public Testing::RosterDemoFixture {};

TEST_F(RosterScreenDemoTest, TheFourCompanionsShowWithTheActiveOneSelected) {
  Enter();
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  // Entering and opening together cost a single list read.
  EXPECT_EQ(Sent("GET", Paths::kBattleFlow1097), 1u);
  EXPECT_EQ(CellNames(screen), (std::vector<std::string>{"Ember", "Wave", "Grove", "Flint"}));
  ASSERT_TRUE(screen->Selected());
  EXPECT_EQ(screen->Selected()->Key(), "ember");
  // Selected and active are separate marks. Both sit on the first cell here because the active
  // companion is the one selected on opening.
  EXPECT_TRUE(screen->Cells()[0]->SelectedMark()->ActiveSelf());
  EXPECT_TRUE(screen->Cells()[0]->ActiveMark()->ActiveSelf());
  EXPECT_FALSE(screen->Cells()[1]->ActiveMark()->ActiveSelf());
  const Engine::Ref<RosterDetailView>& detail = screen->Detail();
  EXPECT_EQ(detail->NameText()->GetText(), "Ember");
  EXPECT_EQ(detail->LevelText()->GetText(), "12");
  EXPECT_EQ(detail->ProgressText()->GetText(), "340 / 500");
  // The active one offers standing down, not making active.
  EXPECT_FALSE(detail->ActivateButton()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(detail->DeactivateButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen->Gate()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(RosterScreenDemoTest, MakingAnotherActiveSendsOneCallAndEveryoneAgrees) {
  Enter();
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  // Cell names in the scene count from 1 and Cells() from 0, so Cell2 is Cells()[1]. Its key is
  // "tide" while its shown name is "Wave".
  ASSERT_TRUE(world_.Click(Path("List/Cells/Cell2")));
  ASSERT_TRUE(screen->Selected());
  EXPECT_EQ(screen->Selected()->Key(), "tide");
  EXPECT_EQ(screen->Detail()->NameText()->GetText(), "Wave");
  ASSERT_TRUE(world_.Click(Path("Detail/Buttons/Activate")));
  // The click on Activate only asks; the call goes out after this confirmation, which also waits
  // until the overlay is gone.
  ConfirmDialog();

  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1098), 1u);
  // Ember loses its flag although the single call was for tide, so at most one companion stays
  // active.
  const std::vector<std::pair<std::string, bool>> expected = {
      {"ember", false}, {"tide", true}, {"grove", false}, {"flint", false}};
  EXPECT_EQ(Local(), expected);
  EXPECT_EQ(state_->RosterKey(), std::optional<std::string>("tide"));
  EXPECT_TRUE(screen->Cells()[1]->ActiveMark()->ActiveSelf());
  EXPECT_FALSE(screen->Cells()[0]->ActiveMark()->ActiveSelf());
  EXPECT_TRUE(screen->Detail()->DeactivateButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  // Comes last because it sends a list read of its own; it shows that the backend holds the same
  // flags as the store.
  EXPECT_EQ(ReRead(), expected);
}

TEST_F(RosterScreenDemoTest, ReleasingTheActiveOneLeavesThreeAndNothingSelected) {
  Enter();
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  // Entering leaves this key empty, so it is set by hand. Without it, the check that releasing
  // clears the key would pass even if nothing had been cleared.
  state_->SetRosterKey(std::string("ember"));
  ASSERT_TRUE(world_.Click(Path("Detail/Buttons/Delete")));
  ConfirmDialog();

  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1100), 1u);
  EXPECT_EQ(CellNames(screen), (std::vector<std::string>{"Wave", "Grove", "Flint"}));
  // No neighbour takes over the selection, so the detail view falls back to "-" and its delete
  // button is disabled.
  EXPECT_FALSE(screen->Selected());
  EXPECT_EQ(screen->Detail()->NameText()->GetText(), "-");
  EXPECT_FALSE(screen->Detail()->DeleteButton()->IsInteractable());
  EXPECT_EQ(state_->RosterKey(), std::nullopt);
  EXPECT_EQ(ReRead(), Local());
  // A failed re-read gives an empty list, so the size makes sure the comparison above was not
  // between two empty ones.
  EXPECT_EQ(Local().size(), 3u);
}

TEST_F(RosterScreenDemoTest, AFailedReadShowsOneNoticeAndLeavesNoOverlay) {
  TestSupport::DemoAccountSettings settings;
  // Must be set before Enter, which builds the demo account from these settings.
  settings.RosterFails = true;
  Enter(settings);
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_TRUE(CellNames(screen).empty());
  EXPECT_FALSE(screen->Selected());
}

TEST_F(RosterScreenDemoTest, AnAnswerForAnotherEntryChangesNothingLocally) {
  TestSupport::DemoAccountSettings settings;
  settings.RosterAnswersOtherKey = true;
  Enter(settings);
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  // Cell3 is grove, so grove is the one asked to become active.
  ASSERT_TRUE(world_.Click(Path("List/Cells/Cell3")));
  ASSERT_TRUE(world_.Click(Path("Detail/Buttons/Activate")));
  ConfirmDialog();

  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1098), 1u);
  // Ember keeps its flag and no other entry gains one, even though the call was answered.
  EXPECT_EQ(Local(), (std::vector<std::pair<std::string, bool>>{
                         {"ember", true}, {"tide", false}, {"grove", false}, {"flint", false}}));
  // Still empty as Enter left it; an accepted activation would have stored the new key here.
  EXPECT_EQ(state_->RosterKey(), std::nullopt);
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI
