#pragma once
// The fixed texts of the shop screens (collection shop, ticket shop, reward table, entry
// choice): scene names, category keys, dialog titles and messages, formats and log lines.
// Owned by: static data. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::ShopsTexts {

// ---- Collection shop
// The collection shop's scene (the navigator's OpenPanelDetailScene), as the scene loader knows it.
inline constexpr std::string_view kCollectionSceneName = "PanelDetail";
inline constexpr std::string_view kCollectionPrefab = "UI/Shops/CollectionShopPanel";
// The two categories every player sees; the others need the profile's selection.
inline constexpr std::string_view kOpenCategoryA = "emblem";
inline constexpr std::string_view kOpenCategoryB = "banner";
inline constexpr std::string_view kDefaultCategory = kOpenCategoryA;
// What the requirement and price show while no entry with an offer is selected.
inline constexpr std::string_view kPlaceholder = "-";
// A cell's progress towards its goal: "{progress} / {goal}".
inline constexpr std::string_view kProgressSeparator = " / ";
inline constexpr std::string_view kConfirmMessage = "Buy this item for the price shown?";
inline constexpr std::string_view kInfoTitle = "Collection shop";
inline constexpr std::string_view kNoOfferMessage = "This item cannot be bought right now.";
// Filled with the collection level the offer needs.
inline constexpr std::string_view kRequirementShortPrefix = "You need collection level ";
inline constexpr std::string_view kRequirementShortSuffix = " to buy this item.";
// Filled with the price: one format per currency.
inline constexpr std::string_view kBalanceShortPrefix = "You need ";
inline constexpr std::string_view kBalanceShortSuffix = " coins to buy this item.";
inline constexpr std::string_view kWalletShortPrefix = "You need ";
inline constexpr std::string_view kWalletShortSuffix = " gems to buy this item.";
inline constexpr std::string_view kSuccessTitle = "Purchased";
inline constexpr std::string_view kSuccessMessage = "The item is now in your collection.";
inline constexpr std::string_view kRefusedTitle = "Not purchased";
inline constexpr std::string_view kRefusedMessage =
    "The shop refused this purchase. Nothing was charged.";

inline constexpr std::string_view kLoadAction = "collection shop load";
inline constexpr std::string_view kPurchaseAction = "collection shop purchase";
inline constexpr std::string_view kLogPrefix = "collection shop: ";
inline constexpr std::string_view kActionLog = "action in scene ";
inline constexpr std::string_view kNotPurchasableLog =
    "collection shop: the action was pressed without a purchasable entry";
inline constexpr std::string_view kNoNoticeLog = "collection shop: no notice popup is registered";
inline constexpr std::string_view kPopupGoneLog = "collection shop: the notice is gone";
inline constexpr std::string_view kInfoLog = "collection shop: info ";
inline constexpr std::string_view kInfoSeparator = " | ";
inline constexpr std::string_view kNoneText = "(none)";

// ---- Ticket shop
inline constexpr std::string_view kTicketPrefab = "UI/Shops/TicketShopScreen";
// The purchase kind of a payment in tickets (a payment in the balance is grant kind A).
inline constexpr std::string_view kTicketKind = "ticket";
inline constexpr std::string_view kTicketShopKey = "ticket-shop";
inline constexpr std::string_view kTicketItemId = "shop_ticket";
inline constexpr std::int32_t kTicketUnitPrice = 100;
inline constexpr std::string_view kTicketLoadAction = "ticket shop load";
inline constexpr std::string_view kTicketPurchaseAction = "ticket shop purchase";

// ---- Reward table
inline constexpr std::string_view kRewardTablePrefab = "UI/Shops/RewardTableScreen";
inline constexpr std::string_view kRewardTableKey = "reward-table";
inline constexpr std::int32_t kRewardTablePageSize = 10;
// A kind-A amount from which the top list shows it with the kind-D picture.
inline constexpr std::int64_t kRewardTableLargeAmount = 1000;
inline constexpr std::string_view kRewardTableLoadAction = "reward table load";
inline constexpr std::string_view kRewardTableNoItem = "reward table: no item of kind ";
inline constexpr std::string_view kRewardTableNoItemId = ", id ";
inline constexpr std::string_view kRewardTableTooManyTop =
    "reward table: the top list has more entries than cells; shown: ";

// ---- Entry choice
inline constexpr std::string_view kEntryChoicePrefab = "UI/Shops/EntryChoiceScreen";
inline constexpr std::string_view kEntryChoiceLoadAction = "entry choice load";
inline constexpr std::string_view kEntryChoiceCardPrefab = "UI/Offers/OfferPreviewCard";
inline constexpr std::string_view kEntryChoiceNoList = "entry choice: the answer has no entry list";

}  // namespace Tarv::UI::ShopsTexts
