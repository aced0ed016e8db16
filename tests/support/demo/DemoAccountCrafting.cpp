// The crafting family's routes: the crafting screen's recipe list (PlayerScreenApi.Get1004)
// and its craft (Post1005), and the recipe lists of the upgrade and recipe list screens
// (PlayerDataApi.Get739 and Post740 under their list ids), over the entry's own inventory; the
// first entry starts with some of each crafting material. A craft refuses an unknown recipe
// (404), a product the entry owns already, materials it lacks or a required item it does not
// own (409), and otherwise takes the materials (and the required item) and adds the product
// where the client adds it (the third tab's products under the grant category on the crafting
// screen, the owned kind as an unlock), so a re-read of the state agrees with the screen.
// Thread: the routes run on the backend's thread, one at a time.

#include <algorithm>
#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Dto/Endpoints/AccountRequest408.h"
#include "Tarv.Dto/Endpoints/PlayerScreenRecord1004.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "Tarv.UI/Crafting/CraftingTexts.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Keys = Tarv::Config::KeyTexts;
namespace Battle = Tarv::Config::BattleKeys;
namespace Dto = Tarv::Dto;

// The three crafting materials and what the first entry holds of each.
struct Material {
  std::string_view id;
  std::int64_t held;
};
constexpr std::array<Material, 3> kMaterials{{
    {Battle::StackGroupB1, 6},  // iron ore
    {Battle::StackGroupB2, 4},  // timber
    {Battle::StackGroupB3, 2},  // star dust
}};

struct Need {
  std::string_view material;
  std::int32_t count;
};
struct CraftRecipe {
  std::string_view id;  // an item of the shop's content (the content builder writes them)
  std::string_view category;
  std::array<Need, 2> needs;  // a count of 0 is no need
};
// Four gear recipes (two pages): the first two can be crafted from the starting materials (not
// both), the third lacks star dust, the fourth ore; one costume recipe in the third tab.
constexpr std::array<CraftRecipe, 5> kRecipes{{
    {"twosided_30", Keys::kCraftCategory1, {{{Battle::StackGroupB1, 3}, {Battle::StackGroupB2, 2}}}},
    {"twosided_32", Keys::kCraftCategory1, {{{Battle::StackGroupB2, 1}, {Battle::StackGroupB3, 1}}}},
    {"twosided_31", Keys::kCraftCategory1, {{{Battle::StackGroupB1, 2}, {Battle::StackGroupB3, 3}}}},
    {"twosided_33", Keys::kCraftCategory1, {{{Battle::StackGroupB1, 8}, {"", 0}}}},
    {"tinted_05", Keys::kCraftCategory3, {{{Battle::StackGroupB2, 2}, {Battle::StackGroupB3, 1}}}},
}};

// The upgrade and recipe list screens' recipes, by list id; a required item names the owned
// item of the same category the craft consumes.
struct ListRecipe {
  std::string_view list;
  std::string_view id;
  std::string_view category;
  std::array<Need, 2> needs;
  std::string_view required;  // empty: none
};
constexpr std::array<ListRecipe, 6> kListRecipes{{
    {Tarv::UI::CraftingTexts::kUpgradeListId, "twosided_44", Keys::kCraftCategory1,
     {{{Battle::StackGroupB1, 1}, {"", 0}}}, ""},
    {Tarv::UI::CraftingTexts::kUpgradeListId, "twosided_49", Keys::kCraftCategory1,
     {{{Battle::StackGroupB3, 1}, {"", 0}}}, "twosided_44"},
    {Tarv::UI::CraftingTexts::kUpgradeListId, "twosided_47", Keys::kCraftCategory1,
     {{{Battle::StackGroupB2, 5}, {"", 0}}}, ""},
    {Tarv::UI::CraftingTexts::kRecipeListId, "tinted_06", Keys::kCraftCategory3,
     {{{Battle::StackGroupB2, 1}, {"", 0}}}, ""},
    {Tarv::UI::CraftingTexts::kRecipeListId, "tinted_07", Keys::kCraftCategory3,
     {{{Battle::StackGroupB3, 1}, {"", 0}}}, "tinted_06"},
    {Tarv::UI::CraftingTexts::kRecipeListId, "twosided_50", Keys::kCraftCategory1,
     {{{Battle::StackGroupB1, 1}, {Battle::StackGroupB2, 1}}}, ""},
}};

std::string ListPath(std::string_view list, std::string_view sub) {
  return std::string(Tarv::Http::EndpointPaths::kPlayerDataPrefix) + std::string(list) + "/" +
         std::string(sub);
}

Dto::RecipeRecord1004 RecordOf(const CraftRecipe& recipe) {
  Dto::RecipeRecord1004 record;
  record.id = std::string(recipe.id);
  record.category = std::string(recipe.category);
  auto& ingredients = record.ingredients.emplace();
  for (const Need& need : recipe.needs) {
    if (need.count > 0) ingredients.push_back({std::string(need.material), need.count});
  }
  return record;
}

std::int64_t Held(const Dto::InventoryPartRecord::Entries& array, std::string_view id) {
  if (!array) return 0;
  for (const Dto::InventoryEntryRecord& entry : *array) {
    if (entry.id == id) return entry.amount;
  }
  return 0;
}

// Where the product of a recipe of this category is kept (as the client's inventory keeps it).
Dto::InventoryPartRecord::Entries* ProductArray(Dto::InventoryPartRecord& inventory,
                                                std::string_view category) {
  if (category == Keys::kCraftOwnedKind) return &inventory.unlocks;
  if (category == Keys::kCraftCategory3) return &inventory.categoryB;
  if (category == Battle::ItemCategoryE) return &inventory.categoryE;
  if (category == Battle::ItemCategoryC) return &inventory.categoryC;
  if (category == Battle::ItemCategoryD) return &inventory.categoryD;
  return nullptr;
}

