// The kind shop's purchase conditions, as the cell (kind key trimmed) and the detail panel (as
// it is) evaluate them: status A, the prerequisite item, the required value, the price, and the
// limit of selected kinds (kinds 6 and 7 never take a slot); and the page count.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.UI/Shop/KindShop/KindShopCatalogue.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemDefinition.h"
#include "Tarv.UI/Shop/KindShop/KindShopRules.h"
#include "engine/content/ScriptableObject.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Builds a definition with just one price field set: category B fills BalancePrice, while other
// categories, unknown ones included, fill WalletPrice. A case that changes Category later
// therefore leaves the price in the field chosen here.
std::shared_ptr<KindShopItemDefinition> Item(std::string id, std::string_view kind,
                                             std::string_view currency, std::int64_t price) {
  auto item = Engine::ScriptableObject::CreateInstance<KindShopItemDefinition>();
  item->Id = std::move(id);
  item->KindKey = std::string(kind);
  item->Category = std::string(currency);
  if (currency == Data::DataTexts::kCategoryB) {
    item->BalancePrice = price;
  } else {
    item->WalletPrice = price;
  }
  // Level 5 sits below the level 10 that Player() gives, so the level condition is met unless a
  // case raises it.
  item->RequiredLevel = 5;
  return item;
}

// A player who meets everything: level 10, 100 of each currency, one kind selected (kind 1).
KindShopPlayer Player() {
  KindShopPlayer player;
  player.valueE = 10;
  player.balance = 100;
  player.walletB = 100;
  // The count and the isSelected predicate are set separately and nothing ties them together, so a
  // test that changes one has to decide about the other.
  player.selectionCount = 1;
  player.isSelected = [](std::string_view key) { return key == Keys::kKindKey1; };
  player.isOwned = [](std::string_view) { return false; };
  return player;
}

// One row of the table: change edits a fresh item and player, met is the expected metCount out of
// four, and blocked is the expected verdict. The two expectations are separate because full kind
// slots block a cell even at four.
struct BlockCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; everything they change
  // comes in through the two references.
  void (*change)(KindShopItemDefinition&, KindShopPlayer&);
  std::int32_t met;
  bool blocked;
};

TEST(KindShopRulesTest, ACellIsBlockedBelowFourConditionsOrWithTheKindSlotsFull) {
  const BlockCase cases[] = {
      {"everything met", [](KindShopItemDefinition&, KindShopPlayer&) {}, 4, false},
      {"status A needed and missing", [](KindShopItemDefinition& i, KindShopPlayer&) { i.StatusOnly = true; }, 3, true},
      {"status A needed and held",
       [](KindShopItemDefinition& i, KindShopPlayer& p) { i.StatusOnly = true; p.statusA = true; }, 4, false},
      {"the level is too low", [](KindShopItemDefinition& i, KindShopPlayer&) { i.RequiredLevel = 11; }, 3, true},
      {"the wallet is short", [](KindShopItemDefinition& i, KindShopPlayer&) { i.WalletPrice = 101; }, 3, true},
      {"priced in neither currency never counts the price",
       [](KindShopItemDefinition& i, KindShopPlayer&) { i.Category = std::string("other"); }, 3, true},
      {"a third kind without status A is blocked even with all four met",
       [](KindShopItemDefinition& i, KindShopPlayer& p) {
         // Two kinds are taken and the predicate does not know kind 3, so buying it would need a
         // third slot. The four conditions still hold, which shows that the limit is judged apart
         // from metCount.
         p.selectionCount = 2;
         i.KindKey = std::string(Keys::kKindKey3);
       }, 4, true},
      {"a third kind with status A fits",
       [](KindShopItemDefinition& i, KindShopPlayer& p) {
         p.selectionCount = 2;
         p.statusA = true;
         i.KindKey = std::string(Keys::kKindKey3);
       }, 4, false},
      {"a selected kind is never blocked by the limit",
       [](KindShopItemDefinition&, KindShopPlayer& p) { p.selectionCount = 2; }, 4, false},
      {"kind 6 never takes a slot",
       [](KindShopItemDefinition& i, KindShopPlayer& p) {
         // The same full slots that block kind 3 without status A, so only the kind key explains
         // the different result.
         p.selectionCount = 2;
         i.KindKey = std::string(Keys::kKindKey6);
       }, 4, false},
      {"kind 7 never takes a slot",
       [](KindShopItemDefinition& i, KindShopPlayer& p) {
         p.selectionCount = 3;
         i.KindKey = std::string(Keys::kKindKey7);
       }, 4, false},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The price equals the 100 the player holds, so the unchanged row also proves that an exact
    // amount is enough, while 101 drops metCount to 3.
    auto item = Item("ks_x", Keys::kKindKey2, Data::DataTexts::kCategoryA, 100);
    KindShopPlayer player = Player();
    // Replaces Player()'s predicate so that the item's default kind 2 counts as selected; the
    // limit rows must switch the kind key to leave that state.
    player.isSelected = [](std::string_view key) {
      return key == Keys::kKindKey1 || key == Keys::kKindKey2;
    };
    // Runs after all defaults are in place, so a row's change has the last word.
    c.change(*item, player);
    // With no catalogue and no prerequisite number on the item, the prerequisite condition counts
    // as met; otherwise no row could reach four.
    const KindShopConditions conditions = KindShopRules::Evaluate(*item, nullptr, player, true);
    EXPECT_EQ(conditions.metCount, c.met);
    EXPECT_EQ(KindShopRules::IsBlocked(conditions), c.blocked);
  }
}

