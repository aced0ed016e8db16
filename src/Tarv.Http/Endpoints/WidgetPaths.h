#pragma once
// The paths of the action popups' endpoints (WidgetEndpoints.h), apart from the calls so that
// the demo account's routes name the same paths without the client's headers.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Http {

namespace WidgetPaths {
inline constexpr std::string_view kProfileName = "account/profile-name";
inline constexpr std::string_view kAllocationReset = "account/allocation-reset";
inline constexpr std::string_view kLinkNoticeShown = "account/link-notice-shown";
inline constexpr std::string_view kCode = "auth/code";
inline constexpr std::string_view kLinkNotice = "popup-framework-a/link-notice";
inline constexpr std::string_view kOffers = "popup-framework-d/offers";
inline constexpr std::string_view kPurchase = "popup-framework-d/purchase";
inline constexpr std::string_view kTrackUpgrade = "hub/track-upgrade";
inline constexpr std::string_view kRemoveEntries = "hub/remove-entries";
inline constexpr std::string_view kWheel = "popup-framework-b/wheel";
inline constexpr std::string_view kCheckIn = "popup-framework-c/check-in";
inline constexpr std::string_view kCheckInClaim = "popup-framework-c/check-in/claim";
}  // namespace WidgetPaths

}  // namespace Tarv::Http
