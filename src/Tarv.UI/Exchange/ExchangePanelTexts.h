#pragma once
// The texts of the exchange panel's view, its requirement cells and its countdown.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::ExchangePanelTexts {

// The tab key that shows every category.
inline constexpr std::string_view kAllCategories = "all";
inline constexpr std::string_view kPageFormat = "{0}/{1}";
inline constexpr std::string_view kTokenCountFormat = "{0}";
inline constexpr std::string_view kRequirementFormat = "{0}/{1}";
// Whole days left (rounded down) and the hours beyond them.
inline constexpr std::string_view kDaysFormat = "{0}d {1}h";
inline constexpr std::string_view kTimeFormat = "{0:00}:{1:00}:{2:00}";
inline constexpr std::string_view kExpired = "Ended";

inline constexpr std::string_view kBadRequirement1 = "Exchange: the requirement \"";
inline constexpr std::string_view kBadRequirement2 = "\" is not key:count";
inline constexpr std::string_view kTooManyRequirements =
    "Exchange: entry {0} has {1} requirements, the cell shows {2}";

}  // namespace Tarv::UI::ExchangePanelTexts
