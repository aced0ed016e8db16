#pragma once
// The fixed texts of the game-store glue: the host object's name, the identity of the backend
// service that Web API tickets are issued for, and the glue's log texts.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Steam::SteamTexts {

inline constexpr std::string_view kHostName = "[SteamHost]";
// The interface versions the glue was written against (checked at initialisation).
inline constexpr std::string_view kInterfaceVersions = "SteamUser023 SteamFriends017";
// The backend service the ticket is issued for; the backend checks it.
inline constexpr std::string_view kTicketIdentity = "orlith-backend";

// {0}: persona name, {1}: 64-bit id.
inline constexpr std::string_view kInitSucceededFormat =
    "Steam initialised: signed in as {0} ({1})";
// {0}: the result code's name, {1}: the SDK's message.
inline constexpr std::string_view kInitFailedFormat =
    "Steam not initialised ({0}): {1}; playing without it";
inline constexpr std::string_view kInvalidTicketMessage =
    "the Web API ticket request was refused (invalid ticket handle)";
inline constexpr std::string_view kTimeoutMessage = "no Web API ticket arrived within 10 seconds";
// {0}: the result code.
inline constexpr std::string_view kTicketFailedFormat =
    "the Web API ticket request failed with result {0}";
inline constexpr std::string_view kTicketLengthFormat =
    "the Web API ticket response claims {0} bytes, outside its buffer";
inline constexpr std::string_view kNoExchangeMessage = "no backend ticket exchange is installed";
inline constexpr std::string_view kSignInSucceeded = "Steam sign-in: the ticket was exchanged";
inline constexpr std::string_view kWarningPrefix = "Steam sign-in failed: ";

}  // namespace Tarv::Steam::SteamTexts
