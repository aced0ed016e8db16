#include "Tarv.Models/Wire/RoomPayload.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/ProgressNotice.h"
#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Models/WireBytes.h"

// What the reader accepts beyond what the writer produces (any key order, unknown and
// repeated keys, nil versus empty) and what it refuses (wrong kinds, hostile headers,
// nesting past 500).

namespace Tarv::Models {
namespace {

using Testing::Bytes;
using Testing::Concat;
using Testing::HexBytes;
using Testing::Str;

// A map of (key, encoded value) entries in the given order.
Bytes Map(std::initializer_list<std::pair<const char*, Bytes>> entries) {
  Bytes bytes{static_cast<std::uint8_t>(0x80 | entries.size())};
  for (const auto& [key, value] : entries) {
    Bytes keyBytes = Str(key);
    bytes.insert(bytes.end(), keyBytes.begin(), keyBytes.end());
    bytes.insert(bytes.end(), value.begin(), value.end());
  }
  return bytes;
}

RoomPayload FilledRoom() {
  RoomPayload room;
  room.RoomId = "r1";
  room.Label = "label";
  room.OwnerId = 42;
  auto owner = std::make_shared<ParticipantRecord>();
  owner->Id = 42;
  room.SideA = std::vector<std::shared_ptr<ParticipantRecord>>{owner, nullptr};
  room.SideB = std::vector<std::shared_ptr<ParticipantRecord>>{};
  room.Texts = std::vector<TextOrNil>{"t", std::nullopt};
  room.FlagB = true;
  room.Value = -5;
  room.ReadyIds = std::vector<std::int64_t>{42};
  room.RoomFlag = true;
  return room;
}

TEST(WireReaderTolerance, KeysInReverseOrderReadAsTheOrderedMap) {
  RoomPayload room = FilledRoom();
  Bytes ordered = Engine::ToMsgPack(room);
  // Re-encode every entry in reverse key order.
  Engine::MsgPackReader reader(ordered);
  std::uint32_t count = reader.ReadMapHeader();
  std::vector<Bytes> entries;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::size_t start = reader.Offset();
    reader.ReadStr();
    reader.Skip();
    entries.emplace_back(ordered.begin() + start, ordered.begin() + reader.Offset());
  }
  Bytes reversed{static_cast<std::uint8_t>(0x80 | count)};
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    reversed.insert(reversed.end(), it->begin(), it->end());
  }
  EXPECT_NE(reversed, ordered);
  EXPECT_EQ(Engine::FromMsgPack<RoomPayload>(reversed), room);
}

TEST(WireReaderTolerance, UnknownKeysAreSkippedWithEverythingTheyHold) {
  Bytes nested = HexBytes("82 A1 61 93 01 80 91 C0 A1 62 DE 00 01 A1 63 C4 02 00 01");
  Bytes bytes = Map({{"12", nested},                                      // above the highest key
                     {"x", HexBytes("93 01 02 03")},                      // a one-letter text
                     {"charId", HexBytes("CF 00 00 00 00 00 00 00 01")},  // another record's key
                     {"0", Str("r9")},
                     {"CharId", HexBytes("05")}});
  RoomPayload expected;
  expected.RoomId = "r9";
  EXPECT_EQ(Engine::FromMsgPack<RoomPayload>(bytes), expected);
  // A key differing only in case is not the named key.
  EXPECT_EQ(Engine::FromMsgPack<ProgressNotice>(Map({{"CharId", HexBytes("05")}})).CharId, 0);
}

TEST(WireReaderTolerance, KeysMissingFromARecordAreSkippedWhereverTheyFall) {
  // Keys "16" to "19" of the snapshot, "8" of the session-joined payload and "2" to "5" of
  // the board-sides payload do not exist.
  Bytes snapshot = Map({{"16", HexBytes("01")},
                        {"17", Str("a")},
                        {"18", HexBytes("90")},
                        {"19", HexBytes("80")},
                        {"4", HexBytes("07")}});
  EXPECT_EQ(Engine::FromMsgPack<BoardSnapshot>(snapshot).Int4, 7);
  Bytes joined = Map({{"8", Str("gone")}, {"5", Str("s1")}});
  EXPECT_EQ(Engine::FromMsgPack<SessionJoinedPayload>(joined).SessionId, "s1");
  Bytes sides = Map({{"2", HexBytes("C3")}, {"5", HexBytes("90")}, {"1", Str("t")}});
  EXPECT_EQ(Engine::FromMsgPack<BoardSidesPayload>(sides).Text1, "t");
  // Numbered keys under a named-key record match nothing.
  EXPECT_EQ(Engine::FromMsgPack<ProgressNotice>(
                Map({{"0", HexBytes("05")}, {"1", Str("ready")}, {"2", HexBytes("32")}})),
            ProgressNotice{});
}

