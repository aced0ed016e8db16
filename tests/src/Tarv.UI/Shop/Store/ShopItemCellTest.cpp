// The shop cell as its prefab document builds it: what a setup shows for each mode, status
// and level, which click raises which event and which one opens a shortage popup, and the
// selection that moves from cell to cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Data/DataTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Shop/Store/ShopItemCell.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace S = ShopTexts;
using Testing::ItemTerms;

// Builds shop cells from their prefab and keeps the popup registry that the cells' shortage popups
// are looked up in. The tests run Setup on a cell, then either read which of its child objects are
// active or call its click handlers and watch the events. No shop screen takes part, so funds,
// level and status are plain arguments to Setup.
class ShopItemCellTest : public testing::Test {
 protected:
  ShopItemCellTest() {
    Testing::UseKitResources();
    registry_ = Testing::MakeKitRegistry(world_);
  }

  // Each call instantiates another copy, so the selection test can hold several independent cells
  // at once.
  Engine::Ref<ShopItemCell> MakeCell() {
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>("UI/Shop/ShopItemCell");
    EXPECT_TRUE(prefab);
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab);
    return made->GetComponent<ShopItemCell>();
  }
  // Looks a child up by its path in the prefab. A path that is not found fails the test and reads
  // as hidden, so the lookup is never dereferenced when empty. ActiveSelf gives the child's own
  // flag.
  static bool Shown(const Engine::Ref<ShopItemCell>& cell, std::string_view path) {
    Engine::Ref<Engine::Transform> found = cell->GetGameObject()->GetTransform()->Find(path);
    EXPECT_TRUE(found) << path;
    return found && found->GetGameObject()->ActiveSelf();
  }
  // A popup that the registry cannot find counts as not shown, which makes the expectation fail
  // instead of dereferencing an empty reference.
  bool PopupShown(std::string_view name) {
    Engine::Ref<LinkPopupBase> popup = registry_->GetByName<LinkPopupBase>(name);
    return popup && popup->GetGameObject()->ActiveSelf();
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<PopupRegistry> registry_;
  Testing::ShopDefinitions definitions_;
};

