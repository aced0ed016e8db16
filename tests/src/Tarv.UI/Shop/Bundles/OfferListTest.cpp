// The offer list popup from its prefab documents over the loopback backend: one cell per offer,
// the price a holder of status A pays, the outfit's variant suffix, the shortfall and the owned
// item, a purchase that debits and adds once, and a second show replacing the cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"
#include "Tarv.UI/Shop/Bundles/OfferList.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = BundleOfferTexts;
using TestSupport::SessionAnswer;

constexpr const char* kOffersPath = "player/shop-1/748";
constexpr const char* kBuyPath = "player/shop-1/749";

// Builds one offer of the list answer as JSON text. Nothing is escaped, so id and currency must
// not hold quotes or backslashes. The category is fixed to "item", which keeps the outfit suffix
// out of the popup tests; the suffix is covered through Entry instead.
std::string Offer(std::string_view id, std::string_view currency, int price, int second) {
  return R"({"id748":")" + std::string(id) + R"(","category748":"item","price748":)" +
         std::to_string(price) + R"(,"secondPrice748":)" + std::to_string(second) +
         R"(,"currency748":")" + std::string(currency) + R"("})";
}

// The same kind of offer built directly, for the static rules of OfferCell that need neither a
// popup nor a backend answer.
OfferEntry Entry(std::string id, std::string category, int price, int second) {
  OfferEntry offer;
  offer.id = std::move(id);
  offer.category = std::move(category);
  offer.price = price;
  offer.secondPrice = second;
  offer.currency = std::string(Keys::kGrantWalletB);
  return offer;
}

TEST(OfferCellRulesTest, PricesFollowStatusAAndOutfitsTakeTheVariantSuffix) {
  Orlith::Testing::TestWorld world;
  // PriceOf receives only the offer, so the status it follows has to be set on this shared account
  // before each call.
  auto account = Managers::AccountManager::Instance();
  struct PriceCase {
    bool statusA;
    int price, second, paid;
  };
  // The second price counts only for a holder of status A and only when it is not zero: 300/200
  // costs the holder 200 and anybody else 300, while 300/0 costs the holder 300 rather than
  // nothing.
  for (const PriceCase& c :
       std::vector<PriceCase>{{true, 300, 200, 200}, {false, 300, 200, 300}, {true, 300, 0, 300}}) {
    account->Status = c.statusA ? std::string(Config::ProtocolTexts::kAccountStatusA) : "";
    EXPECT_EQ(OfferCell::PriceOf(Entry("x", "item", c.price, c.second)), c.paid);
  }

  const std::string outfit(Data::DataTexts::kCategory3);
  const std::string a(Texts::kOfferSuffixA), b(Texts::kOfferSuffixB);
  struct IdCase {
    std::string id, category, loaded;
  };
  // A bare outfit id gains suffix A here, where no variant is set. An id that already ends in
  // either suffix is kept, so "look" with suffix B does not get a second ending, and an id outside
  // the outfit category is never extended.
  for (const IdCase& c : std::vector<IdCase>{{"look", outfit, "look" + a},
                                             {"look" + b, outfit, "look" + b},
                                             {"look" + a, outfit, "look" + a},
                                             {"potion", "item", "potion"}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(OfferCell::ItemIdOf(Entry(c.id, c.category, 1, 0)), c.loaded);
  }
}

class OfferListPopupTest : public Testing::ActivityFixture {
 protected:
  OfferListPopupTest() {
    popup_ = Instantiate<OfferListPopup>("UI/Menus/OfferListPopup");
    session_.Route("POST", kBuyPath, SessionAnswer::Empty());
  }
  void Show(const std::string& offers) {
    // The route must stand before the popup shows, because showing it sends the read. The entry id
    // below has to match the "shop-1" in both paths.
    session_.Route("GET", kOffersPath, SessionAnswer::Json(offers));
    Models::MenuEntry entry;
    entry.Id = "shop-1";
    popup_->Show(entry, std::nullopt);
    Settle();
  }
  // Reads the container's current children on each call, in child order, and skips those without
  // an OfferCell. Handles from an earlier call do not follow a later Show.
  std::vector<Engine::Ref<OfferCell>> Cells() const {
    std::vector<Engine::Ref<OfferCell>> cells;
    const auto list = popup_->ListContainer()->GetTransform();
    for (std::int32_t i = 0; i < list->ChildCount(); ++i) {
      if (auto cell = list->GetChild(i)->GetGameObject()->GetComponent<OfferCell>()) {
        cells.push_back(cell);
      }
    }
    return cells;
  }
  void Press(const Engine::Ref<OfferCell>& cell) {
    cell->BuyButton()->Press();
    world_.Step();
  }
  Engine::Ref<OfferListPopup> popup_;
};

TEST_F(OfferListPopupTest, ACellPerOfferWithItsPriceAndOwnership) {
  // Added before the show so that both "s1" cells find the item owned when they are first filled.
  state_->Inventory->AddStackable("s1", 1);
  Show("[" + Offer("s1", Keys::kGrantWalletB, 300, 200) + "," +
       Offer("s1", Keys::kGrantBalance, 60, 0) + "," + Offer("nothing", Keys::kGrantBalance, 5, 0) +
       "]");
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 3u);
  // The offer's JSON carries no name, so this title has to come from the item definition.
  EXPECT_EQ(cells[0]->TitleText()->GetText(), "Potion");
  EXPECT_EQ(cells[0]->WalletPriceText()->GetText(), "300");
  EXPECT_EQ(cells[1]->BalancePriceText()->GetText(), "60");
  // Owned: the marker instead of the button.
  EXPECT_TRUE(cells[0]->OwnedMarker()->ActiveSelf());
  EXPECT_FALSE(cells[0]->BuyButton()->GetGameObject()->ActiveSelf());
  // An item without a definition is not for sale.
  EXPECT_FALSE(cells[2]->BuyButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());

  // A second show replaces every cell.
  Show("[" + Offer("s1", Keys::kGrantBalance, 60, 0) + "]");
  // Cells counts whatever is still attached to the container, so the count is taken one frame
  // later.
  world_.Step();
  EXPECT_EQ(Cells().size(), 1u);
}

