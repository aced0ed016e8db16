#pragma once
// The fixed texts of the session services that are not protocol texts: progress labels,
// content keys of the special items, listed device models, the display texts of the
// realtime error texts and the crash-report keys of the error handler. docs/session.md
// lists them.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::Game::GameTexts {

// ---- participant progress labels
inline constexpr std::string_view kProgressPercentSuffix = "%";
inline constexpr std::string_view kProgressComplete = "Ready";
inline constexpr std::string_view kProgressKind4 = "Failed";
inline constexpr std::string_view kProgressNone = "Waiting";

// ---- the eight special items (ids 503 to 510) and their content keys
inline constexpr std::array<std::string_view, 8> kItemKeys = {
    "item_icon_503", "item_icon_504", "item_icon_505", "item_icon_506",
    "item_icon_507", "item_icon_508", "item_icon_509", "item_icon_510"};

// ---- device tier: device models (substrings) that always get the lowest preset
inline constexpr std::string_view kListedDeviceA = "Mali-400";
inline constexpr std::string_view kListedDeviceB = "Adreno (TM) 3";

// ---- session catalogue: the five slot field names (one per equipment category, in the
// loadout's order) and the fallback entry of the first catalogue
inline constexpr std::array<std::string_view, 5> kCatalogSlotNames = {
    "weapon", "armor", "accessory", "consumable", "relic"};
inline constexpr std::string_view kCatalogFallbackKey = "default";
inline constexpr std::string_view kCatalogFallbackValue = "";
inline constexpr std::string_view kCatalogFallbackLabel = "Unknown";

// ---- feature gate: the platform family text (contained in the lower-cased platform name)
// and its two variants, compared with the definitions' lower-cased platform texts
inline constexpr std::string_view kPlatformFamily = "win";
inline constexpr std::string_view kPlatformVariantA = "win64";
inline constexpr std::string_view kPlatformVariantB = "win32";

// ---- realtime error texts shown to the player: one per service error text
// (ProtocolTexts::Realtime::kErrorTexts, same order), and the text for any other.
inline constexpr std::array<std::string_view, 41> kRealtimeErrorDisplay = {
    "This room no longer exists.",
    "This room is full.",
    "This room has been closed.",
    "Only the room's owner can do that.",
    "You are not in a room.",
    "You are already in a room.",
    "That slot is taken.",
    "That slot does not exist.",
    "That side does not exist.",
    "That player is no longer here.",
    "Not everyone is ready yet.",
    "You are already ready.",
    "This session no longer exists.",
    "This session is full.",
    "This session has ended.",
    "You are not in a session.",
    "You are already in a session.",
    "The queue is full. Please try again shortly.",
    "You are already in the queue.",
    "You are not in the queue.",
    "That message is too long.",
    "That message is empty.",
    "That message cannot be sent.",
    "You are doing that too often. Please wait a moment.",
    "The request could not be read.",
    "That action is not available.",
    "Please sign in again.",
    "Your session has expired. Please sign in again.",
    "Your account cannot play online.",
    "Online play is under maintenance.",
    "Please update the game to play online.",
    "The server is busy. Please try again shortly.",
    "Something went wrong on the server.",
    "That target is not valid.",
    "You cannot target yourself.",
    "That place is not valid.",
    "That cannot be confirmed now.",
    "That progress report is not valid.",
    "Statistics are not available right now.",
    "You cannot post as the presenter.",
    "Chat is turned off.",
};
inline constexpr std::string_view kRealtimeErrorDefault = "Something went wrong. Please try again.";

// ---- log lines of the session components: the forwarded exception (condition, stack trace,
// log type name) and the failed bundle-cache clean (the operation's error)
inline constexpr std::string_view kExceptionLineFormat = "Unhandled exception: {0}\n{1}({2})";
inline constexpr std::string_view kBundleCleanFailedFormat = "Bundle cache clean failed: {0}";

// ---- API error handler: crash-report tag keys and the value of a missing body field
inline constexpr std::string_view kTagErrorCode = "api.error_code";
inline constexpr std::string_view kTagErrorMessage = "api.error_message";
inline constexpr std::string_view kTagStatus = "api.status";
inline constexpr std::string_view kTagLoginName = "player.login_name";
inline constexpr std::string_view kTagPlayerId = "player.id";
inline constexpr std::string_view kMissingValue = "(none)";
// What stands in a tag value in place of the session token.
inline constexpr std::string_view kRedacted = "[redacted]";

}  // namespace Tarv::Game::GameTexts
