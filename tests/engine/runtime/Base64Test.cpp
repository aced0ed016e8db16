#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"

namespace {

using Engine::Base64;

struct Vector {
  const char* plain;
  const char* encoded;
};

// RFC 4648, section 10.
constexpr Vector kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
  for (const auto& v : kRfcVectors) {
    EXPECT_EQ(Base64::Encode(std::string_view(v.plain)), v.encoded);
    EXPECT_EQ(Base64::DecodeToString(v.encoded), v.plain);
  }
}

TEST(Base64, RoundTripsEveryByteValueAndEveryTailLength) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 256 + 2; ++i) {
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes) << "length " << bytes.size();
    bytes.push_back(static_cast<std::uint8_t>(255 - i % 256));
  }
  EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
}

// The plain six-bits-at-a-time form, kept here to hold the table-driven coder to it.
std::string ReferenceEncode(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t accumulator = 0;
  int bits = 0;
  for (std::uint8_t byte : bytes) {
    accumulator = (accumulator << 8) | byte;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(accumulator >> bits) & 63]);
    }
  }
  if (bits > 0) out.push_back(kAlphabet[(accumulator << (6 - bits)) & 63]);
  while (out.size() % 4 != 0) out.push_back('=');
  return out;
}

TEST(Base64, MatchesThePlainFormForEveryLengthUpTo64) {
  // Patterns that reach every table entry's edges: all zero bits, all one bits, and a
  // mix that walks through the byte values.
  for (int pattern = 0; pattern < 3; ++pattern) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t length = 0; length <= 64; ++length) {
      std::string expected = ReferenceEncode(bytes);
      ASSERT_EQ(Base64::Encode(bytes), expected) << "pattern " << pattern << ", length " << length;
      ASSERT_EQ(Base64::Decode(expected), bytes) << "pattern " << pattern << ", length " << length;
      std::uint8_t next = pattern == 0   ? 0x00
                          : pattern == 1 ? 0xFF
                                         : static_cast<std::uint8_t>(length * 97 + 13);
      bytes.push_back(next);
    }
  }
}

TEST(Base64, NamesTheFaultOfABadText) {
  // A compact text that fails is read again by the general path, which says what is wrong.
  struct Case {
    std::string_view text;
    const char* message;
  };
  const Case cases[] = {
      {"Zm9v!mFy", "Base64 decode: invalid character 0x21 at offset 4"},
      {std::string_view("Zm9vYmF\x80", 8), "Base64 decode: invalid character 0x80 at offset 7"},
      {"Zm=v", "Base64 decode: data after padding at offset 3"},
      {"Z===", "Base64 decode: 3 padding characters"},
      {"Zm9vY", "Base64 decode: length 5 is not a multiple of 4"},
      {"Zg=", "Base64 decode: length 3 is not a multiple of 4"},
      {"Zm9v Yg=", "Base64 decode: length 7 is not a multiple of 4"},
      {"Zm9vYmFyZ=A=", "Base64 decode: data after padding at offset 10"},
  };
  for (const auto& c : cases) {
    try {
      Base64::Decode(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const Engine::FormatError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(Base64, SpacedAndCompactTextsDecodeAlike) {
  // Compact text takes a fast path, text with white space the general one: both must give
  // the same bytes for every tail length.
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 40; ++i) {
    std::string compact = Base64::Encode(bytes);
    std::string spaced;
    for (char c : compact) {
      spaced.push_back(c);
      spaced.push_back('\n');
    }
    EXPECT_EQ(Base64::Decode(spaced), bytes) << spaced;
    bytes.push_back(static_cast<std::uint8_t>(i * 37));
  }
}

TEST(Base64, SkipsWhiteSpaceAnywhereAsThePlatformDecoderDoes) {
  const char* spaced[] = {"Zm9v YmFy", "Zm9v\r\nYmFy", " Zm9vYmFy\t", "Z m 9 v Y m F y"};
  for (const char* text : spaced) EXPECT_EQ(Base64::DecodeToString(text), "foobar") << text;
  EXPECT_EQ(Base64::DecodeToString("Zg= =\n"), "f");
  EXPECT_TRUE(Base64::Decode(" \r\n").empty());
}

TEST(Base64, RejectsBadCharactersPaddingAndLength) {
  const char* bad[] = {
      "Zm9v!mFy",     // not in the alphabet
      "Zm9v-_Fy",     // URL-safe alphabet is not standard Base64
      "Zm9vYmF\x80",  // high byte
      "Zm9",          // length not a multiple of 4
      "Zm9vY",        // one character of a quad
      "Zg=",          // missing padding
      "Zg",           // unpadded
      "Z===",         // three padding characters
      "====",         // only padding
      "=Zg=",         // padding first
      "Zg==Zg==",     // data after padding
      "Zm=v",         // padding inside a quad
      "Zm9vYg===",    // one '=' too many
  };
  for (const char* text : bad) {
    EXPECT_THROW(Base64::Decode(text), Engine::FormatError) << text;
  }
  EXPECT_THROW(Base64::Decode(std::string_view("Zm9v\0mFy", 8)), Engine::FormatError);
}

TEST(Base64, NonZeroUnusedBitsAreAccepted) {
  // "Zh==" carries the same byte as "Zg==" with two stray low bits; the platform
  // decoder the wire format comes from ignores them, so we do too.
  EXPECT_EQ(Base64::DecodeToString("Zh=="), "f");
}

}  // namespace
