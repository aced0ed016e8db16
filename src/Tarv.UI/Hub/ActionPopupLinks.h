#pragma once
// The link keys of the hub's action popups, which the router fetches from the registry (on the
// Social page the message board, the part change, the reward records, the paid choice, the
// rename and the notice; on the Rewards page the check-in calendar, the prize wheel and the
// code entry; on the Shops page the pack purchase), and of the Social page's two claim screens.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::ActionPopupLinks {

inline constexpr std::string_view kPolledChat = "message-board";
inline constexpr std::string_view kPartChange = "part-change";
inline constexpr std::string_view kRewardRecords = "reward-records";
inline constexpr std::string_view kPaidChoice = "paid-choice";
inline constexpr std::string_view kRename = "rename";
inline constexpr std::string_view kLinkNotice = "link-notice";
inline constexpr std::string_view kCheckInCalendar = "check-in";
inline constexpr std::string_view kSpinWheel = "prize-wheel";
inline constexpr std::string_view kCodeEntry = "code-entry";
inline constexpr std::string_view kPackPurchase = "pack-purchase";
// The event track's and the event gift's full screens, placed hidden by Home's root slots: each
// loads its status when it first shows and leaves by its Back or Continue (both to Home).
inline constexpr std::string_view kClaimTrackScreen = "track-screen";
inline constexpr std::string_view kGiftClaimScreen = "gift-screen";

}  // namespace Tarv::UI::ActionPopupLinks
