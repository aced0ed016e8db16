// The pick slot screen over the loopback backend, from its shipped document: the free count,
// the status flag and the ticket icons; the step markers; a free pick and the paid row after
// it; a pick paid with exactly the price; a pick the player cannot pay and one the backend
// refuses, both leaving the row pickable; the slide of the next row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Rewards/Picks/PickSlotScreen.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Rewards/Picks/PicksFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Testing::PlayerPath;
using TestSupport::SessionAnswer;

std::string State(int steps, int free) {
  return R"({"featured755":)" + Testing::Granted("item", "s2", 5) + R"(,"stepProgress755":)" +
         std::to_string(steps) + R"(,"freeCount755":)" + std::to_string(free) + "}";
}

class PickSlotScreenTest : public Testing::PicksFixture {
 protected:
  void Open(int steps, int free) {
    session_.Route("GET", PlayerPath("755"), SessionAnswer::Json(State(steps, free)));
    if (screen_) {
      screen_->Open();
    } else {
      screen_ = Instantiate<PickSlotScreen>("UI/Picks/PickSlotScreen");
      ASSERT_TRUE(screen_);
    }
    world_.Step();
    Settle();
  }
  int Tickets() {
    world_.Step();  // the cleared icons go at the end of the frame
    return screen_->TicketContainer()->GetTransform()->ChildCount();
  }
  bool AllClickable(bool value) const {
    for (const auto& slot : screen_->Slots()) {
      if (slot->Clickable() != value) return false;
    }
    return true;
  }
  bool LinkPopupOpen() {
    auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveSelf();
  }
  // Clicks slot i and runs until the reward dialog is up (the reveal, then 1.6 s).
  void Pick(std::size_t i) {
    screen_->Slots()[i]->SlotButton()->Press();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return RewardLines() == 1; }, 20));
  }

  Engine::Ref<PickSlotScreen> screen_;
};

// With status one free pick is the status pick: the flag reads 1 and one icon fewer.
TEST_F(PickSlotScreenTest, TheFreeCountShowsAsTextFlagAndTickets) {
  struct Case {
    const char* name;
    int free;
    bool status;
    const char* flag;
    int tickets;
  };
  const std::vector<Case> cases = {
      {"three with status", 3, true, "x1", 2},
      {"three without status", 3, false, "x0", 3},
      {"none with status", 0, true, "x0", 0},
      {"one with status", 1, true, "x1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.status) {
      account_->SetStatusA();
    } else {
      account_->Clear();
    }
    Open(0, c.free);
    EXPECT_EQ(screen_->FreeCountText()->GetText(), "Free picks: " + std::to_string(c.free));
    EXPECT_EQ(screen_->StatusText()->GetText(), c.flag);
    EXPECT_EQ(Tickets(), c.tickets);
  }
}

// Step progress 2 reaches the first two steps with their connectors; 3 or more reaches all,
// the last without a connector.
TEST_F(PickSlotScreenTest, StepMarkersFollowTheProgress) {
  struct Case {
    int progress;
    std::vector<bool> reached, connector;
  };
  const std::vector<Case> cases = {
      {0, {false, false, false}, {false, false, false}},
      {2, {true, true, false}, {true, true, false}},
      {5, {true, true, true}, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    Open(c.progress, 1);
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& step = screen_->StepViews()[i];
      EXPECT_EQ(step->ReachedMarker()->ActiveSelf(), c.reached[i]) << i;
      EXPECT_EQ(step->OpenMarker()->ActiveSelf(), !c.reached[i]) << i;
      EXPECT_EQ(step->Connector()->ActiveSelf(), c.connector[i]) << i;
      EXPECT_EQ(step->LabelText()->GetText(), "x" + std::to_string(i + 1));
    }
  }
}

// The last free pick: the free mode sent, the count down to 0 before the reward, the reward
// credited 1.6 s after the reveal, and once the dialog closes a paid row, unlocked.
TEST_F(PickSlotScreenTest, AFreePickThenAPaidRow) {
  account_->SetBalance(100);
  Open(0, 1);
  EXPECT_TRUE(screen_->Slots()[1]->FreeDecoration()->ActiveSelf());
  session_.Route("POST", PlayerPath("757"),
                 SessionAnswer::Json(Testing::Granted(Keys::kGrantWalletB, "", 15)));
  screen_->Slots()[1]->SlotButton()->Press();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return screen_->FreeCount() == 0; }, 10));
  EXPECT_EQ(Tickets(), 0);
  EXPECT_TRUE(AllClickable(false));
  // A second click while the row is locked sends nothing.
  screen_->Slots()[2]->SlotButton()->Press();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return RewardLines() == 1; }, 20));
  const auto picks = session_.Requests("POST", PlayerPath("757"));
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_NE(picks[0].Json.find("\"free\""), std::string::npos);
  EXPECT_EQ(state_->WalletValueB(), 15);
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_TRUE(screen_->Slots()[1]->RevealedObject()->ActiveSelf());

  RewardDialog()->CloseAndNotify();
  EXPECT_TRUE(AllClickable(true));
  EXPECT_TRUE(screen_->Slots()[0]->PaidDecoration()->ActiveSelf());
  EXPECT_FALSE(screen_->Slots()[0]->FreeDecoration()->ActiveSelf());
  EXPECT_FALSE(screen_->Slots()[1]->RevealedObject()->ActiveSelf());
}