TEST_F(ShopItemCellTest, SetupShowsPriceOwnershipAndLocksByModeStatusAndLevel) {
  const std::string categoryB(Data::DataTexts::kCategoryB);
  // The rows are positional. After the terms come owned, player level, status, mode and
  // showPrices, then the seven expected flags in the order declared here, then the two texts.
  struct Case {
    const char* name;
    ItemTerms terms;
    bool owned;
    std::int64_t playerLevel;
    bool hasStatus;
    std::string_view mode;
    bool showPrices;
    // expected
    bool wallet, balance, ownedMarker, levelLock, markerA, markerB, markerC;
    std::string walletText, balanceText;
  };
  // The level lock needs a required level strictly above the player's: 6 against 5 locks, 5
  // against 5 does not. Owning the item hides the price and the lock but leaves markers A and B.
  // Selling shows the sell price and skips both the lock and the owned marker. Marker C follows
  // statusOnly in each row, whatever the mode or the player's status.
  const std::vector<Case> cases = {
      {"wallet price",
       {.walletPrice = 40, .sellPrice = 9},
       false,
       5,
       false,
       S::kModeBuy,
       true,
       true,
       false,
       false,
       false,
       false,
       false,
       false,
       "40",
       ""},
      {"balance price",
       {.walletPrice = 40, .balancePrice = 7, .category = categoryB},
       false,
       5,
       false,
       S::kModeBuy,
       true,
       false,
       true,
       false,
       false,
       false,
       false,
       false,
       "",
       "7"},
      {"owned: marker, no price",
       {.walletPrice = 40},
       true,
       5,
       false,
       S::kModeBuy,
       true,
       false,
       false,
       true,
       false,
       false,
       false,
       false,
       "",
       ""},
      {"owned above level: markers, no lock",
       {.walletPrice = 40, .requiredLevel = 9},
       true,
       5,
       false,
       S::kModeBuy,
       true,
       false,
       false,
       true,
       false,
       true,
       true,
       false,
       "",
       ""},
      {"status only without status",
       {.walletPrice = 40, .statusOnly = true},
       false,
       5,
       false,
       S::kModeBuy,
       true,
       false,
       false,
       false,
       false,
       true,
       true,
       true,
       "",
       ""},
      {"status only with status",
       {.walletPrice = 40, .statusOnly = true},
       false,
       5,
       true,
       S::kModeBuy,
       true,
       true,
       false,
       false,
       false,
       false,
       false,
       true,
       "40",
       ""},
      {"level above the player's",
       {.walletPrice = 40, .requiredLevel = 6},
       false,
       5,
       false,
       S::kModeBuy,
       true,
       true,
       false,
       false,
       true,
       true,
       true,
       false,
       "40",
       ""},
      {"level equal to the player's",
       {.walletPrice = 40, .requiredLevel = 5},
       false,
       5,
       false,
       S::kModeBuy,
       true,
       true,
       false,
       false,
       false,
       false,
       false,
       false,
       "40",
       ""},
      {"sell: the sell price, no locks",
       {.walletPrice = 40, .sellPrice = 9, .requiredLevel = 9, .statusOnly = true},
       true,
       5,
       false,
       S::kModeSell,
       true,
       true,
       false,
       false,
       false,
       false,
       false,
       true,
       "9",
       ""},
      {"no prices: level rule and marker C only",
       {.walletPrice = 40, .requiredLevel = 9, .statusOnly = true},
       false,
       5,
       false,
       S::kModeBuy,
       false,
       false,
       false,
       false,
       true,
       true,
       true,
       true,
       "",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new cell for each row keeps active flags set by an earlier Setup from leaking into the
    // next expectation.
    Engine::Ref<ShopItemCell> cell = MakeCell();
    auto definition = definitions_.Make<Data::DefinitionKind1>(c.name, c.terms);
    // The two amounts are the balance and then the wallet. 100 covers each price in the table, so
    // no row is about a shortage of funds.
    cell->Setup(definition, c.owned, c.playerLevel, c.hasStatus, 100, 100, std::string(c.mode),
                c.showPrices);
    EXPECT_EQ(Shown(cell, "WalletPrice"), c.wallet);
    EXPECT_EQ(Shown(cell, "BalancePrice"), c.balance);
    EXPECT_EQ(Shown(cell, "Owned"), c.ownedMarker);
    EXPECT_EQ(Shown(cell, "LevelLock"), c.levelLock);
    EXPECT_EQ(Shown(cell, "MarkerA"), c.markerA);
    EXPECT_EQ(Shown(cell, "MarkerB"), c.markerB);
    EXPECT_EQ(Shown(cell, "MarkerC"), c.markerC);
    // The text is compared just when its price is visible. What a hidden label holds is left open.
    if (c.wallet) {
      EXPECT_EQ(cell->WalletPriceText()->GetText(), c.walletText);
    }
    if (c.balance) {
      EXPECT_EQ(cell->BalancePriceText()->GetText(), c.balanceText);
    }
    // The level label is filled in even when the lock is hidden, so it is compared for each row,
    // including those that keep the default required level.
    EXPECT_EQ(cell->LevelText()->GetText(), std::to_string(c.terms.requiredLevel));
    // The item's name shows in every mode and state; the wallet button says what it does.
    ASSERT_TRUE(cell->NameText());
    EXPECT_EQ(cell->NameText()->GetText(), "Item " + std::string(c.name));
    ASSERT_TRUE(cell->TradeButtonText());
    EXPECT_EQ(cell->TradeButtonText()->GetText(), c.mode == S::kModeSell ? "Sell" : "Buy");
  }
}

TEST_F(ShopItemCellTest, PurchaseClicksRaiseTheirEventOrOpenTheShortagePopup) {
  // An empty popup name means that no shortage popup is expected for the row.
  struct Case {
    const char* name;
    std::string_view mode;
    std::int64_t wallet, balance;
    bool walletClick;  // else the balance click
    bool raised;
    std::string_view popup;
  };
  // A purchase passes when the funds are at least the price: 50 for 50 raises the event, 49 opens
  // the popup. Selling skips the wallet test, since the player is paid, but the balance test runs
  // in either mode, so 29 against 30 is short even when selling.
  const std::vector<Case> cases = {
      {"exactly the wallet price passes", S::kModeBuy, 50, 0, true, true, {}},
      {"one short of the wallet price", S::kModeBuy, 49, 0, true, false, S::kWalletShortagePopup},
      {"sell mode ignores the wallet", S::kModeSell, 0, 0, true, true, {}},
      {"exactly the balance price passes", S::kModeBuy, 0, 30, false, true, {}},
      {"one short of the balance price", S::kModeBuy, 0, 29, false, false,
       S::kBalanceShortagePopup},
      {"the balance test ignores the mode", S::kModeSell, 0, 29, false, false,
       S::kBalanceShortagePopup},
  };
  // The definition has both prices, so the same item serves wallet clicks and balance clicks.
  auto definition =
      definitions_.Make<Data::DefinitionKind1>("priced", {.walletPrice = 50, .balancePrice = 30});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The popups live in the registry and are shared by the rows. One left open by an earlier row
    // would satisfy a later expectation, so both are closed first.
    for (std::string_view name : {S::kWalletShortagePopup, S::kBalanceShortagePopup}) {
      if (auto popup = registry_->GetByName<LinkPopupBase>(name))
        popup->GetGameObject()->SetActive(false);
    }
    Engine::Ref<ShopItemCell> cell = MakeCell();
    // Setup takes the balance before the wallet, the reverse of the order in Case. Both are 64-bit
    // integers, so swapping them would still compile and silently test the wrong amount.
    cell->Setup(definition, false, 1, false, c.balance, c.wallet, std::string(c.mode), true);
    // The handlers hold references to these vectors, so the click has to happen within this
    // iteration, while they still exist.
    std::vector<ShopItemCell::Definition> wallet, balance;
    cell->WalletPurchase().Add([&](ShopItemCell::Definition d) { wallet.push_back(d); });
    cell->BalancePurchase().Add([&](ShopItemCell::Definition d) { balance.push_back(d); });
    if (c.walletClick) {
      cell->OnWalletPurchaseClicked();
    } else {
      cell->OnBalancePurchaseClicked();
    }
    // Adding the two counts also catches the wrong event firing next to the right one. In a
    // shortage row neither may fire.
    EXPECT_EQ(wallet.size() + balance.size(), c.raised ? 1u : 0u);
    if (c.raised) {
      EXPECT_EQ((c.walletClick ? wallet : balance).front(), definition);
    }
    if (!c.popup.empty()) {
      EXPECT_TRUE(PopupShown(c.popup));
    }
  }
}

