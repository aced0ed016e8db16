// The duel scene over the loopback backend: no target goes back to the hub without a call; a
// target registers the duel, fetches the opponent, builds both sheets (names unchanged, no
// bonuses), prepares the encounter from the two profiles and starts the battle with the versus
// panel; the finish shows the reward popup (zeros on a victory, closing it leads to the hub)
// and reports nothing; the target stays for a repeat; every failure of the start leaves the
// player on the hub with one notice, the overlay down.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Modes/DuelModeController.h"
#include "tests/src/Tarv.UI/Battle/Modes/ModeBattleFixture.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace Keys = Config::KeyTexts;
using Store = Managers::ScreenStateStore;
using TestSupport::SessionAnswer;

constexpr const char* kRegister = "action-panel/942";
constexpr const char* kOpponent = "account/397";
constexpr const char* kRival =
    R"({"name395":"Rook","level395":9,"attribute4_395":6,"largeValue395":31})";

class DuelModeTest : public Testing::ModeBattleFixture {
 protected:
  DuelModeTest() {
    session_.Route("POST", kRegister, SessionAnswer::Json("{}"));
    session_.Route("POST", kOpponent, SessionAnswer::Json(kRival));
  }
  ~DuelModeTest() override { Store::PendingId = 0; }
};

TEST_F(DuelModeTest, NoTargetLeavesForTheHubWithoutACall) {
  Store::PendingId = 0;
  Open<DuelModeController>();
  EXPECT_EQ(Sent("POST", kRegister), 0u);
  EXPECT_EQ(Sent("POST", kOpponent), 0u);
  EXPECT_TRUE(preloads_.empty());
  EXPECT_TRUE(Opened("Home"));
}

TEST_F(DuelModeTest, ATargetIsRegisteredFetchedAndFoughtWithBothProfilesApplied) {
  Store::PendingId = 4242;
  Engine::Ref<DuelModeController> duel = Open<DuelModeController>();

  ASSERT_EQ(Sent("POST", kRegister), 1u);
  EXPECT_NE(session_.Requests("POST", kRegister)[0].Json.find("4242"), std::string::npos);
  ASSERT_EQ(Sent("POST", kOpponent), 1u);
  EXPECT_NE(session_.Requests("POST", kOpponent)[0].Json.find("4242"), std::string::npos);
  ASSERT_TRUE(duel->PlayerProfile());
  ASSERT_TRUE(duel->OpponentProfile());
  // Names as they are: a duel carries no group tags.
  EXPECT_EQ(duel->PlayerProfile()->Name, "Kestrel");
  EXPECT_EQ(duel->OpponentProfile()->Name, "Rook");
  EXPECT_EQ(duel->OpponentProfile()->Level, 9);
  EXPECT_EQ(encounters_, std::vector<std::size_t>{2});
  EXPECT_EQ(Leader().GetProfile(), duel->PlayerProfile());
  EXPECT_EQ(Opponent(0).GetProfile(), duel->OpponentProfile());
  EXPECT_TRUE(Opponent(0).GetGameObject()->ActiveSelf());
  EXPECT_EQ(host_.started, 1);
  EXPECT_EQ(host_.party.size(), 1u);
  EXPECT_EQ(host_.opponents.size(), 1u);
  // No side damage bonus in a duel.
  EXPECT_EQ(host_.partySide.attackPercent, 0);
  EXPECT_EQ(host_.opponentSide.attackPercent, 0);
  EXPECT_FALSE(OverlayOpen());
  ASSERT_TRUE(world_.RunForSettled(2.0));
  EXPECT_EQ(host_.begun, 1);
  EXPECT_EQ(NoticeA(), 0);
}

// The duel loads no stage: the scene's own fighters are stood on the battle field's stage root
// (where a stage would go, under the field's popups) before the duel is set up, once.
TEST_F(DuelModeTest, TheScenesFightersStandOnTheBattleFieldsStageRoot) {
  auto field = world_.CreateWith<Game::BattleView::BattleFieldParts>("BattleField");
  auto fieldRoot = world_.CreateObject("FieldStageRoot");
  fieldRoot->GetTransform()->SetParent(field->GetTransform(), false);
  field->SetStageRoot(fieldRoot->GetTransform());
  Store::PendingId = 4242;
  Engine::Ref<DuelModeController> duel = Open<DuelModeController>();
  EXPECT_EQ(setup_->GetTransform()->Parent(), fieldRoot->GetTransform());
  ASSERT_TRUE(duel->OpponentProfile()) << "the duel is set up on the mounted fighters";
  duel->MountFighters();
  EXPECT_EQ(setup_->GetTransform()->Parent(), fieldRoot->GetTransform());
  EXPECT_EQ(fieldRoot->GetTransform()->ChildCount(), 1);
}

TEST_F(DuelModeTest, TheFinishShowsItsPopupAndReportsNothing) {
  struct Case {
    std::string_view key;
    bool victory;
  };
  // The duel runs without a stage flow: its battle names a win by the battle's own key.
  for (const Case c : {Case{Tarv::Config::BattleKeys::WinResult, true},
                       Case{Keys::kBattleOutcomeWon, true}, Case{Keys::kBattleOutcomeLost, false},
                       Case{Keys::kBattleOutcomeLeft, false}}) {
    SCOPED_TRACE(std::string(c.key));
    popup_->Hide();
    Store::PendingId = 4242;
    Open<DuelModeController>();
    ASSERT_TRUE(world_.RunForSettled(2.0));
    const std::size_t calls = session_.Journal().size();
    Finish(std::string(c.key), 1234);

    EXPECT_EQ(session_.Journal().size(), calls);
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(OverlayOpen());
    if (c.victory) {
      EXPECT_EQ(PopupText("Root/A"), "0");
      EXPECT_EQ(PopupText("Root/B"), "0");
    }
    // The target stays: opening the scene again fights the same player.
    EXPECT_EQ(Store::PendingId, 4242);
    popup_->Continue();
    world_.Step();
    EXPECT_TRUE(Opened("Home"));
  }
}

TEST_F(DuelModeTest, AFailedStartLeavesForTheHubWithOneNotice) {
  enum class Fault { Register, Opponent, Encounter, Slot };
  for (const Fault fault : {Fault::Register, Fault::Opponent, Fault::Encounter, Fault::Slot}) {
    SCOPED_TRACE(static_cast<int>(fault));
    HideNotices();
    const int notices = NoticeA();
    session_.Route("POST", kRegister,
                   fault == Fault::Register ? SessionAnswer::Error(500, "", "down")
                                            : SessionAnswer::Json("{}"));
    session_.Route("POST", kOpponent,
                   fault == Fault::Opponent ? SessionAnswer::Error(500, "", "down")
                                            : SessionAnswer::Json(kRival));
    failEncounter_ = fault == Fault::Encounter;
    if (fault == Fault::Slot) setup_->OpponentSlots().clear();
    Store::PendingId = 4242;
    Open<DuelModeController>();

    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(NoticeA(), notices + 1);
    EXPECT_EQ(host_.started, 0);
    EXPECT_TRUE(Opened("Home"));
  }
}

}  // namespace
}  // namespace Tarv::UI::BattleModes
