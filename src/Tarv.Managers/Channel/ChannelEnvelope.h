#pragma once
// The codec of the second channel's envelopes: header stamps and tests by kind and type, the
// payload wrap (MessagePack bytes of a record) and the typed unwrap with its two errors.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/Wire/ChannelMessage.h"
#include "Tarv.Models/Wire/ChannelReply.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Managers {

class ChannelEnvelope {
 public:
  ChannelEnvelope() = delete;

  // ---- outgoing
  static Models::ChannelMessage& StampHello(Models::ChannelMessage& message);
  static Models::ChannelMessage& StampText(Models::ChannelMessage& message);
  template <class T>
  static Models::ChannelMessage& SetPayload(Models::ChannelMessage& message, const T& record) {
    message.Payload = Engine::ToMsgPack(record);
    return message;
  }
  static std::vector<std::uint8_t> Serialize(const Models::ChannelMessage& message);

  // ---- incoming
  // None when the bytes hold a nil; SerializationError when they are not one envelope.
  static std::shared_ptr<Models::ChannelReply> Deserialize(std::span<const std::uint8_t> bytes);
  // InvalidOperationError without payload bytes, and one wrapping the failure when the bytes
  // do not decode as T; none when the payload is a nil.
  template <Engine::Record T>
  static std::shared_ptr<T> GetPayload(const Models::ChannelReply& reply) {
    if (!reply.Payload || reply.Payload->empty()) ThrowNoPayload();
    try {
      return Engine::FromMsgPack<std::shared_ptr<T>>(*reply.Payload);
    } catch (const Engine::SerializationError&) {
      ThrowBadPayload();
    }
  }

  static bool IsSessionKind(const Models::ChannelReply& r) { return Is(r.Kind, K::kSessionKind); }
  static bool IsFeedKind(const Models::ChannelReply& r) { return Is(r.Kind, K::kFeedKind); }
  static bool IsAccountKind(const Models::ChannelReply& r) { return Is(r.Kind, K::kAccountKind); }
  static bool IsHelloType(const Models::ChannelReply& r) { return Is(r.Type, K::kHelloType); }
  static bool IsFeedCountType(const Models::ChannelReply& r) {
    return Is(r.Type, K::kFeedCountType);
  }
  static bool IsFeedEntryType(const Models::ChannelReply& r) {
    return Is(r.Type, K::kFeedEntryType);
  }
  static bool IsFeedSnapshotType(const Models::ChannelReply& r) {
    return Is(r.Type, K::kFeedSnapshotType);
  }
  static bool IsDispatchType(const Models::ChannelReply& r) { return Is(r.Type, K::kDispatchType); }
  static bool IsBalanceAddedType(const Models::ChannelReply& r) {
    return Is(r.Type, K::kBalanceAddedType);
  }
  static bool IsStatusType(const Models::ChannelReply& r) { return Is(r.Type, K::kStatusType); }

 private:
  struct K {
    static constexpr std::string_view kSessionKind = Config::ProtocolTexts::Channel::kSessionKind;
    static constexpr std::string_view kFeedKind = Config::ProtocolTexts::Channel::kFeedKind;
    static constexpr std::string_view kAccountKind = Config::ProtocolTexts::Channel::kAccountKind;
    static constexpr std::string_view kHelloType = Config::ProtocolTexts::Channel::kHelloType;
    static constexpr std::string_view kFeedCountType =
        Config::ProtocolTexts::Channel::kFeedCountType;
    static constexpr std::string_view kFeedEntryType =
        Config::ProtocolTexts::Channel::kFeedEntryType;
    static constexpr std::string_view kFeedSnapshotType =
        Config::ProtocolTexts::Channel::kFeedSnapshotType;
    static constexpr std::string_view kDispatchType = Config::ProtocolTexts::Channel::kDispatchType;
    static constexpr std::string_view kBalanceAddedType =
        Config::ProtocolTexts::Channel::kBalanceAddedType;
    static constexpr std::string_view kStatusType = Config::ProtocolTexts::Channel::kStatusType;
  };
  static bool Is(const Models::TextOrNil& text, std::string_view expected) {
    return text && *text == expected;
  }
  [[noreturn]] static void ThrowNoPayload();
  [[noreturn]] static void ThrowBadPayload();
};

}  // namespace Tarv::Managers
