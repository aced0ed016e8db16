#pragma once
// The live session family's fixed texts and numbers: the owned slot ids (each "<group>:<rest>"
// of the slot catalogue in content/Live), the ticket prefixes, the result's three amounts, the
// mode status's texts and the refusal codes. Tests read them to know what the routes answer.
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"

namespace TestSupport::DemoLive {

inline constexpr std::array<std::string_view, 5> kOwnedSlotIds = {
    "live_marks:ember", "live_marks:frost", "live_marks:leaf", "live_marks:storm", "live_marks:void"};
inline constexpr std::string_view kSessionTicketPrefix = "demo-session-";
inline constexpr std::string_view kModeTicketPrefix = "demo-mode-";
// The first results of a ticket that answer 409 (not ready) before the third wins.
inline constexpr std::int32_t kResultFailures = 2;
inline constexpr std::int64_t kRewardA = 40;
inline constexpr std::int64_t kRewardB = 25;
inline constexpr std::int64_t kRewardD = 3;
// The poll of a mode ticket that answers the finished status.
inline constexpr std::int32_t kPollsToFinish = 3;
inline constexpr std::string_view kStatusRunning = "running";
inline constexpr std::string_view kStatusFinished = Tarv::Config::KeyTexts::kLiveModeFinished;
inline constexpr std::string_view kOutcomeWin = Tarv::Config::KeyTexts::kMatchOutcomeWin;
inline constexpr std::string_view kBonusLabel = "Streak";
inline constexpr std::string_view kCurrencyKind = Tarv::Config::KeyTexts::kMatchGrantCurrency;
inline constexpr std::string_view kCurrencyName = "Coins";
inline constexpr std::string_view kItemKind = "item";
inline constexpr std::string_view kItemName = "Spark charm";
inline constexpr std::string_view kServerError = "SERVER_ERROR";
inline constexpr std::string_view kServerBusy = "RESULT_NOT_READY";
inline constexpr std::string_view kBadSlots = "SLOTS_INVALID";
inline constexpr std::string_view kNoCode = "CODE_MISSING";
inline constexpr std::string_view kUnknownTicket = "NO_SUCH_TICKET";

}  // namespace TestSupport::DemoLive

namespace TestSupport::Demo {

// The player's ranked record: the opponent lobby shows it, and a mode match moves it once, when
// its status first answers finished (a win and kRatingPerWin points).
struct RankedRecord {
  std::int32_t wins = 7;
  std::int32_t losses = 3;
  std::int32_t rating = 1040;
};
inline constexpr std::int32_t kRatingPerWin = 12;

}  // namespace TestSupport::Demo
