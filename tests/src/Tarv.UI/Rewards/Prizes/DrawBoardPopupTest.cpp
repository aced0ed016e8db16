// The draw board against the demo account: the board as the backend sends it, one draw that
// credits the prize and marks it after the re-read (one overlay from the press to the read's
// end), the 25th draw with its bonus line and 200 of the balance, a refused draw that changes
// nothing; and boards of other sizes, shown as far as they fit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord564.h"
#include "Tarv.UI/Rewards/Prizes/DrawBoardPopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "tests/src/Tarv.UI/Rewards/Prizes/HubPrizeDemoFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

std::shared_ptr<Dto::ActionPopupRecord564> BoardOf(std::size_t count, bool lastDrawn) {
  auto board = std::make_shared<Dto::ActionPopupRecord564>();
  board->entries.emplace();
  for (std::size_t i = 0; i < count; ++i) {
    auto entry = std::make_shared<Dto::DrawBoardEntry564>();
    entry->kind = std::string(Keys::kGrantBalance);
    entry->amount = static_cast<std::int64_t>(i + 1);
    entry->drawn = lastDrawn && i + 1 == count;
    board->entries->push_back(std::move(entry));
  }
  return board;
}

TEST(DrawBoardRulesTest, TheBonusComesWithExactlyTheTwentyFifthDraw) {
  struct Case {
    std::int64_t drawnCount;
    bool bonus;
  };
  for (const Case& c : {Case{24, false}, Case{25, true}, Case{26, false}, Case{0, false}}) {
    EXPECT_EQ(DrawBoardPopup::EarnsBonus(c.drawnCount), c.bonus) << c.drawnCount;
  }
}

TEST(DrawBoardRulesTest, TheBonusCellIsDrawnWhenTheTwentyFifthPrizeIs) {
  struct Case {
    const char* name;
    std::size_t count;
    bool lastDrawn;
    bool expected;
  };
  const Case cases[] = {{"a full board, the last drawn", 25, true, true},
                        {"a full board, the last open", 25, false, false},
                        {"24 entries: there is no 25th prize", 24, true, false},
                        {"26 entries: the 25th decides, not the last", 26, true, false},
                        {"no entries", 0, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(DrawBoardPopup::BonusDrawn(*BoardOf(c.count, c.lastDrawn)), c.expected) << c.name;
  }
  Dto::ActionPopupRecord564 absent;
  EXPECT_FALSE(DrawBoardPopup::BonusDrawn(absent));
}

class DrawBoardPopupTest : public Testing::HubPrizeDemoFixture {
 protected:
  Engine::Ref<DrawBoardPopup> Open() {
    popup_ = registry_->GetByName<DrawBoardPopup>(PopupNames::kDrawBoardPopup);
    EXPECT_TRUE(popup_);
    if (!popup_) return {};
    popup_->Open();
    Settle();
    return popup_;
  }
  std::size_t DrawnMarkers() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < DrawBoardPopup::kBoardCells; ++i) {
      const auto& marker = popup_->Cells()[i]->DrawnMarker();
      if (marker && marker->ActiveSelf()) ++count;
    }
    return count;
  }
  bool BonusMarked() const { return popup_->Cells()[25]->DrawnMarker()->ActiveSelf(); }
  std::size_t DialogLines() const {
    auto dialog = registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
    return dialog ? dialog->Spawned().size() : 0;
  }
  // Draws and waits until the draw's re-read has taken the overlay down.
  void DrawOnce() {
    popup_->Draw();
    ASSERT_TRUE(OverlayOpen());
    Settle();
  }

  Engine::Ref<DrawBoardPopup> popup_;
};

