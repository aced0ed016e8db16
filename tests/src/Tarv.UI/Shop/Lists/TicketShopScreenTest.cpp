// The ticket shop over the loopback backend (real session envelopes): the price a cell asks
// and what a purchase debits by payment, the link popups of a shortfall, the rewards shown only
// once the result panel closed (a granted ticket counted), and a failed load or purchase that
// restores the screen and debits nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "Tarv.UI/Shop/Lists/ShopsTexts.h"
#include "Tarv.UI/Shop/Lists/TicketShopScreen.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

const std::string kTicketsPath = "player/" + std::string(ShopsTexts::kTicketShopKey) + "/752";
const std::string kBuyPath = "player/" + std::string(ShopsTexts::kTicketShopKey) + "/751";
const std::string kItem(Services::ServicesTexts::kStackableCategory);

class TicketShopScreenTest : public Testing::SessionScreenFixture {
 protected:
  TicketShopScreenTest() {
    StartSession();
    Testing::ServeStackableItems(source_,
                                 {{"core", "Core"}, {ShopsTexts::kTicketItemId, "Ticket"}});
    AnswerTickets(5);
    AnswerGrants({{kItem, "core", 3}});
  }

  void AnswerTickets(int tickets) {
    session_.Route("GET", kTicketsPath, SessionAnswer::Json(std::to_string(tickets)));
  }
  void AnswerGrants(std::vector<Dto::PlayerDataRecord751> grants) {
    session_.Route("POST", kBuyPath, SessionAnswer::Json(Engine::ToJson(grants)));
  }
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(ShopsTexts::kTicketPrefab);
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<TicketShopScreen>();
    ASSERT_TRUE(screen_);
    Settle();
  }
  Engine::Ref<PurchaseButtons> Cell(int i) {
    return screen_->Cells()[static_cast<std::size_t>(i)]->GetComponent<PurchaseButtons>();
  }
  bool CellsInteractable() {
    for (int i = 0; i < static_cast<int>(screen_->Cells().size()); ++i) {
      if (!Cell(i)->BalanceButton()->IsInteractable()) return false;
    }
    return true;
  }
  bool ResultShown() { return screen_->ResultPanel()->GetGameObject()->ActiveSelf(); }
  bool DialogOpen() {
    auto dialog = registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
    return dialog && dialog->GetGameObject()->ActiveSelf();
  }
  template <class Popup>
  bool PopupOpen(std::string_view name) {
    auto popup = registry_->GetByName<Popup>(name);
    return popup && popup->GetGameObject()->ActiveSelf();
  }
  std::string LastBody() { return session_.Requests("POST", kBuyPath).back().Json; }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<TicketShopScreen> screen_;
};

// The load reads the tickets for the shop key, shows them, hands them to every cell and takes
// the overlay down; each cell asks its count times the unit price (a count of 0 buys one).
TEST_F(TicketShopScreenTest, TheLoadShowsTheTicketsAndEachCellItsPrice) {
  Open();
  EXPECT_EQ(screen_->TicketCount(), 5);
  EXPECT_EQ(screen_->TicketCountLabel()->Text()->GetText(), "5");
  EXPECT_FALSE(OverlayOpen());
  struct Case {
    std::int32_t count;
    std::int64_t price;
    std::int32_t quantity;
  };
  for (const Case c : {Case{3, 300, 3}, Case{0, 100, 1}, Case{1, 100, 1}}) {
    SCOPED_TRACE(c.count);
    Cell(0)->SetCount(c.count);
    Cell(0)->SetUnitPrice(ShopsTexts::kTicketUnitPrice);
    EXPECT_EQ(Cell(0)->Price(), c.price);
    EXPECT_EQ(Cell(0)->Quantity(), c.quantity);
    EXPECT_EQ(Cell(0)->TicketBalance(), 5);
  }
  EXPECT_EQ(screen_->CostOf(3, Config::KeyTexts::kGrantBalance), 300);
  EXPECT_EQ(screen_->CostOf(3, ShopsTexts::kTicketKind), 3);
}

