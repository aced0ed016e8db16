// The bundle offer panel over the loopback backend (real session envelopes), on its built
// document: the first offer shown after the load, wrapping navigation, the empty catalogue
// (nothing to step through or buy), the owned marker, the balance check and the confirmed
// purchase with its local debit, a failed purchase that changes nothing, the second
// catalogue's endpoint pair, and the end date's exact form with its ordinal suffixes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuListRecord525.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferPanel.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

constexpr const char* kFirstRead = "menu-list/525";
constexpr const char* kFirstBuy = "menu-list/524";
constexpr const char* kSecondRead = "menu-list/526";
constexpr const char* kSecondBuy = "menu-list/527";

Dto::BundleOfferEntry Offer(const std::string& id, std::int32_t price, std::string endDate = "") {
  Dto::BundleOfferEntry offer;
  offer.id = id;
  offer.name = "Bundle " + id;
  offer.slot1 = id + "_gear";
  offer.slot2 = id + "_costume";
  offer.slot3A = id + "_pet_a";
  offer.slot3B = id + "_pet_b";
  offer.slot4A = id + "_mount_a";
  offer.slot4B = id + "_mount_b";
  offer.price = price;
  offer.endDate = std::move(endDate);
  return offer;
}

class BundleOfferPanelTest : public Testing::SessionScreenFixture {
 protected:
  BundleOfferPanelTest() { StartSession(); }

  void Answer(const char* path, std::vector<Dto::BundleOfferEntry> offers,
              std::vector<std::string> owned = {}) {
    Dto::MenuListRecord525 answer;
    answer.offers = std::move(offers);
    answer.ownedIds = std::move(owned);
    session_.Route("GET", path, SessionAnswer::Json(Engine::ToJson(answer)));
  }
  // The built panel; the second catalogue is chosen before it starts.
  void Open(bool second = false) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/MenuScreens/BundleOfferPanel");
    ASSERT_TRUE(prefab);
    Engine::Ref<Engine::GameObject> object = Engine::Object::Instantiate(prefab);
    panel_ = object->GetComponent<BundleOfferPanel>();
    ASSERT_TRUE(panel_);
    if (second) panel_->SetSecondCatalogue(true);
    // Start shows the overlay and sends the read.
    world_.StepFrames(1);
    Settle();
  }
  std::string Label(const char* path) {
    auto object = panel_->GetGameObject()->GetTransform()->Find(path);
    if (!object) return "<none>";
    auto text = object->GetGameObject()->GetComponent<Engine::Text>();
    return text ? text->GetText() : "<no text>";
  }
  bool Active(const char* path) {
    auto object = panel_->GetGameObject()->GetTransform()->Find(path);
    return object && object->GetGameObject()->ActiveSelf();
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  bool DialogOpen() {
    auto dialog = Dialog();
    return dialog && dialog->GetGameObject()->ActiveSelf();
  }
  void Confirm() {
    ASSERT_TRUE(DialogOpen());
    Dialog()->Confirm();
    Settle();
  }

  Engine::Ref<BundleOfferPanel> panel_;
};

// The load shows offer 0 with its name, price and end date; next and previous wrap around
// three offers, and with one offer both stay on it.
TEST_F(BundleOfferPanelTest, TheFirstOfferShowsAndNavigationWraps) {
  Answer(kFirstRead, {Offer("a", 120, "2031-03-21"), Offer("b", 90), Offer("c", 60)});
  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Label("Content/Name"), "Bundle a");
  EXPECT_EQ(Label("Content/Price"), "120 coins");
  EXPECT_EQ(Label("Content/EndDate"), "Ends 21st March 2031");
  EXPECT_TRUE(Active("Content"));
  EXPECT_FALSE(Active("Empty"));

  struct Step {
    bool next;
    std::int32_t index;
  };
  for (const Step s : {Step{false, 2}, Step{true, 0}, Step{true, 1}, Step{true, 2},
                       Step{true, 0}}) {
    s.next ? panel_->ShowNext() : panel_->ShowPrevious();
    EXPECT_EQ(panel_->Index(), s.index);
  }
  world_.RunForSettled(0.5);
  EXPECT_EQ(Label("Content/Name"), "Bundle a");
  EXPECT_EQ(Label("Content/EndDate"), "Ends 21st March 2031");
  panel_->ShowNext();
  world_.RunForSettled(0.5);
  // An offer without an end date shows the empty text, without the prefix.
  EXPECT_EQ(Label("Content/EndDate"), "");

  Answer(kFirstRead, {Offer("only", 10)});
  Open();
  panel_->ShowNext();
  EXPECT_EQ(panel_->Index(), 0);
  panel_->ShowPrevious();
  EXPECT_EQ(panel_->Index(), 0);
}

// An empty catalogue shows the empty state; next, previous and buy have no offer to act on and
// neither crash nor send anything.
TEST_F(BundleOfferPanelTest, AnEmptyCatalogueShowsTheEmptyStateAndIgnoresTheButtons) {
  Answer(kFirstRead, {});
  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(Active("Content"));
  EXPECT_TRUE(Active("Empty"));
  panel_->ShowNext();
  panel_->ShowPrevious();
  panel_->OnBuyClicked();
  EXPECT_EQ(panel_->Index(), 0);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(AlertMessage(), "");
  EXPECT_EQ(Sent("POST", kFirstBuy), 0u);
}

