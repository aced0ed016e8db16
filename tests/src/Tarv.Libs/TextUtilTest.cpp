#include <gtest/gtest.h>

#include <cmath>

#include "Tarv.Libs/LibsTexts.h"
#include "Tarv.Libs/MathUtil.h"
#include "Tarv.Libs/NumberFormat.h"
#include "Tarv.Libs/TextUtil.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Libs {
namespace {

TEST(TextUtilTest, ReplaceMarkersReplacesEveryMarkerInOrder) {
  const std::string text = "a[hl]b[/] [ok]c[/][hl]";
  EXPECT_EQ(TextUtil::ReplaceMarkers(text),
            "a<color=#FFD54A>b</color> <color=#7CFC00>c</color><color=#FFD54A>");
  EXPECT_EQ(TextUtil::ReplaceMarkers("plain"), "plain");
  EXPECT_EQ(TextUtil::ReplaceMarkers(""), "");
  EXPECT_THROW(TextUtil::ReplaceMarkers(std::nullopt), Engine::NullReferenceError);
}

TEST(TextUtilTest, WrappersShareTheClosingTextOfTheThirdMarker) {
  EXPECT_EQ(TextUtil::WrapStyleA("5"),
            std::string(LibsTexts::kOpeningA) + "5" + std::string(LibsTexts::kReplacement3));
  EXPECT_EQ(TextUtil::WrapStyleB("500"),
            std::string(LibsTexts::kOpeningB) + "500" + std::string(LibsTexts::kReplacement3));
  EXPECT_EQ(TextUtil::WrapStyleA(std::nullopt),
            std::string(LibsTexts::kOpeningA) + std::string(LibsTexts::kClosing));
}

TEST(TextUtilTest, MatchesPatternAcceptsDisplayNames) {
  EXPECT_TRUE(TextUtil::MatchesPattern("Player_01"));
  EXPECT_FALSE(TextUtil::MatchesPattern("ab"));
  EXPECT_FALSE(TextUtil::MatchesPattern("has space"));
  EXPECT_FALSE(TextUtil::MatchesPattern(std::string(100000, 'a')));
  EXPECT_FALSE(TextUtil::MatchesPattern(std::nullopt));
}

TEST(TextUtilTest, TierTextsByKeyAndTierWithTheFallbackFirst) {
  EXPECT_EQ(TextUtil::TierText("forge", 1), "Forge I");
  EXPECT_EQ(TextUtil::TierText("barracks", 3), "Barracks III");
  for (std::int64_t tier :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{4}, std::int64_t{1} << 40}) {
    EXPECT_EQ(TextUtil::TierText("forge", tier), LibsTexts::kTierFallback) << tier;
    EXPECT_EQ(TextUtil::TierText("nothing", tier), LibsTexts::kTierFallback) << tier;
  }
  EXPECT_EQ(TextUtil::TierText("Forge", 2), "");
  EXPECT_EQ(TextUtil::TierText(std::nullopt, 2), "");
}

TEST(TextUtilTest, FromBase64Utf8DecodesAndRejectsNonBase64) {
  EXPECT_EQ(TextUtil::FromBase64Utf8("aMOpbGxv"), "h\xC3\xA9llo");
  EXPECT_EQ(TextUtil::FromBase64Utf8("/w=="), "\xEF\xBF\xBD");  // byte FF -> U+FFFD
  EXPECT_EQ(TextUtil::FromBase64Utf8(""), "");
  EXPECT_THROW(TextUtil::FromBase64Utf8("a$=="), Engine::FormatError);
  EXPECT_THROW(TextUtil::FromBase64Utf8("abc"), Engine::FormatError);
}

TEST(NumberFormatTest, CompactTextsBelowAndFromOneThousand) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  for (const Case& c :
       {Case{999, "999"}, Case{-5000, "-5000"}, Case{0, "0"}, Case{1000, "1K"}, Case{1500, "1.5K"},
        Case{1550, "1.6K"}, Case{12345, "12.3K"}, Case{999999, "1000K"},
        Case{INT64_MAX, "9223372036854780K"} /* 15 significant digits */}) {
    EXPECT_EQ(NumberFormat::Compact(c.n), c.text) << c.n;
  }
  EXPECT_EQ(NumberFormat::CompactInt(999), "999");
  EXPECT_EQ(NumberFormat::CompactInt(2500), "2.5K");
}

TEST(MathUtilTest, CeilToIntRoundsUpAndSaturates) {
  EXPECT_EQ(MathUtil::CeilToInt(1.2f), 2);
  EXPECT_EQ(MathUtil::CeilToInt(-1.8f), -1);
  EXPECT_EQ(MathUtil::CeilToInt(3.0f), 3);
  EXPECT_EQ(MathUtil::CeilToInt(1e20f), INT32_MAX);
  EXPECT_EQ(MathUtil::CeilToInt(std::nanf("")), 0);
}

}  // namespace
}  // namespace Tarv::Libs
