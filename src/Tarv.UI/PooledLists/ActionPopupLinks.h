#pragma once
// The link keys of the hub's Social page: the action popups, which the router fetches from the
// registry (the message board, the part change, the reward records and the paid choice), and
// the two claim screens.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::ActionPopupLinks {

inline constexpr std::string_view kPolledChat = "message-board";
inline constexpr std::string_view kPartChange = "part-change";
inline constexpr std::string_view kRewardRecords = "reward-records";
inline constexpr std::string_view kPaidChoice = "paid-choice";
// The event track's and the event gift's full screens, placed hidden by Home's root slots: each
// loads its status when it first shows and leaves by its Back or Continue (both to Home).
inline constexpr std::string_view kClaimTrackScreen = "track-screen";
inline constexpr std::string_view kGiftClaimScreen = "gift-screen";

}  // namespace Tarv::UI::ActionPopupLinks
