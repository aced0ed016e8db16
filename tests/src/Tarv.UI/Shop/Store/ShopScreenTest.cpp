// The shop screen over the loopback backend (real session envelopes): paging, the buy and
// sell lists by category, the owned markers, trying parts on, and the two trades, each
// asserting what was sent (or that nothing was), the exact local change made after the call,
// the message, and the overlay hidden.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Data/DataTexts.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/PlayerState/StaticIdLists.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Shop/Store/ShopCatalogue.h"
#include "Tarv.UI/Shop/Store/ShopCatalogueTable.h"
#include "Tarv.UI/Shop/Store/ShopScreen.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "Tarv.UI/Shop/Store/TryOnPreview.h"
#include "engine/content/Resources.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"

namespace Tarv::UI {
namespace {

namespace S = ShopTexts;
namespace T = ShopCatalogueTable;
namespace P = Http::EndpointPaths;
using Testing::ItemTerms;
using TestSupport::SessionAnswer;

// Runs the screen with the player state, session, registry and world that the base fixture
// supplies. A test makes its definitions, calls Open, then drives the screen through Show, SetMode
// or Trade and compares the cells, the requests sent and the local state. Definitions meant for
// the catalogue must exist before Open, since keys that do not resolve at load time are dropped.
class ShopScreenTest : public Testing::ActionPopupFixture {
 protected:
  ShopScreenTest() {
    state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
    // Both trades succeed with an empty answer by default. The test of refused trades registers
    // its own answers over these.
    session_.Route("POST", std::string(P::kAccountItemBuy), SessionAnswer::Empty());
    session_.Route("POST", std::string(P::kAccountItemSell), SessionAnswer::Empty());
  }

