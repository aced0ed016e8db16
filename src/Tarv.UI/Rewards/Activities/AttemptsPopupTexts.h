#pragma once
// The fixed texts and numbers of the attempts popup: its action id, the refill's price and
// count, the no-attempts and refill texts, the attempts page and the launcher's count.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::Panels::AttemptsPopupTexts {

// The action id (named in the runner's log lines).
inline constexpr std::string_view kRefillId = "attempts refill";

// ---- attempts: a refill sets the count to 8 for 30 balance units
inline constexpr std::int64_t kRefillPrice = 30;
inline constexpr std::int32_t kRefillCount = 8;
inline constexpr std::string_view kAttemptsModeKey = "attempts-mode";
inline constexpr std::string_view kNoAttemptsTitle = "No attempts left";
inline constexpr std::string_view kNoAttemptsMessage = "Refill your attempts to play again.";
inline constexpr std::string_view kRefillTitle = "Refill attempts";
inline constexpr std::string_view kRefillR1 = "Refill your attempts for ";
inline constexpr std::string_view kRefillR2 = " coins?";
inline constexpr std::string_view kAttemptsPageAddress = "https://orlith.example/attempts";
// How many attempts the hub's launcher opens the popup with until the screens that own the
// count open it themselves.
inline constexpr std::int32_t kLauncherAttempts = 2;

}  // namespace Tarv::UI::Panels::AttemptsPopupTexts
