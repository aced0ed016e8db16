/*
 * Keeps the wording, ids and key prefixes of the list shops as compile-time string views, so the
 * screens share one spelling. Texts with {0}, {1} or {2} are patterns for Engine::Format, and
 * their slots must keep matching the order in which the callers pass arguments. Other texts are
 * pieces to be joined, where a leading or trailing space or slash is part of the value. A few
 * constants are aliases of Config::BattleKeys and change with it.
 */
#pragma once
// Fixed texts and numbers of the list shops: the special item purchase popup, the offer, token
// exchange, points and appearance shops, the balance purchase, appearance offer and pay confirm
// popups, with their action names and log lines.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::UI::ListShopTexts {

// ---- special item purchase popup
inline constexpr std::string_view kSpecialItemName = "boost charm";
// Only the ending, not a whole word: after the name above it gives "boost charms".
inline constexpr std::string_view kSpecialItemPlural = "s";
inline constexpr std::string_view kOwnedCountFormat = "You have {0}";
inline constexpr std::string_view kOptionFormat = "x{0}";
// With 3 and "boost charms" this reads "Bought 3 boost charms".
inline constexpr std::string_view kPurchaseToastFormat = "Bought {0} {1}";
inline constexpr std::string_view kPurchaseActionId = "special item purchase";
inline constexpr std::string_view kPurchaseIconLog = "SpecialItemPurchaseView: the icon failed: {0}";

// ---- offer shop
inline constexpr std::string_view kOfferLoadAction = "offer shop load";
// OfferShopScreen::Buy runs under this id and Refresh under the load id above, which keeps the two
// actions apart.
inline constexpr std::string_view kOfferBuyAction = "offer shop purchase";
// OfferShopView::OnBuyClicked passes the title first and the price second, the price already
// turned into text by PriceText.
inline constexpr std::string_view kOfferConfirmFormat = "Buy {0} for {1} gems?";
inline constexpr std::string_view kOfferBoughtTitle = "Purchase complete";
// Takes the same two arguments in the same order as kOfferConfirmFormat, so the question and the
// receipt name the offer and price alike.
inline constexpr std::string_view kOfferBoughtFormat = "You bought {0} for {1} gems.";
// The slot number is the index that CellFor receives, counted from zero: the first slot is logged
// as 0.
inline constexpr std::string_view kOfferNoAlternativeCellLog =
    "OfferShopView: the offer in slot {0} holds one definition but the slot has no definition cell";

// ---- token exchange (the token: a stackable item)
inline constexpr std::string_view kTokenItemId = "event_token";

inline constexpr std::string_view kTokenNoneText = "0";
inline constexpr std::string_view kExchangeLoadAction = "token exchange load";
inline constexpr std::string_view kExchangeBuyAction = "token exchange";
// Nothing stands between the two slots, so 12 and "a" give "12a"; a separator has to come from the
// arguments.
inline constexpr std::string_view kExchangeRowFormat = "{0}{1}";
inline constexpr std::string_view kExchangeNoTemplateLog = "TokenExchangeView: no row template";
// Has no slot. The trailing space keeps a value appended to it apart from the word "filter".
inline constexpr std::string_view kExchangeFilterLog = "TokenExchangeView: filter ";
inline constexpr std::string_view kExchangeConfirmFormat = "Exchange {0} tokens for this?";
inline constexpr std::string_view kExchangeLackTitle = "Not enough tokens";
inline constexpr std::string_view kExchangeLackMessage = "You do not have enough tokens for this.";
inline constexpr std::string_view kExchangeDoneTitle = "Exchanged";
inline constexpr std::string_view kExchangeDoneMessage = "It is yours now.";

// ---- points shop
inline constexpr std::string_view kPointsLoadAction = "points shop load";
inline constexpr std::string_view kPointsBuyAction = "points shop purchase";
// No space before the number: 4 gives "Item4".
inline constexpr std::string_view kPointsCellNameFormat = "Item{0}";
inline constexpr std::string_view kPointsConfirmFormat = "Pay {0} ({1})?";
inline constexpr std::string_view kPointsLackTitle = "Not enough points";
inline constexpr std::string_view kPointsLackMessage = "You do not have enough points for this.";
inline constexpr std::string_view kPointsBoughtTitle = "Purchase complete";
// Three slots, the last in brackets: "Hat", 30 and "points" read "You got Hat for 30 (points)."
inline constexpr std::string_view kPointsBoughtFormat = "You got {0} for {1} ({2}).";

