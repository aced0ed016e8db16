// The points shop over the loopback backend: points equal to the points price pay with points;
// fewer switch to the balance (one less than the balance price: the link popup, nothing sent);
// an unreadable points text counts as 0 points; a purchase lowers points or balance and adds
// the item's count to the stackables; a refused one changes nothing and keeps the selection.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.UI/Shop/Lists/PointsShopScreen.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace Keys = Config::KeyTexts;

constexpr const char* kPointsPath = "pooled-list/1202";
// One item, three pieces for 50 points or 20 of the balance. The cases build their selected item
// by hand with the same numbers, so a change here must be made there too.
constexpr const char* kPointsItems =
    R"([{"number1202":1,"purchaseId1202":"buy-ticket","inventoryId1202":"item_points_ticket","count1202":3,)"
    R"("pointsPrice1202":50,"balancePrice1202":20,"style1202":1}])";

class PointsShopScreenTest : public Testing::PooledShopFixture {
 protected:
  // The record carries the starting points into the screen, which shows them in Panel/Points; the
  // cases choose the pay mode through this number.
  Engine::Ref<PointsShopScreen> Open(std::int32_t points) {
    session_.Route("GET", kPointsPath, SessionAnswer::Json(kPointsItems));
    Engine::Ref<PointsShopScreen> screen = Make<PointsShopScreen>("UI/PooledLists/PointsShopScreen");
    auto record = std::make_shared<PointsRecord>();
    record->Points = points;
    screen->Open(record);
    Settle();
    Engine::Ref<PointsShopPanel> panel = screen->GetComponent<PointsShopPanel>();
    world_.Step();  // the rebuilt cells replace the old ones at the end of the frame
    return screen;
  }
  // An item the player does not hold has no entry and reads as 0, so a stack can be compared
  // before and after a purchase without a null check.
  std::int64_t Stack(const char* id) {
    auto entry = state_->Inventory->FindEntry(std::string(id), Keys::kPooledCountedKinds[0]);
    return entry ? entry->Amount : 0;
  }
};

TEST_F(PointsShopScreenTest, PayModeAndPointsTextHaveTheirKnownAnswers) {
  struct Mode {
    std::int32_t points, price;
    std::string_view mode;
  };
  // Reaching the price is enough: 50 of 50 pays with points and 49 of 50 turns to the balance. A
  // price of 0 is met by 0 points.
  for (const Mode& c : {Mode{50, 50, Keys::kPointsPayPoints}, Mode{49, 50, Keys::kPointsPayBalance},
                        Mode{0, 0, Keys::kPointsPayPoints}}) {
    EXPECT_EQ(PointsShopPanel::PayModeFor(c.points, c.price), c.mode) << c.points;
  }
  struct Read {
    const char* text;
    std::int32_t points;
  };
  // The whole text must be a number, so "12a", "1,000" and " 5" give 0 and not their leading
  // digits. 99999999999 does not fit 32 bits and gives 0 as well, while a negative number is kept
  // as it is.
  for (const Read& c : {Read{"120", 120}, Read{"-3", -3}, Read{"", 0}, Read{"12a", 0}, Read{"1,000", 0},
                        Read{" 5", 0}, Read{"99999999999", 0}}) {
    EXPECT_EQ(PointsShopPanel::ReadPoints(c.text), c.points) << c.text;
  }
}

TEST_F(PointsShopScreenTest, PointsEqualToThePricePayWithPoints) {
  // With nothing on the balance, a sale can go through on points alone.
  account_->SetBalance(0);
  Engine::Ref<PointsShopScreen> screen = Open(50);
  Engine::Ref<PointsShopPanel> panel = screen->GetComponent<PointsShopPanel>();
  panel->OnBuyClicked();
  EXPECT_FALSE(NoticeWaiting()) << "nothing selected: nothing happens";
  // The hand-built item has no purchase id, yet the request must name buy-ticket, which in this
  // case stands just in the served answer.
  panel->Select(PointsShopItem{1, "item_points_ticket", 3, 50, 20, 1});
  session_.Route("POST", kPointsPath, SessionAnswer::Empty());
  panel->OnBuyClicked();
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(LastBody("POST", kPointsPath), R"({"first1203":"buy-ticket","second1203":"points"})");
  EXPECT_EQ(Stack("item_points_ticket"), 3);
  // 50 points less the price of 50 leave 0, read back from the text on the screen.
  EXPECT_EQ(screen->GetTransform()->Find("Panel/Points")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "0");
  EXPECT_FALSE(panel->SelectedItem()) << "the selection is cleared";
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(PointsShopScreenTest, FewerPointsPayWithTheBalanceAndTooLittleBalanceSendsNothing) {
  // 49 points miss the price of 50, so the balance has to pay, and 19 misses its price of 20 by
  // one.
  account_->SetBalance(19);
  Engine::Ref<PointsShopScreen> screen = Open(49);
  Engine::Ref<PointsShopPanel> panel = screen->GetComponent<PointsShopPanel>();
  panel->Select(PointsShopItem{1, "item_points_ticket", 3, 50, 20, 1});
  panel->OnBuyClicked();
  EXPECT_TRUE(LinkShown());
  EXPECT_EQ(Sent("POST", kPointsPath), 0u);

  account_->SetBalance(20);
  session_.Route("POST", kPointsPath, SessionAnswer::Error(409, "INSUFFICIENT_FUNDS", "no"));
  // The item is still selected from the first click, so raising the balance to 20 is enough to
  // reach the confirmation.
  panel->OnBuyClicked();
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(LastBody("POST", kPointsPath), R"({"first1203":"buy-ticket","second1203":"balance"})");
  EXPECT_EQ(account_->Balance, 20) << "a refused purchase changes nothing";
  EXPECT_TRUE(panel->SelectedItem()) << "and keeps the selection";

  // The refusal kept the selection, so the same click now buys. 20 less 20 leaves 0, and a stack
  // of 3, not 6, shows that the refused try added nothing.
  session_.Route("POST", kPointsPath, SessionAnswer::Empty());
  panel->OnBuyClicked();
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_EQ(Stack("item_points_ticket"), 3);
}

TEST_F(PointsShopScreenTest, AnUnreadablePointsTextCountsAsNoPoints) {
  Engine::Ref<PointsShopScreen> screen = Open(50);
  Engine::Ref<PointsShopPanel> panel = screen->GetComponent<PointsShopPanel>();
  // The record still holds 50, enough to pay. Overwriting the text shows that the click reads its
  // points from the screen: "lots" counts as 0, and the info popup appears in place of the
  // confirmation.
  screen->GetTransform()->Find("Panel/Points")->GetGameObject()->GetComponent<Engine::Text>()->SetText("lots");
  panel->Select(PointsShopItem{1, "item_points_ticket", 3, 50, 20, 1});
  panel->OnBuyClicked();
  EXPECT_TRUE(InfoShown()) << "not enough points, no exception";
  EXPECT_FALSE(NoticeWaiting());
  EXPECT_EQ(Sent("POST", kPointsPath), 0u);
}

}  // namespace
}  // namespace Tarv::UI