  // The first n two-sided keys of the catalogue resolve; the rest answer none.
  void OfferTwoSided(std::size_t n, const ItemTerms& terms = {}) {
    for (std::size_t i = 0; i < n; ++i) {
      definitions_.Make<Data::DefinitionKind1>(std::string(T::kTwoSidedKeys[i]), terms);
    }
  }
  // The order matters: loaders first, then the screen, then the catalogue, and StartAsync last,
  // because the first list is drawn from the loaded catalogue. The function returns void because
  // the ASSERT macros require it.
  void Open() {
    definitions_.InstallLoaders();
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>("UI/Shop/ShopScreen");
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<ShopScreen>();
    ASSERT_TRUE(screen_);
    Engine::Task<void> catalogue = ShopCatalogue::Instance()->LoadAllAsync();
    ASSERT_TRUE(world_.RunUntil([&] { return catalogue.IsCompleted(); }, 1.0));
    Engine::Task<void> start = screen_->StartAsync();
    ASSERT_TRUE(world_.RunUntil([&] { return start.IsCompleted(); }, 1.0));
    ASSERT_FALSE(start.IsFaulted());
    world_.StepFrames(2);
  }
  // The frames after the selection let the list load and the cells redraw before anything is read
  // from them.
  void Show(std::string_view category) {
    screen_->SelectCategory(std::string(category));
    world_.StepFrames(2);
  }
  // Cells are reused and hidden when a page does not need them, so inactive ones are skipped. They
  // may still hold the definition of an earlier page.
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (const auto& object : screen_->Cells()) {
      if (!object->ActiveSelf()) continue;
      ids.push_back(object->GetComponent<ShopItemCell>()->GetDefinition()->Id.value_or("?"));
    }
    return ids;
  }
  std::size_t ShownCount() const { return ShownIds().size(); }
  // The index counts through the pool of cells, hidden ones included.
  Engine::Ref<ShopItemCell> Cell(std::size_t i) const {
    return screen_->Cells()[i]->GetComponent<ShopItemCell>();
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  // A dialog that does not exist, is closed or carries a different title all give false.
  bool DialogShows(std::string_view title) {
    Engine::Ref<MessageDialog> dialog = Dialog();
    return dialog && dialog->GetGameObject()->ActiveSelf() && dialog->Title()->GetText() == title;
  }
  // TradeQuantity receives just a number, so the popup has to be opened first to tell the screen
  // which item is traded. The stepper and the confirm button are bypassed, so the quantity is sent
  // as given.
  void Trade(const ShopScreen::Definition& item, std::int32_t quantity) {
    screen_->OpenQuantityPopup(item);
    screen_->TradeQuantity(quantity);
    Settle();
  }

  Testing::ShopDefinitions definitions_;
  Engine::Ref<ShopScreen> screen_;
};

// The screen's document carries a tab for each of the eight categories and the two modes,
// and the tabs' events reach the screen.
TEST_F(ShopScreenTest, TheTabsCarryTheCategoriesAndModesAndDriveTheScreen) {
  Open();
  std::vector<std::string> categories, modes;
  for (const auto& tab : screen_->CategoryTabs()->Tabs()) categories.push_back(tab->Key());
  for (const auto& tab : screen_->ModeTabs()->Tabs()) modes.push_back(tab->Key());
  std::vector<std::string> expected;
  // The expected categories come from the table in ShopTexts, so tabs that are missing, added or
  // reordered in the prefab fail here.
  for (const auto& entry : S::kInventoryCollections) expected.emplace_back(entry.category);
  EXPECT_EQ(categories, expected);
  EXPECT_EQ(modes, (std::vector<std::string>{std::string(S::kModeBuy), std::string(S::kModeSell)}));
  // Each tab shows the name of what it lists, not its key.
  const auto labels = [](const Engine::Ref<KeyedTabStrip>& strip) {
    std::vector<std::string> shown;
    for (const auto& tab : strip->Tabs()) {
      const auto text = tab->GetGameObject()->GetComponentInChildren<Engine::Text>(true);
      shown.push_back(text ? text->GetText() : "(no text)");
    }
    return shown;
  };
  EXPECT_EQ(labels(screen_->CategoryTabs()),
            (std::vector<std::string>{"Gear", "Pets", "Costumes", "Frames", "Supplies", "Boosts",
                                      "Items", "Mounts"}));
  EXPECT_EQ(labels(screen_->ModeTabs()), (std::vector<std::string>{"Buy", "Sell"}));
  // No item is offered in this test, yet the cells exist: the pool has the size of a page and does
  // not depend on the list.
  EXPECT_EQ(screen_->Cells().size(), 12u);
  // Raises the strip's own event instead of calling the screen, which proves that the screen is
  // subscribed to it.
  screen_->CategoryTabs()->OnSelected().Invoke(std::string(S::kCategoryTinted));
  world_.StepFrames(1);
  EXPECT_EQ(screen_->CurrentCategory(), std::string(S::kCategoryTinted));
  screen_->ModeTabs()->OnSelected().Invoke(std::string(S::kModeSell));
  world_.StepFrames(1);
  EXPECT_EQ(screen_->Mode(), std::string(S::kModeSell));
}

TEST_F(ShopScreenTest, PagesHoldTwelveItemsAndHideTheRestOfTheCells) {
  struct Case {
    std::size_t offered;
    std::int32_t pages;
    std::size_t firstPage, secondPage;
  };
  // The page count rounds up: 13 items fill one page of 12 and leave one for a second page, while
  // no items give no pages at all.
  for (const Case& c : std::vector<Case>{{0, 0, 0, 0}, {12, 1, 12, 0}, {13, 2, 12, 1}}) {
    SCOPED_TRACE(c.offered);
    // Each row brings its own definitions, so exactly its first keys resolve. The screen is opened
    // once and reused, which also tests redrawing from one length to another.
    Testing::ShopDefinitions fresh;
    for (std::size_t i = 0; i < c.offered; ++i) {
      fresh.Make<Data::DefinitionKind1>(std::string(T::kTwoSidedKeys[i]));
    }
    fresh.InstallLoaders();
    if (!screen_) {
      Open();
      // Open installs the fixture's own loaders, which know no items here, so the row's loaders
      // have to be put back before the reload.
      fresh.InstallLoaders();
    }
    // The catalogue still holds what an earlier load found, so it is loaded again before the list
    // is shown.
    Engine::Task<void> reload = ShopCatalogue::Instance()->LoadAllAsync();
    ASSERT_TRUE(world_.RunUntil([&] { return reload.IsCompleted(); }, 1.0));
    Show(S::kCategoryTwoSided);
    EXPECT_EQ(screen_->Pager()->Total(), c.pages);
    EXPECT_EQ(ShownCount(), c.firstPage);
    // An empty list says so instead of showing a blank page.
    ASSERT_TRUE(screen_->EmptyText());
    EXPECT_EQ(screen_->EmptyText()->GetGameObject()->ActiveSelf(), c.offered == 0);
    EXPECT_EQ(screen_->Pager()->GetGameObject()->ActiveSelf(), c.offered > 0);
    // Pages count from 1. With 13 items, page 2 starts at index 12, which is the key expected
    // below.
    screen_->SetPage(2);
    EXPECT_EQ(ShownCount(), c.secondPage);
    if (c.secondPage == 1) {
      EXPECT_EQ(ShownIds().front(), std::string(T::kTwoSidedKeys[12]));
    }
    screen_->SetPage(5);  // past the end: nothing
    EXPECT_EQ(ShownCount(), 0u);
  }
}

TEST_F(ShopScreenTest, BuyListsComeFromTheCatalogueAndShowWhatIsOwned) {
  OfferTwoSided(3);
  // These ids are body-part keys in the catalogue table, so making them resolvable fills that
  // category with more than nothing to show.
  for (std::string_view id : Managers::StaticIdLists::ListB()) {
    definitions_.Make<Data::DefinitionKind4>(std::string(id));
  }
  Open();
  EXPECT_EQ(screen_->Mode(), std::string(S::kModeBuy));
  EXPECT_EQ(ShownCount(), 3u);
  // One two-sided part owned: its cell shows the owned marker.
  state_->Inventory->Add(definitions_.Find(std::string(T::kTwoSidedKeys[1])), 1);
  // The item was added after the list was drawn. Selecting the category again redraws the cells
  // and picks up the new ownership.
  Show(S::kCategoryTwoSided);
  EXPECT_FALSE(Cell(0)->OwnedMarker()->ActiveSelf());
  EXPECT_TRUE(Cell(1)->OwnedMarker()->ActiveSelf());
  // The stackable category offers nothing in buy mode.
  Show(S::kCategoryStackable);
  EXPECT_EQ(ShownCount(), 0u);
  // Body parts are owned only for an account with status A, and then all of them.
  Show(S::kCategoryBodyPart);
  ASSERT_EQ(ShownCount(), 12u);
  EXPECT_FALSE(Cell(0)->OwnedMarker()->ActiveSelf());
  // Nothing is added to the inventory here. The status alone turns the markers on, once the
  // category is shown again.
  account_->SetStatusA();
  Show(S::kCategoryBodyPart);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_TRUE(Cell(i)->OwnedMarker()->ActiveSelf()) << i;
}

TEST_F(ShopScreenTest, SellListsHoldOwnedSellableItemsThatAreNotWorn) {
  OfferTwoSided(1);
  // Each item but "spare" is kept out of the two-sided sell list for one reason: "worn" is in the
  // loadout, "kept" is not sellable, and the others are of other kinds.
  auto worn = definitions_.Make<Data::DefinitionKind1>("worn", {.sellPrice = 5});
  auto spare = definitions_.Make<Data::DefinitionKind1>("spare", {.sellPrice = 5});
  auto kept = definitions_.Make<Data::DefinitionKind1>("kept", {.sellPrice = 5, .sellable = false});
  auto supply = definitions_.Make<Data::DefinitionKind5>(
      "supply", {.sellPrice = 2, .subkind = std::string(S::kKindStackableA)});
  auto boost = definitions_.Make<Data::DefinitionKind5>(
      "boost", {.sellPrice = 2, .subkind = std::string(S::kKindStackableB)});
  auto plain = definitions_.Make<Data::DefinitionKind7>("plain", {.sellPrice = 2});
  for (const auto& item : {worn, spare, kept, plain}) state_->Inventory->Add(item, 1);
  state_->Inventory->Add(supply, 7);
  state_->Inventory->Add(boost, 2);
  // The loadout refers to what is worn by id, so this text has to match the definition's id for
  // the item to be left out.
  state_->Loadout()->CategoryEId = "worn";
  Open();
  screen_->SetMode(std::string(S::kModeSell));
  world_.StepFrames(2);
  // The catalogue's own two-sided item is missing as well, because the sell list is built from
  // what the player owns.
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"spare"}));
  EXPECT_EQ(Cell(0)->WalletPriceText()->GetText(), "5");
  struct Case {
    std::string_view category;
    std::vector<std::string> ids;
  };
  // Stackables are sorted by subkind, so supply and boost each appear in one list and the general
  // stackable category stays empty although both are owned. The plain item is owned and has a sell
  // price, yet its category lists nothing when selling.
  for (const Case& c : std::vector<Case>{{S::kCategoryStackableA, {"supply"}},
                                         {S::kCategoryStackableB, {"boost"}},
                                         {S::kCategoryStackable, {}},
                                         {S::kCategoryPlain, {}},
                                         {S::kCategoryBodyPart, {}}}) {
    Show(c.category);
    EXPECT_EQ(ShownIds(), c.ids) << c.category;
  }
  // Stackables never show the owned marker; in sell mode the badge shows the owned count.
  Show(S::kCategoryStackableA);
  EXPECT_FALSE(Cell(0)->OwnedMarker()->ActiveSelf());
  EXPECT_NE(Cell(0)->SlotView()->CountText()->GetText().find('7'), std::string::npos);
  // Choosing the mode already shown loads nothing again.
  definitions_.ClearAsked();
  screen_->SetMode(std::string(S::kModeSell));
  world_.StepFrames(2);
  EXPECT_TRUE(definitions_.Asked().empty());
}