// BalancePurchasePopup::OnBuyClicked puts this title and the button text below on the notice.
inline constexpr std::string_view kShopConfirmTitle = "Confirm purchase";
inline constexpr std::string_view kShopConfirmButton = "Buy";
// Worded like kOfferConfirmFormat but a constant of its own, so editing one leaves the other
// unchanged. The balance popup fills it with the offer's own name and the bare price.
inline constexpr std::string_view kBalanceConfirmFormat = "Buy {0} for {1} gems?";
inline constexpr std::string_view kShopPurchaseTitle = "Purchase";
inline constexpr std::string_view kBalanceBoughtMessage = "The offer is yours.";
inline constexpr std::string_view kBalanceShortTitle = "Not enough gems";
inline constexpr std::string_view kBalanceShortMessage = "You do not have enough gems for this offer.";
inline constexpr std::string_view kBalanceLoadAction = "balance offer load";
inline constexpr std::string_view kBalanceBuyAction = "balance offer purchase";
// The first half of a sentence whose second half is kAppearanceConfirmEnd. The space at the end
// here and the one at the start there set off what goes between: with 250 it reads "Buy this set
// for 250 gems?".
inline constexpr std::string_view kAppearanceConfirmLead = "Buy this set for ";
inline constexpr std::string_view kAppearanceConfirmEnd = " gems?";
inline constexpr std::string_view kAppearanceBoughtMessage = "The set has been added to your wardrobe.";
inline constexpr std::string_view kAppearanceLoadAction = "appearance offer load";
inline constexpr std::string_view kAppearanceBuyAction = "appearance offer purchase";
inline constexpr std::string_view kAppearanceNoSetLog = "AppearanceOfferPopup: the backend sent no set";
// Follows Config::BattleKeys, while kVariantAText below is spelled out here and does not change
// with it.
inline constexpr std::string_view kVariantBText = Config::BattleKeys::VariantB;
inline constexpr std::string_view kVariantAText = "VariantA";
// The order is its own, not alphabetical: first to fourth stand for the categories D, C, B and E,
// and the fifth is an action kind. Sorting these lines by category would change what each position
// means.
inline constexpr std::string_view kPartCategoryFirst = Config::BattleKeys::ItemCategoryD;
inline constexpr std::string_view kPartCategorySecond = Config::BattleKeys::ItemCategoryC;
inline constexpr std::string_view kPartCategoryThird = Config::BattleKeys::ItemCategoryB;
inline constexpr std::string_view kPartCategoryFourth = Config::BattleKeys::ItemCategoryE;
inline constexpr std::string_view kPartCategoryFifth = Config::BattleKeys::AttackActionKind;
inline constexpr std::string_view kPayKindFirst = "level";

// This and the next are ids, not wording for the player; the sentences about the two tickets are
// kPayTicketAText and kPayTicketBText.
inline constexpr std::string_view kPayTicketA = "arena_ticket";
inline constexpr std::string_view kPayTicketB = "arena_ticket_old";
inline constexpr std::string_view kPayFirstFormat = "This costs {0} levels.";
// No slot is needed, since the sentence itself fixes the number of tickets at one.
inline constexpr std::string_view kPayTicketAText = "One arena ticket will be used.";
inline constexpr std::string_view kPayTicketBText = "One old arena ticket will be used.";
inline constexpr std::string_view kPayBalanceFormat = "This costs {0} gems.";
inline constexpr std::string_view kPayFirstShortTitle = "Level too low";
inline constexpr std::string_view kPayFirstShortMessage = "Your level is not high enough to pay for this.";
inline constexpr std::string_view kPayBalanceShortTitle = "Not enough gems";
inline constexpr std::string_view kPayBalanceShortMessage = "You have no ticket and not enough gems.";

// ---- appearance shop: the part families' content prefixes (P1 the first keys, P2 the second,
// P3 the third, P4 the fourth) and their separator, the default preview keys, the preparation
// label, the notice and info texts, the actions
inline constexpr std::string_view kPartFamilyP1 = "Figures/Bodies/";
inline constexpr std::string_view kPartFamilyP2 = "Figures/Visuals/";
inline constexpr std::string_view kPartFamilyP3 = "Figures/Posed/";
inline constexpr std::string_view kPartFamilyP4 = "Figures/TwoSided/";
// The family prefixes already contain this at their end; adding it after one of them would double
// the slash.
inline constexpr std::string_view kPartFamilySeparator = "/";
inline constexpr std::string_view kDefaultFirstKeyB = "IncludedIdB02";
inline constexpr std::string_view kDefaultFirstKeyA = "IncludedIdA02";
inline constexpr std::string_view kDefaultFourthKey = "twosided_12";
inline constexpr std::string_view kAppearanceShopPrepareLabel = "Preparing the preview";
inline constexpr std::string_view kAppearanceShopConfirmFormat = "Buy {0} for {1} gems?";
inline constexpr std::string_view kAppearanceShopBoughtLead = "";
// Starts with a space so that a name can stand directly before it, as in "Cape is now in your
// wardrobe."
inline constexpr std::string_view kAppearanceShopBoughtEnd = " is now in your wardrobe.";
inline constexpr std::string_view kAppearanceShopLoadAction = "appearance shop load";
inline constexpr std::string_view kAppearanceShopBuyAction = "appearance shop purchase";

}  // namespace Tarv::UI::ListShopTexts
