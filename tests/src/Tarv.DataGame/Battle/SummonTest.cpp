/*
 * Checks how a summon's skill records and battle state are built from content definitions and a
 * saved record. A skill record takes its id, target style, animation key and value scaling from
 * one definition. The state's Init takes an owner entry, a record and a definition, rejects broken
 * input, selects the usable skills and fills the pools; after that SetHp keeps hp in range and
 * reports changes. Both test groups share one fixture, which makes the definitions and keeps them
 * alive while the tests use them.
 */
#include "Tarv.DataGame/Battle/SummonState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Battle/SummonSkillRecord.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Mirrors the id a skill record derives from its number, without padding, so expected ids follow
// the configured prefix.
std::string IdOf(std::int32_t number) { return std::string(Keys::SkillIdPrefix) + std::to_string(number); }

// Serves both test groups through the two aliases below. Its helpers fill in valid values, so a
// test only spells out what it is about.
class SummonFixture : public ::testing::Test {
 protected:
  std::shared_ptr<SummonSkillDefinition> Skill(std::int32_t number, std::string style = "",
                                               std::int64_t requiredLevel = 0) {
    auto skill = Engine::ScriptableObject::CreateInstance<SummonSkillDefinition>();
    skill->Number = number;
    skill->SkillName = "skill " + std::to_string(number);
    skill->RequiredLevel = requiredLevel;
    skill->TargetStyle = std::move(style);
    // Keeps the definition alive when the caller drops the returned pointer, as in Summon("s",
    // {Skill(1)}).
    owned_.push_back(skill);
    return skill;
  }
  std::shared_ptr<SummonDefinition> Summon(std::string id,
                                           std::vector<Engine::Ref<SummonSkillDefinition>> skills) {
    auto summon = Engine::ScriptableObject::CreateInstance<SummonDefinition>();
    summon->Id = std::move(id);
    summon->SkillDefinitions = std::move(skills);
    summons_.push_back(summon);
    return summon;
  }
  // Passing {} for ids means no list at all, while std::vector<std::string>{} is a list that is
  // present but empty. The pools are fixed at 100 and 40, which the Init and SetHp tests rely on.
  static std::shared_ptr<SummonStateRecord> Record(std::string summonId, std::int64_t level,
                                                   std::optional<std::vector<std::string>> ids) {
    auto record = std::make_shared<SummonStateRecord>();
    record->SummonId = std::move(summonId);
    record->Level = level;
    record->MaxHp = 100;
    record->MaxSecondPool = 40;
    record->SkillIds = std::move(ids);
    return record;
  }

  // Declared first so that it outlives the definitions held below.
  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<SummonSkillDefinition>> owned_;
  std::vector<std::shared_ptr<SummonDefinition>> summons_;
  // Init only needs a non-null entry, and the tests compare the pointer, not the number behind it.
  SummonState::OwnerEntryRecord entry_ = std::make_shared<int>(1);
};

using SummonSkillRecordTest = SummonFixture;

// An empty style resolves to the standard kind and the alias to the all-enemies style. Owner and
// self have a target count of 1, the rest 0. Standard and self share kind number 0, so the kind
// number alone can't tell them apart.
TEST_F(SummonSkillRecordTest, TargetStyleSetsTargetCountAndKindNumber) {
  struct Case {
    std::string style;
    std::string_view resolved;
    std::int64_t targetCount;
    std::int64_t kindNumber;
  };
  const Case cases[] = {
      {"", Keys::StandardKind, 0, 0},
      {std::string(Keys::StandardKind), Keys::StandardKind, 0, 0},
      {std::string(Keys::TargetAllEnemies), Keys::TargetAllEnemies, 0, 2},
      {std::string(Keys::TargetAllEnemiesAlias), Keys::TargetAllEnemies, 0, 2},
      {std::string(Keys::TargetOwner), Keys::TargetOwner, 1, 20},
      {std::string(Keys::TargetSelf), Keys::TargetSelf, 1, 0},
  };
  for (const Case& c : cases) {
    const SummonSkillRecord record(Skill(3, c.style));
    EXPECT_EQ(record.TargetStyle(), c.resolved) << c.style;
    EXPECT_EQ(record.TargetCount(), c.targetCount) << c.style;
    EXPECT_EQ(record.KindNumber(), c.kindNumber) << c.style;
  }
}

