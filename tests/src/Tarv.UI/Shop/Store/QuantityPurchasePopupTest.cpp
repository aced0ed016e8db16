// The quantity popup: the largest quantity the funds or the stack allow (64-bit integer
// division; a free item is not capped, where it used to divide by zero), what Show sets up
// for each mode and currency, the total, and confirming versus closing.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Tarv.Data/DataTexts.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/Store/QuantityPurchasePopup.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace S = ShopTexts;
using Testing::ItemTerms;

// MaximumFor is called without a popup, which pins the arithmetic apart from the window. Selling
// returns the owned stack and ignores funds and price. Buying returns funds divided by price,
// rounded down, and -1 means no cap when the price is zero or less: 250 at 100 gives 2, 250 at 0
// gives -1.
TEST(QuantityPurchasePopupMaximum, IsWhatTheFundsOrTheStackAllow) {
  // At a price of 1 this value must come back unchanged, which a step through a 32-bit integer or
  // a double would not manage.
  constexpr std::int64_t kBig = std::numeric_limits<std::int64_t>::max();
  struct Case {
    bool sell;
    std::int64_t owned, funds, price, expected;
  };
  const std::vector<Case> cases = {
      {false, 0, 250, 100, 2},    // truncating
      {false, 0, 99, 100, 0},     // not even one
      {false, 0, 300, 100, 3},    // exact
      {false, 0, kBig, 1, kBig},  // 64-bit, nothing narrowed
      {false, 0, 250, 0, -1},     // a free item caps nothing (no division by zero)
      {false, 0, 250, -5, -1},    // nor does a price below zero
      {true, 7, 0, 100, 7},       // selling: the owned stack
      {true, 7, 0, 0, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuantityPurchasePopup::MaximumFor(c.sell, c.owned, c.funds, c.price), c.expected)
        << "sell " << c.sell << " funds " << c.funds << " price " << c.price;
  }
}

// Builds the popup from its prefab on top of the shared state and account managers. A test sets
// funds or stock, calls Show, then reads the rows and buttons or drives the handlers directly, and
// confirmed_ keeps what the popup raised.
class QuantityPurchasePopupTest : public testing::Test {
 protected:
  QuantityPurchasePopupTest() {
    Testing::UseKitResources();
    state_ = Managers::PlayerStateManager::Instance();
    // The manager is reached through Instance, so a new profile and inventory are put in place for
    // each test. Show receives just an item and a mode, so wallet funds and owned counts have to
    // come from here.
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Inventory = std::make_shared<Managers::PlayerInventory>();
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    account_ = Managers::AccountManager::Instance();
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>("UI/Shop/QuantityPurchasePopup");
    popup_ = Engine::Object::Instantiate(prefab)->GetComponent<QuantityPurchasePopup>();
    // Each raise appends its quantity, so the vector tells how often the event fired as well as
    // with what, and an empty vector means it never did.
    popup_->Confirmed().Add([this](std::int32_t q) { confirmed_.push_back(q); });
  }
  bool Active(const Engine::Ref<Engine::GameObject>& object) const { return object->ActiveSelf(); }
  // A button is a component and has no active flag of its own here, so the object that carries it
  // is asked.
  bool Active(const Engine::Ref<Engine::Button>& button) const {
    return button->GetGameObject()->ActiveSelf();
  }

  // Members are destroyed in reverse order of declaration, so the world is declared first to
  // outlive the definitions and references below it.
  Orlith::Testing::TestWorld world_;
  Testing::ShopDefinitions definitions_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<Managers::AccountManager> account_;
  Engine::Ref<QuantityPurchasePopup> popup_;
  std::vector<std::int32_t> confirmed_;
};

TEST_F(QuantityPurchasePopupTest, BuyingWithTheBalanceAllowsWhatTheBalancePays) {
  // Set before Show, because the maximum comes from the funds at that moment: 250 / 100 rounds
  // down to 2.
  account_->SetBalance(250);
  // The item carries both prices and its category picks the currency. With category B the balance
  // price of 100 counts and the wallet price of 7 is ignored.
  auto item = definitions_.Make<Data::DefinitionKind1>(
      "coat", {.walletPrice = 7,
               .balancePrice = 100,
               .category = std::string(Data::DataTexts::kCategoryB)});
  popup_->Show(item, std::string(S::kModeBuy));
  EXPECT_TRUE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(popup_->Maximum(), 2);
  EXPECT_EQ(popup_->Stepper()->Maximum(), 2);
  EXPECT_TRUE(Active(popup_->PriceRowB()));
  EXPECT_FALSE(Active(popup_->PriceRowA()));
  EXPECT_TRUE(Active(popup_->BuyButtonB()));
  EXPECT_FALSE(Active(popup_->BuyButtonA()));
  EXPECT_FALSE(Active(popup_->SellButton()));
  // The stepper receives its maximum of 2 even though it stays hidden for an item that is not
  // stackable.
  EXPECT_FALSE(popup_->StepperShown());
  EXPECT_EQ(popup_->TitleText()->GetText(), "Buy Item coat");
  EXPECT_EQ(popup_->ActivePriceText()->GetText(), "100");
  // Calls the handler directly, as the stepper is hidden here. The total becomes 2 * 100, and the
  // same quantity is what OnConfirm reports below.
  popup_->OnQuantityChanged(2);
  EXPECT_EQ(popup_->ActivePriceText()->GetText(), "200");
  popup_->OnConfirm();
  EXPECT_EQ(confirmed_, (std::vector<std::int32_t>{2}));
  EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
}

