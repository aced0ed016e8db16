#pragma once
// The catalogue's entries as fixed names: four lists, one per category (18, 10, 10 and 1
// names), and how a name becomes the content key its entry asset is filed under. The screen
// loads its lists from these, and the content builder writes one entry asset per name from
// the same table, so the catalogue and its content cannot drift apart. Header only, without
// dependencies, so that the content builder can include it.
// Owned by: constants. Thread: any.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace Tarv::UI::Panels::CatalogueTable {

inline constexpr std::string_view kKeyPrefix = "Catalogue/Entries/";
inline constexpr std::string_view kKeySuffix = ".entry";

inline constexpr std::array<std::string_view, 18> kWildNames{
    "wild_01", "wild_02", "wild_03", "wild_04", "wild_05", "wild_06",
    "wild_07", "wild_08", "wild_09", "wild_10", "wild_11", "wild_12",
    "wild_13", "wild_14", "wild_15", "wild_16", "wild_17", "wild_18"};
inline constexpr std::array<std::string_view, 10> kRuinNames{
    "ruin_01", "ruin_02", "ruin_03", "ruin_04", "ruin_05",
    "ruin_06", "ruin_07", "ruin_08", "ruin_09", "ruin_10"};
inline constexpr std::array<std::string_view, 10> kDepthNames{
    "depth_01", "depth_02", "depth_03", "depth_04", "depth_05",
    "depth_06", "depth_07", "depth_08", "depth_09", "depth_10"};
inline constexpr std::array<std::string_view, 1> kCrownNames{"crown_01"};

using Names = std::span<const std::string_view>;
// In list order: list 1 (the default category) first.
inline constexpr std::array<Names, 4> kLists{Names(kWildNames), Names(kRuinNames),
                                             Names(kDepthNames), Names(kCrownNames)};
inline constexpr std::size_t kNameCount =
    kWildNames.size() + kRuinNames.size() + kDepthNames.size() + kCrownNames.size();

// The category (kind) keys: the header's four kinds, in list order. The screen's category
// keys are the last three; any other non-empty key opens the first list.
inline constexpr std::array<std::string_view, 4> kKinds{"wild", "ruins", "depths", "crown"};

}  // namespace Tarv::UI::Panels::CatalogueTable