TEST_F(SummonSkillRecordTest, AStyleOfOtherCaseOrUnknownIsRejectedNamingIt) {
  std::string lower(Keys::TargetSelf);
  // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
  // the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& style : {lower, std::string("sideways")}) {
    try {
      SummonSkillRecord record(Skill(1, style));
      // Records the failure without leaving the loop, so the other style is still tried.
      ADD_FAILURE() << style << " was accepted";
    } catch (const Engine::ArgumentError& error) {
      EXPECT_EQ(std::string(error.what()), std::string(Texts::kInvalidTargetStyle) + style);
    }
  }
  EXPECT_THROW(SummonSkillRecord(Engine::Ref<SummonSkillDefinition>()), Engine::ArgumentNullError);
  // The shared pointer stays set after the destroy call, yet the record must treat the destroyed
  // definition like an empty reference.
  auto destroyed = Skill(1);
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(destroyed.get()));
  EXPECT_THROW(SummonSkillRecord(Engine::Ref<SummonSkillDefinition>(destroyed)),
               Engine::ArgumentNullError);
}

TEST_F(SummonSkillRecordTest, FieldsComeFromTheDefinition) {
  auto skill = Skill(7, "", 12);
  skill->CooldownLength = 3;
  skill->ValueMultiplier = 0.25f;
  skill->PresentationKind = SummonPresentationKind::PresentationKeyC;
  auto effect = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
  effect->Key = "Stun";
  // The null entry must be dropped, which leaves one effect of the two.
  skill->Effects = {effect, nullptr};
  const SummonSkillRecord record(skill);
  EXPECT_EQ(record.SkillId(), IdOf(7));
  // A skill record's level is the level its definition requires, here 12.
  EXPECT_EQ(record.Level(), 12);
  EXPECT_EQ(record.Name(), "skill 7");
  EXPECT_EQ(record.Cost(), 0);
  EXPECT_EQ(record.Cooldown(), 3);
  EXPECT_EQ(record.TypeKey(), std::string(Keys::EmptyText));
  EXPECT_EQ(record.Power(), 0);
  EXPECT_EQ(record.HitCount(), 0);
  EXPECT_EQ(record.Kind, Keys::SkillKindDefault);
  EXPECT_EQ(record.TargetKind, Keys::TargetKindDefault);
  EXPECT_EQ(record.ValueMultiplier(), 0.25f);
  EXPECT_EQ(record.RemainingCooldown, 0);
  // The key is the enumerator's name in lower case.
  EXPECT_EQ(record.PresentationKey(), "presentationkeyc");
  ASSERT_TRUE(record.Effects().has_value());
  ASSERT_EQ(record.Effects()->size(), 1u);
  EXPECT_EQ((*record.Effects())[0]->Key, "Stun");
  // Without effects the list is empty, not absent.
  EXPECT_TRUE(SummonSkillRecord(Skill(8)).Effects().has_value());
  // A number content wrote outside the enumeration keeps its digits.
  auto odd = Skill(9);
  odd->PresentationKind = static_cast<SummonPresentationKind>(9);
  EXPECT_EQ(SummonSkillRecord(odd).PresentationKey(), "9");
}

