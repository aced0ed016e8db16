#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/records/MsgPackReader.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/records/WireRecords.h"

namespace RecordsTest {
namespace {

using Engine::MsgPackReader;
using Engine::SerializationError;

// One value of every MessagePack type, each followed by a marker the skip must land on.
TEST(MsgPackReader, SkipConsumesExactlyOneValueOfEveryType) {
  const char* values[] = {
      "00",
      "7F",
      "E0",
      "C0",
      "C2",
      "C3",
      "CC 01",
      "CD 00 01",
      "CE 00 00 00 01",
      "CF 00 00 00 00 00 00 00 01",
      "D0 FF",
      "D1 FF FF",
      "D2 FF FF FF FF",
      "D3 FF FF FF FF FF FF FF FF",
      "CA 00 00 00 00",
      "CB 00 00 00 00 00 00 00 00",
      "A0",
      "A3 61 62 63",
      "D9 01 61",
      "DA 00 01 61",
      "DB 00 00 00 01 61",
      "C4 00",
      "C4 02 01 02",
      "C5 00 01 01",
      "C6 00 00 00 01 01",
      "D4 01 01",
      "D5 01 01 02",
      "D6 01 01 02 03 04",
      "D7 01 01 02 03 04 05 06 07 08",
      "D8 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
      "C7 02 01 AA BB",
      "C8 00 01 01 AA",
      "C9 00 00 00 01 01 AA",
      "90",
      "93 01 A1 61 C0",
      "DC 00 01 90",
      "DD 00 00 00 01 80",
      "80",
      "82 A1 30 91 80 01 C0",
      "DE 00 01 00 00",
      "DF 00 00 00 01 C0 C0",
  };
  for (const char* value : values) {
    Bytes bytes = Concat({HexBytes(value), {0xC3}});
    MsgPackReader reader(bytes);
    reader.Skip();
    EXPECT_EQ(reader.Remaining(), 1u) << value;
    EXPECT_TRUE(reader.ReadBool()) << value;
    reader.ExpectEnd();
    // Cut anywhere inside, the skip fails instead of running past the end.
    Bytes whole = HexBytes(value);
    for (std::size_t length = 0; length < whole.size(); ++length) {
      MsgPackReader cut(std::span<const std::uint8_t>(whole.data(), length));
      EXPECT_THROW(cut.Skip(), SerializationError) << value << " cut to " << length;
    }
  }
  Bytes reserved = HexBytes("C1");
  MsgPackReader neverUsed(reserved);
  EXPECT_THROW(neverUsed.Skip(), SerializationError);
}

TEST(MsgPackReader, KeysAreTheirLengthAndLittleEndianBytes) {
  struct Case {
    const char* bytes;
    std::uint32_t length;
    std::uint64_t packed;
  };
  const Case cases[] = {
      {"A1 30", 1, 48},
      {"A2 31 30", 2, 12337},
      {"A3 70 63 74", 3, 7627632},
      {"A6 63 68 61 72 49 64", 6, 0x644972616863},
      {"D9 01 30", 1, 48},
      {"C0", 0, 0},
      {"A0", 0, 0},
      {"A9 31 32 33 34 35 36 37 38 39", 9, 0},
  };
  for (const Case& c : cases) {
    Bytes bytes = HexBytes(c.bytes);
    MsgPackReader reader(bytes);
    MsgPackReader::Key key = reader.ReadKey();
    EXPECT_EQ(key.length, c.length) << c.bytes;
    EXPECT_EQ(key.packed, c.packed) << c.bytes;
    reader.ExpectEnd();
  }
  Bytes notAKey = HexBytes("C4 01 30");
  MsgPackReader reader(notAKey);
  EXPECT_THROW(reader.ReadKey(), SerializationError);
}

TEST(MsgPackReader, IntegersOfEveryFormReadWhenTheyFit) {
  struct Case {
    const char* bytes;
    std::int64_t value;
  };
  const Case signedCases[] = {
      {"05", 5},
      {"E0", -32},
      {"CC FF", 255},
      {"CD FF FF", 65535},
      {"CE FF FF FF FF", 4294967295LL},
      {"CF 7F FF FF FF FF FF FF FF", INT64_MAX},
      {"D0 80", -128},
      {"D1 80 00", -32768},
      {"D2 80 00 00 00", INT32_MIN},
      {"D3 80 00 00 00 00 00 00 00", INT64_MIN},
      {"D3 00 00 00 00 00 00 00 07", 7},
  };
  for (const Case& c : signedCases) {
    Bytes bytes = HexBytes(c.bytes);
    MsgPackReader reader(bytes);
    EXPECT_EQ(reader.ReadInt64(), c.value) << c.bytes;
  }
  Bytes max = HexBytes("CF FF FF FF FF FF FF FF FF");
  EXPECT_EQ(MsgPackReader(max).ReadUInt64(), UINT64_MAX);
  EXPECT_THROW(MsgPackReader(max).ReadInt64(), SerializationError);
  Bytes positiveInt64 = HexBytes("D3 00 00 00 00 00 00 00 09");
  EXPECT_EQ(MsgPackReader(positiveInt64).ReadUInt64(), 9u);
  Bytes negative = HexBytes("FF");
  EXPECT_THROW(MsgPackReader(negative).ReadUInt64(), SerializationError);
}

TEST(MsgPackReader, TextIsMadeWellFormedAndBytesStayAsTheyAre) {
  Bytes bytes = HexBytes("A4 C3 A9 C3 28  A2 C3 A9");
  MsgPackReader reader(bytes);
  EXPECT_EQ(reader.ReadText(), "\xC3\xA9\xEF\xBF\xBD(");
  EXPECT_EQ(reader.ReadText(), "\xC3\xA9");
  Bytes raw = HexBytes("A2 FF FE");
  EXPECT_EQ(MsgPackReader(raw).ReadStr(), "\xFF\xFE");
}

TEST(MsgPackReader, NestingStopsAtTheLimit) {
  Bytes none;
  MsgPackReader reader(none);
  for (std::size_t i = 0; i < MsgPackReader::kMaxDepth; ++i) reader.EnterNested();
  EXPECT_EQ(reader.Depth(), 500u);
  EXPECT_THROW(reader.EnterNested(), SerializationError);
  reader.LeaveNested();
  EXPECT_NO_THROW(reader.EnterNested());
}

}  // namespace
}  // namespace RecordsTest