TEST_F(OfferListPopupTest, BuyingChecksThePriceConfirmsThenDebitsAndAddsOnce) {
  Show("[" + Offer("s1", Keys::kGrantWalletB, 300, 200) + "]");
  const Engine::Ref<OfferCell> cell = Cells().at(0);

  // One below the price: the shortfall link, no request.
  state_->AddWalletValueB(299);
  // 299 would cover the second price of 200, so the shortfall also shows that the full 300 is
  // asked without status A.
  Press(cell);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(Sent("POST", kBuyPath), 0u);

  // A refused purchase: reported, nothing debited or added.
  state_->AddWalletValueB(1);
  // Replaces the accepting answer set in the constructor. The wallet now holds 299 + 1 = 300,
  // exactly the price, which is enough to reach the confirmation.
  session_.Route("POST", kBuyPath, SessionAnswer::Error(409, "INSUFFICIENT_FUNDS", "x"));
  const int notices = NoticeA();
  Press(cell);
  ASSERT_TRUE(DialogOpen());
  EXPECT_EQ(Dialog()->Message()->GetText(), "Buy this for 300 gems?");
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  // The untouched 300 also pays for the second attempt below, which needs no refill.
  EXPECT_EQ(state_->WalletValueB(), 300);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), 0);

  HideNotices();
  session_.Route("POST", kBuyPath, SessionAnswer::Empty());
  Press(cell);
  Dialog()->Confirm();
  Settle();
  const auto buys = session_.Requests("POST", kBuyPath);
  // The refused and the accepted request; the shortfall sent none, so index 1 is the accepted one.
  ASSERT_EQ(buys.size(), 2u);
  EXPECT_NE(buys[1].Json.find("\"s1\""), std::string::npos) << buys[1].Json;
  // 300 - 300 = 0 with an amount of 1: a debit or grant applied twice would show in one of these
  // two values.
  EXPECT_EQ(state_->WalletValueB(), 0);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), 1);
  EXPECT_EQ(AlertMessage(), Texts::kOfferBoughtMessage);
  // The handle taken before the purchase is still valid: the cell is updated in place, without
  // another Show.
  EXPECT_TRUE(cell->OwnedMarker()->ActiveSelf());
  EXPECT_FALSE(cell->BuyButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI
