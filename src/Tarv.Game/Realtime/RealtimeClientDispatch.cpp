// The receive side of RealtimeClient: envelope decoding, error replies, the type dispatch and
// the duplicate filter of board-sides messages.

#include <openssl/evp.h>

#include <exception>
#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/ParticipantLeftPayload.h"
#include "Tarv.Models/Wire/ProgressNotice.h"
#include "Tarv.Models/Wire/ReadyListPayload.h"
#include "Tarv.Models/Wire/RoomSlotPayload.h"
#include "Tarv.Models/Wire/RoomTextsPayload.h"
#include "Tarv.Models/Wire/RoomValuePayload.h"
#include "Tarv.Models/Wire/TextLogPayload.h"
#include "Tarv.Models/Wire/TextPayload.h"
#include "Tarv.Models/Wire/WelcomePayload.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Tarv::Game {

namespace {

namespace Texts = Config::ProtocolTexts::RealtimeClientTexts;
namespace Types = Config::ProtocolTexts::Realtime;
using Models::RealtimeMessage;

constexpr float kDuplicateWindowSeconds = 2.0f;

template <class T>
std::shared_ptr<T> Decode(const Models::RealtimeReply& reply) {
  return RealtimeMessage::GetPayload<T>(reply);
}

template <class T>
T& Require(const std::shared_ptr<T>& record, std::string_view what) {
  if (!record) {
    throw Engine::NullReferenceError(std::string("RealtimeClient: the ") + std::string(what) +
                                     " payload is nil");
  }
  return *record;
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void RealtimeClient::ForgetBattleRounds() {
  // The short filter's last round belongs to the battle too.
  lastFingerprint_.clear();
  lastFingerprintTime_ = 0.0f;
  battleRounds_.clear();
  battleRoundOrder_.clear();
  replaysLogged_.clear();
}

bool RealtimeClient::RoundSeenInBattle(const std::string& fingerprint) {
  if (fingerprint.empty()) return false;
  if (battleRounds_.count(fingerprint) != 0) {
    if (replaysLogged_.insert(fingerprint).second) {
      Engine::Debug::LogWarning(Engine::Format(kReplayedRoundFormat, fingerprint), this);
    }
    return true;
  }
  battleRounds_.insert(fingerprint);
  battleRoundOrder_.push_back(fingerprint);
  if (battleRoundOrder_.size() > kBattleRoundsKept) {
    battleRounds_.erase(battleRoundOrder_.front());
    replaysLogged_.erase(battleRoundOrder_.front());
    battleRoundOrder_.pop_front();
  }
  return false;
}

std::string RealtimeClient::PayloadFingerprint(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::string(Texts::kFingerprintNullMarker);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1 ||
      length < 8) {
    throw Engine::InvalidOperationError("RealtimeClient.PayloadFingerprint: SHA-256 failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(16);
  for (int i = 0; i < 8; ++i) {
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0x0F]);
  }
  return text;
}

void RealtimeClient::OnMessage(std::span<const std::uint8_t> bytes) {
  // Judged before anything else is done with the bytes: not hashed, not copied, not decoded.
  if (bytes.size() > kMaxMessageBytes) {
    warnings_.Warn("over the size limit",
                   Engine::Format(Texts::kMessageOverLimitFormat,
                                  static_cast<std::int64_t>(bytes.size()),
                                  static_cast<std::int64_t>(kMaxMessageBytes),
                                  RealtimeWarnings::HexHead(bytes.data(), bytes.size())),
                   this);
    return;
  }
  const std::string fingerprint = PayloadFingerprint(bytes);
  if (bytes.empty()) return;
  try {
    Dispatch(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), fingerprint);
  } catch (const std::exception& failure) {
    // A bad message (or a failing event handler) costs that message only; the connection
    // stays usable. Its size and what failed are written, never the message itself.
    warnings_.Warn("dropped",
                   std::string(Texts::kDropWarningPrefix) +
                       RealtimeWarnings::Cut(failure.what(), 400) + std::string(Texts::kSeparator) +
                       std::to_string(bytes.size()) + " bytes",
                   this);
  } catch (...) {
    warnings_.Warn("dropped", std::string(Texts::kDropWarningPrefix) + "unknown error", this);
  }
}

