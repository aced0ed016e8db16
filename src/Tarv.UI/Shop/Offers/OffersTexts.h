#pragma once
// The offer screens' own texts: the item categories of the six offer slots, the picture
// folder, the format literals of the pages, tabs and carousel, the refusal, confirmation and
// success texts, and the log lines. The popups they open are named in PopupNames.h.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Services/ServicesTexts.h"

namespace Tarv::UI::OffersTexts {

namespace Categories = Services::ServicesTexts;

// ---- item categories of the page's six slots, in slot order: slot 1, slot 2, slot 3,
// slot 4, then the category of ItemKey6 and of ItemKey5 (the page loads them in that order)
inline constexpr std::array<std::string_view, 6> kSlotCategories = {
    Categories::kEquipmentCCategory, Categories::kEquipmentDCategory,
    Categories::kEquipmentECategory, Categories::kEquipmentBCategory,
    Categories::kEquipmentACategory, Categories::kStackableCategory};

// ---- pictures: the folder key is kPictureFolder + kPictureSeparator + the offer key
inline constexpr std::string_view kPictureFolder = "UI/Offers/Pictures";
inline constexpr std::string_view kPictureSeparator = "/";

// ---- the page
inline constexpr std::string_view kNumberFormat = "{0:N0}";
inline constexpr std::string_view kSingleItem = "1 item";
inline constexpr std::string_view kItemCountFormat = "{0} items";
inline constexpr std::string_view kPercentFormat = "-{0}%";
inline constexpr std::string_view kBundleHintFormat = "Get everything for {0} and save {1}%";
inline constexpr std::string_view kRequirementPrefix = "Requires ";
inline constexpr std::string_view kRequirementSuffix = " first";
inline constexpr std::string_view kRequirementLabel = "Requirement";
inline constexpr std::string_view kEnded = "Ended";
// Days, hours, minutes, seconds.
inline constexpr std::string_view kLongRemainingFormat =
    "{0} days {1:00} hours {2:00} minutes {3:00} seconds";
inline constexpr std::string_view kRemainingFormat = "{0}d {1:00}:{2:00}:{3:00}";
// Days, hours, minutes.
inline constexpr std::string_view kShortRemainingFormat = "{0}d {1}h {2}m";
inline constexpr float kCountdownInterval = 1.0f;
inline constexpr std::string_view kShowFailedLog = "OfferPage: the offer could not be shown: ";

// ---- the carousel
inline constexpr float kSwipeScreenFraction = 0.08f;
inline constexpr float kSwipeVelocityPixels = 12.0f;
inline constexpr std::string_view kRequirementFallback = "another offer";
inline constexpr std::string_view kRefusalTitle = "Not yet available";
inline constexpr std::string_view kRefusalText1 = "To buy ";
inline constexpr std::string_view kRefusalText2 = ", first buy ";
inline constexpr std::string_view kRefusalText3 = ".";
inline constexpr std::string_view kRefusalMissing =
    "This offer needs another offer first, which is not available now.";
inline constexpr std::string_view kConfirmTitle = "Confirm purchase";
inline constexpr std::string_view kConfirmFormat = "Buy {0} for {1}?";
inline constexpr std::string_view kSuccessTitle = "Thank you";
inline constexpr std::string_view kSuccessText4 = "You bought ";
inline constexpr std::string_view kSuccessText5 = ". The items are in your inventory.";
inline constexpr std::string_view kTabImageFailed6 = "PagedCarousel: the tab picture for '";
inline constexpr std::string_view kTabImageFailed7 = "' did not load: ";
inline constexpr std::string_view kMissingItemLog = "PagedCarousel: no item definition for '";
inline constexpr std::string_view kPurchaseAction = "offer purchase";

// ---- the panel
inline constexpr std::string_view kLoadAction = "offer list";

// ---- the preview card: the icon layouts by offer key, the variant texts of the two
// previews and the fixed part key they share
inline constexpr std::string_view kLayoutKey1 = "offer_layout_1";
inline constexpr std::string_view kLayoutKey2 = "offer_layout_2";
inline constexpr std::string_view kLayoutKey3 = "offer_layout_3";
inline constexpr std::string_view kPreviewVariantB = Config::BattleKeys::VariantB;
inline constexpr std::string_view kPreviewVariantA = "VariantA";
inline constexpr std::string_view kPreviewColours = "preview";
// The categories of the card's parts: P and Q (the variant parts), R to U (common 1 to 4).
inline constexpr std::string_view kPreviewCategoryP = Categories::kEquipmentCCategory;
inline constexpr std::string_view kPreviewCategoryQ = Categories::kEquipmentDCategory;
inline constexpr std::string_view kPreviewCategoryR = Categories::kEquipmentECategory;
inline constexpr std::string_view kPreviewCategoryS = Categories::kEquipmentBCategory;
inline constexpr std::string_view kPreviewCategoryT = Categories::kEquipmentACategory;
inline constexpr std::string_view kPreviewCategoryU = Categories::kStackableCategory;

}  // namespace Tarv::UI::OffersTexts
