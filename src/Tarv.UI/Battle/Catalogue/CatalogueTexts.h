#pragma once
// The fixed texts of the catalogue screen: the kind labels, the page separator, the
// placeholder for an entry without a value C, the detail's count prefix, the battle's extra
// content key and progress label, the presence texts, the team's content key parts and the
// log lines.
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

namespace Tarv::UI::Panels::CatalogueTexts {

// The kind header's labels, in the order of CatalogueTable::kKinds.
inline constexpr std::array<std::string_view, 4> kKindLabels{"Wilds", "Ruins", "Depths", "Crown"};
// Page label: "<last shown> / <count>".
inline constexpr std::string_view kPageSeparator = " / ";
// The level the cells compare with when there is no player state.
inline constexpr std::int64_t kLevelWithoutPlayer = 59;
inline constexpr std::int32_t kEntriesPerPage = 3;

// A value C that is not above zero.
inline constexpr std::string_view kNoValueC = "-";
inline constexpr std::string_view kCountPrefix = "Cleared: ";

// The content every catalogue battle needs beside its own, and the label of its download.
inline constexpr std::string_view kBattleExtraKey = "Battles/Anim/LeaderFigure";
inline constexpr std::string_view kProgressLabelPrefix = "Preparing ";
inline constexpr std::string_view kCatalogueProgressLabel = "Catalogue";

inline constexpr std::string_view kPresenceDetails = "Browsing the catalogue";
inline constexpr std::string_view kPresenceState = "In the catalogue";

// The team members' content: the definition at prefix + label + suffix, the figure at
// prefix + label + middle + label.
inline constexpr std::string_view kTeamPrefix = "Enemies/Alt/";
inline constexpr std::string_view kTeamSuffix = ".team";
inline constexpr std::string_view kTeamMiddle = "/";

// The battle's presence: the prefix before the stage's title, and the state text.
inline constexpr std::string_view kBattlePresencePrefix = "Catalogue battle: ";
inline constexpr std::string_view kBattlePresenceState = "In a catalogue battle";

inline constexpr std::string_view kMissingEntryLog = "EntryCatalogue: no entry content for ";

// A chip's delayed scale reset.
inline constexpr float kChipResetSeconds = 0.2f;
inline constexpr float kChipHoverScale = 1.04f;
inline constexpr float kChipPressedScale = 0.96f;
// The list fills a moment after it is shown, once its cells have laid out.
inline constexpr float kListFillDelaySeconds = 0.01f;

}  // namespace Tarv::UI::Panels::CatalogueTexts
