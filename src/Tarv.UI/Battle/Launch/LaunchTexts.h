#pragma once
// The fixed texts of the series battle scenes: presence lines, the special battles' content
// keys, the refresh and skip keys of the content-key rule, the log lines.
// Owned by: static data. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.UI/Battle/Series/SeriesTexts.h"

namespace Tarv::UI::Panels::LaunchTexts {

inline constexpr std::string_view kPresenceA = "Series A battle";
inline constexpr std::string_view kPresenceB = "Series B battle";
inline constexpr std::string_view kPresenceC = "Series C battle";

// The battle of each series whose victory ends the run: the finale (A, B) or the pending
// result (C).
inline constexpr std::string_view kSpecialKeyA = "series-a-final";
inline constexpr std::string_view kSpecialKeyB = "series-b-final";
inline constexpr std::string_view kSpecialKeyC = "series-c-final";

// Mode A fetches the team only for these content keys.
inline constexpr std::array<std::string_view, 2> kRefreshKeysA = {"series-a-team-1",
                                                                  "series-a-team-2"};
// Mode B never fetches it for these: the names of the two alternative scenes and one more.
inline constexpr std::array<std::string_view, 3> kSkipKeysB = {
    SeriesTexts::kModeBFirstAlternativeScene, SeriesTexts::kModeBSecondAlternativeScene,
    "series-b-solo"};

// The tier a finale sets: base + the second-course flag.
inline constexpr int kTierBaseA = 1;
inline constexpr int kTierBaseB = 3;

// Seconds from the finale to its exit button.
inline constexpr float kExitButtonDelay = 4.5f;

inline constexpr std::string_view kNoStageLog = "the battle's stage did not load: ";
inline constexpr std::string_view kNoStageFlow = "the battle's stage has no stage flow";
inline constexpr std::string_view kNoFinale = "SeriesBattle: no finale object";
inline constexpr std::string_view kNoExitButton = "SeriesBattle: no exit button";
inline constexpr std::string_view kNoBadgeHeader = "SeriesBattleB: the finale has no badge header";

}  // namespace Tarv::UI::Panels::LaunchTexts
