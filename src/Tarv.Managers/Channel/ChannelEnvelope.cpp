#include "Tarv.Managers/Channel/ChannelEnvelope.h"

#include <exception>
#include <string>

namespace Tarv::Managers {

namespace Texts = Config::ProtocolTexts::Channel;

Models::ChannelMessage& ChannelEnvelope::StampHello(Models::ChannelMessage& message) {
  message.Kind = std::string(Texts::kSessionKind);
  message.Type = std::string(Texts::kHelloType);
  return message;
}

Models::ChannelMessage& ChannelEnvelope::StampText(Models::ChannelMessage& message) {
  message.Kind = std::string(Texts::kFeedKind);
  message.Type = std::string(Texts::kFeedTextType);
  return message;
}

std::vector<std::uint8_t> ChannelEnvelope::Serialize(const Models::ChannelMessage& message) {
  return Engine::ToMsgPack(message);
}

std::shared_ptr<Models::ChannelReply> ChannelEnvelope::Deserialize(
    std::span<const std::uint8_t> bytes) {
  return Engine::FromMsgPack<std::shared_ptr<Models::ChannelReply>>(bytes);
}

void ChannelEnvelope::ThrowNoPayload() {
  throw Engine::InvalidOperationError(std::string(Texts::kNoPayloadError));
}

void ChannelEnvelope::ThrowBadPayload() {
  // Called inside the catch handler: the serializer's error goes inside.
  std::throw_with_nested(Engine::InvalidOperationError(std::string(Texts::kBadPayloadError)));
}

}  // namespace Tarv::Managers
