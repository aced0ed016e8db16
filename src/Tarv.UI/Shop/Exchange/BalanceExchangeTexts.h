#pragma once
// The fixed texts and numbers of the balance exchange panel: its action id, the rate, the
// preview, the refusals, the confirmation and the done notice.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::Panels::BalanceExchangeTexts {

// The action id (named in the runner's log lines).
inline constexpr std::string_view kExchangeId = "balance exchange";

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

}  // namespace Tarv::UI::Panels::BalanceExchangeTexts