TEST_F(ShopItemCellTest, SelectingOneCellDeselectsTheOthersButNotItself) {
  // The cells share one definition on purpose: deselecting has to tell cells apart by the cell
  // itself, not by the item it shows.
  auto definition = definitions_.Make<Data::DefinitionKind1>("a");
  std::vector<Engine::Ref<ShopItemCell>> cells = {MakeCell(), MakeCell(), MakeCell()};
  for (auto& cell : cells) {
    cell->Setup(definition, false, 1, false, 0, 0, std::string(S::kModeBuy), true);
    // Each cell starts out selected, so a cell that is deselected later shows a real change.
    cell->SetSelected(true);
  }
  cells[2]->GetGameObject()->SetActive(false);  // disabled cells are not subscribed
  std::vector<ShopItemCell::Definition> selected;
  cells[0]->Select().Add([&](ShopItemCell::Definition d) { selected.push_back(d); });
  // Cell 0 announces the click to the enabled cells. Cell 1 hears it and clears its mark, cell 0
  // recognises itself and stays selected, and cell 2 misses it and keeps its old mark.
  cells[0]->OnSelectClicked();
  EXPECT_TRUE(cells[0]->SlotView()->Selected());
  EXPECT_FALSE(cells[1]->SlotView()->Selected());
  EXPECT_TRUE(cells[2]->SlotView()->Selected());
  // The cell's own Select event fires once for the click, although several cells are involved in
  // the selection change.
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected.front(), definition);
}

}  // namespace
}  // namespace Tarv::UI
