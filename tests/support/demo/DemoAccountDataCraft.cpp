// The data crafting screen's routes (PlayerDataApi.Get739 and Post740 under the screen's own
// key, beside the exchange shop's offers under the shop's): five recipe lists, A plain recipes,
// B an unlock, C a recipe upgrading the first plain recipe's item (to be worn first: the demo
// wears nothing, as it has no figure parts), D one upgrading the second's (only owned), E a
// recipe whose product the content does not ship (the screen leaves it out). The bases are the
// entry's once it crafted them, so the upgrades follow a craft of the plain recipes.
// Requirements go as "material:amount" texts. A craft refuses an unknown recipe (404), a product
// the entry owns or a base item it lacks (409) and materials it lacks (400, the not-enough
// code); otherwise it debits the materials, gives the base item up and adds the product (an
// unlock for the unlock kind), so a re-read of the state agrees with the screen. Failure flags
// (DemoAccountSettings::DataCraftFaults): the read or the craft answers 500, or the read sends a
// requirement without a colon.
// Thread: the routes run on the backend's thread, one at a time.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRequest408.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Keys = Tarv::Config::KeyTexts;
namespace Battle = Tarv::Config::BattleKeys;
namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;
using CraftFault = DemoAccountSettings::DataCraftFault;

struct CraftNeed {
  std::string_view material;
  std::int32_t amount;  // 0: no need
};
struct DataRecipe {
  int list;  // 0 to 4: A to E
  std::string_view id;
  std::string_view kind;
  std::string_view base;  // empty: a plain recipe
  std::array<CraftNeed, 2> needs;
};

constexpr std::array<DataRecipe, 8> kDataRecipes{{
    {0, DemoTexts::kDataCraftPlainA, Battle::ItemCategoryE, "",
     {{{Battle::StackGroupB1, 2}, {Battle::StackGroupB2, 1}}}},
    {0, DemoTexts::kDataCraftPlainB, Battle::ItemCategoryE, "", {{{Battle::StackGroupB3, 1}, {"", 0}}}},
    {0, "twosided_36", Battle::ItemCategoryE, "", {{{Battle::StackGroupB1, 1}, {"", 0}}}},
    {0, "twosided_37", Battle::ItemCategoryE, "", {{{Battle::StackGroupB2, 9}, {"", 0}}}},
    {1, "res_data_craft", Keys::kDataCraftUnlockKind, "", {{{Battle::StackGroupB1, 1}, {"", 0}}}},
    {2, "twosided_39", Battle::ItemCategoryE, DemoTexts::kDataCraftPlainA,
     {{{Battle::StackGroupB3, 1}, {"", 0}}}},
    {3, "twosided_41", Battle::ItemCategoryE, DemoTexts::kDataCraftPlainB,
     {{{Battle::StackGroupB2, 1}, {"", 0}}}},
    {4, "twosided_missing", Battle::ItemCategoryE, "", {{{Battle::StackGroupB1, 1}, {"", 0}}}},
}};

std::string CraftPath(std::string_view sub) {
  return std::string(Paths::kPlayerDataPrefix) + std::string(Keys::kDataCraftScreenKey) + "/" +
         std::string(sub);
}

std::int64_t HeldOf(const Dto::InventoryPartRecord::Entries& array, std::string_view id) {
  if (!array) return 0;
  for (const Dto::InventoryEntryRecord& entry : *array) {
    if (entry.id == id) return entry.amount;
  }
  return 0;
}

Dto::InventoryPartRecord::Entries& ProductsOf(Dto::InventoryPartRecord& inventory,
                                              std::string_view kind) {
  return kind == Keys::kDataCraftUnlockKind ? inventory.unlocks : inventory.categoryE;
}

SessionAnswer ReadRecipes(Account& account, const SessionRequest&, Entry*) {
  const CraftFault fault = account.settings.DataCraftFaults;
  if (fault == CraftFault::ReadServerError) return Refused(500, "SERVER", "the crafting service is down");
  Dto::PlayerDataRecord739 answer;
  std::optional<std::vector<Dto::ExchangeOfferRecord739>>* lists[] = {
      &answer.offersA, &answer.offersB, &answer.offersC, &answer.offersD, &answer.offersE};
  for (auto* list : lists) list->emplace();
  for (const DataRecipe& recipe : kDataRecipes) {
    Dto::ExchangeOfferRecord739 record;
    record.id = std::string(recipe.id);
    record.category = std::string(recipe.kind);
    if (!recipe.base.empty()) record.requiredId = std::string(recipe.base);
    auto& texts = record.requirements.emplace();
    for (const CraftNeed& need : recipe.needs) {
      if (need.amount <= 0) continue;
      const std::string material(need.material);
      texts.push_back(fault == CraftFault::RequirementWithoutColon
                          ? material + std::to_string(need.amount)
                          : material + ":" + std::to_string(need.amount));
    }
    (*lists[recipe.list])->push_back(std::move(record));
  }
  return Answer(answer);
}

SessionAnswer CraftRecipe(Account& account, const SessionRequest& request, Entry* entry) {
  if (account.settings.DataCraftFaults == CraftFault::CraftServerError) {
    return Refused(500, "SERVER", "the crafting service is down");
  }
  const std::string id = Body<Dto::AccountRequest408>(request).text.value_or(std::string());
  const auto recipe = std::find_if(kDataRecipes.begin(), kDataRecipes.end(),
                                   [&](const DataRecipe& r) { return r.id == id; });
  if (recipe == kDataRecipes.end() || entry == nullptr) return NotFound(DemoTexts::kUnknownOffer, "recipe");
  Dto::InventoryPartRecord& inventory = entry->Inventory();
  Dto::InventoryPartRecord::Entries& products = ProductsOf(inventory, recipe->kind);
  if (HeldOf(products, id) >= 1) return Refused(409, DemoTexts::kAlreadyOwned, "the product is owned already");
  if (!recipe->base.empty() && HeldOf(inventory.categoryE, recipe->base) < 1) {
    return Refused(409, DemoTexts::kRequirementMissing, "the base item is not owned");
  }
  for (const CraftNeed& need : recipe->needs) {
    if (need.amount > 0 && HeldOf(inventory.stackables, need.material) < need.amount) {
      return Refused(400, DemoTexts::kNotEnoughItems, "not enough material");
    }
  }
  for (const CraftNeed& need : recipe->needs) {
    if (need.amount > 0) AddItem(inventory.stackables, std::string(need.material), -need.amount);
  }
  if (!recipe->base.empty()) AddItem(inventory.categoryE, std::string(recipe->base), -1);
  AddItem(products, id, 1);
  return Answer(std::vector<std::string>());
}

}  // namespace

void AddDataCraftRoutes(Routes& routes) {
  routes.On("GET", CraftPath(Paths::kPlayerData739), Takes::Entry, &ReadRecipes);
  routes.On("POST", CraftPath(Paths::kPlayerData740), Takes::Entry, &CraftRecipe);
}

}  // namespace TestSupport::Demo
