#include "Tarv.Models/Wire/RealtimeMessage.h"

#include <gtest/gtest.h>

#include <exception>
#include <set>
#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/SessionTextPayload.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Models/WireBytes.h"

namespace Tarv::Models {
namespace {

namespace Realtime = Config::ProtocolTexts::Realtime;
using Testing::Bytes;
using Testing::HexBytes;

TEST(RealtimeMessage, EachMessageStartsWithItsOwnVersion4GuidId) {
  RealtimeMessage first;
  RealtimeMessage second;
  ASSERT_TRUE(first.Id && second.Id);
  EXPECT_EQ(first.Id->size(), 36u);
  EXPECT_EQ(second.Id->size(), 36u);
  EXPECT_NE(*first.Id, *second.Id);
  EXPECT_EQ((*first.Id)[14], '4');
  EXPECT_FALSE(first.Type.has_value());
  EXPECT_FALSE(first.Payload.has_value());
}

TEST(RealtimeMessage, CreateAcceptsUpTo128Utf16UnitsOfNonBlankTextUnchanged) {
  const std::string accepted[] = {std::string(128, 'x'), " hi ",
                                  // 64 characters outside the BMP are 128 UTF-16 units.
                                  [] {
                                    std::string text;
                                    for (int i = 0; i < 64; ++i) text += "\xF0\x9F\x98\x80";
                                    return text;
                                  }()};
  for (const std::string& text : accepted) {
    RealtimeMessage message = RealtimeMessage::Create(text);
    EXPECT_EQ(message.Type, std::string(Realtime::kSessionTextType));
    ASSERT_TRUE(message.Payload.has_value());
    EXPECT_EQ(Engine::FromMsgPack<SessionTextPayload>(*message.Payload).Text, text);
    EXPECT_EQ(message.Id->size(), 36u);
  }
  std::string sixtyFiveEmoji;
  for (int i = 0; i < 65; ++i) sixtyFiveEmoji += "\xF0\x9F\x98\x80";
  const TextOrNil refused[] = {std::nullopt,  "", "   ", "\t\n", std::string(129, 'x'),
                               sixtyFiveEmoji};
  for (const TextOrNil& text : refused) {
    try {
      RealtimeMessage::Create(text);
      ADD_FAILURE() << "accepted " << text.value_or("<none>");
    } catch (const Engine::ArgumentError& error) {
      EXPECT_NE(std::string(error.what()).find("(Parameter 'text')"), std::string::npos);
    }
  }
}

TEST(RealtimeMessage, SerializeAndDeserializeGoThroughTheEnvelopeRecords) {
  RealtimeMessage message;
  message.SetChatType().SetPayload(IdlePayload{3});
  Bytes bytes = message.Serialize();
  EXPECT_EQ(Engine::FromMsgPack<RealtimeMessage>(bytes), message);

  RealtimeReply sent{"idle", HexBytes("81 A1 30 03"), true, std::nullopt, "r"};
  std::shared_ptr<RealtimeReply> reply = RealtimeMessage::Deserialize(Engine::ToMsgPack(sent));
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(*reply, sent);
  EXPECT_EQ(RealtimeMessage::Deserialize(HexBytes("C0")), nullptr);
  EXPECT_THROW(RealtimeMessage::Deserialize(HexBytes("85 A1 30")), Engine::SerializationError);
  EXPECT_THROW(RealtimeMessage::Deserialize(HexBytes("")), Engine::SerializationError);
}

TEST(RealtimeMessage, GetPayloadDecodesTheRecordAndANilPayloadToNone) {
  RealtimeReply reply;
  reply.Payload = HexBytes("81 A1 30 CD 01 00");
  std::shared_ptr<IdlePayload> idle = RealtimeMessage::GetPayload<IdlePayload>(reply);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->Value, 256);
  reply.Payload = HexBytes("C0");
  EXPECT_EQ(RealtimeMessage::GetPayload<IdlePayload>(reply), nullptr);
}

TEST(RealtimeMessage, GetPayloadWithoutPayloadBytesIsAnInvalidOperation) {
  RealtimeReply absent;
  EXPECT_THROW(RealtimeMessage::GetPayload<IdlePayload>(absent), Engine::InvalidOperationError);
  RealtimeReply empty;
  empty.Payload.emplace();
  EXPECT_THROW(RealtimeMessage::GetPayload<IdlePayload>(empty), Engine::InvalidOperationError);
}

TEST(RealtimeMessage, GetPayloadOfBadBytesNamesTheRecordAndShowsTheBytesWithTheCauseNested) {
  RealtimeReply reply;
  reply.Payload = HexBytes("01 AB");
  try {
    RealtimeMessage::GetPayload<IdlePayload>(reply);
    FAIL() << "bad bytes decoded";
  } catch (const Engine::InvalidOperationError& error) {
    std::string message = error.what();
    EXPECT_EQ(message.rfind("realtime reply: payload decode failed for IdlePayload: ", 0), 0u)
        << message;
    EXPECT_NE(message.find(" | 2 bytes | "), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with("01-AB")) << message;
    try {
      std::rethrow_if_nested(error);
      ADD_FAILURE() << "no nested cause";
    } catch (const Engine::SerializationError&) {
    }
  }
}

TEST(RealtimeMessage, TypeSettersAndTypeTestsUseTheProtocolTexts) {
  RealtimeMessage message;
  EXPECT_EQ(message.SetRoomPlaceType().Type, std::string(Realtime::kRoomPlaceType));
  EXPECT_EQ(&message.SetQueueJoinType(), &message);
  EXPECT_EQ(message.Type, std::string(Realtime::kQueueJoinType));

  RealtimeReply reply;
  EXPECT_FALSE(reply.IsRoomOpenType());
  reply.Type = std::string(Realtime::kRoomOpenType);
  EXPECT_TRUE(reply.IsRoomOpenType());
  EXPECT_FALSE(reply.IsRoomJoinedType());
  std::string upper = *reply.Type;
  upper[0] = static_cast<char>(upper[0] - 32);
  reply.Type = upper;
  EXPECT_FALSE(reply.IsRoomOpenType());
}

TEST(RealtimeMessage, The41TypeTextsAreDistinctAndNotEmpty) {
  std::set<std::string_view> texts(Realtime::kAllTypes.begin(), Realtime::kAllTypes.end());
  EXPECT_EQ(texts.size(), 41u);
  EXPECT_EQ(texts.count(""), 0u);
}

}  // namespace
}  // namespace Tarv::Models
