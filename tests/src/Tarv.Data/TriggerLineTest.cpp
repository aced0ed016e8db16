#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/TriggerLine.h"
#include "tests/support/random/ScriptedRandomStream.h"

namespace Tarv::Data {
namespace {
namespace Keys = Config::BattleKeys;

TEST(TriggerLineTest, SevenPartsFillEveryFieldWithTheValueMagnitude) {
  const auto line = TriggerLine::Parse("kind|2|0|-15|50|100|target");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->Kind, "kind");
  EXPECT_EQ(line->Turns, 2);
  EXPECT_EQ(line->Mode, 0);
  EXPECT_EQ(line->Value, 15.0f);
  EXPECT_EQ(line->TriggerChance, 50.0f);
  EXPECT_EQ(line->Chance, 100.0f);
  EXPECT_EQ(line->Target, "target");
  EXPECT_FALSE(line->SkillTypes.has_value());
  EXPECT_TRUE(line->IsModeZero());
  EXPECT_TRUE(line->HasTarget());
  EXPECT_FALSE(line->HasSkillTypes());
}

TEST(TriggerLineTest, TextsThatAreNoLineGiveNone) {
  const std::optional<std::string_view> cases[] = {
      std::nullopt, std::string_view(""), Keys::NoneMarker, std::string_view("k|1|0|5|50|100"),
      std::string_view("||||||")};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(TriggerLine::Parse(cases[i]).has_value()) << i;
  }
  // Seven empty parts are still a line.
  EXPECT_TRUE(TriggerLine::Parse(cases[4]).has_value());
}

TEST(TriggerLineTest, NumbersAreInvariantAndBadOnesAreZero) {
  struct Case {
    const char* text;
    std::int32_t turns;
    std::int32_t mode;
    float value;
    float triggerChance;
  };
  const Case cases[] = {
      {"k|x|1|2.5|7|0|t", 0, 1, 2.5f, 7.0f},
      {"k| +3 |-1|1,000.5|12.5|0|t", 3, -1, 1000.5f, 12.5f},  // group separators before the point
      {"k|3.0|9999999999|2,5|abc|0|t", 0, 0, 25.0f, 0.0f},    // "2,5" is 25, never 2.5
      {"k|1|1|NaN|0|0|t", 1, 1, NAN, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto line = TriggerLine::Parse(c.text);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->Turns, c.turns);
    EXPECT_EQ(line->Mode, c.mode);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(line->Value));
    } else {
      EXPECT_EQ(line->Value, c.value);
    }
    EXPECT_EQ(line->TriggerChance, c.triggerChance);
  }
}

TEST(TriggerLineTest, EighthPartListsSkillTypesWithEmptyItems) {
  const auto line = TriggerLine::Parse("k|1|1|5|50|100|" + std::string(Keys::NoneMarker) + "|" +
                                       std::string(Keys::SkillTypeA) + ",," +
                                       std::string(Keys::SkillTypeC) + "|ignored");
  ASSERT_TRUE(line.has_value());
  EXPECT_TRUE(line->IsModeOne());
  EXPECT_FALSE(line->HasTarget());
  ASSERT_TRUE(line->SkillTypes.has_value());
  ASSERT_EQ(line->SkillTypes->size(), 3u);
  EXPECT_EQ((*line->SkillTypes)[1], "");
  EXPECT_TRUE(line->AllowsSkillType(Keys::SkillTypeC));
  EXPECT_FALSE(line->AllowsSkillType(Keys::SkillTypeB));
  EXPECT_FALSE(line->AllowsSkillType(std::string_view("")));
  EXPECT_FALSE(line->AllowsSkillType(std::nullopt));

  const auto emptyEighth = TriggerLine::Parse("k|1|1|5|50|100||");
  ASSERT_TRUE(emptyEighth.has_value());
  EXPECT_FALSE(emptyEighth->SkillTypes.has_value());
  EXPECT_FALSE(emptyEighth->HasTarget());
  EXPECT_TRUE(emptyEighth->AllowsSkillType(std::string_view("")));
  EXPECT_TRUE(emptyEighth->AllowsSkillType(Keys::SkillTypeB));
}

TEST(TriggerLineTest, SkillTypeCodesJoinTheCodesInOrder) {
  TriggerLine line;
  EXPECT_EQ(line.SkillTypeCodesText(), Keys::EmptyText);
  line.SkillTypes = std::vector<std::string>{};
  EXPECT_EQ(line.SkillTypeCodesText(), Keys::EmptyText);
  line.SkillTypes = std::vector<std::string>{std::string(Keys::SkillTypeC), "other"};
  EXPECT_EQ(line.SkillTypeCodesText(), "3" + std::string(Keys::CodeListSeparator) + "0");
  EXPECT_EQ(TriggerLine::TypeCode(Keys::SkillTypeG), 7);
  EXPECT_EQ(TriggerLine::TypeCode(std::nullopt), 0);
}

TEST(TriggerLineTest, RollsDrawFromTheHandedStreamOnlyBetweenTheEnds) {
  TriggerLine line;
  line.TriggerChance = 30.0f;
  line.Chance = 100.0f;
  Orlith::Testing::ScriptedRandomStream stream;
  stream.QueueFloat(30.0).QueueFloat(30.5);
  EXPECT_TRUE(line.RollTriggerChance(stream));
  EXPECT_FALSE(line.RollTriggerChance(stream));
  EXPECT_TRUE(line.RollChance(stream));  // 100: no draw
  line.Chance = 0.0f;
  EXPECT_FALSE(line.RollChance(stream));  // 0: no draw
  EXPECT_EQ(stream.Draws().size(), 2u);
  EXPECT_TRUE(stream.AllUsed());

  // A chance content wrote as NaN draws like any other and never succeeds.
  const auto nanLine = TriggerLine::Parse("k|1|0|5|NaN|-5|t");
  ASSERT_TRUE(nanLine.has_value());
  stream.QueueFloat(0.0);
  EXPECT_FALSE(nanLine->RollTriggerChance(stream));
  EXPECT_FALSE(nanLine->RollChance(stream));  // negative: no draw
  EXPECT_EQ(stream.Draws().size(), 3u);
  EXPECT_TRUE(stream.AllUsed());
}

}  // namespace
}  // namespace Tarv::Data
