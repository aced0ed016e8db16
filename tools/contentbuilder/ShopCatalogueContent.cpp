#include "tools/contentbuilder/ShopCatalogueContent.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"
#include "src/Tarv.UI/Kit/MenuBar/BundleOfferTable.h"
#include "src/Tarv.UI/Rewards/Activities/MenuPanelTexts.h"
#include "src/Tarv.UI/Shop/Store/ShopCatalogueTable.h"

namespace Orlith::ContentBuilder {
namespace {

namespace T = Tarv::UI::ShopCatalogueTable;

struct FamilyContent {
  std::string_view type;     // the definition class
  std::string_view address;  // the getter's key prefix (the key is prefix + id + ".def")
};

// The families' classes and the content getters' prefixes (docs/content-format.md).
FamilyContent ContentOf(T::Family family) {
  switch (family) {
    case T::Family::Plain:
      return {"DefinitionKind7", "Items/EquipmentA/"};
    case T::Family::Tinted:
      return {"DefinitionKind2", "Items/EquipmentB/"};
    case T::Family::BaseVisual:
      return {"DefinitionKind3", "Items/EquipmentC/"};
    case T::Family::BodyPart:
      return {"DefinitionKind4", "Items/EquipmentD/"};
    case T::Family::Stackable:
      return {"DefinitionKind5", "Items/Stackable/"};
    case T::Family::TwoSided:
      return {"DefinitionKind1", "Items/EquipmentE/"};
  }
  return {"DefinitionKind5", "Items/Stackable/"};
}

// The shop's category and stack kind texts (ShopTexts.h and DataTexts.h), spelled here so the
// builder needs no unit of the program.
constexpr std::string_view kWalletCategory = "stage";
constexpr std::string_view kBalanceCategory = "bundle";
constexpr std::string_view kKindSupply = "supply";
constexpr std::string_view kKindBoost = "boost";

// What a player reads and sees for the items of one list (by its place in T::kLists): names
// made of a word of the first kind and one of the second ("Iron" "Mail", then "Iron" "Plate"),
// and the family's icon.
struct ListLook {
  std::vector<std::string_view> firsts;
  std::vector<std::string_view> seconds;
  std::string_view icon;  // the sprite's address
};

const std::array<ListLook, T::kLists.size()>& Looks() {
  static const std::array<ListLook, T::kLists.size()> looks{{
      {{"Oak", "Stone", "Gilded", "Ivory", "Obsidian"}, {"Frame"}, "Shop/Icons/Frame"},
      {{"Crimson", "Azure", "Emerald", "Amber", "Violet", "Silver"},
       {"Tunic", "Cloak", "Robe", "Sash"},
       "Shop/Icons/Costume"},
      {{"Little", "Swift", "Sleepy"},
       {"Fox", "Owl", "Cat", "Hare", "Hawk", "Toad"},
       "Shop/Icons/Pet"},
      {{"Wild", "Brave", "Shadow"},
       {"Wolf", "Bear", "Lynx", "Raven", "Stag", "Boar"},
       "Shop/Icons/Pet"},
      {{"Meadow", "Hill", "River", "Forest"}, {"Pony", "Ram", "Elk", "Mule"}, "Shop/Icons/Mount"},
      {{"Desert", "Storm", "Frost", "Ember"},
       {"Stallion", "Bison", "Camel", "Lizard"},
       "Shop/Icons/Mount"},
      {{"Swift", "Power", "Guard", "Lucky", "Wise"}, {"Boost"}, "Shop/Icons/Boost"},
      {{"Minor", "Small", "Fine", "Large", "Great", "Grand", "Royal"},
       {"Potion", "Elixir", "Tonic", "Ration", "Bandage", "Herb Pouch"},
       "Shop/Icons/Supply"},
      {{"Iron", "Bronze", "Steel", "Silver", "Golden", "Runed", "Ember", "Frost", "Storm", "Shadow",
        "Dawn"},
       {"Mail", "Plate", "Helm", "Shield", "Gauntlets"},
       "Shop/Icons/Gear"},
  }};
  return looks;
}

std::string NameOf(const ListLook& look, std::size_t i) {
  const std::size_t n = look.seconds.size();
  return std::string(look.firsts[(i / n) % look.firsts.size()]) + " " +
         std::string(look.seconds[i % n]);
}

// ---- The hub bar's bundles (src/Tarv.UI/Kit/MenuBar/BundleOfferTable.h): one definition per id in
// the family its position's category loads, the outfits once per variant ending.
FamilyContent BundleFamilyOf(std::string_view category) {
  namespace K = Tarv::Config::BattleKeys;
  if (category == K::ItemCategoryC) return ContentOf(T::Family::BaseVisual);
  if (category == K::ItemCategoryD) return ContentOf(T::Family::BodyPart);
  if (category == K::ItemCategoryB) return ContentOf(T::Family::Tinted);
  if (category == K::ItemCategoryE) return ContentOf(T::Family::TwoSided);
  return ContentOf(T::Family::Plain);
}

std::string_view BundleIconOf(std::string_view category) {
  namespace K = Tarv::Config::BattleKeys;
  if (category == K::ItemCategoryC) return "Shop/Icons/Pet";
  if (category == K::ItemCategoryD) return "Shop/Icons/Mount";
  if (category == K::ItemCategoryB) return "Shop/Icons/Costume";
  if (category == K::ItemCategoryE) return "Shop/Icons/Gear";
  return "Shop/Icons/Frame";
}

// What a player reads for the fixed bar's weekly bundles (src/Tarv.UI/Rewards/Activities/MenuPanelTexts.h:
// the wallet bundle's four ids, then the balance bundle's).
constexpr std::array<Tarv::UI::BundleOfferTable::Named, 8> kWeeklyNames = {{
    {"weekly_coat", "Frost Wolf"},
    {"weekly_cape", "Dune Strider"},
    {"weekly_badge", "Tidal Garb"},
    {"weekly_blade", "Tide Guard"},
    {"weekly_robe", "Moon Owl"},
    {"weekly_hood", "Thunder Ram"},
    {"weekly_crest", "Starlit Robe"},
    {"weekly_staff", "Warden Helm"},
}};
// The fixed bar's event shop offers one costume (the demo account's menu entry offer).
constexpr std::string_view kEventShopCostume = "look_frost";
constexpr std::string_view kEventShopCostumeName = "Frost Mantle";

std::string_view BundleNameOf(std::string_view id) {
  for (const auto& named : Tarv::UI::BundleOfferTable::kNames) {
    if (named.id == id) return named.name;
  }
  for (const auto& named : kWeeklyNames) {
    if (named.id == id) return named.name;
  }
  if (id == kEventShopCostume) return kEventShopCostumeName;
  return id;
}

void AddBundleItem(Engine::ContentPackager& packager, std::string_view category,
                   std::string_view bare, std::string_view ending) {
  const FamilyContent content = BundleFamilyOf(category);
  const std::string id = std::string(bare) + std::string(ending);
  const nlohmann::json fields = {
      {"Id", id},
      {"Name", std::string(BundleNameOf(bare))},
      {"Icon", {{"guid", "@" + std::string(BundleIconOf(category))}}},
      {"Value", 1},
      {"Category", kBalanceCategory},
      {"WalletPrice", 0},
      {"BalancePrice", 0},
      {"SellPrice", 0},
      {"RequiredLevel", 1},
      {"StatusOnly", false},
      {"Sellable", false},
  };
  const nlohmann::json asset = {{"type", content.type}, {"fields", fields}};
  packager.AddTextFile(kShopCatalogueBundle, id + ".asset.json", asset.dump(),
                       std::string(content.address) + id + ".def");
}

void AddBundleOfferItems(Engine::ContentPackager& packager) {
  namespace B = Tarv::UI::BundleOfferTable;
  for (const B::Bundle* bundle : {&B::kBalanceBundle, &B::kWalletBundle}) {
    for (std::size_t i = 0; i < bundle->items.size(); ++i) {
      if (i < 2) {
        AddBundleItem(packager, B::kCategories[i], bundle->items[i], B::kVariantBEnding);
        AddBundleItem(packager, B::kCategories[i], bundle->items[i], B::kVariantAEnding);
      } else {
        AddBundleItem(packager, B::kCategories[i], bundle->items[i], {});
      }
    }
  }
  AddBundleItem(packager, B::kCategories[0], B::kBalanceAlternateOutfit, B::kVariantBEnding);
  AddBundleItem(packager, B::kCategories[0], B::kBalanceAlternateOutfit, B::kVariantAEnding);
  // The fixed bar's weekly bundles: four items each in the categories of the first four
  // positions above (pet, mount, costume, gear), the two outfits once per variant ending.
  namespace M = Tarv::UI::BundleOfferTexts;
  for (const auto* ids : {&M::kBundleWalletIds, &M::kBundleBalanceIds}) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (i < 2) {
        AddBundleItem(packager, B::kCategories[i], (*ids)[i], B::kVariantBEnding);
        AddBundleItem(packager, B::kCategories[i], (*ids)[i], B::kVariantAEnding);
      } else {
        AddBundleItem(packager, B::kCategories[i], (*ids)[i], {});
      }
    }
  }
  AddBundleItem(packager, Tarv::Config::BattleKeys::ItemCategoryB, kEventShopCostume, {});
}

}  // namespace

