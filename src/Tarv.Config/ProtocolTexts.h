#pragma once
// The fixed texts and values of the backend protocol, defined once for the client and
// the test backend alike (docs/wire-schema.md lists them); changing one changes the wire.
// Owned by: compile-time constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

namespace Tarv::Config::ProtocolTexts {

// ---- session protocol
// The protocol-version text: the value of the session-version header and the version
// field of the key exchange request.
inline constexpr std::string_view kProtocolVersion = "1";
// Request headers sent while a session is active.
inline constexpr std::string_view kSessionIdHeader = "X-Session-Id";
inline constexpr std::string_view kSessionVersionHeader = "X-Session-Version";

// ---- session cipher
// HKDF-SHA256 info text of the session key derivation.
inline constexpr std::string_view kSessionKeyInfo = "tarv-session-key-v1";
// The first byte of every envelope and of its associated data.
inline constexpr std::uint8_t kEnvelopeVersion = 1;

// ---- addresses: base address + kPathPrefix + kPathSeparator + endpoint path
inline constexpr std::string_view kPathPrefix = "/api";
inline constexpr std::string_view kPathSeparator = "/";
// The endpoint path of the key exchange (POST).
inline constexpr std::string_view kKeyExchangePath = "session/key-exchange";

// ---- request headers, in the order the client sends them (standard names aside)
inline constexpr std::string_view kClientHeader = "X-Client";  // row 1
inline constexpr std::string_view kClientHeaderValue = "orlith";
inline constexpr std::string_view kContentTypeHeader = "Content-Type";  // row 2
inline constexpr std::string_view kContentTypeValue = "text/plain";
inline constexpr std::string_view kAcceptEncodingHeader = "Accept-Encoding";  // row 3
inline constexpr std::string_view kAcceptEncodingValue = "gzip, deflate";
inline constexpr std::string_view kOperatingSystemHeader = "X-Client-OS";  // row 4
inline constexpr std::string_view kPlatformHeader = "X-Client-Platform";   // row 5
// Rows 6 to 9; row 10 is User-Agent.
inline constexpr std::array<std::string_view, 4> kExtraHeadersA = {
    "X-Client-Value-6", "X-Client-Value-7", "X-Client-Value-8", "X-Client-Value-9"};
inline constexpr std::string_view kUserAgentHeader = "User-Agent";
// Rows 11 to 22.
inline constexpr std::array<std::string_view, 12> kExtraHeadersB = {
    "X-Client-Value-11", "X-Client-Value-12", "X-Client-Value-13", "X-Client-Value-14",
    "X-Client-Value-15", "X-Client-Value-16", "X-Client-Value-17", "X-Client-Value-18",
    "X-Client-Value-19", "X-Client-Value-20", "X-Client-Value-21", "X-Client-Value-22"};
// Row 23: the scheme prefix is followed directly by the session token.
inline constexpr std::string_view kAuthorizationHeader = "Authorization";
inline constexpr std::string_view kAuthorizationScheme = "Bearer ";

// ---- key exchange records (JSON with plain member names, then Base64 of its UTF-8)
// Request members, in this order.
inline constexpr std::string_view kKeyExchangeVersionMember = "version";
inline constexpr std::string_view kKeyExchangePublicKeyMember = "publicKey";
inline constexpr std::string_view kKeyExchangeNonceMember = "nonce";
// Answer members, in this order.
inline constexpr std::string_view kKeyExchangeStatusMember = "status";
inline constexpr std::string_view kKeyExchangeContentVersionMember = "contentVersion";
inline constexpr std::string_view kKeyExchangeServerKeyMember = "serverPublicKey";
inline constexpr std::string_view kKeyExchangeSignatureMember = "signature";
inline constexpr std::string_view kKeyExchangeSessionIdMember = "sessionId";
// Answer status texts: the session is installed only for kKeyExchangeAccepted; the two
// notices tell the boot screen which notice to show.
inline constexpr std::string_view kKeyExchangeAccepted = "ACCEPTED";
inline constexpr std::string_view kKeyExchangeNoticeD = "NOTICE_D";
inline constexpr std::string_view kKeyExchangeNoticeB = "NOTICE_B";

// ---- error answers
// Members of the error record (an envelope of its JSON under the session).
inline constexpr std::string_view kErrorCodeMember = "code";
inline constexpr std::string_view kErrorMessageMember = "message";
// The expiry answer: status 401 with the plain Base64 text (no envelope) of a JSON error
// record whose code is this marker; the client refreshes the session when it sees it.
inline constexpr std::string_view kSessionExpiredMarker = "SESSION_EXPIRED";

// =====================================================================================
// Session, realtime channel and wire records
// =====================================================================================

// ---- realtime message types: the type text of RealtimeMessage / RealtimeReply. Where the
// client sends a request and the service pushes the matching message, both use one text.
namespace Realtime {
inline constexpr std::string_view kWelcomeType = "welcome";
inline constexpr std::string_view kIdleType = "idle";
inline constexpr std::string_view kSessionJoinedType = "session_joined";
inline constexpr std::string_view kSessionTextType = "session_text";
inline constexpr std::string_view kProbeType = "probe";
inline constexpr std::string_view kTextLogType = "text_log";
inline constexpr std::string_view kTextLineType = "text_line";
inline constexpr std::string_view kRoomFlagCheckType = "room_flag_check";
inline constexpr std::string_view kSessionSignalType = "session_signal";
inline constexpr std::string_view kBoardSnapshotType = "board_snapshot";
inline constexpr std::string_view kBoardSidesType = "board_sides";
inline constexpr std::string_view kParticipantListType = "participant_list";
inline constexpr std::string_view kSessionEndedType = "session_ended";
inline constexpr std::string_view kSessionNoticeType = "session_notice";
inline constexpr std::string_view kProgressResetType = "progress_reset";
inline constexpr std::string_view kProgressType = "progress";
inline constexpr std::string_view kRoomListType = "room_list";
inline constexpr std::string_view kRoomOpenType = "room_open";
inline constexpr std::string_view kRoomSlotType = "room_slot";
inline constexpr std::string_view kRoomJoinedType = "room_joined";
inline constexpr std::string_view kRoomRefreshType = "room_refresh";
inline constexpr std::string_view kRoomLeaveType = "room_leave";
inline constexpr std::string_view kRoomClearedType = "room_cleared";
inline constexpr std::string_view kRoomReadyType = "room_ready";
inline constexpr std::string_view kRoomValueType = "room_value";
inline constexpr std::string_view kRoomClosedType = "room_closed";
inline constexpr std::string_view kRoomTextsType = "room_texts";
inline constexpr std::string_view kStatsType = "stats";
inline constexpr std::string_view kPresenterTextType = "presenter_text";
inline constexpr std::string_view kClientSignalAType = "client_signal_a";
inline constexpr std::string_view kClientSignalBType = "client_signal_b";
inline constexpr std::string_view kClientSignalCType = "client_signal_c";
inline constexpr std::string_view kRoomTargetType = "room_target";
inline constexpr std::string_view kRoomSlotAltType = "room_slot_alt";
inline constexpr std::string_view kRoomConfirmType = "room_confirm";
inline constexpr std::string_view kRoomPlaceType = "room_place";
inline constexpr std::string_view kChatType = "chat";
inline constexpr std::string_view kQueueJoinType = "queue_join";
inline constexpr std::string_view kQueueLeaveType = "queue_leave";
inline constexpr std::string_view kJoinSessionType = "join_session";
inline constexpr std::string_view kSpareInboundType = "spare_inbound";

// Every type text once (41).
inline constexpr std::array<std::string_view, 41> kAllTypes = {
    kWelcomeType,       kIdleType,          kSessionJoinedType, kSessionTextType,
    kProbeType,         kTextLogType,       kTextLineType,      kRoomFlagCheckType,
    kSessionSignalType, kBoardSnapshotType, kBoardSidesType,    kParticipantListType,
    kSessionEndedType,  kSessionNoticeType, kProgressResetType, kProgressType,
    kRoomListType,      kRoomOpenType,      kRoomSlotType,      kRoomJoinedType,
    kRoomRefreshType,   kRoomLeaveType,     kRoomClearedType,   kRoomReadyType,
    kRoomValueType,     kRoomClosedType,    kRoomTextsType,     kStatsType,
    kPresenterTextType, kClientSignalAType, kClientSignalBType, kClientSignalCType,
    kRoomTargetType,    kRoomSlotAltType,   kRoomConfirmType,   kRoomPlaceType,
    kChatType,          kQueueJoinType,     kQueueLeaveType,    kJoinSessionType,
    kSpareInboundType};

// The two sides of a room (RoomSlotPayload.Side, RoomPlaceRequest.Side): the side-A text
// selects the first side, every other text the second.
inline constexpr std::string_view kSideA = "a";
inline constexpr std::string_view kSideB = "b";
// The most slots a room side has. The room messages carry no capacity of their own, so a
// slot index at or past this bound (RoomSlotPayload.SlotIndex), or a side list longer
// than it (RoomPayload), cannot be meant: the client refuses that message as undecodable
// instead of growing the side.
inline constexpr std::int32_t kMaxRoomSlots = 64;

// Progress state texts of ProgressNotice.State / ProgressReport.State (kinds 1 to 4; 3 is
// complete). Any other text is no progress.
inline constexpr std::string_view kProgressState1 = "loading";
inline constexpr std::string_view kProgressState2 = "preparing";
inline constexpr std::string_view kProgressState3 = "ready";
inline constexpr std::string_view kProgressState4 = "failed";

// The error texts of error replies (RealtimeReply.Error) that the client shows in its own
// words (41); any other text is shown as the general realtime error.
inline constexpr std::array<std::string_view, 41> kErrorTexts = {"room_not_found",
                                                                 "room_full",
                                                                 "room_closed",
                                                                 "not_room_owner",
                                                                 "not_in_room",
                                                                 "already_in_room",
                                                                 "slot_taken",
                                                                 "slot_out_of_range",
                                                                 "invalid_side",
                                                                 "participant_not_found",
                                                                 "not_ready",
                                                                 "already_ready",
                                                                 "session_not_found",
                                                                 "session_full",
                                                                 "session_ended",
                                                                 "not_in_session",
                                                                 "already_in_session",
                                                                 "queue_full",
                                                                 "already_queued",
                                                                 "not_queued",
                                                                 "text_too_long",
                                                                 "text_empty",
                                                                 "text_blocked",
                                                                 "rate_limited",
                                                                 "invalid_payload",
                                                                 "unknown_type",
                                                                 "unauthorized",
                                                                 "token_expired",
                                                                 "banned",
                                                                 "maintenance",
                                                                 "version_mismatch",
                                                                 "server_busy",
                                                                 "internal_error",
                                                                 "target_invalid",
                                                                 "target_self",
                                                                 "place_invalid",
                                                                 "confirm_invalid",
                                                                 "progress_invalid",
                                                                 "stats_unavailable",
                                                                 "presenter_denied",
                                                                 "chat_disabled"};
}  // namespace Realtime

// ---- grants: the kind texts of granted entries that are not items (A the account
// balance, B and C two wallet values, D the account status); every other granted entry is
// an item named by its category text.
inline constexpr std::string_view kGrantKindA = "coin";
inline constexpr std::string_view kGrantKindB = "gem";
inline constexpr std::string_view kGrantKindC = "token";
inline constexpr std::string_view kGrantKindD = "premium";

// ---- account record texts
inline constexpr std::string_view kAccountKindA = "standard";
inline constexpr std::string_view kAccountKindB = "guest";
inline constexpr std::string_view kAccountKindC = "linked";
inline constexpr std::string_view kAccountStatusA = "premium";

// ---- error answers: the error code (ApiErrorBody.Code) of the forbidden notice, with 403.
inline constexpr std::string_view kForbiddenErrorCode = "FORBIDDEN";

// ---- account service: the heartbeat endpoint (POST of an empty record, retried).
inline constexpr std::string_view kHeartbeatPath = "account/heartbeat";

// ---- battle-mode state: the keys of ModeStatusRecord::SetKeyedValue (keyed values 1 to 4).
inline constexpr std::string_view kModeValueKey1 = "wins";
inline constexpr std::string_view kModeValueKey2 = "losses";
inline constexpr std::string_view kModeValueKey3 = "streak";
inline constexpr std::string_view kModeValueKey4 = "rank";

// ---- transfer records converted into model records: the backend's kind and key texts
// The two kinds whose names the name suffix rule suffixes (NamedPairs, LabeledPairs).
inline constexpr std::string_view kSuffixKindA = "event";
inline constexpr std::string_view kSuffixKindB = "limited";
// The five keys of the amount pair texts (AmountSetEntry), in the label table's order.
inline constexpr std::array<std::string_view, 5> kAmountKeys = {"atk", "def", "hp", "spd", "crit"};
// The three keys of the labeled pair texts (LabeledPairs) and of the value set.
inline constexpr std::array<std::string_view, 3> kPairKeys = {"easy", "normal", "hard"};
inline constexpr std::array<std::string_view, 3> kValueSetTexts = {"bronze", "silver", "gold"};
// KindList::IsKindC / IsKindD, KindList::DisplayKindText, CodeListEntry::IsKindE.
inline constexpr std::string_view kListKindC = "bundle";
inline constexpr std::string_view kListKindD = "single";
inline constexpr std::string_view kDisplayKind = "bundle";
inline constexpr std::string_view kCodeKindE = "video";

// ---- realtime client and second channel (connection, logs, channel envelopes)
namespace RealtimeClientTexts {
// The address's query: this key with the URI-escaped session token.
inline constexpr std::string_view kTokenQueryKey = "token";
// Close reasons: the client's own disconnect, the normal close and the policy close
// (after which the service does not want the client back).
inline constexpr std::string_view kDisconnectReason = "client disconnect";
inline constexpr std::string_view kNormalCloseReason = "normal closure";
inline constexpr std::string_view kPolicyCloseReason = "policy violation";
inline constexpr std::string_view kStaleCloseWarning =
    "RealtimeClient: ignored the close of a socket that is no longer current";
inline constexpr std::string_view kFingerprintNullMarker = "<none>";
inline constexpr std::string_view kDropWarningPrefix = "RealtimeClient: dropped a message: ";
inline constexpr std::string_view kSessionTextInfoPrefix = "RealtimeClient: session text ok=";
inline constexpr std::string_view kSessionTextErrorPrefix = "RealtimeClient: session text error: ";
inline constexpr std::string_view kSeparator = " | ";
inline constexpr std::string_view kProbeSentPrefix = "RealtimeClient: probe sent ";
inline constexpr std::string_view kProbeNotSentPrefix =
    "RealtimeClient: probe not sent, socket closed: ";
inline constexpr std::string_view kProbeReplyPrefix = "RealtimeClient: probe reply ";
inline constexpr std::string_view kSendTextRefusedPrefix =
    "RealtimeClient: session text refused, open=";
inline constexpr std::string_view kSendTextInvalid =
    "RealtimeClient: session text refused: blank or longer than 128 characters";
inline constexpr std::string_view kSendTextSentPrefix = "RealtimeClient: session text sent: ";
// The link's own lines: one for each close, reconnect attempt, give-up and end, never one
// per frame. {0} is the close code, {1} its reason.
inline constexpr std::string_view kLinkClosedFormat = "RealtimeClient: connection closed ({0}: {1})";
inline constexpr std::string_view kLinkLostFormat =
    "RealtimeClient: connection lost ({0}: {1}), reconnecting";
inline constexpr std::string_view kLinkRefusedFormat =
    "RealtimeClient: connection closed ({0}: {1}), not reconnecting";
// {0} the attempt, {1} the attempts allowed, {2} the wait in seconds.
inline constexpr std::string_view kReconnectAttemptFormat =
    "RealtimeClient: reconnect attempt {0} of {1} in {2} s";
inline constexpr std::string_view kReconnectedText = "RealtimeClient: reconnected";
// {0} the attempts made, {1} the last close code, {2} its reason.
inline constexpr std::string_view kReconnectGaveUpFormat =
    "RealtimeClient: gave up reconnecting after {0} attempts (last close {1}: {2})";
inline constexpr std::string_view kLinkEndedPrefix = "RealtimeClient: session link ended: ";
inline constexpr std::string_view kEndedByDisconnect = "the client disconnected";
inline constexpr std::string_view kEndedByNormalClose = "the service closed it normally";
inline constexpr std::string_view kEndedByRefusal = "the service does not want the client back";
inline constexpr std::string_view kEndedByNoReconnect = "reconnecting is switched off";
inline constexpr std::string_view kEndedByGiveUp = "the reconnect attempts are used up";
// {0} the end record's number.
inline constexpr std::string_view kSessionEndedByServiceFormat =
    "RealtimeClient: the service ended the session ({0})";
// Warnings of one kind past their share: {0} how many, {1} the kind.
inline constexpr std::string_view kWarningsHeldFormat =
    "RealtimeClient: {0} more warnings of the kind \"{1}\" were not written";
// {0} the message's bytes, {1} the limit, {2} its first bytes in hex.
inline constexpr std::string_view kMessageOverLimitFormat =
    "RealtimeClient: dropped a message: {0} bytes, over the limit of {1} bytes ({2})";
// {0} the update's room id, {1} the current room's.
inline constexpr std::string_view kForeignRoomFormat =
    "RealtimeClient: ignored updates for room '{0}' while in room '{1}'";
}  // namespace RealtimeClientTexts

namespace Channel {
inline constexpr std::string_view kSessionKind = "session";
inline constexpr std::string_view kFeedKind = "feed";
inline constexpr std::string_view kAccountKind = "account";
inline constexpr std::string_view kHelloType = "hello";
inline constexpr std::string_view kFeedTextType = "feed_text";
inline constexpr std::string_view kFeedCountType = "feed_count";
inline constexpr std::string_view kFeedEntryType = "feed_entry";
inline constexpr std::string_view kFeedSnapshotType = "feed_snapshot";
inline constexpr std::string_view kDispatchType = "dispatch";
inline constexpr std::string_view kBalanceAddedType = "balance_added";
inline constexpr std::string_view kStatusType = "status";
inline constexpr std::string_view kMissingKeyError =
    "RealtimeChannel: no channel key; hello not sent";
inline constexpr std::string_view kHelloRejectedWarning = "RealtimeChannel: hello rejected: ";
inline constexpr std::string_view kCloseWarningFormat =
    "RealtimeChannel: connection lost ({0}), reconnecting";
inline constexpr std::string_view kUnknownAccountTypeWarning =
    "RealtimeChannel: unknown account message: ";
inline constexpr std::string_view kLogPrefix = "RealtimeChannel: ";
inline constexpr std::string_view kDropWarningPrefix = "RealtimeChannel: dropped a message: ";
inline constexpr std::string_view kNoPayloadError = "RealtimeChannel: the message has no payload";
inline constexpr std::string_view kBadPayloadError = "RealtimeChannel: the payload does not decode";
}  // namespace Channel
// ---- end of realtime client and second channel

}  // namespace Tarv::Config::ProtocolTexts
