// The ticket panel and its prize list against the demo account: the count as loaded (three
// tickets), uses that credit the balance, wallet B and an item and lower the count to the
// empty state, a use before the count ever loaded that still credits the prize and reads the
// count again, and the prize list of three prizes on six cells.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.UI/Rewards/Prizes/TicketPanel.h"
#include "tests/src/Tarv.UI/Rewards/Prizes/HubPrizeDemoFixture.h"

namespace Tarv::UI {
namespace {

class TicketPanelTest : public Testing::HubPrizeDemoFixture {
 protected:
  Engine::Ref<TicketPanel> PlacePanel() {
    Engine::Ref<TicketPanel> panel = Place<TicketPanel>("UI/HubPopups/TicketPanel");
    EXPECT_TRUE(OverlayOpen());
    return panel;
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
    return object && object->ActiveSelf();
  }
};

TEST_F(TicketPanelTest, TheCountLoadsAndEachUseCreditsAndLowersIt) {
  Enter();
  auto panel = PlacePanel();
  ASSERT_TRUE(panel);
  Settle();
  ASSERT_TRUE(panel->Tickets());
  EXPECT_EQ(panel->Tickets()->count, 3);
  EXPECT_TRUE(Shown(panel->CountGroup()));
  EXPECT_FALSE(Shown(panel->EmptyState()->GetGameObject()));
  EXPECT_EQ(panel->CountText()->GetText(), "Tickets: 3 left");

  const std::int64_t balance = account_->Balance;
  const std::int64_t walletB = state_->Profile->WalletB;
  panel->UseTicket();
  Settle();
  EXPECT_EQ(account_->Balance, balance + 100);
  EXPECT_EQ(panel->CountText()->GetText(), "Tickets: 2 left");
  panel->UseTicket();
  Settle();
  EXPECT_EQ(state_->Profile->WalletB, walletB + 20);
  panel->UseTicket();
  Settle();
  // The last ticket: an item, and the empty state at once.
  EXPECT_EQ(state_->Inventory->GetAmount("material_shard"), 1);
  EXPECT_EQ(panel->Tickets()->count, 0);
  EXPECT_FALSE(Shown(panel->CountGroup()));
  EXPECT_TRUE(Shown(panel->EmptyState()->GetGameObject()));
  EXPECT_EQ(demo_->Balance(), account_->Balance);
  EXPECT_EQ(Sent("POST", "action-popup-f/1259"), 3u);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(TicketPanelTest, AUseBeforeTheCountLoadedStillGrantsThePrize) {
  Enter();
  auto panel = PlacePanel();
  ASSERT_TRUE(panel);
  const std::int64_t balance = account_->Balance;
  // Before the panel's first frame: no count was fetched yet.
  ASSERT_FALSE(panel->Tickets());
  panel->UseTicket();
  Settle();
  EXPECT_EQ(account_->Balance, balance + 100);
  ASSERT_TRUE(panel->Tickets());
  EXPECT_EQ(panel->Tickets()->count, 2);
  EXPECT_EQ(panel->CountText()->GetText(), "Tickets: 2 left");
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(TicketPanelTest, ThePrizeListShowsThreePrizesOnFiveOrMoreCells) {
  Enter();
  auto panel = PlacePanel();
  ASSERT_TRUE(panel);
  Settle();
  auto list = placed_->GetComponentInChildren<TicketPrizeListPopup>(true);
  ASSERT_TRUE(list);
  ASSERT_GE(list->Cells().size(), 5u);
  list->Open();
  Settle();
  std::size_t shown = 0;
  for (const auto& cell : list->Cells()) {
    if (!cell->GetGameObject()->ActiveSelf()) continue;
    ++shown;
  }
  EXPECT_EQ(shown, 3u);
  EXPECT_TRUE(list->Cells()[0]->Currency());
  EXPECT_TRUE(list->Cells()[2]->Definition());
  EXPECT_TRUE(list->Window()->GetRoot()->ActiveInHierarchy());
  EXPECT_FALSE(OverlayOpen());
  // It closes through its window.
  list->Window()->Hide();
  EXPECT_FALSE(list->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
