#pragma once
// The endpoint services' own fixed texts: the messages of their errors and the lines they
// log. Path texts are in EndpointPaths.h, the API client's texts in Tarv.Http/ApiTexts.h.
// Owned by: compile-time constants. Thread: any.

#include <string_view>

namespace Tarv::Http::EndpointTexts {

// ---- every group
inline constexpr std::string_view kNoStateStore =
    "endpoint: there is no player-state store to take a token from";
// {0} is the record type, {1} the member.
inline constexpr std::string_view kMissingListFormat = "endpoint: {0}.{1} is required";
// {0} is the record type, {1} the member, {2} the required count, {3} the count given.
inline constexpr std::string_view kWrongCountFormat =
    "endpoint: {0}.{1} must hold exactly {2} entries, not {3}";
inline constexpr std::string_view kUntypedListNotArray = "endpoint: the answer is not a JSON array";

// ---- BattleFlowApi
inline constexpr std::string_view kBattleFlowLoadRejected =
    "BattleFlowApi: the backend did not confirm the battle state it loaded";
inline constexpr std::string_view kBattleFlowKeyMismatch =
    "BattleFlowApi: the answer carries the state of another key";
inline constexpr std::string_view kBattleFlowListRejected =
    "BattleFlowApi: the answer has no list for the requested key";

// ---- MessageLinkApi.LogMessageList
inline constexpr std::string_view kMessageListMissing = "MessageLinkApi: no message list to log";
// {0} the number, {1} the kind, {2} the entry count.
inline constexpr std::string_view kMessageListFormat =
    "MessageLinkApi: message list {0}, kind {1}, {2} entries";
inline constexpr std::string_view kMessageEntryMissing =
    "MessageLinkApi: the message list holds an absent entry";
// {0} the first number, {1}-{3} the references, {4} the second number.
inline constexpr std::string_view kMessageEntryFormat =
    "MessageLinkApi: entry {0}: {1}, {2}, {3}, {4}";

// ---- SessionViewApiB
// Post1131: start text + base address + middle text + path.
inline constexpr std::string_view kLoggedPostStart = "SessionViewApiB: POST to ";
inline constexpr std::string_view kLoggedPostMiddle = ", path ";
// Post1131 on success: opening + path + closing; on a failure other than ApiException:
// opening + path + type text + the error's type + message text + the error's message.
inline constexpr std::string_view kLoggedPostOpening = "SessionViewApiB: [";
inline constexpr std::string_view kLoggedPostClosing = "] answered";
inline constexpr std::string_view kLoggedPostFailedType = "] failed: ";
inline constexpr std::string_view kLoggedPostFailedMessage = ": ";
// Post1131 on an ApiException: {0} the address without its query (or the path), {1} the
// status, {2} the error code.
inline constexpr std::string_view kLoggedPostApiFailureFormat =
    "SessionViewApiB: {0} failed with HTTP status {1}, error code {2}";
inline constexpr std::string_view kLoggedPostNoErrorCode = "(none)";
// The end of every log line of Call1129 and Call1130.
inline constexpr std::string_view kSessionViewLogEnd = " .";
inline constexpr std::string_view kCall1129Sending = "SessionViewApiB: checking ";
inline constexpr std::string_view kCall1129Accepted = "SessionViewApiB: accepted ";
inline constexpr std::string_view kCall1129AcceptedResult = " with result ";
inline constexpr std::string_view kCall1129Rejected = "SessionViewApiB: the check was refused: ";
inline constexpr std::string_view kCall1130Sending = "SessionViewApiB: submitting ";

}  // namespace Tarv::Http::EndpointTexts
