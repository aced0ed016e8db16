#pragma once
// The candidate hub's fixed texts: alert titles and messages, the banner, the dismiss
// question, the error codes of rejected summaries and ids with their messages, the hub's
// labels and the animation state names. The tests and the demo account compare against them.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::Panels::CandidateTexts {

// ---- the candidate list
inline constexpr std::string_view kLockedTitle = "Locked";
inline constexpr std::string_view kRequiredMessage = "Your level is too low for this candidate.";
inline constexpr std::string_view kFullTitle = "List full";
inline constexpr std::string_view kFullMessage = "Your list already holds two candidates.";
inline constexpr std::string_view kListedTitle = "Already listed";
inline constexpr std::string_view kListedMessage = "This candidate is on your list already.";
inline constexpr std::string_view kListedBanner = "Added to your list";
inline constexpr float kBannerSeconds = 1.3f;
inline constexpr std::string_view kDismissTitle = "Dismiss candidate";
inline constexpr std::string_view kDismissMessage = "Dismiss this candidate from the list?";

// ---- the summary page
inline constexpr std::int32_t kSummaryPageSize = 6;
inline constexpr std::string_view kConfirmTitle = "Confirm";
inline constexpr std::string_view kConfirmNeedsSelection = "Select a summary to confirm.";
inline constexpr std::string_view kConfirmDone = "The summary is confirmed.";
inline constexpr std::string_view kConfirmAllTitle = "Confirm all";
inline constexpr std::string_view kConfirmAllNeedsRecords = "There is nothing to confirm.";
inline constexpr std::string_view kConfirmAllDone = "Every summary is confirmed.";
inline constexpr std::string_view kDeclineTitle = "Decline";
inline constexpr std::string_view kDeclineNeedsSelection = "Select a summary to decline.";
inline constexpr std::string_view kDeclineDone = "The summary is declined.";
inline constexpr std::string_view kDeclineAllTitle = "Decline all";
inline constexpr std::string_view kDeclineAllNeedsRecords = "There is nothing to decline.";
inline constexpr std::string_view kDeclineAllDone = "Every summary is declined.";

// ---- rejections (400 error records): X and Y shared by the summaries and the id entry
inline constexpr std::string_view kErrorTitle = "Not possible";
inline constexpr std::string_view kErrorCodeX = "CANDIDATE_GONE";
inline constexpr std::string_view kErrorMessageX = "That candidate is no longer available.";
inline constexpr std::string_view kErrorCodeY = "LIMIT_REACHED";
inline constexpr std::string_view kErrorMessageY = "You have reached today's limit.";
inline constexpr std::string_view kErrorCodeZ = "SUMMARY_CLOSED";
inline constexpr std::string_view kErrorMessageZ = "That summary is closed already.";
inline constexpr std::string_view kErrorCodeW = "ID_USED";
inline constexpr std::string_view kErrorMessageW = "That id was used already.";

// ---- the id entry
inline constexpr std::string_view kInvalidIdMessage = "Enter a whole number.";
inline constexpr std::string_view kIdDoneTitle = "Done";
inline constexpr std::string_view kIdDoneMessage = "The id is accepted.";

// ---- the hub
inline constexpr std::string_view kCountFormat = "Listed: {0} / 2";
inline constexpr std::string_view kValuePrefix = "Points: ";
inline constexpr std::string_view kCommitTitle = "Nothing listed";
inline constexpr std::string_view kCommitEmptyMessage = "List a candidate before you commit.";
inline constexpr std::string_view kCommitBanner = "Your list is committed";
inline constexpr std::string_view kShowState = "Show";
inline constexpr std::string_view kHideState = "Hide";
inline constexpr std::string_view kNoHubPanel = "candidates: this scene has no candidate hub";
inline constexpr std::string_view kNoShareCodePopup = "candidates: no share code popup is registered";

// ---- action ids named in the log lines
inline constexpr std::string_view kSelectAction = "candidates.select";
inline constexpr std::string_view kDismissAction = "candidates.dismiss";
inline constexpr std::string_view kPageAction = "candidates.page";
inline constexpr std::string_view kSummaryPageAction = "candidates.summaries";
inline constexpr std::string_view kSummaryAction = "candidates.summary";
inline constexpr std::string_view kIdAction = "candidates.id";
inline constexpr std::string_view kCommitAction = "candidates.commit";

}  // namespace Tarv::UI::Panels::CandidateTexts