TEST(WireReaderTolerance, ARepeatedKeyKeepsItsLastValueWhole) {
  Bytes bytes = Map({{"3", HexBytes("91 81 A1 30 01")}, {"3", HexBytes("92 C0 81 A1 30 02")}});
  RoomPayload room = Engine::FromMsgPack<RoomPayload>(bytes);
  ASSERT_TRUE(room.SideA.has_value());
  ASSERT_EQ(room.SideA->size(), 2u);
  EXPECT_EQ((*room.SideA)[0], nullptr);
  EXPECT_EQ((*room.SideA)[1]->Id, 2);
}

TEST(WireReaderTolerance, NilListsStayAbsentAndEmptyArraysReadAsEmptyLists) {
  ParticipantRecord nilGroups =
      Engine::FromMsgPack<ParticipantRecord>(Map({{"13", HexBytes("C0")}}));
  EXPECT_FALSE(nilGroups.Groups.has_value());
  ParticipantRecord emptyGroups =
      Engine::FromMsgPack<ParticipantRecord>(Map({{"13", HexBytes("90")}}));
  ASSERT_TRUE(emptyGroups.Groups.has_value());
  EXPECT_TRUE(emptyGroups.Groups->empty());
  // An empty room slot is a nil element and comes back as one.
  RoomPayload room = FilledRoom();
  EXPECT_EQ(Engine::FromMsgPack<RoomPayload>(Engine::ToMsgPack(room)).SideA->at(1), nullptr);
}

TEST(WireReaderTolerance, AnEmptyMapGivesDefaultsAndAMessageAFreshId) {
  EXPECT_EQ(Engine::FromMsgPack<RoomPayload>(HexBytes("80")), RoomPayload{});
  RealtimeMessage first = Engine::FromMsgPack<RealtimeMessage>(HexBytes("80"));
  RealtimeMessage second = Engine::FromMsgPack<RealtimeMessage>(HexBytes("80"));
  ASSERT_TRUE(first.Id && second.Id);
  EXPECT_EQ(first.Id->size(), 36u);
  EXPECT_NE(first.Id, second.Id);
  EXPECT_FALSE(first.Type.has_value());
  EXPECT_FALSE(first.Payload.has_value());
}

TEST(WireReaderTolerance, ANilKeyMatchesNoField) {
  Bytes bytes = Concat({HexBytes("82 C0 05 A1 30 06")});
  EXPECT_EQ(Engine::FromMsgPack<IdlePayload>(bytes).Value, 6);
}

TEST(WireReaderTolerance, MalformedInputIsASerializationError) {
  const std::pair<const char*, Bytes> cases[] = {
      {"a str under an int32 key", Map({{"2", Str("x")}})},
      {"an integer beyond int32", Map({{"2", HexBytes("CE 80 00 00 00")}})},
      {"a key that is an integer", HexBytes("81 00 00")},
      {"input ending inside a value", HexBytes("83 A1 30 A3 61")},
      {"a map header the input cannot hold", HexBytes("DF FF FF FF FF A1 30 00")},
      {"bytes after the value", HexBytes("80 80")},
  };
  for (const auto& [what, bytes] : cases) {
    EXPECT_THROW(Engine::FromMsgPack<SessionEndedPayload>(bytes), Engine::SerializationError)
        << what;
  }
  // An array header inside a record that claims more elements than bytes remain.
  EXPECT_THROW(Engine::FromMsgPack<RoomPayload>(Map({{"3", HexBytes("DD FF FF FF FF C0")}})),
               Engine::SerializationError);
  try {
    Engine::FromMsgPack<ParticipantRecord>(HexBytes("DF FF FF FF FF"));
    FAIL() << "a hostile map header was read";
  } catch (const Engine::SerializationError& error) {
    EXPECT_NE(std::string(error.what()).find("map header claims 4294967295 entries"),
              std::string::npos)
        << error.what();
  }
}

// Nesting counts the envelope as level 1; 500 levels read, the 501st does not.
TEST(WireReaderTolerance, NestingOf500LevelsReadsAndThe501stIsRefused) {
  auto replyNesting = [](int levels) {
    // The reply (level 1) holds an unknown key whose value nests levels - 1 maps.
    Bytes inner = HexBytes("80");
    for (int i = 2; i < levels; ++i) inner = Concat({HexBytes("81 A1 6B"), inner});
    return Concat({HexBytes("82 A1 39"), inner, HexBytes("A1 32 C3")});
  };
  std::shared_ptr<RealtimeReply> reply = RealtimeMessage::Deserialize(replyNesting(500));
  ASSERT_NE(reply, nullptr);
  EXPECT_TRUE(reply->Ok);
  EXPECT_THROW(RealtimeMessage::Deserialize(replyNesting(501)), Engine::SerializationError);
}

}  // namespace
}  // namespace Tarv::Models