// The key is the prefix plus number + 1, padded to at least two digits: 7 gives 08, 99 gives 100
// and -1 gives 00. The largest 32-bit number gives 2147483648, so the addition must be done in a
// wider type. An override of only blanks counts as none.
TEST_F(SummonSkillRecordTest, AnimationKeyIsTheOverrideOrTheNextNumberInTwoDigits) {
  struct Case {
    std::int32_t number;
    std::string override;
    std::string expected;
  };
  const std::string prefix(Keys::SkillAnimationPrefix);
  const Case cases[] = {
      {7, "", prefix + "08"},
      {7, " \t", prefix + "08"},
      {99, "", prefix + "100"},
      {-1, "", prefix + "00"},
      {std::numeric_limits<std::int32_t>::max(), "", prefix + "2147483648"},
      {7, "swing", "swing"},
  };
  for (const Case& c : cases) {
    auto skill = Skill(c.number);
    skill->AnimationOverride = c.override;
    EXPECT_EQ(SummonSkillRecord(skill).AnimationKey(), c.expected) << c.number << c.override;
  }
}

// The result is value + rounded(value * multiplier), raised to 0 if negative. 0.5 * 3 = 1.5 rounds
// to 2 and gives 5; -0.5 * 5 = -2.5 rounds to -2 and gives 3, where std::round would go to -3 and
// give 2.
TEST_F(SummonSkillRecordTest, ScaleValueAddsTheRoundedShareAndNeverGoesNegative) {
  struct Case {
    float multiplier;
    std::int64_t value;
    std::int64_t expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A value of 0 gives 0 even for NaN or infinity, although that product would be NaN. The row
  // with multiplier 0 expects kMax back exactly, which a detour through double would lose because
  // kMax becomes 2^63 there.
  const Case cases[] = {
      {0.2f, 100, 120},  {-1.0f, 100, 0},  {-1.0f, -50, 0},   {-1.0f, 7, 0},
      {0.5f, 3, 5},      {0.5f, -3, 0},    {0.0f, kMax, kMax}, {-0.5f, 5, 3},
      {0.2f, 0, 0},      {nan, 0, 0},      {inf, 0, 0},       {-inf, 0, 0},
      {1.0f, 12, 24},
  };
  for (const Case& c : cases) {
    auto skill = Skill(1);
    skill->ValueMultiplier = c.multiplier;
    EXPECT_EQ(SummonSkillRecord(skill).ScaleValue(c.value), c.expected)
        << c.multiplier << " x " << c.value;
  }
}

TEST_F(SummonSkillRecordTest, ScaleValueOverflowIsAnInvalidOperationNamingIt) {
  struct Case {
    float multiplier;
    std::int64_t value;
  };
  // In the third row -2 * -2^63 is 2^64, far outside the range. Infinity and NaN fail here because
  // the value is 5; with a value of 0 they are accepted.
  const Case cases[] = {
      {1.0f, kMax},                          // the product reaches 2^63
      {1.0f, std::int64_t{1} << 62},         // the product fits, the sum does not
      {-2.0f, std::numeric_limits<std::int64_t>::min()},
      {std::numeric_limits<float>::infinity(), 5},
      {std::numeric_limits<float>::quiet_NaN(), 5},
  };
  for (const Case& c : cases) {
    auto skill = Skill(1);
    skill->ValueMultiplier = c.multiplier;
    try {
      (void)SummonSkillRecord(skill).ScaleValue(c.value);
      ADD_FAILURE() << c.multiplier << " x " << c.value << " did not fail";
    } catch (const Engine::InvalidOperationError& error) {
      // Only requires the text to appear somewhere in the message, so other words around it are
      // allowed.
      EXPECT_NE(std::string(error.what()).find(Texts::kScaleValueOverflow), std::string::npos);
    }
  }
}

using SummonStateTest = SummonFixture;

// Each case leaves out one source, and the message must be exactly that parameter's name. A
// destroyed definition counts as missing, just like null.
TEST_F(SummonStateTest, MissingSourcesAreArgumentNullFailuresNamingTheParameter) {
  auto summon = Summon("s", {});
  auto destroyed = Summon("s", {});
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(destroyed.get()));
  struct Case {
    SummonState::OwnerEntryRecord entry;
    std::shared_ptr<SummonStateRecord> record;
    Engine::Ref<SummonDefinition> definition;
    std::string_view parameter;
  };
  const Case cases[] = {
      {nullptr, Record("s", 1, {}), summon, Texts::kSummonOwnerEntryParam},
      {entry_, nullptr, summon, Texts::kSummonStateRecordParam},
      {entry_, Record("s", 1, {}), nullptr, Texts::kSummonDefinitionParam},
      {entry_, Record("s", 1, {}), destroyed, Texts::kSummonDefinitionParam},
  };
  for (const Case& c : cases) {
    // A new state per case, because a failing Init can leave its sources stored in the object.
    SummonState state;
    try {
      state.Init(c.entry, c.record, c.definition);
      ADD_FAILURE() << c.parameter << " was not checked";
    } catch (const Engine::ArgumentNullError& error) {
      EXPECT_EQ(std::string(error.what()), c.parameter);
    }
  }
}

