#pragma once
// The fixed texts, codes and numbers of the one-action panels (code entry, claim grant,
// balance exchange, attempts): what they show and what they compare.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::Panels::SmallPanelTexts {

// The panels' prefab documents: built-in resources under content/UI/Panels/Small/, placed in
// Home by root slots.
inline constexpr std::string_view kPanelFolder = "UI/Panels/Small/";

// ---- action ids (named in the runner's log lines)
inline constexpr std::string_view kCodeSubmitId = "code entry submit";
inline constexpr std::string_view kClaimGrantId = "claim grant";
inline constexpr std::string_view kExchangeId = "balance exchange";
inline constexpr std::string_view kRefillId = "attempts refill";

// ---- code entry: the backend's rejection codes and the messages they select
inline constexpr std::string_view kCodeErrorE1 = "REDEEM_UNKNOWN";
inline constexpr std::string_view kCodeErrorE2 = "REDEEM_EXPIRED";
inline constexpr std::string_view kCodeErrorE3 = "REDEEM_USED";
inline constexpr std::string_view kCodeErrorE4 = "REDEEM_LIMIT";
inline constexpr std::string_view kCodeErrorE5 = "REDEEM_NOT_STARTED";
inline constexpr std::string_view kCodeAlertTitle = "Gift code";
inline constexpr std::string_view kCodeEmpty = "Please enter a code.";
inline constexpr std::string_view kCodeMessageM0 = "This code could not be used.";
inline constexpr std::string_view kCodeMessageM1 = "This code does not exist.";
inline constexpr std::string_view kCodeMessageM2 = "This code has expired.";
inline constexpr std::string_view kCodeMessageM3 = "This code has already been used.";
inline constexpr std::string_view kCodeMessageM4 = "This code has reached its limit of uses.";
inline constexpr std::string_view kCodeMessageM5 = "This code cannot be used yet.";

// ---- balance exchange: 100 wallet units per balance unit
inline constexpr std::int64_t kExchangeRate = 100;
inline constexpr std::string_view kExchangePreviewEmpty = "0";
inline constexpr std::string_view kExchangeAlertTitle = "Exchange";
inline constexpr std::string_view kExchangeEmpty = "Please enter an amount.";
inline constexpr std::string_view kExchangeInvalid = "Please enter a valid amount.";
inline constexpr std::string_view kExchangeInsufficient = "Your balance is not enough.";
inline constexpr std::string_view kExchangeConfirmTitle = "Exchange";
inline constexpr std::string_view kExchangeConfirmL1 = "Exchange ";
inline constexpr std::string_view kExchangeConfirmL2 = " coins for ";
inline constexpr std::string_view kExchangeConfirmL3 = " gems?";
inline constexpr std::string_view kExchangeDoneTitle = "Exchange";
inline constexpr std::string_view kExchangeDone = "The exchange is complete.";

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

// ---- claim grant
inline constexpr float kClaimedDelay = 0.2f;

}  // namespace Tarv::UI::Panels::SmallPanelTexts
