#pragma once
// The hub bar's two bundles as fixed item ids, with the categories of the bundle positions and
// the variant endings of the two outfits. Header only, without dependencies beyond the key
// texts, so that the content builder writes one definition for every id (each outfit in both
// variants) from the same table the bar offers, and the two cannot drift apart.
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::UI::BundleOfferTable {

namespace K = Config::BattleKeys;

// The categories of the five item positions: the first and the second outfit (the categories
// whose items come in the player's two variants), then the third, fourth and fifth item.
inline constexpr std::array<std::string_view, 5> kCategories = {
    K::ItemCategoryC, K::ItemCategoryD, K::ItemCategoryB, K::ItemCategoryE, K::AttackActionKind};
// What an outfit id takes for each variant (the content getters' variant ids: the connector,
// then the variant B or the other ending).
inline constexpr std::string_view kVariantBEnding = "_a";
inline constexpr std::string_view kVariantAEnding = "_b";

// The prices: the wallet bundle in wallet B, the balance bundle with status A and without.
inline constexpr std::int64_t kWalletPrice = 500000;
inline constexpr std::int64_t kStatusABalancePrice = 3999;
inline constexpr std::int64_t kBalancePrice = 4999;

// One bundle: the five item ids in position order and the owned-content id (may be empty).
struct Bundle {
  std::array<std::string_view, 5> items;
  std::string_view owned;
};

inline constexpr Bundle kBalanceBundle = {
    {"bundle_lynx", "bundle_stallion", "bundle_gilded_robe", "bundle_runed_helm",
     "bundle_ivory_frame"},
    "bundle_emblem"};
// The outfit a player of variant A sees in the balance bundle's first cell and preview.
inline constexpr std::string_view kBalanceAlternateOutfit = "bundle_fox";
inline constexpr Bundle kWalletBundle = {
    {"bundle_raven", "bundle_bison", "bundle_azure_cloak", "bundle_storm_shield",
     "bundle_obsidian_frame"},
    {}};

// What a player reads for each id (the content builder's names), in the order above.
struct Named {
  std::string_view id;
  std::string_view name;
};
inline constexpr std::array<Named, 11> kNames = {{
    {"bundle_lynx", "Shadow Lynx"},
    {"bundle_stallion", "Ember Stallion"},
    {"bundle_gilded_robe", "Gilded Robe"},
    {"bundle_runed_helm", "Runed Helm"},
    {"bundle_ivory_frame", "Ivory Frame"},
    {"bundle_fox", "Swift Fox"},
    {"bundle_raven", "Brave Raven"},
    {"bundle_bison", "Storm Bison"},
    {"bundle_azure_cloak", "Azure Cloak"},
    {"bundle_storm_shield", "Storm Shield"},
    {"bundle_obsidian_frame", "Obsidian Frame"},
}};

}  // namespace Tarv::UI::BundleOfferTable
