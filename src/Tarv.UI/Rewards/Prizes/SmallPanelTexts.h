#pragma once
// The fixed texts, codes and numbers of the one-action prize panels (code entry, claim grant):
// what they show and what they compare.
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

// ---- claim grant
inline constexpr float kClaimedDelay = 0.2f;

}  // namespace Tarv::UI::Panels::SmallPanelTexts
