#pragma once
// The fixed texts and tables of the two stages of the series that are not battles: the quiz
// (its five questions, answer rows and report) and the memory game (announcements, labels,
// timings, the reward key and report), and the launcher's way into either.
// Owned by: static data. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

#include "Tarv.UI/Battle/Command/CommandPanelTexts.h"

namespace Tarv::UI::Panels::StageTexts {

inline constexpr std::string_view kFolder = "UI/Panels/Stages/";

// What both stages report with the series' result endpoint: the item ids and the two ids of
// the list, and the value of a full clear.
inline constexpr std::string_view kReportItemA = "stage-clear";
inline constexpr std::array<std::string_view, 2> kReportIds = {"stage-mark-a", "stage-mark-b"};
inline constexpr std::string_view kReportItemB = "stage-token";
inline constexpr std::int64_t kReportValue = 100;

// ---- the quiz
inline constexpr std::int32_t kQuestionCount = 5;
inline constexpr std::int32_t kOptionCount = 5;
struct QuizQuestionText {
  std::int32_t correct;
  std::string_view question;
  std::array<std::string_view, 5> options;
};
inline constexpr std::array<QuizQuestionText, 5> kQuestions = {{
    {2,
     "How many turns does a skill's cooldown count?",
     {"Battle rounds", "Enemy turns", "The leader's turns", "Seconds", "It never cools down"}},
    {3,
     "What does the leader spend on a command?",
     {"Health", "Coins", "Gems", "Action points", "Nothing"}},
    {1,
     "Which foe does a sweep strike?",
     {"Only the first", "Every foe in the row", "A random one", "The leader", "None"}},
    {0,
     "Which weapon do the vanguard units carry?",
     {CommandPanelTexts::kTypeTexts[1], CommandPanelTexts::kTypeTexts[0],
      CommandPanelTexts::kTypeTexts[2], CommandPanelTexts::kTypeTexts[3], "shield"}},
    {4,
     "When is a stage of the series cleared?",
     {"After one turn", "When the leader acts", "When time runs out", "When a unit falls",
      "When every foe is beaten"}},
}};
inline constexpr std::string_view kCounterPrefix = "Question ";
inline constexpr std::string_view kCounterSeparator = " / ";
inline constexpr std::string_view kCorrectPrefix = "Answer: ";
inline constexpr std::string_view kChosenPrefix = "Yours: ";
inline constexpr std::string_view kSelectTitle = "Quiz";
inline constexpr std::string_view kSelectMessage = "Choose an answer first.";
inline constexpr std::string_view kQuizReportId = "quiz report";

// ---- the memory game
inline constexpr std::int32_t kLives = 3;
inline constexpr std::int32_t kSymbolCount = 10;
inline constexpr float kSymbolSeconds = 0.7f;
inline constexpr float kRecallDelay = 0.5f;
inline constexpr float kPhaseSeconds = 2.0f;
inline constexpr std::int32_t kCountdownSeconds = 20;
struct IntroLine {
  std::string_view text;
  std::int32_t visual;  // 1 to 6
};
inline constexpr std::array<IntroLine, 9> kIntro = {{
    {"Welcome, {name}: this stage is a test of memory.", 1},
    {"A row of symbols appears, one after another.", 1},
    {"Watch them closely: the order matters.", 2},
    {"Then the ten symbols are shuffled and shown for a while.", 3},
    {"Find each symbol of the row, in order.", 4},
    {"Every symbol can be pressed once per try.", 5},
    {"A wrong row costs one of your three lives.", 1},
    {"Clear every puzzle to clear the stage.", 6},
    {"Good luck!", 6},
}};
inline constexpr IntroLine kFailureLine = {"No lives left. Try the stage again later.", 6};
inline constexpr IntroLine kSuccessLine = {"Every puzzle cleared!", 6};
inline constexpr std::string_view kGoText = "Go!";
inline constexpr std::string_view kNumberFormat = "{0}";
inline constexpr std::string_view kPuzzlePrefix = "Puzzle ";
inline constexpr std::string_view kPuzzleSeparator = " / ";
inline constexpr std::string_view kRewardPrefix = "memory_reward_";
inline constexpr std::string_view kTwoDigitFormat = "0{0}";
inline constexpr std::string_view kUnreadableTitle = "Memory game";
inline constexpr std::string_view kUnreadableMessage =
    "This stage has no puzzles to play. Back to the hub.";
inline constexpr std::string_view kUnreadableLog =
    "MemorySequenceGame: the stage's puzzles are missing or not usable";
// A press or a start the board cannot hold: logged and ignored, nothing read past the lists.
inline constexpr std::string_view kNoSuchButtonLog =
    "MemorySequenceGame: a symbol press names no symbol button: ";
inline constexpr std::string_view kNoPuzzleLeftLog =
    "MemorySequenceGame: there is no puzzle left to show";
inline constexpr std::string_view kMemoryReportId = "memory game report";

// ---- the launcher's way into a stage
inline constexpr std::string_view kStageLaunchId = "stage launch";
inline constexpr std::string_view kStageCourse = "course-1";

}  // namespace Tarv::UI::Panels::StageTexts