// Init stores the sources, then compares the summon ids, and only then selects skills and fills
// the pools. A failure at the comparison therefore leaves a state with an owner entry and a
// definition but 0 hp and no skills.
TEST_F(SummonStateTest, ARecordOfAnotherSummonFailsAfterTheSourcesAreStored) {
  auto summon = Summon("wolf", {Skill(1)});
  SummonState state;
  try {
    // The listed skill exists in the definition, so the empty skill list below comes from the
    // failed id comparison and not from an unknown id.
    state.Init(entry_, Record("bear", 1, std::vector<std::string>{IdOf(1)}), summon);
    ADD_FAILURE() << "no failure";
  } catch (const Engine::ArgumentError& error) {
    EXPECT_EQ(std::string(error.what()), std::string(Texts::kSummonIdMismatch) + "bear");
  }
  EXPECT_EQ(state.OwnerEntry(), entry_);
  EXPECT_EQ(state.Definition().Get(), summon.get());
  EXPECT_EQ(state.Hp(), 0);
  EXPECT_TRUE(state.Skills().empty());
}

TEST_F(SummonStateTest, BrokenSkillDefinitionListsFail) {
  auto destroyed = Skill(2);
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(destroyed.get()));
  struct Case {
    std::vector<Engine::Ref<SummonSkillDefinition>> skills;
    std::string message;
  };
  // Two skills clash by number alone: the two with number 4 differ in style but share an id. A
  // missing entry is reported with the summon's id, a duplicate with the skill's.
  const Case cases[] = {
      {{Skill(1), nullptr}, std::string(Texts::kSummonSkillMissing) + "s"},
      {{Skill(1), destroyed}, std::string(Texts::kSummonSkillMissing) + "s"},
      {{Skill(4), Skill(5), Skill(4, "TargetSelf")},
       std::string(Texts::kSummonSkillDuplicate) + IdOf(4)},
  };
  for (const Case& c : cases) {
    SummonState state;
    try {
      // The record lists no ids and the faults are still found, so Init checks the whole
      // definition list and not just the skills it would pick.
      state.Init(entry_, Record("s", 1, {}), Summon("s", c.skills));
      ADD_FAILURE() << c.message;
    } catch (const Engine::ArgumentError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST_F(SummonStateTest, SkillsFollowTheRecordsIdsOnceEachWithinTheLevel) {
  // With summon level 5, the ids below go as follows: the empty one is skipped without a warning,
  // 3 (requires 5) and 1 are taken, the second 3 is dropped silently, 9 is unknown and 2 (requires
  // 6) is locked. Skill 4 is defined but not listed, so it stays out.
  auto summon = Summon("s", {Skill(1), Skill(2, "", 6), Skill(3, "", 5), Skill(4)});
  std::vector<std::string> warnings;
  SummonState state;
  state.Init(entry_,
             Record("s", 5, std::vector<std::string>{"", IdOf(3), IdOf(1), IdOf(3), IdOf(9), IdOf(2)}),
             summon, [&](std::string_view text) { warnings.emplace_back(text); });
  ASSERT_EQ(state.Skills().size(), 2u);
  // Record order, not definition order; the required level equal to the summon's is usable.
  EXPECT_EQ(state.Skills()[0]->SkillId(), IdOf(3));
  EXPECT_EQ(state.Skills()[1]->SkillId(), IdOf(1));
  // Only the unknown and the locked id warn, in record order; the empty and the repeated one do
  // not.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], std::string(Texts::kSummonUnknownSkillLead) + "s" +
                             std::string(Texts::kSummonUnknownSkillMiddle) + IdOf(9));
  EXPECT_EQ(warnings[1], std::string(Texts::kSummonLockedSkillLead) + "s" +
                             std::string(Texts::kSummonLockedSkillMiddle) + IdOf(2));

  // Without a callback the same skills are left out silently; without ids there are none.
  SummonState quiet;
  quiet.Init(entry_, Record("s", 5, std::vector<std::string>{IdOf(9), IdOf(4)}), summon);
  ASSERT_EQ(quiet.Skills().size(), 1u);
  SummonState none;
  none.Init(entry_, Record("s", 5, std::nullopt), summon);
  EXPECT_TRUE(none.Skills().empty());
}

TEST_F(SummonStateTest, InitFillsThePoolsAndKeepsAPrivateCopyOfTheRecord) {
  auto record = Record("s", 1, std::vector<std::string>{});
  record->Speed = 17;
  SummonState state;
  int raised = 0;
  // Added before Init so that the fill itself is counted: hp goes from 0 to 100 and raises the
  // event once.
  state.HpChanged.Add([&] { ++raised; });
  state.Init(entry_, record, Summon("s", {}));
  EXPECT_EQ(state.Hp(), 100);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(state.SecondPool, 40);
  EXPECT_EQ(state.MaxSecondPool(), 40);
  EXPECT_EQ(state.Speed(), 17);

  // Changing the caller's record after Init must not reach the state.
  record->MaxHp = 5;
  EXPECT_EQ(state.MaxHp(), 100);
  auto first = state.GetStateData();
  auto second = state.GetStateData();
  // Each call hands out a separate copy, so lowering MaxHp in the first one leaves the state's own
  // maximum at 100.
  EXPECT_NE(first, second);
  first->MaxHp = 1;
  EXPECT_EQ(state.GetStateData()->MaxHp, 100);
}

// The value is clamped to the range from 0 to the maximum before it is compared with the current
// hp. At 100 of 100, setting 150 becomes 100 and raises nothing, while -5 becomes 0 and raises
// once. A maximum of -10 counts as 0, so hp can't leave 0.
TEST_F(SummonStateTest, SetHpClampsAndRaisesOnlyOnAChange) {
  struct Case {
    std::int64_t maxHp;
    std::int64_t value;
    std::int64_t stored;
    int raised;
  };
  // Init starts every case at the (clamped) maximum.
  const Case cases[] = {
      {100, -5, 0, 1}, {100, 150, 100, 0}, {100, 40, 40, 1}, {100, kMax, 100, 0},
      {100, 100, 100, 0}, {-10, 30, 0, 0}, {0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    auto record = Record("s", 1, {});
    record->MaxHp = c.maxHp;
    SummonState state;
    state.Init(entry_, record, Summon("s", {}));
    int raised = 0;
    // Added after Init so that filling the pool is not counted.
    state.HpChanged.Add([&] { ++raised; });
    EXPECT_EQ(state.SetHp(c.value), c.stored) << c.maxHp << " " << c.value;
    EXPECT_EQ(state.Hp(), c.stored);
    EXPECT_EQ(raised, c.raised) << c.maxHp << " " << c.value;
    // The same input clamps to the hp already stored, so the count must not move, even when the
    // raw value was out of range.
    state.SetHp(c.value);
    EXPECT_EQ(raised, c.raised) << "the same value again";
  }
}

}  // namespace
}  // namespace Tarv::DataGame