// Without free picks, a balance equal to the price pays (debited before the reward is
// credited); one less opens the link popup, sends nothing and leaves the row pickable.
TEST_F(PickSlotScreenTest, APaidPickNeedsThePrice) {
  Open(0, 0);
  session_.Route("POST", PlayerPath("757"),
                 SessionAnswer::Json(Testing::Granted(Keys::kGrantBalance, "", 3)));
  account_->SetBalance(screen_->Cost() - 1);
  screen_->Slots()[0]->SlotButton()->Press();
  world_.StepFrames(3);
  EXPECT_TRUE(LinkPopupOpen());
  EXPECT_EQ(Sent("POST", PlayerPath("757")), 0u);
  EXPECT_TRUE(AllClickable(true));

  account_->SetBalance(screen_->Cost());
  screen_->Slots()[0]->SlotButton()->Press();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return account_->Balance == 0; }, 10));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return RewardLines() == 1; }, 20));
  const auto picks = session_.Requests("POST", PlayerPath("757"));
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_NE(picks[0].Json.find(std::string("\"") + std::string(Keys::kGrantBalance) + "\""),
            std::string::npos);
  EXPECT_EQ(account_->Balance, 3);
}

// A refused pick is reported (the error notice) and the row can be picked again; nothing is
// spent. Likewise a reward the content cannot show, after the price was paid.
TEST_F(PickSlotScreenTest, ARefusedPickIsReportedAndUnlocksTheRow) {
  account_->SetBalance(50);
  Open(0, 0);
  session_.Route("POST", PlayerPath("757"), SessionAnswer::Error(409, "INSUFFICIENT_FUNDS", "x"));
  const int notices = NoticeA();
  screen_->Slots()[2]->SlotButton()->Press();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_TRUE(AllClickable(true));
  EXPECT_EQ(account_->Balance, 50);
  HideNotices();

  // A reward the content cannot show: the pick was paid (the price stays spent), the failure is
  // reported and the row can be picked again.
  session_.Route("POST", PlayerPath("757"),
                 SessionAnswer::Json(Testing::Granted("item", "gone", 1)));
  screen_->Slots()[2]->SlotButton()->Press();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 2);
  EXPECT_TRUE(AllClickable(true));
  EXPECT_EQ(account_->Balance, 50 - screen_->Cost());
  EXPECT_FALSE(RewardDialogOpen());
  world_.ClearLog();
}

// Hovering a slot dims every other one (its decorations hidden) and shows its own highlight;
// leaving it shows the decorations on all again. A locked row does not react.
TEST_F(PickSlotScreenTest, HoverDimsTheOtherSlots) {
  Open(0, 1);
  const auto& slots = screen_->Slots();
  slots[1]->OnPointerEnter();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i]->Decoration()->ActiveSelf(), i == 1) << i;
    EXPECT_EQ(slots[i]->FreeDecoration()->ActiveSelf(), i == 1) << i;
  }
  EXPECT_TRUE(slots[1]->HoverHighlight()->ActiveSelf());
  slots[1]->OnPointerExit();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_TRUE(slots[i]->Decoration()->ActiveSelf()) << i;
    EXPECT_TRUE(slots[i]->FreeDecoration()->ActiveSelf()) << i;
  }
  screen_->SetSlotsLocked(true);
  slots[2]->OnPointerEnter();
  EXPECT_FALSE(slots[2]->HoverHighlight()->ActiveSelf());
  EXPECT_TRUE(slots[0]->Decoration()->ActiveSelf());
}

// The next row slides out to the left, waits right of the screen at sorting order 107, and
// comes to rest at x -178 at order 100, keeping its y.
TEST_F(PickSlotScreenTest, TheNextRowSlidesIn) {
  Open(0, 2);
  auto rect = screen_->SlotPanel()->GetTransform().As<Engine::RectTransform>();
  auto canvas = screen_->CanvasObject()->GetComponent<Engine::Canvas>();
  const float y = rect->AnchoredPosition().y;
  const float width = static_cast<float>(Engine::Screen::Width());
  screen_->SlideNext();
  // Out: where the row was in the last frame before it turns up on the right at order 107.
  float before = 0.0f;
  ASSERT_TRUE(world_.RunUntil(
      [&] {
        if (canvas->SortingOrder() == 107) return true;
        before = rect->AnchoredPosition().x;
        return false;
      },
      2));
  EXPECT_NEAR(before, -width, width * 0.01f);
  EXPECT_GT(rect->AnchoredPosition().x, width / 2);
  EXPECT_TRUE(world_.RunUntil([&] { return canvas->SortingOrder() == 100; }, 2));
  EXPECT_NEAR(rect->AnchoredPosition().x, -178.0f, 0.5f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, y);
}

}  // namespace
}  // namespace Tarv::UI
