/*
 * Runs a table of texts through ColorUtility::ParseHtmlString and compares presence first, then
 * the four channels.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/scene/Math/ColorUtility.h"

namespace Engine {
namespace {

struct ParseCase {
  std::string_view text;
  std::optional<Color> expected;
};

TEST(ColorUtility, ParsesEveryHtmlFormAndRefusesTheRest) {
  // Short forms double each digit: the 8 in #f80 becomes 88 in hex, which is 136, while the 80 in
  // #FF8000 is 128. Without alpha digits alpha is 1. Names match in lower case only, so "Red" is
  // refused.
  const ParseCase cases[] = {
      {"#FF8000", Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f)},
      {"#ff800080", Color(1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f)},
      {"#f80", Color(1.0f, 136.0f / 255.0f, 0.0f, 1.0f)},
      {"#f808", Color(1.0f, 136.0f / 255.0f, 0.0f, 136.0f / 255.0f)},
      {"red", Color(1.0f, 0.0f, 0.0f, 1.0f)},
      {"grey", Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f)},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#12345", std::nullopt},
      {"#GG0000", std::nullopt},
      {"FF0000", std::nullopt},  // hex digits need the '#'
      {" #FF0000", std::nullopt},
      {"Red", std::nullopt},
      {"no colour", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const std::optional<Color> parsed = ColorUtility::ParseHtmlString(c.text);
    // Ends the test on a mismatch, so past the next line both optionals hold a colour.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (!parsed) continue;
    EXPECT_FLOAT_EQ(parsed->r, c.expected->r);
    EXPECT_FLOAT_EQ(parsed->g, c.expected->g);
    EXPECT_FLOAT_EQ(parsed->b, c.expected->b);
    EXPECT_FLOAT_EQ(parsed->a, c.expected->a);
  }
}

}  // namespace
}  // namespace Engine
