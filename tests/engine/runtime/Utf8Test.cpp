#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace {

using Engine::Utf8;

constexpr char32_t R = Utf8::kReplacement;

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string codePoints;
};

// Each maximal subpart of an ill-formed sequence is one U+FFFD.
const DecodeCase kDecodeCases[] = {
    {"ascii", "abc", U"abc"},
    {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
     U"\u00E9\u20AC\U0001F600"},
    {"boundaries", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
     U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
    {"unicode table 3-8 example",
     "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     {U'a', R, R, R, U'b', R, U'c', R, R, U'd'}},
    {"overlong 2-byte", "\xC0\xAF", {R, R}},
    {"overlong 2-byte C1", "\xC1\xBF", {R, R}},
    {"overlong 3-byte", "\xE0\x80\xAF", {R, R, R}},
    {"overlong 4-byte", "\xF0\x80\x80\xAF", {R, R, R, R}},
    {"encoded high surrogate", "\xED\xA0\x80", {R, R, R}},
    {"encoded low surrogate", "\xED\xBF\xBF", {R, R, R}},
    {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
    {"F5 lead", "\xF5\x80\x80\x80", {R, R, R, R}},
    {"FF and FE", "\xFF\xFE", {R, R}},
    {"lone continuation", "a\x80z", {U'a', R, U'z'}},
    {"truncated 2 of 3 at end", "a\xE2\x82", {U'a', R}},
    {"truncated 3 of 4 at end", "\xF0\x9F\x98", {R}},
    {"truncated then ascii",
     "\xF0\x9F"
     "a",
     {R, U'a'}},
    {"lead then lead", "\xE2\xE2\x82\xAC", {R, U'\u20AC'}},
};

TEST(Utf8, DecodingReplacesEachMaximalSubpart) {
  for (const auto& c : kDecodeCases) {
    EXPECT_EQ(Utf8::ToCodePoints(c.bytes), c.codePoints) << c.name;
    bool wellFormed = c.codePoints.find(R) == std::u32string::npos;
    EXPECT_EQ(Utf8::IsValid(c.bytes), wellFormed) << c.name;
    std::string sanitized = Utf8::Sanitize(c.bytes);
    EXPECT_TRUE(Utf8::IsValid(sanitized)) << c.name;
    EXPECT_EQ(Utf8::ToCodePoints(sanitized), c.codePoints) << c.name;
    EXPECT_EQ(Utf8::FromCodePoints(c.codePoints), sanitized) << c.name;
  }
}

TEST(Utf8, AnIllFormedByteIsFoundWhereverItSitsInALongAsciiText) {
  // Long ASCII runs are checked eight bytes at a time; a bad byte at any offset of a word,
  // or in the tail after the last whole word, must still be found.
  for (std::size_t length : {7u, 8u, 9u, 16u, 23u, 64u}) {
    std::string ascii(length, 'a');
    EXPECT_TRUE(Utf8::IsValid(ascii)) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::string text = ascii;
      text[at] = '\x80';
      EXPECT_FALSE(Utf8::IsValid(text)) << length << " at " << at;
      std::string expected = ascii.substr(0, at) + "\xEF\xBF\xBD" + ascii.substr(at + 1);
      EXPECT_EQ(Utf8::Sanitize(text), expected) << length << " at " << at;
    }
  }
  EXPECT_TRUE(Utf8::IsValid(std::string(20, 'a') + "\xE2\x82\xAC" + std::string(20, 'b')));
  EXPECT_FALSE(Utf8::IsValid(std::string(20, 'a') + "\xE2\x82"));
}

TEST(Utf8, Utf16ConversionRoundTripsAndRepairsLoneSurrogates) {
  std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  std::u16string utf16 = Utf8::ToUtf16(text);
  EXPECT_EQ(utf16, u"a\u00E9\u20AC\U0001F600");
  EXPECT_EQ(utf16.size(), 5u);
  EXPECT_EQ(Utf8::FromUtf16(utf16), text);

  std::u16string lone = {u'a', 0xD83D, u'b', 0xDE00};
  EXPECT_EQ(Utf8::FromUtf16(lone),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::ToUtf16("\xED\xA0\x80"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST(Utf8, EncodeWritesReplacementForNonCharacters) {
  EXPECT_EQ(Utf8::Encode(U'\u20AC'), "\xE2\x82\xAC");
  EXPECT_EQ(Utf8::Encode(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::Encode(0x110000), "\xEF\xBF\xBD");
}

TEST(Utf8, Utf16LengthCountsCodeUnits) {
  EXPECT_EQ(Utf8::Utf16Length(""), 0u);
  EXPECT_EQ(Utf8::Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf8::Utf16Length("\xC3\xA9\xE2\x82\xAC"), 2u);
  EXPECT_EQ(Utf8::Utf16Length("\xF0\x9F\x98\x80"), 2u);  // one pair
  EXPECT_EQ(Utf8::Utf16Length("a\xF0\x9F\x98"), 2u);     // truncated: one U+FFFD
  EXPECT_EQ(Utf8::Utf16Length(std::string(128, 'x')), 128u);
}

TEST(Utf8, Utf16SubstringNeverSplitsASurrogatePair) {
  // Units: a=0, pair=1..2, b=3, euro=4.
  const std::string text =
      "a\xF0\x9F\x98\x80"
      "b\xE2\x82\xAC";
  struct Case {
    std::size_t start, length;
    std::string expected;
  };
  const Case cases[] = {
      {0, 5, text},
      {0, 0, ""},
      {0, 1, "a"},
      {0, 2, "a"},  // would end between the halves: pair dropped
      {0, 3, "a\xF0\x9F\x98\x80"},
      {1, 2, "\xF0\x9F\x98\x80"},
      {2, 2, "b"},  // would start between the halves: pair dropped
      {2, 1, ""},
      {3, 2, "b\xE2\x82\xAC"},
      {5, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8::Utf16Substring(text, c.start, c.length), c.expected)
        << c.start << "+" << c.length;
  }
  EXPECT_EQ(Utf8::Utf16Substring(text, 3), "b\xE2\x82\xAC");
  EXPECT_EQ(Utf8::Utf16Substring("a\xFF"
                                 "b",
                                 1, 1),
            "\xEF\xBF\xBD");
}

TEST(Utf8, Utf16SubstringOutsideTheTextIsOutOfRange) {
  EXPECT_THROW(Utf8::Utf16Substring("abc", 4), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(Utf8::Utf16Substring("abc", 1, 3), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(Utf8::Utf16Substring("abc", 0, SIZE_MAX), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(Utf8::Utf16Substring("\xF0\x9F\x98\x80", 0, 3), Engine::ArgumentOutOfRangeError);
}

TEST(Utf8, WhiteSpaceIsTheUnicodeSet) {
  const char32_t white[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,  0x1680,
                            0x2000, 0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  const char32_t notWhite[] = {0x00,   0x08,   0x0E,   0x1F,   0x21,   0x84,   0x86, 0x9F,
                               0x180E, 0x200B, 0x200C, 0x2060, 0xFEFF, 0xFFFD, U'a'};
  for (char32_t c : white) EXPECT_TRUE(Utf8::IsWhiteSpace(c)) << std::hex << uint32_t(c);
  for (char32_t c : notWhite) EXPECT_FALSE(Utf8::IsWhiteSpace(c)) << std::hex << uint32_t(c);
}

TEST(Utf8, TrimRemovesUnicodeWhiteSpaceAtTheEndsOnly) {
  // U+3000 ideographic space, U+00A0 no-break space, U+2028 line separator.
  const std::string text =
      "\xE3\x80\x80 \t\xC2\xA0"
      "a b\xE3\x80\x80"
      "c\n\xE2\x80\xA8 ";
  EXPECT_EQ(Utf8::Trim(text),
            "a b\xE3\x80\x80"
            "c");
  EXPECT_EQ(Utf8::TrimStart(text),
            "a b\xE3\x80\x80"
            "c\n\xE2\x80\xA8 ");
  EXPECT_EQ(Utf8::TrimEnd(text),
            "\xE3\x80\x80 \t\xC2\xA0"
            "a b\xE3\x80\x80"
            "c");
  EXPECT_EQ(Utf8::Trim(" \r\n\xC2\x85 "), "");
  EXPECT_EQ(Utf8::Trim(""), "");
  // Zero-width space and the BOM are not white space; ill-formed bytes stay as they are.
  EXPECT_EQ(Utf8::Trim("\xE2\x80\x8B"
                       "a"),
            "\xE2\x80\x8B"
            "a");
  EXPECT_EQ(Utf8::Trim(" \xFF "), "\xFF");
}

// The one blankness rule: a text is blank exactly when it is none or Trim leaves nothing
// of it, for every character of the white-space set and for the look-alikes that are not.
TEST(Utf8, BlanknessAndTrimFollowTheSameWhiteSpaceSet) {
  const char32_t white[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680,
                            0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                            0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  for (char32_t c : white) {
    const std::string ws = Utf8::Encode(c);
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << std::uppercase << uint32_t(c));
    EXPECT_TRUE(Utf8::IsNullOrWhiteSpace(ws));
    EXPECT_TRUE(Utf8::IsNullOrWhiteSpace(ws + " " + ws));
    EXPECT_FALSE(Utf8::IsNullOrWhiteSpace(ws + "x" + ws));
    EXPECT_EQ(Utf8::Trim(ws + "x" + ws + "y" + ws), "x" + ws + "y");
    EXPECT_EQ(Utf8::Trim(ws + ws), "");
  }

  struct Case {
    const char* name;
    std::optional<std::string> text;
    bool blank;
  };
  const Case cases[] = {
      {"none", std::nullopt, true},
      {"empty", std::string(), true},
      {"ASCII run", std::string(" \t\r\n\v\f"), true},
      {"ideographic and no-break spaces", std::string("\xE3\x80\x80\xC2\xA0"), true},
      {"zero-width space", std::string("\xE2\x80\x8B"), false},
      {"byte-order mark", std::string("\xEF\xBB\xBF"), false},
      {"Mongolian vowel separator", std::string("\xE1\xA0\x8E"), false},
      {"NUL", std::string(1, '\0'), false},
      {"ill-formed byte", std::string(" \xFF "), false},
      {"U+3000 cut short", std::string("\xE3\x80"), false},
      {"a letter among spaces", std::string("\xC2\xA0 a\xE3\x80\x80"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8::IsNullOrWhiteSpace(c.text), c.blank) << c.name;
    if (c.text) {
      EXPECT_EQ(Utf8::Trim(*c.text).empty(), c.blank) << c.name;
    }
  }
  // Every code point agrees with the set: alone, it is blank exactly when it is white space.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string one = Utf8::Encode(c);
    if (Utf8::IsNullOrWhiteSpace(one) != Utf8::IsWhiteSpace(c) ||
        Utf8::TrimStart(one).empty() != Utf8::IsWhiteSpace(c)) {
      ADD_FAILURE() << "U+" << std::hex << uint32_t(c);
      break;
    }
  }
}

TEST(Utf8, InvariantCasingMapsAsciiAndKeepsEverythingElse) {
  EXPECT_EQ(Utf8::ToUpperInvariant("abc-XYZ_09 \xC3\xA9\xC3\x89"), "ABC-XYZ_09 \xC3\xA9\xC3\x89");
  EXPECT_EQ(Utf8::ToLowerInvariant("ABC-xyz_09 \xC3\x89"), "abc-xyz_09 \xC3\x89");
  // Turkish dotted/dotless i have no special case in the invariant culture.
  EXPECT_EQ(Utf8::ToUpperInvariant("i"), "I");
  EXPECT_EQ(Utf8::ToLowerInvariant("I"), "i");
}

}  // namespace