std::optional<SessionAnswer> TakeNeeds(Dto::InventoryPartRecord& inventory,
                                       const std::array<Need, 2>& needs);

SessionAnswer Recipes(Account&, const SessionRequest&, Entry*) {
  Dto::PlayerScreenRecord1004 answer;
  auto& list = answer.recipesA.emplace();
  for (const CraftRecipe& recipe : kRecipes) list.push_back(RecordOf(recipe));
  return Answer(answer);
}

SessionAnswer Craft(Account&, const SessionRequest& request, Entry* entry) {
  const std::string id = Body<Dto::AccountRequest408>(request).text.value_or(std::string());
  const auto recipe = std::find_if(kRecipes.begin(), kRecipes.end(),
                                   [&](const CraftRecipe& r) { return r.id == id; });
  if (recipe == kRecipes.end() || entry == nullptr) return NotFound(DemoTexts::kUnknownOffer, "recipe");
  Dto::InventoryPartRecord& inventory = entry->Inventory();
  Dto::InventoryPartRecord::Entries* products = ProductArray(inventory, recipe->category);
  if (products == nullptr) return NotFound(DemoTexts::kUnknownOffer, "recipe category");
  if (Held(*products, id) >= 1) {
    return Refused(409, DemoTexts::kAlreadyOwned, "the product is owned already");
  }
  if (auto refused = TakeNeeds(inventory, recipe->needs)) return *refused;
  AddItem(*products, id, 1);
  return SessionAnswer::Json("[]");
}

// Takes the needs when the entry has them all; the refusal otherwise.
std::optional<SessionAnswer> TakeNeeds(Dto::InventoryPartRecord& inventory,
                                       const std::array<Need, 2>& needs) {
  for (const Need& need : needs) {
    if (need.count > 0 && Held(inventory.stackables, need.material) < need.count) {
      return Refused(409, DemoTexts::kNotEnoughItems, "not enough material");
    }
  }
  for (const Need& need : needs) {
    if (need.count > 0) AddItem(inventory.stackables, std::string(need.material), -need.count);
  }
  return std::nullopt;
}

SessionAnswer ListRecipes(std::string_view list) {
  Dto::PlayerDataRecord739 answer;
  auto& first = answer.offersA.emplace();
  for (const ListRecipe& recipe : kListRecipes) {
    if (recipe.list != list) continue;
    Dto::ExchangeOfferRecord739 record;
    record.id = std::string(recipe.id);
    record.category = std::string(recipe.category);
    if (!recipe.required.empty()) record.requiredId = std::string(recipe.required);
    auto& costs = record.costs.emplace();
    for (const Need& need : recipe.needs) {
      if (need.count > 0) costs.push_back({std::string(need.material), need.count});
    }
    first.push_back(std::move(record));
  }
  return Answer(answer);
}

SessionAnswer CraftFromList(std::string_view list, const SessionRequest& request, Entry* entry) {
  const std::string id = Body<Dto::AccountRequest408>(request).text.value_or(std::string());
  const auto recipe = std::find_if(kListRecipes.begin(), kListRecipes.end(), [&](const ListRecipe& r) {
    return r.list == list && r.id == id;
  });
  if (recipe == kListRecipes.end() || entry == nullptr) {
    return NotFound(DemoTexts::kUnknownOffer, "recipe");
  }
  Dto::InventoryPartRecord& inventory = entry->Inventory();
  Dto::InventoryPartRecord::Entries* products = ProductArray(inventory, recipe->category);
  if (products == nullptr) return NotFound(DemoTexts::kUnknownOffer, "recipe category");
  if (Held(*products, id) >= 1) {
    return Refused(409, DemoTexts::kAlreadyOwned, "the product is owned already");
  }
  if (!recipe->required.empty() && Held(*products, recipe->required) < 1) {
    return Refused(409, DemoTexts::kRequirementMissing, "the required item is not owned");
  }
  if (auto refused = TakeNeeds(inventory, recipe->needs)) return *refused;
  if (!recipe->required.empty()) AddItem(*products, std::string(recipe->required), -1);
  AddItem(*products, id, 1);
  return SessionAnswer::Json("[]");
}

}  // namespace

void AddCraftingMaterials(Dto::InventoryPartRecord& inventory) {
  for (const Material& material : kMaterials) {
    AddItem(inventory.stackables, std::string(material.id), material.held);
  }
}

void AddCraftingRoutes(Routes& routes) {
  namespace Paths = Tarv::Http::EndpointPaths;
  routes.On("GET", std::string(Paths::kPlayerScreen1004), Takes::Entry, &Recipes);
  routes.On("POST", std::string(Paths::kPlayerScreen1005), Takes::Entry, &Craft);
  for (const std::string_view list :
       {Tarv::UI::CraftingTexts::kUpgradeListId, Tarv::UI::CraftingTexts::kRecipeListId}) {
    routes.On("GET", ListPath(list, Paths::kPlayerData739), Takes::Entry,
              [list](Account&, const SessionRequest&, Entry*) { return ListRecipes(list); });
    routes.On("POST", ListPath(list, Paths::kPlayerData740), Takes::Entry,
              [list](Account&, const SessionRequest& request, Entry* entry) {
                return CraftFromList(list, request, entry);
              });
  }
}

}  // namespace TestSupport::Demo
