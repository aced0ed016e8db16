#pragma once
// The link keys of the hub's action popups (its Social page), which the router fetches from the
// registry: the message board, the part change, the reward records and the paid choice.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::ActionPopupLinks {

inline constexpr std::string_view kPolledChat = "message-board";
inline constexpr std::string_view kPartChange = "part-change";
inline constexpr std::string_view kRewardRecords = "reward-records";
inline constexpr std::string_view kPaidChoice = "paid-choice";

}  // namespace Tarv::UI::ActionPopupLinks
