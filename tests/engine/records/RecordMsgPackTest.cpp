#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/records/MsgPackReader.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/records/WireRecords.h"

namespace RecordsTest {
namespace {

using Engine::FromMsgPack;
using Engine::SerializationError;
using Engine::ToMsgPack;

// ---------------------------------------------------------------------------------
// Golden vectors: each record value and its exact bytes, checked both ways.

ParticipantRecord FullParticipant() {
  ParticipantRecord p;
  p.Id = 1234567890123;
  p.Text1 = "Ann";
  p.Number2 = -5;
  p.Text3 = "";
  p.Number4 = 200;
  p.Details = std::make_shared<ParticipantDetails>();
  p.Details->Key0 = "hat";
  p.Details->Keys = std::vector<std::string>{"a", ""};
  p.Number7 = 70000;
  p.Number8 = -200;
  p.Flag12 = true;
  p.Groups = std::vector<ParticipantGroup>{{"g", std::nullopt, {{{"e", 3}}}}};
  p.Value18 = 1.5f;
  p.Number19 = INT32_MIN;
  p.Number20 = INT32_MAX;
  return p;
}

constexpr const char* kFullParticipant =
    "DE 00 15  A1 30 CF 00 00 01 1F 71 FB 04 CB  A1 31 A3 41 6E 6E  A1 32 FB  A1 33 A0"
    "  A1 34 CC C8"
    "  A1 35 8A A1 30 A3 68 61 74 A1 31 C0 A1 32 C0 A1 33 C0 A1 34 C0 A1 35 92 A1 61 A0"
    "        A1 36 C0 A1 37 C0 A1 38 C0 A1 39 C0"
    "  A1 36 C0  A1 37 CE 00 01 11 70  A1 38 D1 FF 38  A1 39 C0  A2 31 30 C0  A2 31 31 C0"
    "  A2 31 32 C3"
    "  A2 31 33 91 83 A1 30 A1 67 A1 31 C0 A1 32 91 82 A1 30 A1 65 A1 31 03"
    "  A2 31 34 C0  A2 31 35 C0  A2 31 36 C0  A2 31 37 C0  A2 31 38 CA 3F C0 00 00"
    "  A2 31 39 D2 80 00 00 00  A2 32 30 CE 7F FF FF FF";

// Every text absent, every list and nested record absent: still all 21 keys, map16.
constexpr const char* kEmptyParticipant =
    "DE 00 15  A1 30 00  A1 31 C0  A1 32 00  A1 33 C0  A1 34 00  A1 35 C0  A1 36 C0"
    "  A1 37 00  A1 38 00  A1 39 C0  A2 31 30 C0  A2 31 31 C0  A2 31 32 C2  A2 31 33 C0"
    "  A2 31 34 C0  A2 31 35 C0  A2 31 36 C0  A2 31 37 C0  A2 31 38 CA 00 00 00 00"
    "  A2 31 39 00  A2 32 30 00";

// 17 keys "0".."15" and "20": map16 DE 00 11.
constexpr const char* kEmptyBoardSnapshot =
    "DE 00 11  A1 30 C0  A1 31 C0  A1 32 C0  A1 33 C0  A1 34 00  A1 35 00  A1 36 C0"
    "  A1 37 C2  A1 38 C2  A1 39 C2  A2 31 30 C2  A2 31 31 C2  A2 31 32 C2  A2 31 33 C2"
    "  A2 31 34 C0  A2 31 35 C0  A2 32 30 C0";

RealtimeMessage Message(Text type, std::optional<Bytes> payload, Text id) {
  RealtimeMessage message;
  message.Type = std::move(type);
  message.Payload = std::move(payload);
  message.Id = std::move(id);
  return message;
}

struct Golden {
  const char* name;
  std::function<Bytes()> encode;
  std::function<bool(const Bytes&)> decodesBack;
  Bytes bytes;
};

template <typename T>
Golden MakeGolden(const char* name, T value, const char* hex) {
  return {
      name, [value] { return ToMsgPack(value); },
      [value](const Bytes& bytes) { return Engine::RecordEquals(FromMsgPack<T>(bytes), value); },
      HexBytes(hex)};
}

std::vector<Golden> GoldenVectors() {
  BoardUnit unit{"u1", 0.5f, true, false, true, false, std::vector<std::string>{}, -1, 2, {}};
  return {
      MakeGolden("message without payload", Message("t", std::nullopt, "id"),
                 "83 A1 30 A1 74 A1 31 C0 A1 32 A2 69 64"),
      MakeGolden("probe message with an empty payload", Message("p", Bytes{}, "id"),
                 "83 A1 30 A1 70 A1 31 C4 00 A1 32 A2 69 64"),
      MakeGolden("message carrying a text payload",
                 Message("line", ToMsgPack(TextPayload{"hello"}), std::nullopt),
                 "83 A1 30 A4 6C 69 6E 65 A1 31 C4 09 81 A1 30 A5 68 65 6C 6C 6F A1 32 C0"),
      MakeGolden("reply", RealtimeReply{"ok", HexBytes("81 A1 30 00"), true, std::nullopt, "r1"},
                 "85 A1 30 A2 6F 6B A1 31 C4 04 81 A1 30 00 A1 32 C3 A1 33 C0 A1 34 A2 72 31"),
      MakeGolden("channel message", ChannelMessage{"k", "t", HexBytes("81 A1 30 A3 6B 65 79")},
                 "83 A1 30 A1 6B A1 31 A1 74 A1 32 C4 07 81 A1 30 A3 6B 65 79"),
      MakeGolden("channel reply", ChannelReply{"k", "t", std::nullopt, false, ""},
                 "85 A1 30 A1 6B A1 31 A1 74 A1 32 C0 A1 33 C2 A1 34 A0"),
      MakeGolden("participant with every kind of value", FullParticipant(), kFullParticipant),
      MakeGolden("participant with everything absent", ParticipantRecord{}, kEmptyParticipant),
      MakeGolden("board snapshot with a key gap", BoardSnapshot{}, kEmptyBoardSnapshot),
      MakeGolden("keys 0, 1 and 6 only", BoardSidesPayload{}, "83 A1 30 C0 A1 31 C0 A1 36 C0"),
      MakeGolden("session joined, no key 8", SessionJoinedPayload{},
                 "8A A1 30 C0 A1 31 C0 A1 32 00 A1 33 C0 A1 34 C0 A1 35 C0 A1 36 C0 A1 37 C0"
                 " A1 39 C0 A2 31 30 C0"),
      MakeGolden("board unit", unit,
                 "8A A1 30 A2 75 31 A1 31 CA 3F 00 00 00 A1 32 C3 A1 33 C2 A1 34 C3 A1 35 C2"
                 " A1 36 90 A1 37 FF A1 38 02 A1 39 C0"),
      MakeGolden("named keys", ProgressNotice{7, "run", 100},
                 "83 A6 63 68 61 72 49 64 07 A5 73 74 61 74 65 A3 72 75 6E A3 70 63 74 64"),
      MakeGolden("named keys, outgoing", ProgressReport{"go", -1},
                 "82 A5 73 74 61 74 65 A2 67 6F A3 70 63 74 FF"),
      MakeGolden("named key with a 64-bit amount", BalanceAddedPayload{5000000000},
                 "81 A5 61 64 64 65 64 CF 00 00 00 01 2A 05 F2 00"),
      MakeGolden("one int64 of value 0", IdlePayload{0}, "81 A1 30 00"),
      MakeGolden("int32 or nil, both absent", DispatchPartB{}, "82 A1 30 C0 A1 31 C0"),
      MakeGolden("int32 or nil, both present", DispatchPartB{-1, 300},
                 "82 A1 30 FF A1 31 CD 01 2C"),
      MakeGolden("absent record", std::shared_ptr<RealtimeReply>(), "C0"),
  };
}

TEST(RecordMsgPack, WritesEveryGoldenVectorExactly) {
  for (const Golden& golden : GoldenVectors()) {
    EXPECT_EQ(HexText(golden.encode()), HexText(golden.bytes)) << golden.name;
  }
}

TEST(RecordMsgPack, ReadsEveryGoldenVectorBackToTheSameRecord) {
  for (const Golden& golden : GoldenVectors()) {
    EXPECT_TRUE(golden.decodesBack(golden.bytes)) << golden.name;
  }
}

// Any proper prefix of a value is malformed: the reader must say so, never read past
// the end or accept half a record.
TEST(RecordMsgPack, EveryTruncationOfAGoldenVectorIsASerializationError) {
  for (const Golden& golden : GoldenVectors()) {
    for (std::size_t length = 0; length < golden.bytes.size(); ++length) {
      Bytes prefix(golden.bytes.begin(), golden.bytes.begin() + static_cast<long>(length));
      EXPECT_THROW(golden.decodesBack(prefix), SerializationError)
          << golden.name << " cut to " << length << " bytes";
    }
  }
}

TEST(RecordMsgPack, TrailingBytesAfterTheValueAreRejected) {
  for (const Golden& golden : GoldenVectors()) {
    Bytes longer = golden.bytes;
    longer.push_back(0xC0);
    try {
      golden.decodesBack(longer);
      ADD_FAILURE() << golden.name << ": trailing byte accepted";
    } catch (const SerializationError& error) {
      EXPECT_NE(std::string(error.what()).find("1 trailing bytes"), std::string::npos)
          << error.what();
    }
  }
}

TEST(RecordMsgPack, MapHeadersFollowTheKeyCount) {
  EXPECT_EQ(ToMsgPack(ParticipantRecord{}).front(), 0xDE);
  EXPECT_EQ(ToMsgPack(BoardSnapshot{})[2], 0x11);
  EXPECT_EQ(ToMsgPack(ParticipantRecord{})[2], 0x15);
  EXPECT_EQ(ToMsgPack(SessionJoinedPayload{}).front(), 0x8A);
}

}  // namespace

// A 15-key record sits at the fixmap limit.
struct FifteenKeys {
  std::int32_t k0 = 0, k1 = 0, k2 = 0, k3 = 0, k4 = 0, k5 = 0, k6 = 0, k7 = 0, k8 = 0, k9 = 0,
               k10 = 0, k11 = 0, k12 = 0, k13 = 0, k14 = 0;
};
ENGINE_RECORD(FifteenKeys, (k0, 0), (k1, 1), (k2, 2), (k3, 3), (k4, 4), (k5, 5), (k6, 6), (k7, 7),
              (k8, 8), (k9, 9), (k10, 10), (k11, 11), (k12, 12), (k13, 13), (k14, 14));

// Records nested directly in records, for the depth limit.
struct Nest {
  std::shared_ptr<Nest> Child;
};
ENGINE_RECORD(Nest, (Child, 0));

namespace {

TEST(RecordMsgPack, FifteenKeysUseTheFixmapHeader) {
  Bytes bytes = ToMsgPack(FifteenKeys{});
  EXPECT_EQ(bytes.front(), 0x8F);
  EXPECT_EQ(bytes.size(), 1u + 10 * 3 + 5 * 4);
}

// ---------------------------------------------------------------------------------
// Reading what other writers may send

// A map built by hand from (key, value bytes) entries, in the order given.
Bytes Map(std::vector<std::pair<std::string, Bytes>> entries) {
  Bytes out{static_cast<std::uint8_t>(0x80 | entries.size())};
  for (auto& [key, value] : entries) {
    out.push_back(static_cast<std::uint8_t>(0xA0 | key.size()));
    out.insert(out.end(), key.begin(), key.end());
    out.insert(out.end(), value.begin(), value.end());
  }
  return out;
}

// The same map with its entries in reverse order (the reader only finds the boundaries).
Bytes ReverseEntries(const Bytes& map) {
  Engine::MsgPackReader reader(map);
  std::uint32_t count = reader.ReadMapHeader();
  Bytes out(map.begin(), map.begin() + static_cast<long>(reader.Offset()));
  std::vector<std::pair<std::size_t, std::size_t>> entries;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::size_t start = reader.Offset();
    reader.ReadKey();
    reader.Skip();
    entries.emplace_back(start, reader.Offset());
  }
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    out.insert(out.end(), map.begin() + static_cast<long>(it->first),
               map.begin() + static_cast<long>(it->second));
  }
  return out;
}

