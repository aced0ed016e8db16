#pragma once
// The collection scene's fixed texts: the nine category keys of its tabs and the four
// body-variant list keys, the inventory collection each category is owned in, the currency
// item, the two stack kinds that may be bought in quantity, the presence and scene texts, the
// purchase panel's title template and the texts and log lines it shows.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"

namespace Tarv::UI::CollectionTexts {

// ---- Category keys (tabs), and the lists of the two body-variant categories.
inline constexpr std::string_view kCategory1 = "crests";      // two-sided parts
inline constexpr std::string_view kCategory2 = "companions";  // base visuals, by variant
inline constexpr std::string_view kCategory3 = "outfits";     // tinted parts
inline constexpr std::string_view kCategory4 = "relics";      // configured directly
inline constexpr std::string_view kCategory5 = "tokens";      // the currency item
inline constexpr std::string_view kCategory6 = "supplies";
inline constexpr std::string_view kCategory7 = "boosts";
inline constexpr std::string_view kCategory8 = "extras";  // configured directly
inline constexpr std::string_view kCategory9 = "mounts";  // body parts, by variant
inline constexpr std::string_view kCategory2A = "companions_a";
inline constexpr std::string_view kCategory2B = "companions_b";
inline constexpr std::string_view kCategory9A = "mounts_a";
inline constexpr std::string_view kCategory9B = "mounts_b";

// The tab labels a player reads, by category key.
struct TabLabel {
  std::string_view key;
  std::string_view label;
};
inline constexpr std::array<TabLabel, 9> kTabLabels{{
    {kCategory1, "Crests"},
    {kCategory2, "Companions"},
    {kCategory3, "Outfits"},
    {kCategory4, "Relics"},
    {kCategory5, "Tokens"},
    {kCategory6, "Supplies"},
    {kCategory7, "Boosts"},
    {kCategory8, "Extras"},
    {kCategory9, "Mounts"},
}};

// ---- The inventory collection each category's items are filed in (PlayerInventory's
// category texts: the one its Add files that family's definitions under).
inline constexpr std::string_view kInventory1 = Config::BattleKeys::AttackActionKind;
inline constexpr std::string_view kInventory2 = Config::BattleKeys::ItemCategoryD;
inline constexpr std::string_view kInventory3 = Config::BattleKeys::ItemCategoryB;
inline constexpr std::string_view kInventory4 = Config::BattleKeys::ItemCategoryE;
inline constexpr std::string_view kInventory8 = Config::BattleKeys::StackableCategory;
inline constexpr std::string_view kInventory9 = Config::BattleKeys::ItemCategoryC;

// ---- The currency item: its key is both the category the catalogue loads it by and the id
// a purchase recognises (wallet value C, the free passes).
inline constexpr std::string_view kCurrencyItemKey = Config::KeyTexts::kGrantWalletC;

// The stack kinds (a stackable definition's Subkind) that may be bought more than one at a time.
inline constexpr std::string_view kStackKindA = "supply";
inline constexpr std::string_view kStackKindB = "boost";

// ---- Scene and presence.
inline constexpr std::string_view kSceneName = "Collection";
inline constexpr std::string_view kPresenceDetails = "Browsing the collection";
inline constexpr std::string_view kPresenceState = "Trying on items";

// ---- The purchase panel.
inline constexpr std::string_view kNamePlaceholder = "{name}";
inline constexpr std::string_view kTitleTemplate = "Buy {name}";
// The child of the panel that carries its pop-in window.
inline constexpr std::string_view kWindowPath = "Window";

// ---- Log lines.
inline constexpr std::string_view kLogStartFailed = "collection: the scene could not start";
inline constexpr std::string_view kLogPreviewFailed = "collection: a try-on could not be loaded";
inline constexpr std::string_view kLogPurchaseId = "collection purchase";

}  // namespace Tarv::UI::CollectionTexts

namespace Tarv::UI::CollectionTexts {

// ---- The success message after a purchase.
inline constexpr std::string_view kSuccessTitle = "Purchase complete";
inline constexpr std::string_view kSuccessMessage = "Your purchase has been added.";

}  // namespace Tarv::UI::CollectionTexts
