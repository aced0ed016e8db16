#pragma once
// The fixed texts of the core's shared records, the versioned store and the definition
// display texts. docs/core-config.md lists them with their roles.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Core::CoreRecordTexts {

// ---- status entries: the source texts of a new entry
inline constexpr std::string_view kStatusSourceDefault = "none";

// ---- versioned store: the failure of a token whose owner was invalidated
inline constexpr std::string_view kStaleOwner =
    "versioned store: the player state was replaced while this request ran";

// ---- definition display records: the two subkinds of DefinitionKind5
inline constexpr std::string_view kSubkind1 = "rune";
inline constexpr std::string_view kSubkind2 = "shard";

// ---- level-scaled descriptions: replaced by the amount of the definition's kind
inline constexpr std::string_view kAmountPlaceholder = "[amount]";

// ---- definition texts: title suffixes by kind
inline constexpr std::string_view kSuffixKind1 = " (Gear)";
inline constexpr std::string_view kSuffixKind2 = " (Costume)";
inline constexpr std::string_view kSuffixKind3 = " (Pet)";
inline constexpr std::string_view kSuffixKind4 = " (Mount)";
inline constexpr std::string_view kSuffixKind5A = " (Rune)";
inline constexpr std::string_view kSuffixKind5B = " (Shard)";
inline constexpr std::string_view kSuffixKind6 = " (Relic)";
inline constexpr std::string_view kSuffixKind7 = " (Badge)";

// ---- definition texts: line formats (each filled with one number), joined by the
// separator; the joined text is then itself a format over the builder's arguments
inline constexpr std::string_view kValueLineFormat = "Value: {0}";
inline constexpr std::string_view kNumber1LineFormat = "Power: {0}";
inline constexpr std::string_view kNumber3LineFormat = "Limit: {0}";
inline constexpr std::string_view kSpareLineFormat = "Bonus: {0}";
inline constexpr std::string_view kChangeFormat = "Level: {0} > {1}";
inline constexpr std::string_view kChangeSingleFormat = "Level: {0}";
inline constexpr std::string_view kBlankLine = "";
inline constexpr std::string_view kLineSeparator = "\n";

// ---- key groups
inline constexpr std::string_view kGroupA[] = {"chest_bronze", "chest_silver", "chest_gold",
                                               "chest_event",  "chest_daily",  "chest_weekly"};
inline constexpr std::string_view kGroupB[] = {"scroll_common", "scroll_rare", "scroll_epic",
                                               "scroll_legend"};
inline constexpr std::string_view kSingleKey = "gift_box";
inline constexpr std::string_view kIdFormat = "item_{0}";

}  // namespace Tarv::Core::CoreRecordTexts