TEST(RecordMsgPack, KeysInAnyOrderGiveTheSameRecord) {
  RealtimeReply expected{"ok", HexBytes("01 02"), true, "bad", "r1"};
  Bytes reversed = Map({{"4", HexBytes("A2 72 31")},
                        {"3", HexBytes("A3 62 61 64")},
                        {"2", HexBytes("C3")},
                        {"1", HexBytes("C4 02 01 02")},
                        {"0", HexBytes("A2 6F 6B")}});
  EXPECT_EQ(FromMsgPack<RealtimeReply>(reversed), expected);

  // The full participant with its 21 entries reversed.
  Bytes golden = HexBytes(kFullParticipant);
  Bytes backwards = ReverseEntries(golden);
  ASSERT_NE(backwards, golden);
  EXPECT_EQ(FromMsgPack<ParticipantRecord>(backwards), FullParticipant());
}

TEST(RecordMsgPack, ARepeatedKeyKeepsItsLastValueWhole) {
  Bytes bytes = Map({{"0", HexBytes("A1 61")}, {"4", HexBytes("A1 78")}, {"0", HexBytes("A1 62")}});
  RealtimeReply reply = FromMsgPack<RealtimeReply>(bytes);
  EXPECT_EQ(reply.Type, "b");
  EXPECT_EQ(reply.RequestId, "x");

  // A nested record given twice is the second one alone, not a merge of both.
  Bytes details = Map({{"5", Map({{"0", HexBytes("A1 61")}, {"1", HexBytes("A1 62")}})},
                       {"5", Map({{"2", HexBytes("A1 63")}})}});
  ParticipantRecord participant = FromMsgPack<ParticipantRecord>(details);
  ASSERT_NE(participant.Details, nullptr);
  EXPECT_EQ(participant.Details->Key0, std::nullopt);
  EXPECT_EQ(participant.Details->Key1, std::nullopt);
  EXPECT_EQ(participant.Details->Key2, "c");

  // So is a list.
  Bytes lists = Map({{"5", HexBytes("92 A1 61 A1 62")}, {"5", HexBytes("91 A1 63")}});
  EXPECT_EQ(FromMsgPack<ParticipantDetails>(lists).Keys, std::vector<std::string>{"c"});
}

