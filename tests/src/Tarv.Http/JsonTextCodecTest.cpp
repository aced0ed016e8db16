#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiErrorBody.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Http/TestRecords.h"

namespace Tarv::Http {
namespace {

using Core::SessionCrypto;
using Testing::ItemRecord;

void InstallSession() { SessionCrypto::SetSession("codec-session", Core::Bytes(32, 3)); }

// What the backend would answer: an envelope of its own counter for this session.
std::string ServerEnvelope(std::int64_t counter, const std::string& json) {
  return SessionCrypto::SealEnvelope(Core::Bytes(32, 3), "codec-session", counter, json);
}

TEST(JsonTextCodecTest, SerializeNeedsASessionWhilePlainReadingDoesNot) {
  EXPECT_THROW(JsonTextCodec::Serialize(ItemRecord{"a", 1}), Engine::InvalidOperationError);
  EXPECT_EQ(JsonTextCodec::JsonDeserializeOrDefault<ItemRecord>(R"({"name":"a","count":1})"),
            (ItemRecord{"a", 1}));
  EXPECT_EQ(JsonTextCodec::JsonDeserializeOrDefault<std::shared_ptr<ItemRecord>>(""), nullptr);
  EXPECT_THROW(JsonTextCodec::JsonDeserializeOrDefault<ItemRecord>("{not json"),
               Engine::SerializationError);
}

TEST(JsonTextCodecTest, EmptyTextDecodesToNullWithoutTouchingTheSession) {
  EXPECT_EQ(JsonTextCodec::Deserialize<std::shared_ptr<ItemRecord>>(""), nullptr);
  EXPECT_THROW(JsonTextCodec::Deserialize<ItemRecord>(ServerEnvelope(1, "{}")),
               Engine::InvalidOperationError);
}

TEST(JsonTextCodecTest, EnvelopeDecodesOnceAndIsRefusedTheSecondTime) {
  InstallSession();
  const std::string envelope = ServerEnvelope(1, R"({"name":"a","count":2})");
  EXPECT_EQ(JsonTextCodec::Deserialize<ItemRecord>(envelope), (ItemRecord{"a", 2}));
  EXPECT_THROW(JsonTextCodec::Deserialize<ItemRecord>(envelope), Engine::InvalidOperationError);
}

TEST(JsonTextCodecTest, BadEnvelopesAndBadJsonFailWithTheirOwnErrors) {
  InstallSession();
  EXPECT_THROW(JsonTextCodec::Deserialize<ItemRecord>("not base64!"), Engine::FormatError);
  EXPECT_THROW(JsonTextCodec::Deserialize<ItemRecord>("AQID"), Engine::ArgumentError);
  EXPECT_THROW(JsonTextCodec::Deserialize<ItemRecord>(
                   SessionCrypto::SealEnvelope(Core::Bytes(32, 4), "codec-session", 1, "{}")),
               Engine::CryptoAuthenticationError);
  EXPECT_THROW(JsonTextCodec::Deserialize<ItemRecord>(ServerEnvelope(2, R"({"count":"x"})")),
               Engine::SerializationError);
}

TEST(JsonTextCodecTest, EachSerializeIsAFreshEnvelopeOfTheSameJson) {
  InstallSession();
  const ItemRecord record{"same", 7};
  const std::string first = JsonTextCodec::Serialize(record);
  const std::string second = JsonTextCodec::Serialize(record);
  EXPECT_NE(first, second);
  EXPECT_EQ(SessionCrypto::TryDecryptOwnRequest(first), R"({"name":"same","count":7})");
  EXPECT_EQ(SessionCrypto::TryDecryptOwnRequest(second), R"({"name":"same","count":7})");
  EXPECT_EQ(SessionCrypto::OpenEnvelope(Core::Bytes(32, 3), "codec-session", second).Counter, 2);
}

TEST(JsonTextCodecTest, ErrorRecordTravelsUnderTheProtocolMemberNames) {
  namespace Protocol = Tarv::Config::ProtocolTexts;
  const std::string expected = "{\"" + std::string(Protocol::kErrorCodeMember) + "\":\"C\",\"" +
                               std::string(Protocol::kErrorMessageMember) + "\":\"M\"}";
  EXPECT_EQ(Engine::ToJson(ApiErrorBody{"C", "M"}), expected);
  EXPECT_EQ(JsonTextCodec::JsonDeserializeOrDefault<ApiErrorBody>(R"({"message":"only"})"),
            (ApiErrorBody{std::nullopt, "only"}));
}

}  // namespace
}  // namespace Tarv::Http
