// The collection screen over the loopback backend (real session envelopes): twelve items make
// one page and thirteen two (the second shows one cell); buying the currency item raises
// wallet C by the quantity and takes quantity x price off wallet F, inventory untouched; a
// stackable goes into the inventory; a failed purchase changes nothing and ends in one notice
// with the overlay down. The purchase panel's affordable quantity and its stepper limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Dto/Endpoints/AccountRequest404.h"
#include "Tarv.UI/Shop/Collection/CategoryCollectionScreen.h"
#include "Tarv.UI/Shop/Collection/CategoryItemCell.h"
#include "Tarv.UI/Shop/Collection/CollectionCatalogue.h"
#include "Tarv.UI/Shop/Collection/CollectionTexts.h"
#include "Tarv.UI/Shop/Collection/PurchaseDetailPanel.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"

namespace Tarv::UI {
namespace {

namespace T = CollectionTexts;
using TestSupport::SessionAnswer;
using Definition = CollectionCatalogue::Definition;

constexpr const char* kPurchase = "account/406";

class CategoryCollectionScreenTest : public Testing::SessionScreenFixture {
 protected:
  CategoryCollectionScreenTest() {
    StartSession();
    state_->Profile->ValueG = 1000;  // wallet F
    state_->Profile->WalletC = 4;

    catalogue_ = world_.CreateWith<CollectionCatalogue>("Catalogue");
    Engine::Ref<Engine::GameObject> root = world_.CreateObject("Screen");
    root->SetActive(false);
    std::vector<Engine::Ref<Engine::GameObject>> cells;
    for (int i = 0; i < 12; ++i) {
      Engine::Ref<Engine::GameObject> cell = world_.CreateObject("Cell" + std::to_string(i));
      cell->AddComponent<CategoryItemCell>();
      cell->GetTransform()->SetParent(root->GetTransform(), false);
      cells.push_back(cell);
    }
    pager_ = world_.CreateWith<PagerControl>("Pager");
    // The panel without its pop-in window (the document has one).
    Engine::Ref<Engine::GameObject> panelObject = world_.CreateObject("Panel");
    panelObject->SetActive(false);
    stepper_ = world_.CreateWith<QuantityStepper>("Stepper");
    total_ = world_.CreateWith<Engine::Text>("Total");
    panel_ = panelObject->AddComponent<PurchaseDetailPanel>();
    panel_->Wire({}, stepper_, {}, {}, total_, {});
    panelObject->SetActive(true);
    panelObject->SetActive(false);
    screen_ = root->AddComponent<CategoryCollectionScreen>();
    screen_->Wire({}, pager_, cells, panel_);
    root->SetActive(true);
    world_.StepFrames(1);
  }
  ~CategoryCollectionScreenTest() override { CollectionCatalogue::ResetGetters(); }

  // A category of n stackables (category 4's list is configured directly).
  void FillCategory4(int n) {
    for (int i = 0; i < n; ++i) {
      catalogue_->ListOf4().push_back(definitions_.Make<Data::DefinitionKind5>(
          "relic_" + std::to_string(i), {.walletPrice = 10}));
    }
  }
  int ActiveCells() const {
    int active = 0;
    for (const auto& cell : screen_->CellObjects()) active += cell->ActiveSelf() ? 1 : 0;
    return active;
  }
  Definition Token() {
    return definitions_.Make<Data::DefinitionKind5>(std::string(T::kCurrencyItemKey),
                                                    {.walletPrice = 50});
  }
  // Opens the panel on the item, steps the quantity up to q and confirms.
  void Buy(const Definition& item, int q) {
    screen_->ShowPurchaseDetail(item);
    for (int i = 1; i < q; ++i) stepper_->Step(1);
    panel_->Confirm();
    Settle();
  }

