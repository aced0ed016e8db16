#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Hex.h"

namespace {

using Engine::Hex;

TEST(Hex, EncodesInTheAskedCaseAndDecodesEither) {
  std::vector<std::uint8_t> bytes{0x00, 0x01, 0x7F, 0x80, 0xAB, 0xFF};
  EXPECT_EQ(Hex::EncodeLower(bytes), "00017f80abff");
  EXPECT_EQ(Hex::EncodeUpper(bytes), "00017F80ABFF");
  EXPECT_EQ(Hex::Decode("00017f80abff"), bytes);
  EXPECT_EQ(Hex::Decode("00017F80aBfF"), bytes);
  EXPECT_TRUE(Hex::Decode("").empty());
  EXPECT_EQ(Hex::EncodeLower({}), "");
}

TEST(Hex, RejectsOddLengthsAndNonDigits) {
  const char* bad[] = {"0", "abc", "0g", "g0", " 00", "00 ", "0x00", "-1"};
  for (const char* text : bad) EXPECT_THROW(Hex::Decode(text), Engine::FormatError) << text;
}

}  // namespace