// A purchase of three: with the balance it sends kind A and debits 300; with tickets it sends
// the ticket kind and spends 3 tickets. A shortfall of either opens its link popup and sends
// nothing.
TEST_F(TicketShopScreenTest, APurchaseDebitsItsPaymentAndAShortfallSendsNothing) {
  Open();
  Engine::Ref<PurchaseButtons> three = Cell(1);
  ASSERT_EQ(three->Count(), 3);

  account_->SetBalance(299);
  three->BuyWithBalance();
  EXPECT_TRUE(PopupOpen<LinkPopup>(PopupNames::kLinkPopup));
  screen_->SetTicketCount(2);
  three->BuyWithTickets();
  EXPECT_TRUE(PopupOpen<ContentLinkPopupA>(PopupNames::kContentLinkPopupA));
  EXPECT_EQ(Sent("POST", kBuyPath), 0u);

  account_->SetBalance(300);
  three->BuyWithBalance();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", kBuyPath) == 1; }, 10));
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(LastBody(), R"({"text751":"coin","number751":3})");
  EXPECT_EQ(account_->Balance, 0);

  screen_->ResultPanel()->PlayClosing();
  ASSERT_TRUE(world_.RunForSettled(0.5));
  screen_->SetTicketCount(3);
  three->BuyWithTickets();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", kBuyPath) == 2; }, 10));
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(LastBody(), R"({"text751":"ticket","number751":3})");
  EXPECT_EQ(screen_->TicketCount(), 0);
  EXPECT_EQ(Cell(2)->TicketBalance(), 0);
  EXPECT_EQ(account_->Balance, 0);
}

// The cells stay locked and the rewards wait while the result panel is up; closing it applies
// the grants (a granted ticket raises the count on the label and every cell) and opens the
// reward list, after which the cells are open again.
TEST_F(TicketShopScreenTest, TheRewardsWaitForTheResultPanelToClose) {
  AnswerGrants({{kItem, "core", 3}, {kItem, std::string(ShopsTexts::kTicketItemId), 1}});
  Open();
  Cell(1)->BuyWithTickets();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", kBuyPath) == 1; }, 10));
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_TRUE(ResultShown());
  EXPECT_FALSE(CellsInteractable());
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(screen_->TicketCount(), 2);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("core")), 0);

  screen_->ResultPanel()->PlayClosing();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return CellsInteractable(); }, 10));
  EXPECT_FALSE(ResultShown());
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(screen_->TicketCount(), 3);
  EXPECT_EQ(screen_->TicketCountLabel()->Text()->GetText(), "3");
  EXPECT_EQ(Cell(0)->TicketBalance(), 3);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("core")), 3);
}

// A purchase the backend refuses takes the result panel down, opens the cells again and is
// handled; nothing is debited. A load that fails takes the overlay down and is handled.
TEST_F(TicketShopScreenTest, AFailedLoadOrPurchaseRestoresTheScreen) {
  session_.Route("POST", kBuyPath, SessionAnswer::Error(409, "NOT_ENOUGH_ITEMS", "no"));
  Open();
  account_->SetBalance(500);
  int notices = NoticeA();
  Cell(0)->BuyWithBalance();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return NoticeA() > notices; }, 10));
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_FALSE(ResultShown());
  EXPECT_TRUE(CellsInteractable());
  EXPECT_EQ(account_->Balance, 500);
  EXPECT_EQ(screen_->TicketCount(), 5);
  Engine::Object::DestroyImmediate(screen_->GetGameObject());

  session_.Route("GET", kTicketsPath, SessionAnswer::Error(400, "BOOM", "x"));
  notices = NoticeA();
  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA() - notices, 1);
  EXPECT_EQ(screen_->TicketCount(), 0);
}

}  // namespace
}  // namespace Tarv::UI