TEST_F(DrawBoardPopupTest, TheBoardShowsItsPrizesAndTheDrawnOnes) {
  Enter();
  ASSERT_TRUE(Open());
  ASSERT_EQ(popup_->Cells().size(), 26u);
  EXPECT_TRUE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(popup_->DrawButton()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(DrawnMarkers(), 3u);
  EXPECT_FALSE(BonusMarked());
  // The first cell is 50 of the balance, the third an item with its definition.
  EXPECT_TRUE(popup_->Cells()[0]->Cell()->Currency());
  ASSERT_TRUE(popup_->Cells()[2]->Cell()->Definition());
  EXPECT_EQ(Sent("GET", "action-popup-a/564"), 1u);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(DrawBoardPopupTest, ADrawCreditsThePrizeAndTheReReadMarksIt) {
  Enter();
  ASSERT_TRUE(Open());
  const std::int64_t balance = account_->Balance;
  DrawOnce();
  // The fourth prize: 80 of the balance, one line, credited here and on the backend.
  EXPECT_EQ(account_->Balance, balance + 80);
  EXPECT_EQ(demo_->Balance(), account_->Balance);
  EXPECT_EQ(DialogLines(), 1u);
  EXPECT_EQ(Sent("POST", "action-popup-a/565"), 1u);
  EXPECT_EQ(Sent("GET", "action-popup-a/564"), 2u);
  EXPECT_EQ(DrawnMarkers(), 4u);
  // An item prize goes into the inventory.
  DrawOnce();
  DrawOnce();
  EXPECT_EQ(state_->Inventory->GetAmount("material_core"), 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(DrawBoardPopupTest, TheTwentyFifthDrawAddsTheBonusLineAndTwoHundred) {
  Enter();
  ASSERT_TRUE(Open());
  for (int i = 0; i < 21; ++i) DrawOnce();
  ASSERT_EQ(DrawnMarkers(), 24u);
  EXPECT_EQ(DialogLines(), 1u);
  const std::int64_t balance = account_->Balance;
  DrawOnce();
  // The last prize (300 of the balance) and the bonus line of 200.
  EXPECT_EQ(DialogLines(), 2u);
  EXPECT_EQ(account_->Balance, balance + 300 + 200);
  EXPECT_EQ(demo_->Balance(), account_->Balance);
  EXPECT_EQ(DrawnMarkers(), 25u);
  EXPECT_TRUE(BonusMarked());
  // The board is drawn out: no draw button.
  EXPECT_FALSE(popup_->DrawButton()->GetGameObject()->ActiveSelf());
}

TEST_F(DrawBoardPopupTest, ARefusedDrawShowsTheNoticeAndChangesNothing) {
  TestSupport::DemoAccountSettings settings;
  settings.HubDrawFails = true;
  Enter(settings);
  ASSERT_TRUE(Open());
  const std::int64_t balance = account_->Balance;
  popup_->Draw();
  Settle();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GE(NoticeA(), 1);
  EXPECT_EQ(account_->Balance, balance);
  EXPECT_EQ(DrawnMarkers(), 3u);
  EXPECT_EQ(Sent("GET", "action-popup-a/564"), 1u);
}

TEST_F(DrawBoardPopupTest, BoardsOfOtherSizesShowWhatFits) {
  Enter();
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    std::size_t count;
    bool bonus;
  };
  // The last entry drawn: for 24 entries no 25th prize exists, for 27 the 25th is open.
  const Case cases[] = {{"24 entries", 24, false}, {"27 entries", 27, false}, {"25", 25, true}};
  for (const Case& c : cases) {
    world_.ClearLog();
    popup_->ShowBoard(*BoardOf(c.count, true));
    ASSERT_TRUE(world_.RunForSettled(0.2));
    EXPECT_EQ(BonusMarked(), c.bonus) << c.name;
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, "entries"), c.count != 25) << c.name;
    // The bonus cell shows the bonus, never a board entry.
    EXPECT_TRUE(popup_->Cells()[25]->Cell()->Currency()) << c.name;
    EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u) << c.name;
  }
}

}  // namespace
}  // namespace Tarv::UI
