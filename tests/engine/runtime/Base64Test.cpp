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
