#pragma once
// The texts the two chat panels show or log: the label prefixes, the header suffix and the
// log lines of the polled panel.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::ChatTexts {

// ---- shown
inline constexpr std::string_view kCountPrefix = "Online: ";
inline constexpr std::string_view kNumberPrefix = "Lv.";
inline constexpr std::string_view kHeaderSuffix = " chat";

// ---- logged
inline constexpr std::string_view kLoadedLog = "PolledChatPanel: messages loaded, open = ";
inline constexpr std::string_view kLoadFailedWarning = "PolledChatPanel: loading the messages failed: ";
inline constexpr std::string_view kRefreshFailedWarning = "PolledChatPanel: the poll reload failed: ";
inline constexpr std::string_view kSendFailedWarning =
    "PolledChatPanel: sending the message failed, the text is back in the input: ";
inline constexpr std::string_view kIconMissingError = "PolledChatPanel: no header icon for id ";

}  // namespace Tarv::UI::ChatTexts

namespace Tarv::UI::ChatTexts {

// The folder of the polled chat's header icons (the answer names the icon inside it).
inline constexpr std::string_view kIconFolder = "UI/ChatIcons/";

}  // namespace Tarv::UI::ChatTexts
