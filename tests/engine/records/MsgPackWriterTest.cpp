#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/records/MsgPackWriter.h"
#include "tests/engine/records/WireRecords.h"

namespace RecordsTest {
namespace {

using Engine::MsgPackWriter;

template <typename Write>
std::string Written(Write write) {
  MsgPackWriter writer;
  write(writer);
  return HexText(writer.Take());
}

TEST(MsgPackWriter, IntegersTakeTheSmallestFormAtEveryBoundary) {
  struct Case {
    std::int64_t value;
    const char* bytes;
  };
  const Case cases[] = {
      {0, "00"},
      {127, "7F"},
      {128, "CC 80"},
      {255, "CC FF"},
      {256, "CD 01 00"},
      {65535, "CD FF FF"},
      {65536, "CE 00 01 00 00"},
      {INT32_MAX, "CE 7F FF FF FF"},
      {4294967295LL, "CE FF FF FF FF"},
      {4294967296LL, "CF 00 00 00 01 00 00 00 00"},
      {INT64_MAX, "CF 7F FF FF FF FF FF FF FF"},
      {-1, "FF"},
      {-32, "E0"},
      {-33, "D0 DF"},
      {-128, "D0 80"},
      {-129, "D1 FF 7F"},
      {-32768, "D1 80 00"},
      {-32769, "D2 FF FF 7F FF"},
      {INT32_MIN, "D2 80 00 00 00"},
      {INT32_MIN - 1LL, "D3 FF FF FF FF 7F FF FF FF"},
      {INT64_MIN, "D3 80 00 00 00 00 00 00 00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Written([&](MsgPackWriter& w) { w.WriteInt(c.value); }), c.bytes) << c.value;
    if (c.value >= 0) {
      EXPECT_EQ(
          Written([&](MsgPackWriter& w) { w.WriteUInt(static_cast<std::uint64_t>(c.value)); }),
          c.bytes)
          << c.value;
    }
  }
  EXPECT_EQ(Written([](MsgPackWriter& w) { w.WriteUInt(UINT64_MAX); }),
            "CF FF FF FF FF FF FF FF FF");
}

TEST(MsgPackWriter, ScalarsHaveTheirFixedForms) {
  EXPECT_EQ(Written([](MsgPackWriter& w) { w.WriteNil(); }), "C0");
  EXPECT_EQ(Written([](MsgPackWriter& w) { w.WriteBool(false); }), "C2");
  EXPECT_EQ(Written([](MsgPackWriter& w) { w.WriteBool(true); }), "C3");
  EXPECT_EQ(Written([](MsgPackWriter& w) { w.WriteFloat32(1.5f); }), "CA 3F C0 00 00");
  EXPECT_EQ(Written([](MsgPackWriter& w) { w.WriteFloat32(0.1f); }), "CA 3D CC CC CD");
  EXPECT_EQ(Written([](MsgPackWriter& w) { w.WriteFloat32(-0.0f); }), "CA 80 00 00 00");
  EXPECT_EQ(Written([](MsgPackWriter& w) { w.WriteFloat64(1.5); }), "CB 3F F8 00 00 00 00 00 00");
  EXPECT_EQ(
      Written([](MsgPackWriter& w) { w.WriteFloat64(std::numeric_limits<double>::infinity()); }),
      "CB 7F F0 00 00 00 00 00 00");
}

// The header of each length, and the first byte of the content after it.
TEST(MsgPackWriter, LengthsAndCountsTakeTheSmallestHeader) {
  struct Case {
    std::size_t length;
    const char* str;
    const char* bin;
    const char* array;
    const char* map;
  };
  const Case cases[] = {
      {0, "A0", "C4 00", "90", "80"},
      {15, "AF", "C4 0F", "9F", "8F"},
      {16, "B0", "C4 10", "DC 00 10", "DE 00 10"},
      {31, "BF", "C4 1F", "DC 00 1F", "DE 00 1F"},
      {32, "D9 20", "C4 20", "DC 00 20", "DE 00 20"},
      {255, "D9 FF", "C4 FF", "DC 00 FF", "DE 00 FF"},
      {256, "DA 01 00", "C5 01 00", "DC 01 00", "DE 01 00"},
      {65535, "DA FF FF", "C5 FF FF", "DC FF FF", "DE FF FF"},
      {65536, "DB 00 01 00 00", "C6 00 01 00 00", "DD 00 01 00 00", "DF 00 01 00 00"},
  };
  for (const Case& c : cases) {
    std::string text(c.length, 'x');
    Bytes bytes(c.length, 0x78);
    std::string str = Written([&](MsgPackWriter& w) { w.WriteStr(text); });
    std::string bin = Written([&](MsgPackWriter& w) { w.WriteBin(bytes); });
    std::string header = std::string(c.str);
    EXPECT_EQ(str.substr(0, header.size()), header) << c.length;
    EXPECT_EQ(str.size(), header.size() + 3 * c.length) << c.length;
    EXPECT_EQ(bin.substr(0, std::string(c.bin).size()), c.bin) << c.length;
    EXPECT_EQ(Written([&](MsgPackWriter& w) { w.WriteArrayHeader(c.length); }), c.array);
    EXPECT_EQ(Written([&](MsgPackWriter& w) { w.WriteMapHeader(c.length); }), c.map);
  }
}

TEST(MsgPackWriter, CountsBeyondTheFormatAreAnError) {
  MsgPackWriter writer;
  EXPECT_THROW(writer.WriteArrayHeader(std::size_t{1} << 32), Engine::SerializationError);
  EXPECT_THROW(writer.WriteMapHeader(std::size_t{1} << 32), Engine::SerializationError);
}

TEST(MsgPackWriter, TakeHandsOverTheBytesAndStartsAgain) {
  MsgPackWriter writer(1);
  for (int i = 0; i < 1000; ++i) writer.WriteInt(i);
  EXPECT_EQ(writer.Size(), 128u + 128u * 2 + 744u * 3);
  Bytes first = writer.Take();
  EXPECT_EQ(first.size(), 128u + 128u * 2 + 744u * 3);
  EXPECT_EQ(writer.Size(), 0u);
  writer.WriteNil();
  EXPECT_EQ(writer.Take(), Bytes{0xC0});
}

}  // namespace
}  // namespace RecordsTest