TEST(KindShopRulesTest, TheBalancePriceIsComparedWithTheAccountBalance) {
  auto item = Item("ks_b", Keys::kKindKey1, Data::DataTexts::kCategoryB, 100);
  KindShopPlayer player = Player();
  KindShopConditions c = KindShopRules::Evaluate(*item, nullptr, player, true);
  EXPECT_EQ(c.price, KindShopPrice::Balance);
  EXPECT_TRUE(c.affordable);
  player.balance = 99;
  // A wallet of 1000 would cover the price of 100, so the refusal at balance 99 proves that the
  // wallet is not consulted for category B.
  player.walletB = 1000;
  c = KindShopRules::Evaluate(*item, nullptr, player, true);
  EXPECT_FALSE(c.affordable);
  EXPECT_EQ(c.metCount, 3);
}

TEST(KindShopRulesTest, TheCellTrimsTheKindKeyAndTheDetailDoesNot) {
  auto item = Item("ks_t", "", Data::DataTexts::kCategoryA, 10);
  // The predicate compares exactly, so the padded key matches kind 1 only once the spaces are
  // trimmed, which the last argument of Evaluate turns on.
  item->KindKey = " " + std::string(Keys::kKindKey1) + " ";
  KindShopPlayer player = Player();
  EXPECT_TRUE(KindShopRules::Evaluate(*item, nullptr, player, true).kindTaken);
  EXPECT_FALSE(KindShopRules::Evaluate(*item, nullptr, player, false).kindTaken);
}

TEST(KindShopRulesTest, APrerequisiteCountsOnlyWhenTheCatalogueHoldsIt) {
  Orlith::Testing::TestWorld world;
  Engine::Ref<KindShopCatalogue> catalogue = world.CreateWith<KindShopCatalogue>("Catalogue");
  // The id comes from the same function the rules use, which pads the number to two digits, so 7
  // is stored as kind_item_07. The local pointer keeps the definition in scope through every
  // Evaluate call below.
  auto needed = Item(KindShopRules::PrerequisiteId(7), Keys::kKindKey1, Data::DataTexts::kCategoryA, 1);
  catalogue->MutableAllItems().push_back(Engine::Ref<KindShopItemDefinition>(needed.get()));
  EXPECT_EQ(KindShopRules::PrerequisiteId(7), "kind_item_07");
  EXPECT_EQ(KindShopRules::PrerequisiteId(12), "kind_item_12");

  auto item = Item("ks_p", Keys::kKindKey1, Data::DataTexts::kCategoryA, 10);
  item->PrerequisiteNumber = 7;
  KindShopPlayer player = Player();
  KindShopConditions c = KindShopRules::Evaluate(*item, catalogue.Get(), player, true);
  EXPECT_TRUE(c.prerequisite);
  EXPECT_FALSE(c.prerequisiteMet);
  EXPECT_EQ(c.metCount, 3);
  // Owning the prerequisite is the only change, and it lifts metCount from 3 to 4.
  player.isOwned = [](std::string_view id) { return id == "kind_item_07"; };
  EXPECT_EQ(KindShopRules::Evaluate(*item, catalogue.Get(), player, true).metCount, 4);
  // A number the catalogue does not hold counts as met, with no prerequisite shown.
  item->PrerequisiteNumber = 8;
  // The player still owns only kind_item_07, so the fourth condition cannot come from owning
  // number 8.
  c = KindShopRules::Evaluate(*item, catalogue.Get(), player, true);
  EXPECT_FALSE(c.prerequisite);
  EXPECT_EQ(c.metCount, 4);
}

TEST(KindShopRulesTest, PagesHoldSevenItems) {
  // The division by seven rounds up: 7 items fill one page, 8 start a second, and 120 fill 17
  // pages (119 items) with one left for the 18th. No items give zero pages, not one empty page.
  const std::pair<std::size_t, std::int32_t> cases[] = {{0, 0}, {1, 1}, {7, 1}, {8, 2}, {120, 18}};
  for (const auto& [items, pages] : cases) EXPECT_EQ(KindShopRules::PageCount(items), pages) << items;
}

}  // namespace
}  // namespace Tarv::UI
