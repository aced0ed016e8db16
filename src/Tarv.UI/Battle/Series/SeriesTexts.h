#pragma once
// The fixed texts and tables of the stage series screens: the two course keys the backend
// shares, the tab looks, the marker texts, the stage tables of the three series and of the
// course preview, the countdown, the dialogs and the log lines; and the series battle scenes'
// presence lines, special battles, content-key rule and log lines.
// Owned by: static data. Thread: any.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tarv::UI::Panels::SeriesTexts {

// The course keys of the series state, the enter request and the second-course flag.
inline constexpr std::string_view kFirstCourse = "course-1";
inline constexpr std::string_view kSecondCourse = "course-2";

// Step markers.
inline constexpr std::string_view kPassedText = "Cleared";
inline constexpr std::string_view kPercentFormat = "{0}%";

// The course tabs: selected and unselected looks (background, label).
inline constexpr std::string_view kSelectedBackground = "#F2B633";
inline constexpr std::string_view kSelectedLabel = "#1A1A1A";
inline constexpr std::string_view kUnselectedBackground = "#3A4150";
inline constexpr std::string_view kUnselectedLabel = "#C8CCD4";

struct StageInfo {
  std::string_view title;
  std::string_view subtitle;
};

// Mode A's five stages, mode C's eight (mode B's four are ModeLabelTable's).
inline constexpr std::array<StageInfo, 5> kModeAStages = {{
    {"Stage 1: The Gate", "A scout blocks the road"},
    {"Stage 2: The Bridge", "Hold the crossing"},
    {"Stage 3: The Market", "Thieves among the stalls"},
    {"Stage 4: The Tower", "Climb past the guards"},
    {"Stage 5: The Keep", "The captain waits"},
}};
inline constexpr std::array<StageInfo, 8> kModeCStages = {{
    {"Trial 1: Embers", "Warm up against a sparring foe"},
    {"Trial 2: Sparks", "Quick strikes decide it"},
    {"Trial 3: Flames", "Outlast the burning rush"},
    {"Trial 4: Blaze", "Two foes at once"},
    {"Trial 5: Inferno", "Endure the heat"},
    {"Trial 6: Ash", "Little is left to lose"},
    {"Trial 7: Cinders", "The last embers fight back"},
    {"Trial 8: Phoenix", "Rise against the final foe"},
}};

// The course preview's six stages per course.
inline constexpr std::int32_t kPreviewSteps = 6;
inline constexpr std::string_view kPreviewTitleFormat = "Stage {0}";
inline constexpr std::string_view kPreviewSubtitle = "Clear it to open the next stage";
inline constexpr std::string_view kPreviewMissingStepLog =
    "CoursePreviewPanel: course {0} has no stage {1}";
inline constexpr std::string_view kPreviewNoNavigatorLog =
    "CoursePreviewPanel: no screen navigator to go back with";
inline constexpr std::string_view kPreviewInfoTitle = "Courses";
inline constexpr std::string_view kPreviewInfoMessage =
    "Each course has six stages. Clear a stage to open the next one.";

// The countdown to the series' end: the end time's exact format, the label's.
inline constexpr std::string_view kEndTimeFormat = "yyyy-MM-dd'T'HH:mm:ssK";
inline constexpr std::string_view kCountdownFormat = "Ends in {0}d {1}h {2}m";
inline constexpr std::string_view kEndedText = "Ended";
inline constexpr std::string_view kEndTimeParseLog =
    "ModeEntryPanel: the end time does not parse: ";

// Entering a run on the other course.
inline constexpr std::string_view kSwitchTitle = "Change course";
inline constexpr std::string_view kSwitchMessage =
    "A run is in progress on the first course. Start the second course instead?";
inline constexpr std::string_view kSwitchRefusedMessage =
    "A run is in progress on the second course. Finish it before going back.";

// Mode C: the claim's badge kind, the enter's log lines, the grant flow's.
inline constexpr std::string_view kBadgeKind = "badge";
inline constexpr std::string_view kEnterNoAnswerLog = "SeriesEntryPanelC: the enter has no answer";
inline constexpr std::string_view kEnterNoOpponentsLog =
    "SeriesEntryPanelC: the enter answer has no opponents";
inline constexpr std::string_view kEnterFailedLog = "SeriesEntryPanelC: the enter failed: ";
inline constexpr std::string_view kGrantMissingLog = "SeriesEntryPanelC: no definition for ";
inline constexpr std::string_view kGrantMissingSeparator = " / ";
inline constexpr std::string_view kGrantMissingEnd = ", skipped";
inline constexpr std::string_view kGrantFailedLog =
    "SeriesEntryPanelC: the claim's grants failed: ";
inline constexpr std::string_view kEnterRepeatedOpponentLog =
    "SeriesEntryPanelA: the enter answer names an opponent twice: ";
inline constexpr std::string_view kNoOptionPopupLog =
    "SeriesEntryPanelC: no option pick popup is registered";

// Which panel a series scene opens with (the launcher's keys).
inline constexpr std::string_view kPanelA = "series-a";
inline constexpr std::string_view kPanelB = "series-b";
inline constexpr std::string_view kPanelC = "series-c";
inline constexpr std::string_view kPanelPreview = "course-preview";

// The alternative scenes an enter can open instead of a battle: their scene names are the
// content keys that select them.
inline constexpr std::string_view kModeAAlternativeScene = "ModeSpecial1";
inline constexpr std::string_view kModeBFirstAlternativeScene = "ModeSpecial2";
inline constexpr std::string_view kModeBSecondAlternativeScene = "ModeSpecial3";

// The five badge keys of the header (the order of its badge sprites).
inline constexpr std::array<std::string_view, 5> kBadgeKeys = {
    "badge-ember", "badge-spark", "badge-flame", "badge-blaze", "badge-phoenix"};
// The grant ids under which a claim hands out those badges, in the same order.
inline constexpr std::array<std::string_view, 5> kBadgeGrantIds = {
    "grant-badge-ember", "grant-badge-spark", "grant-badge-flame", "grant-badge-blaze",
    "grant-badge-phoenix"};

// The badge key a granted badge stands for: the key of a known grant id, else the id itself.
inline std::string_view BadgeKeyOf(std::string_view grantId) {
  for (std::size_t i = 0; i < kBadgeGrantIds.size(); ++i) {
    if (kBadgeGrantIds[i] == grantId) return kBadgeKeys[i];
  }
  return grantId;
}

// ---- the series battle scenes: presence lines, the special battles' content keys, the
// refresh and skip keys of the content-key rule, the log lines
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

inline constexpr std::string_view kNoFinale = "SeriesBattle: no finale object";
inline constexpr std::string_view kNoExitButton = "SeriesBattle: no exit button";
inline constexpr std::string_view kNoBadgeHeader = "SeriesBattleB: the finale has no badge header";

}  // namespace Tarv::UI::Panels::SeriesTexts
