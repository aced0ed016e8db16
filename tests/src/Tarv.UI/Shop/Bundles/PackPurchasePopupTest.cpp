// The pack purchase popup over the loopback backend: offers fill the option cells (once per
// opening, however often it opens), confirming asks first for a selection and a balance that
// covers the price, and a purchase credits only after the backend accepted it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.UI/Shop/Bundles/PackPurchasePopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Shop/Bundles/PackPurchaseTexts.h"
#include "engine/ui/PointerEventData.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = PackPurchaseTexts;
namespace Paths = Http::WidgetPaths;
using TestSupport::SessionAnswer;

// Builds the JSON by hand without escaping, so ids must hold no quotes or backslashes. Offer("p1",
// 100, 500) gives {"id":"p1","name":"Pack p1","price":100,"amount":500}.
std::string Offer(const std::string& id, std::int64_t price, std::int64_t amount) {
  return R"({"id":")" + id + R"(","name":"Pack )" + id + R"(","price":)" + std::to_string(price) +
         R"(,"amount":)" + std::to_string(amount) + "}";
}
// The later cases compute with p1: a price of 100 decides what balance is enough, and an amount of
// 500 is what a purchase credits.
const std::string kThreeOffers =
    "[" + Offer("p1", 100, 500) + "," + Offer("p2", 250, 1400) + "," + Offer("p3", 900, 6000) + "]";

class PackPurchasePopupTest : public Testing::ActionPopupFixture {
 protected:
  // The good answers are routed before a test opens the popup; a test that needs another answer
  // routes the same path again, which replaces the one set here.
  PackPurchasePopupTest() {
    popup_ = registry_->GetByName<PackPurchasePopup>(PopupNames::kPackPurchasePopup);
    session_.Route("GET", std::string(Paths::kOffers), SessionAnswer::Json(kThreeOffers));
    session_.Route("POST", std::string(Paths::kPurchase), SessionAnswer::Empty());
    Core::TypeEventBus::Subscribe(walletHandler_);
  }
  // The handler captures this fixture and the bus outlives it, so a handler left subscribed would
  // write into a destroyed vector.
  ~PackPurchasePopupTest() override { Core::TypeEventBus::Unsubscribe(walletHandler_); }

  // Settling lets the offers request finish, so the cells can be read as soon as this returns.
  void Open() {
    popup_->Show();
    Settle();
  }
  // Reads what a player would see: the offers of the active cells, in cell order. A shown offer
  // without an id would appear as "?" and fail the comparison.
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (const auto& cell : popup_->Cells()) {
      if (!cell->ActiveSelf()) continue;
      ids.push_back(cell->GetComponent<PackOptionCell>()->Offer()->id.value_or("?"));
    }
    return ids;
  }
  // The index is not checked, and a hidden cell is returned like a shown one, so callers use only
  // indexes that an offer has filled.
  Engine::Ref<PackOptionCell> Cell(std::size_t i) const {
    return popup_->Cells()[i]->GetComponent<PackOptionCell>();
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  // A link popup that the registry does not have counts as not shown.
  bool LinkPopupShown() {
    auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveSelf();
  }

  Engine::Ref<PackPurchasePopup> popup_;
  std::vector<std::int64_t> walletEvents_;
  Core::TypeEventBus::Handler<Managers::WalletValueDChanged> walletHandler_{
      [this](const Managers::WalletValueDChanged& e) { walletEvents_.push_back(e.value); }};
};

TEST_F(PackPurchasePopupTest, OffersFillTheCellsOncePerOpeningAndTheRestAreHidden) {
  Open();
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"p1", "p2", "p3"}));
  // Three offers take cells 0 to 2, so index 3 is the first one left over and must be inactive.
  EXPECT_FALSE(popup_->Cells()[3]->ActiveSelf());
  EXPECT_EQ(Cell(1)->PriceText()->GetText(), "250" + std::string(Texts::kPriceSuffix));
  popup_->Window()->Hide();
  EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
  Open();
  // The second opening loads again, hence two GET requests, but its offers replace the first ones:
  // the size stays 3 and does not grow to 6.
  EXPECT_EQ(popup_->Offers().size(), 3u);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"p1", "p2", "p3"}));
  EXPECT_EQ(Sent("GET", Paths::kOffers), 2u);
  EXPECT_FALSE(OverlayOpen());
}

