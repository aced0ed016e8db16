#include "Tarv.Models/Wire/RealtimeMessage.h"

#include <algorithm>
#include <exception>

#include "Tarv.Models/ModelTexts.h"
#include "Tarv.Models/Wire/SessionTextPayload.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Models {

namespace {

// At most this many of a payload's bytes go into a failure's text: a peer's 1 MB message
// must not become a 3 MB log line.
constexpr std::size_t kHexHeadBytes = 64;

// "01-AB-FF": the payload's first bytes as upper-case hex pairs joined by hyphens, "..."
// after them when there are more (the text names the length before).
std::string HyphenatedHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const std::size_t shown = std::min(bytes.size(), kHexHeadBytes);
  std::string text;
  text.reserve(shown * 3 + 3);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text.push_back('-');
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0x0F]);
  }
  if (bytes.size() > shown) text += "...";
  return text;
}

}  // namespace

namespace Detail {

std::string NewMessageId() { return Engine::Guid::NewGuid().ToString(); }

void ThrowNoPayload() { throw Engine::InvalidOperationError(std::string(ModelTexts::kNoPayload)); }

void ThrowPayloadFailure(bool serializerError, std::string_view recordName,
                         std::string_view failureMessage, std::span<const std::uint8_t> payload) {
  std::string message(serializerError ? ModelTexts::kPayloadSerializerPrefix
                                      : ModelTexts::kPayloadOtherPrefix);
  message += recordName;
  message += ModelTexts::kPayloadSeparator1;
  message += failureMessage;
  message += ModelTexts::kPayloadSeparator2;
  message +=
      Engine::Format(ModelTexts::kPayloadLengthFormat, static_cast<std::int64_t>(payload.size()));
  message += ModelTexts::kPayloadSeparator3;
  message +=
      payload.empty() ? std::string(ModelTexts::kPayloadEmptyMarker) : HyphenatedHex(payload);
  // Called from a catch block: the failure being handled becomes the nested one.
  std::throw_with_nested(Engine::InvalidOperationError(message));
}

}  // namespace Detail

bool RealtimeMessage::IsValidSessionText(const TextOrNil& text) {
  return !Engine::Utf8::IsNullOrWhiteSpace(text) &&
         Engine::Utf8::Utf16Length(*text) <= kMaxSessionTextUnits;
}

RealtimeMessage RealtimeMessage::Create(const TextOrNil& text) {
  if (!IsValidSessionText(text)) {
    throw Engine::ArgumentError(std::string(ModelTexts::kSessionTextInvalid) + " (Parameter '" +
                                std::string(ModelTexts::kSessionTextParameter) + "')");
  }
  RealtimeMessage message;
  message.SetType(Config::ProtocolTexts::Realtime::kSessionTextType);
  message.SetPayload(SessionTextPayload{text});
  return message;
}

std::vector<std::uint8_t> RealtimeMessage::Serialize() const { return Engine::ToMsgPack(*this); }

std::shared_ptr<RealtimeReply> RealtimeMessage::Deserialize(std::span<const std::uint8_t> bytes) {
  return Engine::FromMsgPack<std::shared_ptr<RealtimeReply>>(bytes);
}

}  // namespace Tarv::Models