TEST_F(ShopScreenTest, BuyingSendsTheTradeThenChargesOnlyCategoriesAAndB) {
  const std::string a(Data::DataTexts::kCategoryA);
  const std::string b(Data::DataTexts::kCategoryB);
  struct Case {
    const char* id;
    ItemTerms terms;
    std::int64_t quantity;
    std::int64_t walletAfter, balanceAfter;
  };
  // Both prices are set in each row, so the category alone decides what is charged: A takes 3 * 30
  // from the wallet, B takes 2 * 9 from the balance, and no category takes nothing while the items
  // are still added.
  const std::vector<Case> cases = {
      {"wallet-item", {.walletPrice = 30, .balancePrice = 9, .category = a}, 3, 1000 - 90, 500},
      {"balance-item", {.walletPrice = 30, .balancePrice = 9, .category = b}, 2, 1000, 500 - 18},
      {"uncharged-item", {.walletPrice = 30, .balancePrice = 9}, 4, 1000, 500},
  };
  OfferTwoSided(1);
  // These ids are not catalogue keys. The trade is given the definition directly, so the items
  // need not appear in any list.
  for (const Case& c : cases) definitions_.Make<Data::DefinitionKind1>(c.id, c.terms);
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The rows share one profile, account and journal. Resetting them lets each row expect
    // absolute amounts and exactly one request.
    state_->Profile->WalletB = 1000;
    account_->SetBalance(500);
    session_.ClearJournal();
    Trade(definitions_.Find(c.id), static_cast<std::int32_t>(c.quantity));
    const auto sent = session_.Requests("POST", P::kAccountItemBuy);
    ASSERT_EQ(sent.size(), 1u);
    // The body is searched for the quoted id and for the quantity after a colon, so the test does
    // not depend on the names of the JSON fields.
    EXPECT_NE(sent[0].Json.find(std::string("\"") + c.id + "\""), std::string::npos)
        << sent[0].Json;
    EXPECT_NE(sent[0].Json.find(":" + std::to_string(c.quantity)), std::string::npos)
        << sent[0].Json;
    // The player owned none before the trade, so the amount equals the quantity bought.
    EXPECT_EQ(state_->Inventory->FindEntryForItem(definitions_.Find(c.id))->Amount, c.quantity);
    EXPECT_EQ(state_->Profile->WalletB, c.walletAfter);
    EXPECT_EQ(account_->Balance, c.balanceAfter);
    EXPECT_TRUE(DialogShows(S::kBuyTitle));
    EXPECT_FALSE(OverlayOpen());
    // Closed by hand so that the next row's dialog check needs a dialog opened by its own trade.
    Dialog()->GetGameObject()->SetActive(false);
    // Adding a negative amount takes the bought items out again.
    state_->Inventory->Add(definitions_.Find(c.id), -c.quantity);
  }
}