void AddShopCatalogueBundle(Engine::ContentPackager& packager) {
  packager.AddBundle(kShopCatalogueBundle);
  std::set<std::string> written;
  for (std::size_t l = 0; l < T::kLists.size(); ++l) {
    const T::ListView& list = T::kLists[l];
    const FamilyContent content = ContentOf(list.family);
    const ListLook& look = Looks()[l];
    for (std::size_t i = 0; i < list.size; ++i) {
      const std::string id(list.begin[i]);
      if (!written.insert(id).second) continue;
      // Prices rise along each list; every fifth item is paid from the account balance.
      const auto n = static_cast<std::int64_t>(i);
      const bool balance = i % 5 == 4;
      nlohmann::json fields = {
          {"Id", id},
          {"Name", NameOf(look, i)},
          {"Icon", {{"guid", "@" + std::string(look.icon)}}},
          {"Value", n},
          {"Category", balance ? kBalanceCategory : kWalletCategory},
          {"WalletPrice", 100 + 10 * n},
          {"BalancePrice", balance ? 20 + 5 * n : 0},
          {"SellPrice", 25 + 2 * n},
          {"RequiredLevel", 1 + n % 10},
          {"StatusOnly", false},
          {"Sellable", true},
      };
      if (list.family == T::Family::Stackable) {
        // Lists 7 and 8 are the stackables B and A.
        fields["Subkind"] = list.begin == T::kStackableKeysB.data() ? kKindBoost : kKindSupply;
      }
      const nlohmann::json asset = {{"type", content.type}, {"fields", fields}};
      packager.AddTextFile(kShopCatalogueBundle, id + ".asset.json", asset.dump(),
                           std::string(content.address) + id + ".def");
    }
  }
  AddBundleOfferItems(packager);
}

}  // namespace Orlith::ContentBuilder
