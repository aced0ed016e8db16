#include "engine/runtime/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"

namespace {

using Engine::DateTime;
using Engine::Format;
using Engine::TimeSpan;

// A type that takes the item format, and one that only has a default text.
struct Level {
  int value;
  std::string ToString(std::string_view format) const {
    return format.empty() ? "L" + std::to_string(value) : "L[" + std::string(format) + "]";
  }
};
struct Tag {
  std::string ToString() const { return "tag"; }
};

TEST(Format, ReplacesItemsWithTheirInvariantTexts) {
  EXPECT_EQ(Format("{0} has {1:N0} gold ({2:P1})", "Ayla", 1234567, 0.123),
            "Ayla has 1,234,567 gold (12.3 %)");
  EXPECT_EQ(Format("{0}{0}{1}", 1, 2), "112");
  EXPECT_EQ(Format("{1} before {0}", "a", "b"), "b before a");
  EXPECT_EQ(Format("no items"), "no items");
  EXPECT_EQ(Format(""), "");
  EXPECT_EQ(Format("{{0}} {{{0}}} }}", 7), "{0} {7} }");
  EXPECT_EQ(Format("{0 :N1}|{0, 6:F1}|{0 , -6}|", 2.25), "2.2|   2.2|2.25  |");
}

struct NegativeCase {
  const char* format;
  double value;
  const char* expected;
};

// The number rules of NumberFormat reach through the items: halves round to even on
// the exact value, negatives that round to zero keep their sign.
TEST(Format, NumberItemsOfNegativesAndHalves) {
  const NegativeCase cases[] = {
      {"{0:N2}", -1234.567, "-1,234.57"},
      {"{0:N2}", 1.005, "1.00"},
      {"{0:N2}", -0.125, "-0.12"},
      {"{0:N2}", -0.001, "-0.00"},
      {"{0:N0}", 2.5, "2"},
      {"{0:N0}", -1234.5, "-1,234"},
      {"{0:N0}", -2.5, "-2"},
      {"{0:F1}", -0.05, "-0.1"},
      {"{0:0.00}", -0.125, "-0.13"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " of " << c.value;
  }
  EXPECT_EQ(Format("{0:N0}", std::int64_t{-9876543210}), "-9,876,543,210");
}

TEST(Format, AlignmentPadsToTheWidthInUtf16Units) {
  EXPECT_EQ(Format("[{0,5}]", "ab"), "[   ab]");
  EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
  EXPECT_EQ(Format("[{0,2}]", "abcd"), "[abcd]");
  EXPECT_EQ(Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");                 // e-acute: one unit
  EXPECT_EQ(Format("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");  // emoji: two units
  EXPECT_EQ(Format("[{0,6:N0}]", 1234), "[ 1,234]");
  EXPECT_EQ(Format("[{0,-4}|{1,4}]", 1, 2), "[1   |   2]");
}

TEST(Format, EveryArgumentKindHasItsText) {
  const std::optional<int> none;
  const std::optional<int> five = 5;
  const char* nullText = nullptr;
  const std::string text = "str";
  const DateTime when(2024, 3, 5, 14, 7, 9);
  const Engine::Guid guid = Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(Format("{0:X}", std::int8_t{-1}), "FFFFFFFF");
  EXPECT_EQ(Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Format("{0}", 4000000000u), "4000000000");
  EXPECT_EQ(Format("{0}", UINT64_MAX), "18446744073709551615");
  EXPECT_EQ(Format("{0}{1}", 'x', true), "xTrue");
  EXPECT_EQ(Format("{0}", false), "False");
  EXPECT_EQ(Format("[{0}][{1:N2}]", none, five), "[][5.00]");
  EXPECT_EQ(Format("[{0}]", nullText), "[]");
  EXPECT_EQ(Format("{0:N2}|{1}", text, std::string_view("view")),
            "str|view");  // texts ignore formats
  EXPECT_EQ(Format("{0} {1}", 0.1f, 0.1), "0.1 0.1");
  EXPECT_EQ(Format("{0:yyyy-MM-dd}|{0}", when), "2024-03-05|03/05/2024 14:07:09");
  EXPECT_EQ(Format("{0:mm\\:ss}|{0}", TimeSpan::FromSeconds(-90)), "01:30|-00:01:30");
  EXPECT_EQ(Format("{0:N}", guid), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(Format("{0}|{0:x2}|{1:N2}", Level{3}, Tag{}), "L3|L[x2]|tag");
}

TEST(Format, MalformedFormatsAreFormatErrors) {
  const char* const malformed[] = {
      "{",     "}",          "x}",           "{0",   "{0,",    "{0,-}",  "{a}",
      "{ 0}",  "{0:N2",      "{0:{}",        "{0}}", "{-1}",   "{0,5x}", "{0,}",
      "{0 1}", "{10000000}", "{0,99999999}", "{2}",  "{0}{2}",
  };
  for (const char* format : malformed) {
    EXPECT_THROW(Format(format, 1, 2), Engine::FormatError) << format;
  }
  EXPECT_THROW(Format("{0}"), Engine::FormatError);
  // A bad item format is an error of the item's type.
  EXPECT_THROW(Format("{0:Z}", 1), Engine::FormatError);
  EXPECT_THROW(Format("{0:N100}", 1.0), Engine::FormatError);
  EXPECT_THROW(Format("{0:hh:mm}", TimeSpan::Zero), Engine::FormatError);
  EXPECT_THROW(Format("{0:fffffffff}", DateTime::MinValue), Engine::FormatError);
}

TEST(Format, MessageNamesTheProblemAndPosition) {
  try {
    Format("abc {3}", 1);
    FAIL() << "no FormatError";
  } catch (const Engine::FormatError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("argument index 3"), std::string::npos) << message;
    EXPECT_NE(message.find("position 4"), std::string::npos) << message;
  }
}

}  // namespace