TEST_F(ShopScreenTest, SellingSendsTheTradeThenPaysAndRebuildsTheList) {
  auto supply = definitions_.Make<Data::DefinitionKind5>(
      "supply", {.sellPrice = 4, .subkind = std::string(S::kKindStackableA)});
  state_->Inventory->Add(supply, 7);
  state_->Profile->WalletB = 10;
  Open();
  screen_->SetMode(std::string(S::kModeSell));
  Show(S::kCategoryStackableA);
  ASSERT_EQ(ShownIds(), (std::vector<std::string>{"supply"}));
  // Sells the whole stack, so the inventory entry has to disappear instead of staying with an
  // amount of zero. The wallet gains 7 * 4, from 10 to 38.
  Trade(supply, 7);
  ASSERT_EQ(Sent("POST", P::kAccountItemSell), 1u);
  EXPECT_EQ(Sent("POST", P::kAccountItemBuy), 0u);
  EXPECT_FALSE(state_->Inventory->FindEntryForItem(supply));
  EXPECT_EQ(state_->Profile->WalletB, 10 + 28);
  EXPECT_TRUE(DialogShows(S::kSellTitle));
  EXPECT_FALSE(OverlayOpen());
  // The list is rebuilt over the following frames. With the last supply sold it has to end up
  // empty without the category being selected again.
  world_.StepFrames(2);
  EXPECT_TRUE(ShownIds().empty());
}