void RealtimeClient::Dispatch(const std::vector<std::uint8_t>& bytes,
                              const std::string& fingerprint) {
  auto decoded = RealtimeMessage::Deserialize(bytes);
  if (!decoded) return;
  const Models::RealtimeReply& reply = *decoded;
  if (!session_) session_ = std::make_shared<RealtimeSessionState>();
  // Held here: a handler may Disconnect (dropping the client's reference) mid-dispatch.
  const std::shared_ptr<RealtimeSessionState> keepSession = session_;
  RealtimeSessionState& session = *keepSession;

  // Any answer to a registered request retires its callback; only an error answer reaches
  // it, and then the type's own handling is skipped.
  bool answersOwnRequest = false;
  if (reply.RequestId && !reply.RequestId->empty()) {
    auto entry = pendingErrorCallbacks_.find(*reply.RequestId);
    if (entry != pendingErrorCallbacks_.end()) {
      answersOwnRequest = true;
      ErrorCallback callback = std::move(entry->second);
      pendingErrorCallbacks_.erase(entry);
      if (!reply.Ok) {
        if (callback) callback(reply.Error);
        return;
      }
    }
  }

  if (reply.IsWelcomeType()) {
    auto payload = Decode<Models::WelcomePayload>(reply);
    session.OwnParticipant = Require(payload, "welcome").Participant;
    state_ = RealtimeConnectionState::Welcomed;
    WelcomeReceived.Invoke();
    return;
  }
  if (state_ == RealtimeConnectionState::Welcomed) {
    if (reply.IsSessionJoinedType()) {
      sessionInterrupted_ = !joinRequested_;
      joinRequested_ = false;
      state_ = RealtimeConnectionState::InSession;
      auto payload = Decode<Models::SessionJoinedPayload>(reply);
      // An interrupted session given back after a reconnect is the same battle; anything
      // else is a new one.
      if (!sessionInterrupted_ || Require(payload, "session-joined").SessionId != session.SessionId) {
        ForgetBattleRounds();
      }
      session.SessionId = Require(payload, "session-joined").SessionId;
      SessionJoined.Invoke(payload);
      return;
    }
    if (reply.IsIdleType()) {
      sessionInterrupted_ = false;
      state_ = RealtimeConnectionState::Idle;
      auto payload = Decode<Models::IdlePayload>(reply);
      session.IdleValue = Require(payload, "idle").Value;
      IdleInfoReceived.Invoke();
      IdleEntered.Invoke();
      return;
    }
  }
  if (reply.HasType(Types::kSessionTextType)) {
    const std::size_t length = reply.Payload ? reply.Payload->size() : 0;
    Engine::Debug::Log(std::string(Texts::kSessionTextInfoPrefix) + BoolText(reply.Ok) +
                           std::string(Texts::kSeparator) +
                           std::string(ConnectionStateName(state_)) +
                           std::string(Texts::kSeparator) + std::to_string(length) +
                           std::string(Texts::kSeparator) + reply.RequestId.value_or(""),
                       this);
    if (!reply.Ok) {
      Engine::Debug::LogWarning(
          std::string(Texts::kSessionTextErrorPrefix) + reply.Error.value_or(""), this);
      return;
    }
    if (state_ == RealtimeConnectionState::InSession && length > 0) {
      auto line = Decode<Models::SessionTextLine>(reply);
      if (!line || Engine::Utf8::IsNullOrWhiteSpace(line->Sender) ||
          Engine::Utf8::IsNullOrWhiteSpace(line->Line)) {
        return;
      }
      line->Sender = BoundedText(line->Sender);
      line->Line = BoundedText(line->Line);
      SessionTextReceived.Invoke(line);
    }
    return;
  }
  if (reply.HasType(Types::kProbeType)) {
    Engine::Debug::Log(std::string(Texts::kProbeReplyPrefix) +
                           "id=" + reply.RequestId.value_or("") + " ok=" + BoolText(reply.Ok) +
                           " error=" + reply.Error.value_or("") +
                           " handled=" + BoolText(!ProbeReplied.Empty()),
                       this);
    ProbeReplied.Invoke(reply);
    return;
  }
  if (reply.IsIdleType()) {
    auto payload = Decode<Models::IdlePayload>(reply);
    session.IdleValue = Require(payload, "idle").Value;
    IdleInfoReceived.Invoke();
    return;
  }
  if (reply.IsTextLogType()) {
    auto payload = Decode<Models::TextLogPayload>(reply);
    auto& lines = Require(payload, "text-log").Lines;
    session.TextLog = BoundedLines(lines);
    TextLogReplaced.Invoke();
    return;
  }
  if (reply.IsTextLineType()) {
    auto payload = Decode<Models::TextPayload>(reply);
    session.AppendTextLine(BoundedText(Require(payload, "text-line").Text));
    TextLineAdded.Invoke();
    return;
  }
  if (reply.IsSessionJoinedType()) {
    sessionInterrupted_ = false;
    state_ = RealtimeConnectionState::InSession;
    auto payload = Decode<Models::SessionJoinedPayload>(reply);
    ForgetBattleRounds();
    session.SessionId = Require(payload, "session-joined").SessionId;
    SessionJoined.Invoke(payload);
    return;
  }
  if (reply.IsRoomFlagCheckType()) {
    if (!session.Room || !session.Room->RoomId || session.Room->RoomId->empty()) {
      session.RoomFlag = false;
    }
    RoomFlagChecked.Invoke();
    return;
  }
  if (reply.IsSessionSignalType()) {
    SessionSignalReceived.Invoke();
    return;
  }
  if (reply.IsBoardSnapshotType()) {
    auto payload = Decode<Models::BoardSnapshot>(reply);
    if (payload) BoardSnapshotReceived.Invoke(payload);
    return;
  }
  if (reply.IsBoardSidesType()) {
    const float now = Engine::Time::RealtimeSinceStartup();
    if (!fingerprint.empty() && fingerprint == lastFingerprint_ &&
        now - lastFingerprintTime_ < kDuplicateWindowSeconds) {
      return;
    }
    lastFingerprint_ = fingerprint;
    lastFingerprintTime_ = now;
    if (RoundSeenInBattle(fingerprint)) return;
    auto payload = Decode<Models::BoardSidesPayload>(reply);
    if (payload) BoardSidesReceived.Invoke(payload);
    return;
  }
  if (reply.IsParticipantListType()) {
    if (!ParticipantListReceived.Empty()) {
      ParticipantListReceived.Invoke(Decode<Models::ParticipantListPayload>(reply));
    }
    return;
  }
  if (reply.IsSessionEndedType()) {
    auto payload = Decode<Models::SessionEndedPayload>(reply);
    if (!payload) return;
    Engine::Debug::Log(Engine::Format(Texts::kSessionEndedByServiceFormat, payload->Int2), this);
    session.SessionId = std::string();
    session.RoomFlag = false;
    session.Progress.Clear();
    SessionEnded.Invoke(payload);
    return;
  }
  if (reply.IsSessionNoticeType()) {
    SessionNoticeReceived.Invoke(Decode<Models::SessionNoticePayload>(reply));
    return;
  }
  if (reply.IsProgressResetType()) {
    auto payload = Decode<Models::ProgressResetPayload>(reply);
    session.Progress.Clear();
    ProgressResetReceived.Invoke(payload);
    return;
  }
  if (reply.IsProgressType()) {
    auto payload = Decode<Models::ProgressNotice>(reply);
    if (!payload) return;
    if (!session.Progress.Set(payload->CharId, payload->State, payload->Pct)) return;
    CharacterProgressChanged.Invoke(payload->CharId, payload->State, payload->Pct);
    return;
  }
  if (reply.IsRoomListType()) {
    auto payload = Decode<Models::RoomListPayload>(reply);
    std::vector<Record<Models::RoomListEntry>> entries =
        payload && payload->Entries ? *payload->Entries
                                    : std::vector<Record<Models::RoomListEntry>>{};
    if (entries.size() > kMaxRoomListEntries) entries.resize(kMaxRoomListEntries);
    RoomListReceived.Invoke(entries);
    return;
  }
  if (reply.IsRoomOpenType()) {
    ApplyRoom(reply);
    RoomOpened.Invoke();
    return;
  }
  if (reply.IsRoomSlotType()) {
    auto payload = Decode<Models::RoomSlotPayload>(reply);
    auto& slot = Require(payload, "room-slot");
    // A negative index is meant (nobody is placed, the change is still reported); one past
    // the last slot a side can have is not, whatever the participant.
    if (slot.SlotIndex >= Types::kMaxRoomSlots) {
      throw Engine::SerializationError(
          "RealtimeClient: the room-slot index " + std::to_string(slot.SlotIndex) +
          " is past the last of the " + std::to_string(Types::kMaxRoomSlots) + " slots of a side");
    }
    if (!session.Room) return;
    const std::string side = slot.Side.value_or("");
    if (slot.Participant && slot.SlotIndex >= 0) {
      RoomState::PlaceAt(*session.Room, slot.Participant, side, slot.SlotIndex);
    }
    RoomSlotChanged.Invoke(slot.Side, slot.SlotIndex, slot.Participant);
    return;
  }
  if (reply.IsRoomJoinedType()) {
    ApplyRoom(reply);
    RoomJoined.Invoke();
    return;
  }
  if (reply.IsRoomRefreshType()) {
    if (RefreshRoom(reply)) RoomRefreshed.Invoke();
    return;
  }
  if (reply.IsRoomLeaveType()) {
    auto payload = Decode<Models::ParticipantLeftPayload>(reply);
    const std::int64_t id = Require(payload, "room-leave").ParticipantId;
    if (session.Room) {
      session.Room->RemoveParticipant(id);
      std::erase(session.Room->ReadyIds, id);
    }
    ParticipantLeft.Invoke(id);
    return;
  }
  if (reply.IsRoomClearedType()) {
    session.ResetRoom();
    RoomCleared.Invoke();
    return;
  }
  if (reply.IsRoomReadyType()) {
    auto payload = Decode<Models::ReadyListPayload>(reply);
    auto& ready = Require(payload, "room-ready");
    if (session.Room) {
      session.Room->SetReadyIds(ready.ParticipantIds);
      ReadyListChanged.Invoke();
    }
    return;
  }
  if (reply.IsRoomValueType()) {
    auto payload = Decode<Models::RoomValuePayload>(reply);
    auto& value = Require(payload, "room-value");
    if (session.Room) {
      session.Room->Value = static_cast<std::int64_t>(value.Value);
      RoomValueChanged.Invoke();
    }
    return;
  }
  if (reply.IsRoomClosedType()) {
    session.ResetRoom();
    RoomClosed.Invoke();
    return;
  }
  if (reply.IsRoomTextsType()) {
    auto payload = Decode<Models::RoomTextsPayload>(reply);
    auto& texts = Require(payload, "room-texts");
    if (session.Room) {
      session.Room->Texts = BoundedLines(texts.Texts);
      RoomTextsChanged.Invoke();
    }
    return;
  }
  if (reply.IsStatsType()) {
    StatsReceived.Invoke(Decode<Models::StatsPayload>(reply));
    return;
  }
  // The success answer to a request of ours whose type carries nothing to handle (the room
  // chat's acknowledgement, whose line comes back in the room's texts): the request is done,
  // and there is nothing to warn about.
  if (reply.Ok && (answersOwnRequest || reply.HasType(Types::kChatType))) return;
  warnings_.Warn("unknown type",
                 std::string(Texts::kDropWarningPrefix) + "unknown type " +
                     RealtimeWarnings::Cut(reply.Type.value_or("<nil>"), 64),
                 this);
}

}  // namespace Tarv::Game
