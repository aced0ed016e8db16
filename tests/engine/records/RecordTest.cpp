#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/records/WireRecords.h"

namespace RecordsTest {

enum class Rank : std::uint8_t { Low = 1, High = 9 };

struct Ranked {
  Rank Value = Rank::Low;
  std::vector<Rank> History;
};
ENGINE_RECORD(Ranked, (Value, 0, "dmFsdWU="), (History, 1, "aGlzdG9yeQ=="));

// A response whose first two members belong to a shared base part.
struct StateResponse {
  std::optional<std::string> State;
  bool Success = false;
};
struct ItemResponse : StateResponse {
  std::int64_t Item = 0;
};
ENGINE_RECORD(ItemResponse, (State), (Success), (Item));

struct Nothing {};
ENGINE_RECORD(Nothing);

struct Small {
  std::uint8_t U8 = 0;
  std::int16_t I16 = 0;
  std::uint32_t U32 = 0;
};
ENGINE_RECORD(Small, (U8, 0), (I16, 1), (U32, 2));

namespace {

using Engine::DebugString;
using Engine::FromJson;
using Engine::FromMsgPack;
using Engine::SerializationError;
using Engine::ToJson;
using Engine::ToMsgPack;

TEST(Record, EqualityComparesMemberByMemberThroughPointers) {
  ParticipantRecord a;
  a.Details = std::make_shared<ParticipantDetails>();
  a.Details->Key0 = "hat";
  ParticipantRecord b = a;
  b.Details = std::make_shared<ParticipantDetails>(*a.Details);  // another object, same values
  EXPECT_EQ(a, b);
  b.Details->Key0 = "cap";
  EXPECT_NE(a, b);
  b.Details = nullptr;
  EXPECT_NE(a, b);
  EXPECT_NE(b, a);

  BoardValueTriple nan{"x", std::numeric_limits<float>::quiet_NaN(), 0};
  EXPECT_EQ(nan, nan);
  EXPECT_NE(nan, (BoardValueTriple{"x", 1, 0}));
  EXPECT_NE((RealtimeReply{"t", Bytes{}, false, {}, {}}),
            (RealtimeReply{"t", std::nullopt, false, {}, {}}));
}

TEST(Record, DebugStringShowsTypesMembersAndValues) {
  RealtimeReply reply{"t\"1", HexBytes("81 A1 30 C0"), true, std::nullopt, ""};
  EXPECT_EQ(DebugString(reply),
            R"(RealtimeReply{Type: "t\"1", Payload: 0x81A130C0, Ok: true, Error: null, )"
            R"(RequestId: ""})");
  ParticipantGroup group{"g", std::nullopt, {{{"e", 3}, {std::nullopt, -1}}}};
  EXPECT_EQ(DebugString(group),
            "ParticipantGroup{TextA: \"g\", TextB: null, Entries: [ParticipantGroupEntry{"
            "ContentKey: \"e\", Count: 3}, ParticipantGroupEntry{ContentKey: null, Count: -1}]}");
  EXPECT_EQ(DebugString(BoardValueTriple{"v", std::numeric_limits<float>::quiet_NaN(),
                                         -std::numeric_limits<float>::infinity()}),
            "BoardValueTriple{Name: \"v\", First: NaN, Second: -Infinity}");
}

TEST(Record, GoogleTestPrintsRecordsWithTheirDebugString) {
  TextPayload payload{"hi"};
  EXPECT_EQ(testing::PrintToString(payload), DebugString(payload));
  EXPECT_EQ(testing::PrintToString(std::vector<TextPayload>{payload}),
            "{ " + DebugString(payload) + " }");
}

TEST(Record, EnumsTravelAsTheirIntegerAndKeepValuesWithoutAName) {
  Ranked ranked{Rank::High, {Rank::Low, static_cast<Rank>(200)}};
  EXPECT_EQ(HexText(ToMsgPack(ranked)), "82 A1 30 09 A1 31 92 01 CC C8");
  EXPECT_EQ(FromMsgPack<Ranked>(ToMsgPack(ranked)), ranked);
  EXPECT_EQ(ToJson(ranked), R"({"value":9,"history":[1,200]})");
  EXPECT_EQ(FromJson<Ranked>(ToJson(ranked)), ranked);
  EXPECT_THROW(FromJson<Ranked>(R"({"value":256})"), SerializationError);
}

TEST(Record, MembersOfABaseStructAreListedLikeTheRecordsOwn) {
  ItemResponse response;
  response.State = "s";
  response.Success = true;
  response.Item = 12;
  EXPECT_EQ(ToJson(response), R"({"State":"s","Success":true,"Item":12})");
  EXPECT_EQ(FromJson<ItemResponse>(ToJson(response)), response);
}

TEST(Record, ARecordWithoutMembersIsAnEmptyMapOrObject) {
  EXPECT_EQ(ToJson(Nothing{}), "{}");
  EXPECT_EQ(ToMsgPack(Nothing{}), Bytes{0x80});
  EXPECT_NO_THROW(FromMsgPack<Nothing>(HexBytes("81 A1 30 92 01 02")));
  EXPECT_EQ(DebugString(Nothing{}), "Nothing{}");
}

TEST(Record, NarrowIntegerMembersAcceptExactlyTheirRange) {
  Small edges{255, -32768, 4294967295u};
  EXPECT_EQ(HexText(ToMsgPack(edges)), "83 A1 30 CC FF A1 31 D1 80 00 A1 32 CE FF FF FF FF");
  EXPECT_EQ(FromMsgPack<Small>(ToMsgPack(edges)), edges);
  const char* rejected[] = {"81 A1 30 CD 01 00",
                            "81 A1 30 FF",
                            "81 A1 31 D2 00 00 80 00",
                            "81 A1 31 CD 80 00",
                            "81 A1 32 CF 00 00 00 01 00 00 00 00",
                            "81 A1 32 FF"};
  for (const char* bytes : rejected) {
    EXPECT_THROW(FromMsgPack<Small>(HexBytes(bytes)), SerializationError) << bytes;
  }
}

}  // namespace
}  // namespace RecordsTest
