#pragma once
// Fixed texts and numbers of the hub's screen link router: its log lines, the status action it
// loads, the stand-in event and counters it hands the routed screens, the results action and
// the demo cost of the pay confirm button.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"

namespace Tarv::UI::LinkRouterTexts {

namespace Keys = Config::KeyTexts;

// ---- the hub's link router
inline constexpr std::string_view kRouterNoScreenLog = "ScreenLinkRouter: no screen placed for ";
inline constexpr std::string_view kRouterUnknownKeyLog = "ScreenLinkRouter: no route for the link ";
inline constexpr std::string_view kRouterMissingLog = "ScreenLinkButton: no router for the link ";
inline constexpr std::string_view kRouterStatusAction = "event status";
// The event whose tokens the exchange spends.
inline constexpr std::string_view kExchangeEventKey = "event";

// The stand-in event the link router hands these screens until the event status carries it.
inline constexpr std::string_view kRouterEventKey = kExchangeEventKey;
inline constexpr std::int32_t kRouterEventNumber = 1;
inline constexpr std::int32_t kRouterCounter = 3;
inline constexpr std::int32_t kRouterCounterMaximum = 8;
inline constexpr std::string_view kRouterNoticeKey = Keys::kGrantNoticeKeyB;

inline constexpr std::string_view kHubResultsAction = "hub results";
inline constexpr std::string_view kHubResultsModeLog = "ScreenLinkRouter: no screen for the result mode {0}";

// The demo cost the hub's pay confirm button asks for.
inline constexpr std::int32_t kPayDemoCost = 50;

}  // namespace Tarv::UI::LinkRouterTexts
