#pragma once
// The fixed texts of the model unit that are not protocol texts: error messages of the
// realtime envelopes, the display labels of the conversions' lookup tables and the
// suffixes and display texts of the model records. docs/wire-schema.md and
// docs/session.md list them.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::Models::ModelTexts {

// ---- RealtimeMessage::Create
inline constexpr std::string_view kSessionTextInvalid =
    "session text: the text must not be empty or white space only and must have at most 128 "
    "UTF-16 code units";
inline constexpr std::string_view kSessionTextParameter = "text";

// ---- RealtimeMessage::GetPayload: "<prefix><record><sep><error><sep><length><sep><hex>"
inline constexpr std::string_view kNoPayload = "realtime reply: the reply carries no payload bytes";
inline constexpr std::string_view kPayloadSerializerPrefix =
    "realtime reply: payload decode failed for ";
inline constexpr std::string_view kPayloadOtherPrefix = "realtime reply: payload read failed for ";
inline constexpr std::string_view kPayloadSeparator1 = ": ";
inline constexpr std::string_view kPayloadSeparator2 = " | ";
inline constexpr std::string_view kPayloadSeparator3 = " | ";
inline constexpr std::string_view kPayloadLengthFormat = "{0} bytes";
inline constexpr std::string_view kPayloadEmptyMarker = "(none)";

// ---- conversions
// Labels of the amount keys (ProtocolTexts::kAmountKeys, same order).
inline constexpr std::array<std::string_view, 5> kAmountLabels = {"Attack", "Defense", "Health",
                                                                  "Speed", "Critical"};
// The name suffixes of the suffix rule: the first for false, the second for true.
inline constexpr std::string_view kNameSuffixA = " (Event)";
inline constexpr std::string_view kNameSuffixB = " (Limited)";
// KindList::DisplayKindText: the kind that equals ProtocolTexts::kDisplayKind, any other.
inline constexpr std::string_view kDisplayKindMatch = "Bundle";
inline constexpr std::string_view kDisplayKindOther = "Single";

}  // namespace Tarv::Models::ModelTexts
