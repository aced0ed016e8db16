#pragma once
// The kind shop's own texts: titles, messages, formats and log lines.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::KindShopTexts {

// The prerequisite item's id: the prefix, then the number (a number of 9 or less padded).
inline constexpr std::string_view kPrerequisitePrefix = "kind_item_";
inline constexpr std::string_view kPrerequisitePad = "0";
// The entry a definition carries when its first figure is a second kind of number.
inline constexpr std::string_view kNumberAEntryKey = "number-a-alt";
inline constexpr std::string_view kPurchaseTitle = "Purchase complete";
inline constexpr std::string_view kTimedPurchaseTitle = "Purchase complete: timed item";
inline constexpr std::string_view kRefusedTitle = "Purchase refused";
inline constexpr std::string_view kRefusedMessage = "This item cannot be bought right now.";
inline constexpr std::string_view kKindsChangedTitle = "Kinds changed";
inline constexpr std::string_view kKindsChangedMessage = "Your selected kinds were updated.";
inline constexpr std::string_view kPresenceDetails = "In the kind shop";
inline constexpr std::string_view kPresenceState = "Browsing kinds";
inline constexpr std::string_view kScreenName = "CollectionLink";
inline constexpr std::string_view kLoadAction = "kind-shop-load";
inline constexpr std::string_view kBuyAction = "kind-shop-buy";
inline constexpr std::string_view kDebugFormat = "[kind shop] frame {0} at {1}: {2}";
inline constexpr std::string_view kNoAlertLog = "kind shop: no alert popup is registered";
inline constexpr std::string_view kNoShareCodePopupLog = "kind shop: no share code popup is registered";
inline constexpr std::string_view kNoKindSlotPopupLog = "kind shop: no kind slot popup is registered";
inline constexpr std::string_view kNoCatalogueIds = "kind shop: the catalogue answer has no kind ids";
inline constexpr std::string_view kNoCatalogueArray = "kind shop: the catalogue answer lacks a kind's ids";

// The section menu bar and the section list set-up.
inline constexpr std::string_view kSectionKey = "kind-shop";
inline constexpr std::string_view kSectionSecondKey = "kind-shop-goals";
inline constexpr std::string_view kSectionPrefix = "kind-shop-bar";
inline constexpr std::int32_t kSectionListCount = 20;
inline constexpr std::string_view kNoSectionPopupLog = "section menu bar: no popup is registered as ";
inline constexpr std::string_view kSectionTargetLog = "SectionListSetup: target {0} is missing or of another type";

}  // namespace Tarv::UI::KindShopTexts