TEST(RecordMsgPack, UnknownKeysAreSkippedWithEverythingTheyHold) {
  struct Case {
    const char* name;
    std::string key;
    Bytes value;
  };
  const Case cases[] = {
      {"a number above the highest key", "5", HexBytes("82 A1 30 92 81 A1 78 C0 C3 A1 31 90")},
      {"a one-letter text", "x", HexBytes("93 01 92 02 03 80")},
      {"a named key of another record", "charId", HexBytes("CF 00 00 00 00 00 00 00 01")},
      {"a key longer than eight bytes", "RequestIdentifier", HexBytes("A1 30")},
      {"a key differing only in case", "Charid", HexBytes("07")},
      {"an empty key", "", HexBytes("C4 01 FF")},
      {"a digit key with a leading zero", "01", HexBytes("DE 00 01 A1 30 C0")},
  };
  for (const Case& c : cases) {
    Bytes bytes = Map({{"0", HexBytes("A1 61")}, {c.key, c.value}, {"4", HexBytes("A1 72")}});
    RealtimeReply reply = FromMsgPack<RealtimeReply>(bytes);
    EXPECT_EQ(reply, (RealtimeReply{"a", std::nullopt, false, std::nullopt, "r"})) << c.name;
  }
  // A nil key matches no member either.
  Bytes nilKey = HexBytes("82 C0 A1 7A A1 34 A1 72");
  EXPECT_EQ(FromMsgPack<RealtimeReply>(nilKey).RequestId, "r");
  // Named keys are compared byte for byte.
  Bytes caseDiffers = Map({{"CharId", HexBytes("07")}, {"pct", HexBytes("05")}});
  EXPECT_EQ(FromMsgPack<ProgressNotice>(caseDiffers), (ProgressNotice{0, std::nullopt, 5}));
  Bytes numbered = Map({{"0", HexBytes("07")}, {"1", HexBytes("A1 61")}, {"2", HexBytes("05")}});
  EXPECT_EQ(FromMsgPack<ProgressNotice>(numbered), ProgressNotice{});
  // Keys 16 to 19, which the snapshot lacks, are skipped around key 20.
  Bytes gap = HexBytes("84 A2 31 36 01 A2 31 39 91 02 A2 32 30 81 A1 30 A1 73 A2 31 37 C3");
  BoardSnapshot snapshot = FromMsgPack<BoardSnapshot>(gap);
  ASSERT_NE(snapshot.Status, nullptr);
  EXPECT_EQ(snapshot.Status->Name, "s");
}

