#pragma once
// The envelope the realtime client sends: a type text, the payload as the MessagePack bytes
// of its record, and an id (a new random GUID text at construction, which a sender may
// replace). A send reads as one chain: RealtimeMessage().SetChatType().SetPayload(payload).
// Also the codec entry points of both realtime envelopes and the typed payload unwrap.
// Owned by: whoever builds it; nothing keeps it after sending. Thread: any.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Models {

namespace Detail {
std::string NewMessageId();
[[noreturn]] void ThrowNoPayload();
// Wraps `failure` (the current exception) into an InvalidOperationError whose message
// names the record, the failure, the payload length and the payload's first 64 bytes in hex.
[[noreturn]] void ThrowPayloadFailure(bool serializerError, std::string_view recordName,
                                      std::string_view failureMessage,
                                      std::span<const std::uint8_t> payload);
}  // namespace Detail

struct RealtimeMessage {
  TextOrNil Type;
  BytesOrNil Payload;  // absent for messages without payload; the probe sends an empty one
  TextOrNil Id = Detail::NewMessageId();

  // ---- construction
  static constexpr std::size_t kMaxSessionTextUnits = 128;
  // Whether Create takes the text: not none, empty or white space only
  // (Engine::Utf8::IsNullOrWhiteSpace), at most kMaxSessionTextUnits UTF-16 code units.
  static bool IsValidSessionText(const TextOrNil& text);
  // The session text message: Type is the session-text type and the payload a
  // SessionTextPayload holding the text unchanged. ArgumentError for a text that
  // IsValidSessionText refuses.
  static RealtimeMessage Create(const TextOrNil& text);

  // ---- codec
  // The envelope's MessagePack bytes.
  std::vector<std::uint8_t> Serialize() const;
  // A received envelope from the whole byte array; null when the bytes hold a nil.
  // SerializationError for bytes that are not one valid envelope.
  static std::shared_ptr<RealtimeReply> Deserialize(std::span<const std::uint8_t> bytes);

  // The payload as the MessagePack bytes of `record` (a null shared_ptr is the nil byte C0).
  template <typename T>
  RealtimeMessage& SetPayload(const T& record) {
    Payload = Engine::ToMsgPack(record);
    return *this;
  }

  // The record of type T that the reply's payload holds; null when the payload is a nil.
  // InvalidOperationError when there are no payload bytes, and one wrapping the failure
  // (std::rethrow_if_nested gives it back) when the bytes do not decode as T.
  template <Engine::Record T>
  static std::shared_ptr<T> GetPayload(const RealtimeReply& reply) {
    if (!reply.Payload || reply.Payload->empty()) Detail::ThrowNoPayload();
    try {
      return Engine::FromMsgPack<std::shared_ptr<T>>(*reply.Payload);
    } catch (const Engine::SerializationError& failure) {
      Detail::ThrowPayloadFailure(true, Engine::kRecordDescription<T>.name, failure.what(),
                                  *reply.Payload);
    } catch (const std::exception& failure) {
      Detail::ThrowPayloadFailure(false, Engine::kRecordDescription<T>.name, failure.what(),
                                  *reply.Payload);
    }
  }

  // ---- type setters, one per type the client sends
  RealtimeMessage& SetType(std::string_view type) {
    Type = std::string(type);
    return *this;
  }
  // The service never takes a welcome from the client; kept with the other setters.
  RealtimeMessage& SetWelcomeType() {
    return SetType(Config::ProtocolTexts::Realtime::kWelcomeType);
  }
  RealtimeMessage& SetTextLineType() {
    return SetType(Config::ProtocolTexts::Realtime::kTextLineType);
  }
  RealtimeMessage& SetBoardSidesType() {
    return SetType(Config::ProtocolTexts::Realtime::kBoardSidesType);
  }
  RealtimeMessage& SetProgressType() {
    return SetType(Config::ProtocolTexts::Realtime::kProgressType);
  }
  RealtimeMessage& SetRoomListType() {
    return SetType(Config::ProtocolTexts::Realtime::kRoomListType);
  }
  RealtimeMessage& SetRoomOpenType() {
    return SetType(Config::ProtocolTexts::Realtime::kRoomOpenType);
  }
  RealtimeMessage& SetRoomSlotType() {
    return SetType(Config::ProtocolTexts::Realtime::kRoomSlotType);
  }
  RealtimeMessage& SetRoomLeaveType() {
    return SetType(Config::ProtocolTexts::Realtime::kRoomLeaveType);
  }
  RealtimeMessage& SetRoomReadyType() {
    return SetType(Config::ProtocolTexts::Realtime::kRoomReadyType);
  }
  RealtimeMessage& SetStatsType() { return SetType(Config::ProtocolTexts::Realtime::kStatsType); }
  RealtimeMessage& SetPresenterTextType() {
    return SetType(Config::ProtocolTexts::Realtime::kPresenterTextType);
  }
  RealtimeMessage& SetClientSignalAType() {
    return SetType(Config::ProtocolTexts::Realtime::kClientSignalAType);
  }
  RealtimeMessage& SetClientSignalBType() {
    return SetType(Config::ProtocolTexts::Realtime::kClientSignalBType);
  }
  RealtimeMessage& SetClientSignalCType() {
    return SetType(Config::ProtocolTexts::Realtime::kClientSignalCType);
  }
  RealtimeMessage& SetRoomTargetType() {
    return SetType(Config::ProtocolTexts::Realtime::kRoomTargetType);
  }
  RealtimeMessage& SetRoomSlotAltType() {
    return SetType(Config::ProtocolTexts::Realtime::kRoomSlotAltType);
  }
  RealtimeMessage& SetRoomConfirmType() {
    return SetType(Config::ProtocolTexts::Realtime::kRoomConfirmType);
  }
  RealtimeMessage& SetRoomPlaceType() {
    return SetType(Config::ProtocolTexts::Realtime::kRoomPlaceType);
  }
  RealtimeMessage& SetChatType() { return SetType(Config::ProtocolTexts::Realtime::kChatType); }
  RealtimeMessage& SetQueueJoinType() {
    return SetType(Config::ProtocolTexts::Realtime::kQueueJoinType);
  }
  RealtimeMessage& SetQueueLeaveType() {
    return SetType(Config::ProtocolTexts::Realtime::kQueueLeaveType);
  }
  RealtimeMessage& SetJoinSessionType() {
    return SetType(Config::ProtocolTexts::Realtime::kJoinSessionType);
  }
};
ENGINE_RECORD(RealtimeMessage, (Type, 0), (Payload, 1), (Id, 2));

}  // namespace Tarv::Models