// Offers the popup cannot sell are left out with a warning; an empty or absent list shows
// no cell; a failed load reports and hides the overlay.
TEST_F(PackPurchasePopupTest, BadOrMissingOffersShowNoCellForThem) {
  struct Case {
    const char* name;
    SessionAnswer answer;
    std::vector<std::string> shown;
    bool warning;
    int noticeA;
  };
  // The null element in "no id" must be skipped like the entry without an id. 9000000000000000000
  // fits a signed 64-bit integer but not 32 bits, so a narrowed amount would show up here. The
  // server error expects p1 to p3 because a failed load leaves the cells of the opening before it.
  const std::vector<Case> cases = {
      {"negative price",
       SessionAnswer::Json("[" + Offer("a", -5, 10) + "," + Offer("b", 5, 10) + "]"),
       {"b"},
       true,
       0},
      {"negative amount", SessionAnswer::Json("[" + Offer("a", 5, -10) + "]"), {}, true, 0},
      {"no id", SessionAnswer::Json(R"([{"name":"x","price":1,"amount":1}, null])"), {}, true, 0},
      {"64-bit amount",
       SessionAnswer::Json("[" + Offer("big", 1, 9000000000000000000) + "]"),
       {"big"},
       false,
       0},
      {"empty list", SessionAnswer::Json("[]"), {}, false, 0},
      {"empty answer", SessionAnswer::Empty(), {}, false, 0},
      {"server error", SessionAnswer::Error(400, "BOOM", "x"), {"p1", "p2", "p3"}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    // Each case first fills three good cells, so a cell that the second answer fails to hide is
    // noticed. The log is cleared between the two openings so that only the second can account for
    // the warning.
    session_.Route("GET", std::string(Paths::kOffers), SessionAnswer::Json(kThreeOffers));
    Open();
    world_.ClearLog();
    const int notices = NoticeA();
    session_.Route("GET", std::string(Paths::kOffers), c.answer);
    Open();
    EXPECT_EQ(ShownIds(), c.shown);
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, "is left out"), c.warning);
    EXPECT_EQ(NoticeA() - notices, c.noticeA);
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(PackPurchasePopupTest, ConfirmNeedsASelectionAndABalanceThatCoversThePrice) {
  struct Case {
    const char* name;
    bool select;
    std::int64_t balance;
    std::string_view alert;
    bool linkPopup;
    bool dialog;
  };
  // The first case has 1000 to spend, so only the missing selection can stop it. The other two sit
  // on either side of the price: 99 leads to the link popup, while exactly 100 is enough and opens
  // the dialog.
  const std::vector<Case> cases = {
      {"nothing selected", false, 1000, Texts::kNothingSelected, false, false},
      {"balance 99, price 100", true, 99, "", true, false},
      {"balance 100, price 100", true, 100, "", false, true},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One popup serves all cases, so windows and the selection left by the previous case are
    // cleared first.
    CloseAlert();
    Dialog()->Close();
    if (auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Close();
    popup_->Select(nullptr);
    if (c.select) popup_->Select(Cell(0)->Offer());
    account_->Balance = c.balance;
    popup_->OnConfirm();
    EXPECT_EQ(AlertMessage(), c.alert);
    EXPECT_EQ(LinkPopupShown(), c.linkPopup);
    EXPECT_EQ(Dialog()->GetGameObject()->ActiveSelf(), c.dialog);
    // Even when the dialog opens, nothing is sent or deducted yet; that waits for the dialog's own
    // confirmation.
    EXPECT_EQ(Sent("POST", Paths::kPurchase), 0u);
    EXPECT_EQ(account_->Balance, c.balance);
  }
}

TEST_F(PackPurchasePopupTest, APurchaseCreditsTheBalanceAndWalletDAfterTheBackendAccepted) {
  struct Case {
    const char* name;
    SessionAnswer answer;
    std::int64_t balance;
    std::int64_t walletD;
    std::vector<std::int64_t> events;
    std::string alert;
    int noticeA;
  };
  // Accepted: 150 - 100 leaves 50 and 20 + 500 gives 520, announced twice with the same final
  // value. Refused: both amounts stay, no event is published and one notice appears.
  const std::vector<Case> cases = {
      {"accepted", SessionAnswer::Empty(), 50, 520, {520, 520}, "You received 500 crystals.", 0},
      {"refused", SessionAnswer::Error(400, "BOOM", "x"), 150, 20, {}, "", 1},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    CloseAlert();
    session_.Route("POST", std::string(Paths::kPurchase), c.answer);
    // The accepted case changes both amounts, so each case sets them again; 150 covers p1's price
    // and lets the confirmation reach the dialog.
    account_->Balance = 150;
    state_->Profile->WalletD = 20;
    walletEvents_.clear();
    const int notices = NoticeA();
    // Requests and notices add up over the cases, so both are compared with a count taken before
    // the purchase.
    const std::size_t before = Sent("POST", Paths::kPurchase);
    popup_->Select(Cell(0)->Offer());
    popup_->OnConfirm();
    ASSERT_TRUE(Dialog()->GetGameObject()->ActiveSelf());
    Dialog()->Confirm();
    Settle();
    EXPECT_EQ(Sent("POST", Paths::kPurchase) - before, 1u);
    EXPECT_NE(session_.Requests("POST", Paths::kPurchase).back().Json.find("\"p1\""),
              std::string::npos);
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(state_->WalletValueD(), c.walletD);
    EXPECT_EQ(walletEvents_, c.events);
    EXPECT_EQ(AlertMessage(), c.alert);
    EXPECT_EQ(NoticeA() - notices, c.noticeA);
    // The selection survives the purchase, whether it was accepted or refused.
    EXPECT_EQ(popup_->SelectedOffer()->id, std::optional<std::string>("p1"));
    EXPECT_FALSE(OverlayOpen());
  }
}

// Selection and hover both light a cell; leaving a selected cell keeps it lit.
TEST_F(PackPurchasePopupTest, TheHighlightFollowsSelectionAndHover) {
  Open();
  Engine::PointerEventData pointer;
  Engine::Ref<PackOptionCell> cell = Cell(1);
  cell->OnPointerEnter(pointer);
  EXPECT_TRUE(cell->Highlight()->ActiveSelf());
  // Nothing is selected yet, so leaving the cell turns the highlight off again.
  cell->OnPointerExit(pointer);
  EXPECT_FALSE(cell->Highlight()->ActiveSelf());
  popup_->Select(cell->Offer());
  EXPECT_TRUE(Cell(1)->Highlight()->ActiveSelf());
  EXPECT_FALSE(Cell(0)->Highlight()->ActiveSelf());
  // The same enter and exit as above, now on the selected cell: the exit has to fall back to the
  // selection state instead of simply switching the highlight off.
  cell->OnPointerEnter(pointer);
  cell->OnPointerExit(pointer);
  EXPECT_TRUE(cell->Highlight()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