TEST(RecordMsgPack, MissingKeysKeepTheirDefaults) {
  EXPECT_EQ(FromMsgPack<ParticipantRecord>(HexBytes("80")), ParticipantRecord{});
  // The message id is a fresh random GUID whenever the record is created, decoding too.
  RealtimeMessage first = FromMsgPack<RealtimeMessage>(HexBytes("80"));
  RealtimeMessage second = FromMsgPack<RealtimeMessage>(HexBytes("80"));
  ASSERT_TRUE(first.Id && second.Id);
  EXPECT_EQ(first.Id->size(), 36u);
  EXPECT_NE(first.Id, second.Id);
  EXPECT_EQ(FromMsgPack<RealtimeMessage>(Map({{"2", HexBytes("A1 69")}})).Id, "i");
}

TEST(RecordMsgPack, NilAndEmptyStayApart) {
  EXPECT_EQ(FromMsgPack<ParticipantRecord>(Map({{"13", HexBytes("C0")}})).Groups, std::nullopt);
  EXPECT_EQ(FromMsgPack<ParticipantRecord>(Map({{"13", HexBytes("90")}})).Groups,
            std::vector<ParticipantGroup>{});
  EXPECT_EQ(FromMsgPack<RealtimeReply>(Map({{"1", HexBytes("C0")}})).Payload, std::nullopt);
  EXPECT_EQ(FromMsgPack<RealtimeReply>(Map({{"1", HexBytes("C4 00")}})).Payload, Bytes{});
  EXPECT_EQ(FromMsgPack<RealtimeReply>(Map({{"0", HexBytes("A0")}})).Type, "");
  // A nil record consumes its one byte and the next key is read.
  ParticipantRecord p =
      FromMsgPack<ParticipantRecord>(Map({{"5", HexBytes("C0")}, {"6", HexBytes("A1 78")}}));
  EXPECT_EQ(p.Details, nullptr);
  EXPECT_EQ(p.Text6, "x");
  // A payload holding the single nil byte decodes to no record.
  EXPECT_EQ(FromMsgPack<std::shared_ptr<TextPayload>>(HexBytes("C0")), nullptr);
  EXPECT_EQ(FromMsgPack<std::optional<TextPayload>>(HexBytes("C0")), std::nullopt);
}