TEST_F(ShopScreenTest, AFailedTradeChangesNothingLocally) {
  // Replaces the successful answers from the constructor with refusals for both paths.
  session_.Route("POST", std::string(P::kAccountItemBuy),
                 SessionAnswer::Error(400, "E1", "refused"));
  session_.Route("POST", std::string(P::kAccountItemSell),
                 SessionAnswer::Error(400, "E1", "refused"));
  auto item = definitions_.Make<Data::DefinitionKind1>(
      "coat",
      {.walletPrice = 30, .sellPrice = 5, .category = std::string(Data::DataTexts::kCategoryA)});
  // One piece is owned from the start, so the sale is a trade the local state would allow and the
  // refusal is what stops it.
  state_->Inventory->Add(item, 1);
  state_->Profile->WalletB = 100;
  Open();
  Trade(item, 1);
  screen_->SetMode(std::string(S::kModeSell));
  world_.StepFrames(2);
  Trade(item, 1);
  // Both requests did go out, which shows that the unchanged state below follows from the refusals
  // and not from trades that were never tried.
  EXPECT_EQ(Sent("POST", P::kAccountItemBuy), 1u);
  EXPECT_EQ(Sent("POST", P::kAccountItemSell), 1u);
  EXPECT_EQ(state_->Inventory->FindEntryForItem(item)->Amount, 1);
  // Had both trades been applied, the amount would be back at 1, but the wallet would stand at 100
  // - 30 + 5 = 75. The wallet check therefore catches what the amount alone could hide.
  EXPECT_EQ(state_->Profile->WalletB, 100);
  // The dialog may not exist yet, as no trade succeeded, so a missing dialog passes just like a
  // closed one.
  EXPECT_FALSE(Dialog() && Dialog()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(ShopScreenTest, PreviewingMarksTheItemAndTriesOnlyNewPartsOn) {
  OfferTwoSided(2);
  auto stackable = definitions_.Make<Data::DefinitionKind5>("supply");
  Open();
  // Previewing a two-sided part puts its id into the first slot of the ids being tried on.
  screen_->PreviewItem(definitions_.Find(std::string(T::kTwoSidedKeys[1])));
  EXPECT_EQ(screen_->CurrentIds()[0], std::string(T::kTwoSidedKeys[1]));
  // A stackable cannot be worn. It becomes the previewed item, but the part tried on before stays
  // in its slot.
  screen_->PreviewItem(stackable);
  EXPECT_EQ(screen_->PreviewedItem(), stackable);
  EXPECT_EQ(screen_->CurrentIds()[0], std::string(T::kTwoSidedKeys[1]));
  // A redraw selects the previewed cell; a page change forgets it.
  screen_->PreviewItem(definitions_.Find(std::string(T::kTwoSidedKeys[0])));
  // Selecting the category draws its list anew and clears the previewed item, even though that
  // item is in the list.
  Show(S::kCategoryTwoSided);
  EXPECT_FALSE(screen_->PreviewedItem());
}

}  // namespace
}  // namespace Tarv::UI
