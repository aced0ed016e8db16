#include "Tarv.Models/Wire/RealtimeMessage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Tarv.Models/Wire/BalanceAddedPayload.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/DispatchPayload.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/ProgressNotice.h"
#include "Tarv.Models/Wire/ProgressReport.h"
#include "Tarv.Models/Wire/RoomPlaceRequest.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/StatsPayload.h"
#include "Tarv.Models/Wire/TextPayload.h"
#include "tests/src/Tarv.Models/WireBytes.h"

// The byte vectors the record layout fixes, both ways: each record writes exactly these
// bytes and reads them back into the same record.

namespace Tarv::Models {
namespace {

using Testing::Bytes;
using Testing::Concat;
using Testing::HexBytes;
using Testing::Str;

template <typename T>
void ExpectBothWays(const T& record, const Bytes& bytes) {
  EXPECT_EQ(Testing::Hex(Engine::ToMsgPack(record)), Testing::Hex(bytes));
  EXPECT_EQ(Engine::FromMsgPack<T>(bytes), record);
}

TEST(WireGoldenVectors, AnAbsentRecordIsTheSingleNilByte) {
  EXPECT_EQ(Engine::ToMsgPack(std::shared_ptr<ParticipantRecord>()), HexBytes("C0"));
  EXPECT_EQ(Engine::FromMsgPack<std::shared_ptr<ParticipantRecord>>(HexBytes("C0")), nullptr);
  EXPECT_EQ(Engine::FromMsgPack<std::shared_ptr<RealtimeReply>>(HexBytes("C0")), nullptr);
}

TEST(WireGoldenVectors, OneKeyPayloadsWithTheirSmallestForms) {
  ExpectBothWays(IdlePayload{0}, HexBytes("81 A1 30 00"));
  ExpectBothWays(TextPayload{"hi"}, HexBytes("81 A1 30 A2 68 69"));
  ExpectBothWays(TextPayload{}, HexBytes("81 A1 30 C0"));
  ExpectBothWays(TextPayload{""}, HexBytes("81 A1 30 A0"));
  ExpectBothWays(DispatchPartB{}, HexBytes("82 A1 30 C0 A1 31 C0"));
  ExpectBothWays(DispatchPartB{-1, 200}, HexBytes("82 A1 30 FF A1 31 CC C8"));
}

TEST(WireGoldenVectors, NamedKeysAreFixstrsOfTheirText) {
  ExpectBothWays(ProgressNotice{5, "ready", 50},
                 Concat({HexBytes("83 A6 63 68 61 72 49 64 05 A5 73 74 61 74 65"), Str("ready"),
                         HexBytes("A3 70 63 74 32")}));
  ExpectBothWays(ProgressReport{"ready", 100}, Concat({HexBytes("82 A5 73 74 61 74 65"),
                                                       Str("ready"), HexBytes("A3 70 63 74 64")}));
  ExpectBothWays(BalanceAddedPayload{7}, HexBytes("81 A5 61 64 64 65 64 07"));
}

TEST(WireGoldenVectors, KeyGapsWriteOnlyTheKeysThatExist) {
  ExpectBothWays(BoardSidesPayload{}, HexBytes("83 A1 30 C0 A1 31 C0 A1 36 C0"));
  Bytes snapshot = Engine::ToMsgPack(BoardSnapshot{});
  EXPECT_EQ(Bytes(snapshot.begin(), snapshot.begin() + 3), HexBytes("DE 00 11"));
  // The last key is "20" (A2 32 30) holding the absent status.
  EXPECT_EQ(Bytes(snapshot.end() - 4, snapshot.end()), HexBytes("A2 32 30 C0"));
}

TEST(WireGoldenVectors, IntegersTakeTheirSmallestFormAndFloatsTheirFullWidth) {
  ExpectBothWays(RoomPlaceRequest{300, "a", -1, 70000},
                 HexBytes("84 A1 30 CD 01 2C A1 31 A1 61 A1 32 FF A1 33 CE 00 01 11 70"));
  ExpectBothWays(RoomPlaceRequest{std::numeric_limits<std::int64_t>::min(), std::nullopt,
                                  std::numeric_limits<std::int64_t>::max(), -33},
                 HexBytes("84 A1 30 D3 80 00 00 00 00 00 00 00 A1 31 C0"
                          " A1 32 CF 7F FF FF FF FF FF FF FF A1 33 D0 DF"));
  ExpectBothWays(StatsPayload{127, 128, -32, 1.5, 65536},
                 HexBytes("85 A1 30 7F A1 31 CC 80 A1 32 E0 A1 33 CB 3F F8 00 00 00 00 00 00"
                          " A1 34 CE 00 01 00 00"));
  ExpectBothWays(BoardValueTriple{"x", 1.0f, -2.0f},
                 HexBytes("83 A1 30 A1 78 A1 31 CA 3F 80 00 00 A1 32 CA C0 00 00 00"));
  ExpectBothWays(SessionEndedPayload{std::nullopt, std::nullopt, -129},
                 HexBytes("83 A1 30 C0 A1 31 C0 A1 32 D1 FF 7F"));
}

TEST(WireGoldenVectors, RealtimeMessageWithoutPayloadWritesNilAndTheProbeAnEmptyBin) {
  RealtimeMessage message;
  message.SetRoomLeaveType();
  message.Id = "id";
  ExpectBothWays(message, Concat({HexBytes("83 A1 30"), Str("room_leave"),
                                  HexBytes("A1 31 C0 A1 32 A2 69 64")}));
  RealtimeMessage probe;
  probe.SetType(Config::ProtocolTexts::Realtime::kProbeType);
  probe.Payload.emplace();
  probe.Id = "p";
  ExpectBothWays(probe,
                 Concat({HexBytes("83 A1 30"), Str("probe"), HexBytes("A1 31 C4 00 A1 32 A1 70")}));
}

// A payload travels as a bin holding its own MessagePack document, never as a nested map.
TEST(WireGoldenVectors, APayloadIsABinHoldingThePayloadRecordsOwnMap) {
  RealtimeMessage message;
  message.SetTextLineType().SetPayload(TextPayload{"hi"});
  message.Id = "m";
  ExpectBothWays(message, Concat({HexBytes("83 A1 30"), Str("text_line"),
                                  HexBytes("A1 31 C4 06 81 A1 30 A2 68 69 A1 32 A1 6D")}));
  RealtimeMessage nilPayload;
  nilPayload.SetPayload(std::shared_ptr<TextPayload>());
  EXPECT_EQ(nilPayload.Payload, HexBytes("C0"));
}

TEST(WireGoldenVectors, ARealtimeReplyReadsItsFiveFields) {
  Bytes bytes =
      Concat({HexBytes("85 A1 30"), Str("stats"), HexBytes("A1 31 C4 01 80 A1 32 C3 A1 33"),
              Str("no"), HexBytes("A1 34"), Str("r1")});
  RealtimeReply reply{"stats", Bytes{0x80}, true, "no", "r1"};
  ExpectBothWays(reply, bytes);
}

}  // namespace
}  // namespace Tarv::Models
