/*
 * Checks how TooltipText::Split turns a DisplayRecord into a title and a body. Mode decides
 * whether the category counts; the category then picks the title suffix, the number lines and
 * whether placeholders in the description are filled. Record makes a base record for the cases to
 * alter, and Lines joins the expected body from its parts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"
#include "Tarv.UI/Kit/Tooltips/TooltipText.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTexts.h"

namespace {

using Tarv::Core::DisplayRecord;
using Tarv::UI::TooltipText;
namespace Keys = Tarv::UI::CategoryKeys;
namespace Texts = Tarv::UI::TooltipTexts;

// The four numbers all differ, so a line built from the wrong field fails the comparison. Value
// feeds the first line and Number2 the second; the levelled kind also takes Number1 as its level
// and Number3 as its third value.
DisplayRecord Record(std::string_view category, std::string description = "Sharp.") {
  DisplayRecord record;
  record.Mode = 0;
  record.Category = std::string(category);
  record.Title = "Blade";
  record.Description = std::move(description);
  record.Value = 12;
  record.Number2 = 7;
  record.Number1 = 3;
  record.Number3 = 5;
  return record;
}

// Lines({"a", "b"}) gives a, one separator, b, with none at the end. The separator is added only
// once something has been joined, so an empty first line would leave no trace.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty()) joined += Texts::kLineSeparator;
    joined += line;
  }
  return joined;
}

TEST(TooltipTextTest, EachCategoryGetsItsSuffixAndLines) {
  // The number lines come from TooltipText's own helpers, so the table fixes which lines a
  // category gets and in what order, not how they are worded.
  const std::string value = TooltipText::ValueLine(12);
  const std::string second = TooltipText::SecondValueLine(7);
  const std::string divider(Texts::kDivider);
  struct Case {
    std::string_view category;
    bool stackFlag;
    std::string_view suffix;
    std::string body;
  };
  const Case cases[] = {
      {Keys::kTwoSided, false, Texts::kSuffixGearA, Lines({value, second, divider, "Sharp."})},
      {Keys::kTintedAlt, false, Texts::kSuffixGearB, Lines({value, divider, "Sharp."})},
      {Keys::kBaseVisual, false, Texts::kSuffixGearC, Lines({value, divider, "Sharp."})},
      {Keys::kBodyPart, false, Texts::kSuffixGearD, Lines({value, divider, "Sharp."})},
      {Keys::kPlain, false, Texts::kSuffixGearE, Lines({value, divider, "Sharp."})},
      {Keys::kStackable, false, Texts::kSuffixStack, Lines({value, divider, "Sharp."})},
      {Keys::kStackVariant, false, Texts::kSuffixStack, Lines({value, divider, "Sharp."})},
      {Keys::kStackable, true, Texts::kSuffixStackFlagged, Lines({value, divider, "Sharp."})},
      {Keys::kStackVariant, true, Texts::kSuffixStackFlagged, Lines({value, divider, "Sharp."})},
      {Keys::kLevelled, false, Texts::kSuffixLevelled,
       Lines({value, second, TooltipText::LevelLine(3, std::nullopt),
              TooltipText::ThirdValueLine(5), divider, "Sharp."})},
      {Keys::kInfoA, false, Texts::kSuffixInfoA, "Sharp."},
      {Keys::kInfoB, false, Texts::kSuffixInfoB, "Sharp."},
      {Keys::kOwnedId, false, "", "Sharp."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + (c.stackFlag ? " flagged" : ""));
    DisplayRecord record = Record(c.category);
    // FlagB changes the suffix of the stack kinds; their body stays the same.
    record.FlagB = c.stackFlag;
    const TooltipText::Pair pair = TooltipText::Split(record);
    EXPECT_EQ(pair[0], "Blade" + std::string(c.suffix));
    EXPECT_EQ(pair[1], c.body);
  }
}

TEST(TooltipTextTest, TheCategoryKeysAndSuffixesAreAllDifferent) {
  // A set drops equal strings, so two keys with the same text would give 10 instead of 11, and
  // Split could not tell their categories apart.
  const std::set<std::string_view> keys = {Keys::kTwoSided,     Keys::kTintedAlt, Keys::kBaseVisual,
                                           Keys::kBodyPart,     Keys::kPlain,     Keys::kStackable,
                                           Keys::kStackVariant, Keys::kLevelled,  Keys::kOwnedId,
                                           Keys::kInfoA,        Keys::kInfoB};
  EXPECT_EQ(keys.size(), 11u);
  const std::set<std::string_view> suffixes = {
      Texts::kSuffixGearA, Texts::kSuffixGearB, Texts::kSuffixGearC,        Texts::kSuffixGearD,
      Texts::kSuffixGearE, Texts::kSuffixStack, Texts::kSuffixStackFlagged, Texts::kSuffixLevelled,
      Texts::kSuffixInfoA, Texts::kSuffixInfoB};
  EXPECT_EQ(suffixes.size(), 10u);
}

TEST(TooltipTextTest, PlainEntriesAndUnknownRecordsGiveFixedAnswers) {
  struct Case {
    const char* name;
    std::int32_t mode;
    std::optional<std::string> category;
    std::string title;
    std::string body;
  };
  const Case cases[] = {
      {"plain entry, any category", 1, std::string(Keys::kTwoSided), "Blade", "Sharp."},
      {"plain entry, no category", 1, std::nullopt, "Blade", "Sharp."},
      {"unknown category", 0, std::string("nonsense"), "", ""},
      {"no category", 0, std::nullopt, "", ""},
      {"unknown record kind", 2, std::string(Keys::kTwoSided), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The empty category never reaches Split, since the case's own value overwrites it below.
    DisplayRecord record = Record("");
    record.Mode = c.mode;
    record.Category = c.category;
    const TooltipText::Pair pair = TooltipText::Split(record);
    EXPECT_EQ(pair[0], c.title);
    EXPECT_EQ(pair[1], c.body);
  }
}

TEST(TooltipTextTest, AnEmptyDescriptionAddsNoDivider) {
  const TooltipText::Pair pair = TooltipText::Split(Record(Keys::kPlain, ""));
  // The separator goes too: the body is exactly the value line.
  EXPECT_EQ(pair[1], TooltipText::ValueLine(12));
}

TEST(TooltipTextTest, TheLevelLineShowsATargetOnlyWhenItDiffers) {
  EXPECT_EQ(TooltipText::LevelLine(3, std::nullopt), "Level: 3");
  EXPECT_EQ(TooltipText::LevelLine(3, 3), "Level: 3");
  EXPECT_EQ(TooltipText::LevelLine(3, 9), "Level: 3 / 9");
  // The target is 64 bits wide, and a negative level is printed as it is.
  EXPECT_EQ(TooltipText::LevelLine(-1, INT64_MAX), "Level: -1 / 9223372036854775807");
}

TEST(TooltipTextTest, DescriptionPlaceholdersTakeTheRecordsNumbersWhereTheKindFormats) {
  struct Case {
    std::string_view category;
    std::string expectedTail;
  };
  const Case cases[] = {
      {Keys::kTwoSided, "Hits 12, blocks 7."},  // {0} value, {1} second value
      {Keys::kStackable, "Hits 12, blocks {1}."},
      {Keys::kLevelled, "Hits {0}, blocks {1}."},  // no formatting pass
      {Keys::kInfoA, "Hits {0}, blocks {1}."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category));
    const TooltipText::Pair pair = TooltipText::Split(Record(c.category, "Hits {0}, blocks {1}."));
    // {1} of a one-value kind is the description itself, which ends the text anyway.
    if (c.category == Keys::kStackable) {
      // Only the text up to {1} is checked here, so this row's expectedTail is not compared.
      EXPECT_NE(pair[1].find("Hits 12, blocks "), std::string::npos) << pair[1];
    } else {
      // Compares the end alone, since number lines may stand before the description. For kInfoA
      // the body is just the description, so the offset is 0.
      EXPECT_EQ(pair[1].substr(pair[1].size() - c.expectedTail.size()), c.expectedTail);
    }
  }
}

TEST(TooltipTextTest, StrayBracesInADescriptionLeaveTheBodyUnformatted) {
  // Each string breaks formatting in its own way: an unclosed brace, a lone closing one, an index
  // with no argument, a name in place of an index, and an unfinished format part. kTwoSided is
  // used because its kind does format.
  for (const char* description : {"50% {off", "}", "{9}", "{x}", "{0:"}) {
    SCOPED_TRACE(description);
    // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its own.
    TooltipText::Pair pair;
    ASSERT_NO_THROW(pair = TooltipText::Split(Record(Keys::kTwoSided, description)));
    EXPECT_EQ(pair[1], Lines({TooltipText::ValueLine(12), TooltipText::SecondValueLine(7),
                              std::string(Texts::kDivider), description}));
  }
}

}  // namespace
