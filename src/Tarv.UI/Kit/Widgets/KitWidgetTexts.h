#pragma once
// Fixed texts of the kit's header and list widgets: value labels, the player summary, the
// milestone view, the timed entry list and the keyed tab strip. Their wording is ours; only
// the item ids and category of the inventory labels must match the content.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::KitWidgetTexts {

// ---- Value labels (stackable items: the inventory's stackable category)
inline constexpr std::string_view kInventoryLabelItemA = "stack_ticket_a";
inline constexpr std::string_view kInventoryLabelItemB = "stack_ticket_b";
// {0}: entries in the number list, {1}: how many it holds.
inline constexpr std::string_view kNumberListCountFormat = "{0}/{1}";
inline constexpr std::int32_t kNumberListCapacity = 2;
inline constexpr std::string_view kBalanceShopAddress = "https://orlith.example/shop";

// ---- Player summary: between a value and its maximum.
inline constexpr std::string_view kValueSeparator = "/";
inline constexpr std::string_view kSummaryAvatarLoadFailed =
    "ProfileSummaryPanel: the avatar could not be loaded: ";
inline constexpr std::string_view kSummaryStatsLoadFailed =
    "ProfileSummaryPanel: the equipment for the bars could not be loaded: ";

// ---- Milestone view
inline constexpr std::string_view kMilestoneReached = "Milestone reached";
// {0}: levels still missing.
inline constexpr std::string_view kMilestoneRemainingFormat = "{0} levels to go";

// ---- Timed entry list
inline constexpr std::string_view kTimedEntryKeys[3] = {"boost_a", "boost_b", "boost_c"};
inline constexpr std::string_view kTimedEntryNames[3] = {"Experience boost", "Wallet boost",
                                                         "Drop boost"};
inline constexpr std::int32_t kTimedEntryLevels[4] = {1, 2, 3, 5};
// {0}: entry name, {1}: level.
inline constexpr std::string_view kTimedEntryLabelFormat = "{0} Lv.{1}";
inline constexpr std::string_view kTimedSecondsFormat = "{0}s";
inline constexpr std::string_view kTimedMinutesFormat = "{0}m";
inline constexpr std::string_view kTimedHoursFormat = "{0}h {1}m";
inline constexpr std::string_view kTimedFetchFailed =
    "TimedEntryList: the timed entries could not be fetched: ";
inline constexpr std::string_view kTimedBadTimes =
    "TimedEntryList: an entry with unreadable times was skipped: ";

// ---- Row pools (PooledRows, RebuildChildren)
inline constexpr std::string_view kRowWithoutComponentLog =
    "PooledRows: the copy {0} has no {1}; it was destroyed and the list grows no further";
inline constexpr std::string_view kRowNoOriginalLog =
    "PooledRows: no container or row template to make rows from";
inline constexpr std::string_view kRowDefaultName = "Row{0}";

}  // namespace Tarv::UI::KitWidgetTexts