// A balance below the price only alerts; the price exactly asks, and the confirmed purchase
// sends the offer's id, marks it owned, debits the price and leaves the owned ids extended.
// An offer owned from the start shows its marker at once.
TEST_F(BundleOfferPanelTest, APurchaseNeedsTheBalanceAndMarksTheOfferOwned) {
  Answer(kFirstRead, {Offer("a", 120), Offer("owned", 50)}, {"owned"});
  session_.Route("POST", kFirstBuy, SessionAnswer::Json("{}"));
  Open();
  EXPECT_TRUE(Active("Content/BuyGroup"));
  EXPECT_FALSE(Active("Content/Owned"));

  account_->SetBalance(119);
  panel_->OnBuyClicked();
  EXPECT_NE(AlertMessage(), "");
  EXPECT_FALSE(DialogOpen());
  CloseAlert();
  EXPECT_EQ(Sent("POST", kFirstBuy), 0u);

  account_->SetBalance(120);
  panel_->OnBuyClicked();
  Confirm();
  ASSERT_EQ(Sent("POST", kFirstBuy), 1u);
  EXPECT_EQ(session_.Requests("POST", kFirstBuy).back().Json, R"({"text524":"a"})");
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_FALSE(Active("Content/BuyGroup"));
  EXPECT_TRUE(Active("Content/Owned"));
  EXPECT_EQ(panel_->OwnedIds(), (std::vector<std::string>{"owned", "a"}));
  EXPECT_FALSE(OverlayOpen());

  panel_->ShowNext();
  world_.RunForSettled(0.5);
  EXPECT_FALSE(Active("Content/BuyGroup"));
  EXPECT_TRUE(Active("Content/Owned"));
}

// A purchase the backend refuses changes nothing locally: not owned, the balance kept, the
// overlay down, one notice. A failed catalogue read leaves the panel as the document had it.
TEST_F(BundleOfferPanelTest, AFailedPurchaseOrLoadChangesNothing) {
  Answer(kFirstRead, {Offer("a", 100)});
  session_.Route("POST", kFirstBuy, SessionAnswer::Error(500, "SERVER_ERROR", "down"));
  Open();
  account_->SetBalance(300);
  panel_->OnBuyClicked();
  Confirm();
  EXPECT_EQ(account_->Balance, 300);
  EXPECT_TRUE(Active("Content/BuyGroup"));
  EXPECT_TRUE(panel_->OwnedIds().empty());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
  HideNotices();

  session_.Route("GET", kFirstRead, SessionAnswer::Raw(502, "not json"));
  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(panel_->Offers().empty());
  EXPECT_FALSE(Active("Empty"));
}

// The second catalogue reads and buys through its own pair.
TEST_F(BundleOfferPanelTest, TheSecondCatalogueUsesItsOwnEndpoints) {
  Answer(kSecondRead, {Offer("frost", 10)});
  session_.Route("POST", kSecondBuy, SessionAnswer::Json("{}"));
  Open(true);
  EXPECT_EQ(Label("Content/Name"), "Bundle frost");
  EXPECT_EQ(Sent("GET", kFirstRead), 0u);
  account_->SetBalance(10);
  panel_->OnBuyClicked();
  Confirm();
  EXPECT_EQ(Sent("POST", kSecondBuy), 1u);
  EXPECT_EQ(Sent("POST", kFirstBuy), 0u);
}

// The exact yyyy-MM-dd form with the English ordinal rule; anything else as received.
TEST(BundleOfferEndDate, TheDayTakesItsOrdinalAndOtherTextsStayAsReceived) {
  struct Case {
    const char* text;
    const char* shown;
  };
  for (const Case c : {Case{"2031-03-01", "1st March 2031"}, Case{"2031-03-02", "2nd March 2031"},
                       Case{"2031-03-03", "3rd March 2031"}, Case{"2031-03-04", "4th March 2031"},
                       Case{"2031-03-11", "11th March 2031"}, Case{"2031-03-12", "12th March 2031"},
                       Case{"2031-03-13", "13th March 2031"}, Case{"2031-03-21", "21st March 2031"},
                       Case{"2031-03-22", "22nd March 2031"}, Case{"2031-03-23", "23rd March 2031"},
                       Case{"2031-12-31", "31st December 2031"},
                       Case{"2028-02-29", "29th February 2028"},
                       // Not a date in the exact form: shown as received.
                       Case{"2031-02-29", "2031-02-29"}, Case{"2031-13-01", "2031-13-01"},
                       Case{"21/03/2031", "21/03/2031"}, Case{"2031-3-21", "2031-3-21"},
                       Case{"2031-03-21T00:00", "2031-03-21T00:00"}, Case{"", ""}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BundleOfferPanel::FormatEndDate(c.text), c.shown);
  }
}

// The grants: slots 1 and 2, the extra item when present, then slots 3 and 4 of the player's
// variant; empty ids grant nothing.
TEST(BundleOfferGrants, FourOrFiveItemsInTheirOrder) {
  Dto::BundleOfferEntry offer = Offer("x", 1);
  EXPECT_EQ(BundleOfferPanel::GrantIds(offer, false),
            (std::vector<std::string>{"x_gear", "x_costume", "x_pet_a", "x_mount_a"}));
  offer.extra = "x_extra";
  EXPECT_EQ(BundleOfferPanel::GrantIds(offer, true),
            (std::vector<std::string>{"x_gear", "x_costume", "x_extra", "x_pet_b", "x_mount_b"}));
  offer.slot2 = "";
  offer.slot4B.reset();
  EXPECT_EQ(BundleOfferPanel::GrantIds(offer, true),
            (std::vector<std::string>{"x_gear", "x_extra", "x_pet_b"}));
}

}  // namespace
}  // namespace Tarv::UI