TEST(RecordMsgPack, ValuesAreReadInAnyFormTheirKindAccepts) {
  struct Case {
    const char* name;
    Bytes map;
    std::function<bool(const ParticipantRecord&)> check;
  };
  const Case cases[] = {
      {"int64 from a uint8", Map({{"0", HexBytes("CC 05")}}),
       [](const ParticipantRecord& p) { return p.Id == 5; }},
      {"int32 from a uint64 that fits", Map({{"2", HexBytes("CF 00 00 00 00 7F FF FF FF")}}),
       [](const ParticipantRecord& p) { return p.Number2 == INT32_MAX; }},
      {"int32 from an int64 that fits", Map({{"2", HexBytes("D3 FF FF FF FF 80 00 00 00")}}),
       [](const ParticipantRecord& p) { return p.Number2 == INT32_MIN; }},
      {"int32 from a non-minimal int16", Map({{"2", HexBytes("D1 00 01")}}),
       [](const ParticipantRecord& p) { return p.Number2 == 1; }},
      {"float32 from a float64", Map({{"18", HexBytes("CB 3F F8 00 00 00 00 00 00")}}),
       [](const ParticipantRecord& p) { return p.Value18 == 1.5f; }},
      {"float32 from an integer", Map({{"18", HexBytes("D0 FE")}}),
       [](const ParticipantRecord& p) { return p.Value18 == -2.0f; }},
      {"float32 from a float64 beyond its range",
       Map({{"18", HexBytes("CB 7F EF FF FF FF FF FF FF")}}),
       [](const ParticipantRecord& p) { return std::isinf(p.Value18) && p.Value18 > 0; }},
      {"float32 from the float64 closest to its shortest largest-float text",
       Map({{"18", HexBytes("CB 47 EF FF FF E5 4D AF F8")}}),
       [](const ParticipantRecord& p) { return p.Value18 == std::numeric_limits<float>::max(); }},
      {"float32 from the float64 midpoint above the largest float",
       Map({{"18", HexBytes("CB 47 EF FF FF F0 00 00 00")}}),
       [](const ParticipantRecord& p) { return std::isinf(p.Value18); }},
      {"text from str8", Map({{"1", HexBytes("D9 01 78")}}),
       [](const ParticipantRecord& p) { return p.Text1 == "x"; }},
      {"text with ill-formed UTF-8", Map({{"1", HexBytes("A3 61 FF 62")}}),
       [](const ParticipantRecord& p) {
         return p.Text1 ==
                "a\xEF\xBF\xBD"
                "b";
       }},
      {"list from array16", Map({{"13", HexBytes("DC 00 01 80")}}),
       [](const ParticipantRecord& p) { return p.Groups && p.Groups->size() == 1; }},
      {"record from map16", Map({{"5", HexBytes("DE 00 01 A1 30 A1 79")}}),
       [](const ParticipantRecord& p) { return p.Details && p.Details->Key0 == "y"; }},
      {"record from map32", Map({{"5", HexBytes("DF 00 00 00 00")}}),
       [](const ParticipantRecord& p) { return p.Details != nullptr; }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.check(FromMsgPack<ParticipantRecord>(c.map))) << c.name;
}

TEST(RecordMsgPack, AValueOfTheWrongKindNamesThePathAndOffset) {
  struct Case {
    const char* name;
    Bytes map;
    const char* message;
  };
  const Case cases[] = {
      {"str under an int32 key", Map({{"2", HexBytes("A1 31")}}),
       "decode ParticipantRecord.Number2: expected an integer, found fixstr (0xa1) at offset 3"},
      {"int32 that does not fit", Map({{"2", HexBytes("CE 80 00 00 00")}}),
       "decode ParticipantRecord.Number2: value 2147483648 does not fit int32"},
      {"uint64 beyond the int64 range", Map({{"0", HexBytes("CF FF FF FF FF FF FF FF FF")}}),
       "decode ParticipantRecord.Id: uint64 value 18446744073709551615 does not fit a signed "
       "64-bit integer at offset 3"},
      {"float under an int key", Map({{"0", HexBytes("CA 00 00 00 00")}}),
       "decode ParticipantRecord.Id: expected an integer, found float32 (0xca)"},
      {"int under a bool key", Map({{"12", HexBytes("01")}}),
       "decode ParticipantRecord.Flag12: expected a bool, found positive fixint (0x01)"},
      {"str under a float key", Map({{"18", HexBytes("A0")}}),
       "decode ParticipantRecord.Value18: expected a number, found fixstr (0xa0)"},
      {"map under a list key", Map({{"13", HexBytes("80")}}),
       "decode ParticipantRecord.Groups: expected an array, found fixmap (0x80)"},
      {"array under a record key", Map({{"5", HexBytes("90")}}),
       "decode ParticipantRecord.Details > ParticipantDetails: expected a map, found fixarray"},
      {"deep inside nested records", Map({{"13", HexBytes("91 81 A1 32 91 81 A1 31 A1 78")}}),
       "decode ParticipantRecord.Groups > ParticipantGroup.Entries > ParticipantGroupEntry.Count:"
       " expected an integer"},
      {"an integer key", HexBytes("81 00 00"),
       "decode ParticipantRecord: expected a str or nil map key, found positive fixint (0x00) at "
       "offset 1"},
      {"str where bytes are expected", Map({{"1", HexBytes("A0")}}), nullptr},
  };
  for (const Case& c : cases) {
    try {
      if (c.message == nullptr) {
        FromMsgPack<RealtimeReply>(c.map);
      } else {
        FromMsgPack<ParticipantRecord>(c.map);
      }
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const SerializationError& error) {
      if (c.message != nullptr) {
        EXPECT_EQ(std::string(error.what()).substr(0, std::string(c.message).size()), c.message)
            << c.name;
      } else {
        EXPECT_NE(std::string(error.what()).find("RealtimeReply.Payload: expected a bin"),
                  std::string::npos)
            << error.what();
      }
    }
  }
}

// ---------------------------------------------------------------------------------
// Hostile input

Bytes NestedRecords(std::size_t levels) {
  Bytes bytes;
  for (std::size_t i = 1; i < levels; ++i) bytes.insert(bytes.end(), {0x81, 0xA1, 0x30});
  bytes.push_back(0x80);
  return bytes;
}

TEST(RecordMsgPack, RecordsNest500LevelsDeepAndNoDeeper) {
  Nest top = FromMsgPack<Nest>(NestedRecords(500));
  std::size_t levels = 1;
  for (const Nest* n = &top; n->Child; n = n->Child.get()) ++levels;
  EXPECT_EQ(levels, 500u);
  // Written back, the innermost record states its absent child.
  Bytes written = NestedRecords(501);
  written.back() = 0xC0;
  EXPECT_EQ(ToMsgPack(top), written);

  try {
    FromMsgPack<Nest>(NestedRecords(501));
    ADD_FAILURE() << "501 levels accepted";
  } catch (const SerializationError& error) {
    EXPECT_NE(std::string(error.what()).find("nesting deeper than 500 levels"), std::string::npos)
        << error.what();
    EXPECT_NE(std::string(error.what()).find("more)"), std::string::npos) << error.what();
  }
}

TEST(RecordMsgPack, SkippedValuesAndListsCountTowardTheDepthLimit) {
  // An unknown key holding arrays 500 deep under a record at level 1.
  Bytes deepUnknown = HexBytes("81 A1 39");
  deepUnknown.insert(deepUnknown.end(), 500, 0x91);
  deepUnknown.push_back(0xC0);
  EXPECT_THROW(FromMsgPack<TextPayload>(deepUnknown), SerializationError);
  Bytes fits = HexBytes("81 A1 39");
  fits.insert(fits.end(), 499, 0x91);
  fits.push_back(0xC0);
  EXPECT_NO_THROW(FromMsgPack<TextPayload>(fits));
}

TEST(RecordMsgPack, HeadersClaimingMoreThanTheInputHoldsAreRejectedAtTheHeader) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  const Case cases[] = {
      {"map32 of 2^32-1 entries", HexBytes("DF FF FF FF FF A1 30 C0"),
       "map header claims 4294967295 entries but only 3 bytes remain"},
      {"map16 of 2 entries, one present", HexBytes("DE 00 02 A1 30 C0"),
       "map header claims 2 entries but only 3 bytes remain"},
      {"list of 2^32-1 elements", Map({{"13", HexBytes("DD FF FF FF FF C0")}}),
       "array header claims 4294967295 entries but only 1 bytes remain"},
      {"bin32 of 4 GiB", Map({{"1", HexBytes("C6 FF FF FF FF 00")}}),
       "input ends inside a bin (needs 4294967295 bytes, 1 remain)"},
      {"str32 of 4 GiB", Map({{"0", HexBytes("DB FF FF FF FF 00")}}),
       "input ends inside a str (needs 4294967295 bytes, 1 remain)"},
      {"skipped map32", Map({{"9", HexBytes("DF FF FF FF FF")}}), "map header claims 4294967295"},
      {"skipped ext32", Map({{"9", HexBytes("C9 FF FF FF FF 01")}}), "input ends inside an ext32"},
  };
  for (const Case& c : cases) {
    try {
      if (std::string(c.name).find("list") != std::string::npos) {
        FromMsgPack<ParticipantRecord>(c.bytes);
      } else {
        FromMsgPack<RealtimeReply>(c.bytes);
      }
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const SerializationError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace RecordsTest