TEST_F(QuantityPurchasePopupTest, BuyingWithTheWalletUsesTheFirstPriceRow) {
  // An item without a category is paid from the wallet: 35 / 10 gives 3, with the remainder
  // dropped.
  state_->Profile->WalletB = 35;
  auto item = definitions_.Make<Data::DefinitionKind1>("hat", {.walletPrice = 10});
  popup_->Show(item, std::string(S::kModeBuy));
  EXPECT_EQ(popup_->Maximum(), 3);
  EXPECT_TRUE(Active(popup_->PriceRowA()));
  EXPECT_TRUE(Active(popup_->BuyButtonA()));
  EXPECT_EQ(popup_->ActivePriceText()->GetText(), "10");
  // Show starts the quantity at 1, which is why the price text above equals the unit price.
  EXPECT_EQ(popup_->Quantity(), 1);

  // A free item: no cap, a total of 0.
  auto free = definitions_.Make<Data::DefinitionKind1>("gift", {.walletPrice = 0});
  // The same popup is shown again without being closed, so everything left from the first item,
  // such as its maximum of 3, has to be replaced.
  popup_->Show(free, std::string(S::kModeBuy));
  EXPECT_EQ(popup_->Maximum(), -1);
  // The popup's -1 reaches the stepper as its own unlimited value and not as an ordinary upper
  // bound.
  EXPECT_EQ(popup_->Stepper()->Maximum(), QuantityStepper::kUnlimited);
  EXPECT_EQ(popup_->ActivePriceText()->GetText(), "0");
}

TEST_F(QuantityPurchasePopupTest, SellingOffersTheOwnedStackAtTheSellPrice) {
  auto item =
      definitions_.Make<Data::DefinitionKind5>("potion", {.walletPrice = 50, .sellPrice = 4});
  state_->Inventory->Add(item, 7);
  popup_->Show(item, std::string(S::kModeSell));
  EXPECT_EQ(popup_->Maximum(), 7);
  // The badge text is searched for the digit, not compared whole, so the test does not depend on
  // how the count is decorated.
  EXPECT_EQ(popup_->ItemCell()->SlotView()->CountText()->GetText().find('7') != std::string::npos,
            true);
  EXPECT_TRUE(Active(popup_->SellButton()));
  EXPECT_TRUE(popup_->StepperShown());
  EXPECT_EQ(popup_->TitleText()->GetText(), "Sell Item potion");
  // The total uses the sell price: 7 * 4 = 28. The wallet price of 50 would give 350.
  popup_->OnQuantityChanged(7);
  EXPECT_EQ(popup_->ActivePriceText()->GetText(), "28");
}

TEST_F(QuantityPurchasePopupTest, OnlyStackablesOfTheTwoKindsGetAQuantityChoiceInBuyMode) {
  struct Case {
    std::optional<std::string> subkind;
    bool stackable;
    bool stepper;
  };
  // In buy mode the subkind decides. The third row is stackable with a different subkind and gets
  // no stepper, and the last row is not stackable at all.
  const std::vector<Case> cases = {{std::string(S::kKindStackableA), true, true},
                                   {std::string(S::kKindStackableB), true, true},
                                   {std::string("other"), true, false},
                                   {std::nullopt, false, false}};
  // 1000 / 5 allows 200 pieces, so a hidden stepper cannot be put down to funds that cover just
  // one.
  state_->Profile->WalletB = 1000;
  int n = 0;
  for (const Case& c : cases) {
    // A separate id for each row keeps the definitions apart and names the row when an expectation
    // fails.
    const std::string id = "item" + std::to_string(n++);
    auto item = c.stackable ? definitions_.Make<Data::DefinitionKind5>(
                                  id, {.walletPrice = 5, .subkind = c.subkind})
                            : definitions_.Make<Data::DefinitionKind1>(id, {.walletPrice = 5});
    popup_->Show(item, std::string(S::kModeBuy));
    EXPECT_EQ(popup_->StepperShown(), c.stepper) << id;
    EXPECT_EQ(popup_->Quantity(), 1);
  }
}

TEST_F(QuantityPurchasePopupTest, ClosingTheWindowRaisesNothing) {
  auto item = definitions_.Make<Data::DefinitionKind1>("hat", {.walletPrice = 10});
  popup_->Show(item, std::string(S::kModeBuy));
  // The root object holds the popup, while the closing logic sits on its child "Window", so the
  // child's component is fetched to close it as a window would be closed.
  Engine::Ref<PopupWindow> window = popup_->GetGameObject()
                                        ->GetTransform()
                                        ->Find("Window")
                                        ->GetGameObject()
                                        ->GetComponent<PopupWindow>();
  window->Hide();
  // The frames leave room for a hide that does not finish at once. After them the root object must
  // be inactive as well, not just the window.
  world_.StepFrames(30);
  EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(confirmed_.empty());
}

}  // namespace
}  // namespace Tarv::UI
