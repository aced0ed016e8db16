#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/SkillRecord.h"

namespace Tarv::Data {
namespace {
namespace Keys = Config::BattleKeys;

std::shared_ptr<EffectRecord> Effect(std::string_view key) {
  auto effect = std::make_shared<EffectRecord>();
  effect->Key = std::string(key);
  return effect;
}

TEST(SkillRecordTest, BothConstructorsStartWithTheDefaultKinds) {
  const SkillRecord plain;
  const SkillRecord full("Name", 3, 40, 2, std::string(Keys::SkillTypeB),
                         std::string(Keys::FixedDamageSkillId), EffectRecordList{}, 1, 20, 500, 2,
                         std::string(Keys::PresentationKeyC));
  for (const SkillRecord* record : {&plain, &full}) {
    EXPECT_EQ(record->Kind, Keys::SkillKindDefault);
    EXPECT_EQ(record->TargetKind, Keys::TargetKindDefault);
    EXPECT_TRUE(record->IsTargetKindDefault());
    EXPECT_TRUE(record->IsKindInGroup());
  }
  EXPECT_FALSE(plain.SkillId().has_value());
  EXPECT_FALSE(plain.Effects().has_value());
  EXPECT_EQ(plain.Level(), 0);

  EXPECT_EQ(full.Name(), "Name");
  EXPECT_EQ(full.Level(), 3);
  EXPECT_EQ(full.Cost(), 40);
  EXPECT_EQ(full.Cooldown(), 2);
  EXPECT_EQ(full.TypeIndex(), 2);
  EXPECT_TRUE(full.IsFixedDamageSkill());
  EXPECT_TRUE(full.IsFixedSkill());
  EXPECT_EQ(full.TargetCount(), 1);
  EXPECT_TRUE(full.IsKind20());
  EXPECT_EQ(full.Power(), 500);
  EXPECT_EQ(full.HitCount(), 2);
  EXPECT_TRUE(full.IsPresentationC());
  EXPECT_FALSE(full.IsPresentationA());
}

TEST(SkillRecordTest, FieldsHoldSixtyFourBitValues) {
  SkillRecord record;
  const std::int64_t big = std::int64_t{1} << 40;
  record.SetCost(big);
  record.SetPower(-big);
  record.SetLevel(big + 1);
  EXPECT_EQ(record.Cost(), big);
  EXPECT_EQ(record.Power(), -big);
  EXPECT_EQ(record.Level(), big + 1);
}

TEST(SkillRecordTest, OnlyTheSingleKindMakesTheSkillSingleTarget) {
  SkillRecord record;
  record.SetTargetCount(3);
  EXPECT_FALSE(record.SetKind(std::string(Keys::SkillKindB)));
  EXPECT_EQ(record.TargetCount(), 3);
  EXPECT_TRUE(record.IsKindB());
  EXPECT_TRUE(record.SetKind(std::string(Keys::SkillKindSingle)));
  EXPECT_EQ(record.TargetCount(), 1);
  EXPECT_TRUE(record.IsKindSingle());
  record.SetTargetKindAlt();
  EXPECT_TRUE(record.IsTargetKindAlt());
  EXPECT_FALSE(record.IsTargetKindDefault());
  EXPECT_FALSE(record.SetKind(std::string(Keys::SkillKindOther)));
  EXPECT_TRUE(record.IsKindOther());
  EXPECT_FALSE(record.IsKindInGroup());
}

TEST(SkillRecordTest, KeyTestsCompareExactText) {
  std::string lowerSingle(Keys::SkillKindSingle);
  for (char& ch : lowerSingle) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  SkillRecord record;
  EXPECT_FALSE(record.SetKind(lowerSingle));
  EXPECT_FALSE(record.IsKindSingle());

  struct Case {
    std::string_view id;
    bool (SkillRecord::*test)() const;
  };
  const Case cases[] = {{Keys::GroupHealSkillId, &SkillRecord::IsGroupHealSkill},
                        {Keys::CleanseSkillId, &SkillRecord::IsCleanseSkill},
                        {Keys::IntroSkillId, &SkillRecord::IsIntroSkill},
                        {Keys::UnannouncedSkillId, &SkillRecord::IsUnannouncedSkill},
                        {Keys::FixedDamageSkillId, &SkillRecord::IsFixedDamageSkill}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id));
    record.SetSkillId(std::string(c.id));
    EXPECT_TRUE((record.*c.test)());
    EXPECT_TRUE(record.IsFixedSkill());
    int matches = 0;
    for (const Case& other : cases) matches += (record.*other.test)() ? 1 : 0;
    EXPECT_EQ(matches, 1);
  }
  record.SetSkillId(std::nullopt);
  EXPECT_FALSE(record.IsFixedSkill());
  record.SetSkillId(std::string(Keys::BasicSkillId));
  EXPECT_FALSE(record.IsFixedSkill());
}

TEST(SkillRecordTest, TypeIndexMapsTheSevenTypesAndNothingElse) {
  const std::pair<std::optional<std::string_view>, std::int32_t> cases[] = {
      {std::nullopt, 0},        {Keys::SkillTypeA, 1}, {Keys::SkillTypeB, 2},
      {Keys::SkillTypeC, 3},    {Keys::SkillTypeD, 4}, {Keys::SkillTypeE, 5},
      {Keys::SkillTypeF, 6},    {Keys::SkillTypeG, 7}, {std::string_view("other"), 0},
      {std::string_view(""), 0}};
  for (const auto& [type, index] : cases) {
    SkillRecord record;
    if (type) record.SetTypeKey(std::string(*type));
    EXPECT_EQ(record.TypeIndex(), index) << type.value_or("(none)");
  }
}

TEST(SkillRecordTest, EffectKeyTestsSkipAbsentEntries) {
  SkillRecord record;
  EXPECT_FALSE(record.HasEffectKey(Keys::GroupEffectE));
  EXPECT_FALSE(record.HasGroupEffect());
  record.SetEffects(EffectRecordList{});
  EXPECT_FALSE(record.HasEffectKey(Keys::GroupEffectE));
  EXPECT_FALSE(record.HasGroupEffect());
  record.SetEffects(EffectRecordList{nullptr, Effect(Keys::GroupEffectE)});
  EXPECT_TRUE(record.HasEffectKey(Keys::GroupEffectE));
  EXPECT_TRUE(record.HasGroupEffect());
  EXPECT_FALSE(record.HasEffectKey(Keys::GroupEffectA));
  record.SetEffects(EffectRecordList{Effect("other")});
  EXPECT_FALSE(record.HasGroupEffect());
}

}  // namespace
}  // namespace Tarv::Data
