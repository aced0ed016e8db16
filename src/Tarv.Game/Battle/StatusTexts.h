#pragma once
// The fixed parts of the texts the status table builds about statuses (the operations are
// StatusTable's). kPairSeparator and kCloseText are the effect popups' pair separator and
// closing text; the effect popup texts use the same two.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::Game::StatusTexts {

inline constexpr std::string_view kPairSeparator = " (";
inline constexpr std::string_view kCloseText = ")";

// Category names 1 to 7, then the name of every other number.
inline constexpr std::array<std::string_view, 8> kCategoryNames{
    "Slash", "Pierce", "Blunt", "Fire", "Ice", "Thunder", "Light", "Other"};
// The category bonus kind's name: its categories joined, then the end text.
inline constexpr std::string_view kCategoryJoin = ", ";
inline constexpr std::string_view kCategoryEnd = " bonus";

inline constexpr std::string_view kDebuff25Prefix = "Sealed (";
inline constexpr std::string_view kBuff42Prefix = "Charging (";

// Line prefixes; P1 and P3 open both the Debuff33 and the Debuff32 lines.
inline constexpr std::string_view kLineP1 = "Cannot attack (";
inline constexpr std::string_view kLineP2 = "Cannot use skills (";
inline constexpr std::string_view kLineP3 = "Cannot use items (";
inline constexpr std::string_view kLineP4 = "Cannot guard (";
inline constexpr std::array<std::string_view, 3> kDebuff48Prefixes{
    "Attack sealed (", "Defence sealed (", "Speed sealed ("};
inline constexpr std::array<std::string_view, 2> kDebuff78Prefixes{"Frozen (", "Cannot move ("};
inline constexpr std::array<std::string_view, 6> kBuff83Prefixes{
    "Renewal (",        "Regeneration (",   "Energy renewal (",
    "Guarded renewal (", "Cleansing renewal (", "Steady renewal ("};
// Debuff82 line: prefix, category name, middle, count, close. CategoryLines use the prefix.
inline constexpr std::string_view kCategoryWeakPrefix = "Weak to ";
inline constexpr std::string_view kCategoryWeakMiddle = " (";

// Own popup texts of the compound statuses.
inline constexpr std::string_view kQ1 = "Attack sealed";
inline constexpr std::string_view kQ2 = "Items sealed";
inline constexpr std::string_view kQ3 = "Guard sealed";
inline constexpr std::string_view kQ4 = "Skills sealed";
inline constexpr std::string_view kQ5 = "Slowed";
inline constexpr std::string_view kQ6 = "Energy sealed";
inline constexpr std::string_view kQ7 = "Regeneration";
inline constexpr std::string_view kQ8 = "Energy renewal";
inline constexpr std::string_view kQ9 = "Guarded";

}  // namespace Tarv::Game::StatusTexts