  Testing::ShopDefinitions definitions_;
  Engine::Ref<CollectionCatalogue> catalogue_;
  Engine::Ref<PagerControl> pager_;
  Engine::Ref<QuantityStepper> stepper_;
  Engine::Ref<Engine::Text> total_;
  Engine::Ref<PurchaseDetailPanel> panel_;
  Engine::Ref<CategoryCollectionScreen> screen_;
};

TEST_F(CategoryCollectionScreenTest, TwelveItemsMakeOnePageAndThirteenTwo) {
  struct Case {
    int items;
    int pages;
    int firstPageCells;
    int secondPageCells;
  };
  for (const Case c : {Case{0, 0, 0, 0}, Case{12, 1, 12, 0}, Case{13, 2, 12, 1}}) {
    SCOPED_TRACE(c.items);
    catalogue_->ListOf4().clear();
    FillCategory4(c.items);
    screen_->SetCategory(std::string(T::kCategory4));
    EXPECT_EQ(pager_->Total(), c.pages);
    EXPECT_EQ(screen_->CurrentPage(), 1);
    EXPECT_EQ(ActiveCells(), c.firstPageCells);
    screen_->OnPageChanged(2);
    EXPECT_EQ(ActiveCells(), c.secondPageCells);
  }
  // The thirteenth item is the second page's first cell.
  auto cell = screen_->CellObjects()[0]->GetComponent<CategoryItemCell>();
  EXPECT_EQ(cell->GetDefinition()->Id, "relic_12");
}

// The currency item: wallet C +q, wallet F -q x price, the inventory as it was; the request
// carries the id and the quantity, the success message shows, the overlay is down.
TEST_F(CategoryCollectionScreenTest, BuyingTheCurrencyItemRaisesWalletCAndPaysInWalletF) {
  session_.Route("POST", kPurchase, SessionAnswer::Json("true"));
  CollectionCatalogue::Getters::Current().currency = [this](std::string) {
    return Engine::FromResult(Token());
  };
  catalogue_->LoadAllAsync().Forget();
  world_.RunForSettled(0.2);
  screen_->SetCategory(std::string(T::kCategory5));
  ASSERT_EQ(screen_->CurrentList().size(), 1u);
  const Definition token = screen_->CurrentList()[0];
  EXPECT_TRUE(PurchaseDetailPanel::AllowsQuantity(token));

  Buy(token, 3);
  EXPECT_EQ(state_->WalletValueC(), 4 + 3);
  EXPECT_EQ(state_->WalletValueF(), 1000 - 3 * 50);
  EXPECT_FALSE(
      state_->Inventory->Has(std::string(T::kCurrencyItemKey), std::string(T::kInventory8)));
  const auto sent = session_.Requests("POST", kPurchase);
  ASSERT_EQ(sent.size(), 1u);
  const auto body = Engine::FromJson<Dto::AccountRequest404>(sent[0].Json);
  EXPECT_EQ(body.itemId, std::string(T::kCurrencyItemKey));
  EXPECT_EQ(body.quantity, 3);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog)
                  ->GetGameObject()
                  ->ActiveSelf());
}

// A stackable goes into the inventory; a failed purchase credits and debits nothing.
TEST_F(CategoryCollectionScreenTest, AStackableGoesToTheInventoryAndAFailureChangesNothing) {
  const Definition supply = definitions_.Make<Data::DefinitionKind5>(
      "supply_x", {.walletPrice = 20, .subkind = std::string(T::kStackKindA)});
  session_.Route("POST", kPurchase, SessionAnswer::Json("true"));
  Buy(supply, 2);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("supply_x")), 2);
  EXPECT_EQ(state_->WalletValueF(), 1000 - 40);

  session_.Route("POST", kPurchase, SessionAnswer::Error(500, "BROKEN", "down"));
  Buy(supply, 1);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("supply_x")), 2);
  EXPECT_EQ(state_->WalletValueF(), 1000 - 40);
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OverlayOpen());
}

// What the balance pays for; a free item has no cap and the stepper keeps 99; an item that is
// neither the currency nor of a stack kind is bought one at a time.
TEST_F(CategoryCollectionScreenTest, TheAffordableQuantityAndTheStepperLimit) {
  EXPECT_EQ(PurchaseDetailPanel::MaxAffordable(
                definitions_.Make<Data::DefinitionKind5>("p10", {.walletPrice = 10}), 35),
            3);
  const Definition free = definitions_.Make<Data::DefinitionKind5>(
      "free", {.walletPrice = 0, .subkind = std::string(T::kStackKindB)});
  EXPECT_EQ(PurchaseDetailPanel::MaxAffordable(free, 35), QuantityStepper::kUnlimited);

  state_->Profile->ValueG = 30;
  screen_->ShowPurchaseDetail(
      definitions_.Make<Data::DefinitionKind5>("p10b", {.walletPrice = 10, .subkind = "supply"}));
  EXPECT_EQ(stepper_->Maximum(), 3);
  screen_->ShowPurchaseDetail(free);
  EXPECT_EQ(stepper_->Maximum(), QuantityStepper::kTopLimit);
  EXPECT_TRUE(panel_->StepperShown());
  EXPECT_EQ(total_->GetText(), "0");

  screen_->ShowPurchaseDetail(
      definitions_.Make<Data::DefinitionKind5>("plain", {.walletPrice = 5}));
  EXPECT_FALSE(panel_->StepperShown());
  EXPECT_EQ(total_->GetText(), "5");
}

}  // namespace
}  // namespace Tarv::UI
