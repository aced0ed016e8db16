/*
 * Checks that the resolver's hooks for the points of a turn or a hit reach the operation meant for
 * them. The main test is a table of run and check steps: a run sets up an effect that leaves its
 * own trace in HP, energy, a status or the context, and the check looks for that trace. Units and
 * context are members replaced before each hook, while the resolver, status table and random
 * stream serve the whole test. Other tests cover status queries, battle start, healing skills, an
 * opponent's hit and the order of on-hit traits.
 */
#include "Tarv.Game/Battle/EffectResolver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;
// A leader of the player's party whose follow-up chance the test sets.
using Orlith::Testing::FakePartyUnit;
using Orlith::Testing::Shown;
using EffectList = EffectResolver::EffectList;

// The third argument of a call is the chance in percent, left out where a test wants no roll; 50
// there forces a draw.
constexpr Orlith::Testing::EffectEntryMaker<100.0f, 0> Entry{};

// Public: the hook table's steps reach the fixture from outside the test body.
class EntryPointsTest : public Orlith::Testing::BattleFixture {
 public:
  EntryPointsTest() {
    table_->InitUnit(source_.Id);
    table_->InitUnit(target_.Id);
    source_.FindsEffects = true;
    target_.FindsEffects = true;
  }
  static Data::SkillRecord Skill(std::optional<std::string> type, EffectList effects = {},
                                 std::int64_t power = 0) {
    Data::SkillRecord skill;
    skill.SetTypeKey(std::move(type));
    skill.SetEffects(std::move(effects));
    skill.SetPower(power);
    return skill;
  }

  FakeUnit source_{"unit-source"};
  FakeUnit target_{"unit-target"};
  // Draining hooks note the amount they took here, and AfterHitHook reads the amount to size the
  // retaliation.
  ActionContext context_;
};

TEST_F(EntryPointsTest, TurnControlQueriesAreTheirStatusTests) {
  struct Case {
    std::string_view debuff;
    bool control;
    bool attackBlock;
  };
  // The last row holds a debuff that belongs to neither group, so a query that answers true for
  // any debuff fails.
  const Case cases[] = {
      {K::PriorityDebuffB, true, false},  {K::FrenzyDebuff, true, false},
      {K::HaltDebuff, true, false},       {K::DisablingDebuffA, false, true},
      {K::DisablingDebuffB, false, true}, {K::AccuracyDown, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.debuff);
    FakeUnit unit("unit-" + std::to_string(&c - cases));
    table_->InitUnit(unit.Id);
    Debuff(unit, c.debuff);
    EXPECT_EQ(resolver_.HasControlDebuff(unit.Id), c.control);
    EXPECT_EQ(resolver_.HasBasicAttackBlock(unit.Id), c.attackBlock);
  }
  // A unit the status table never saw holds nothing.
  EXPECT_FALSE(resolver_.HasControlDebuff("unit-unknown"));
  EXPECT_FALSE(resolver_.HasBasicAttackBlock("unit-unknown"));
}

TEST_F(EntryPointsTest, BattleStartEmptiesTheResolversTables) {
  // Both tables are filled first, since the checks for emptiness would otherwise pass even if the
  // battle start cleared nothing.
  resolver_.IncrementCounter(source_.Id, std::string(K::ChargeTrait));
  resolver_.Mark(source_.Id, std::string(K::LastBreathTrait));

  resolver_.OnBattleStart({&source_, &target_});

  EXPECT_FALSE(resolver_.HasCounter(source_.Id, std::string(K::ChargeTrait)));
  EXPECT_FALSE(resolver_.IsMarked(source_.Id, std::string(K::LastBreathTrait)));
}

TEST_F(EntryPointsTest, LeaderBonusIsTheFollowUpRoll) {
  FakePartyUnit leader("unit-leader");
  table_->InitUnit(leader.Id);
  leader.FollowUpChance = 100.0f;
  EXPECT_TRUE(resolver_.RollLeaderBonus(leader));
  EXPECT_TRUE(random_.Draws().empty());
}

TEST_F(EntryPointsTest, AHealingSkillIsHandledByItsHealAndOtherSkillsAreNot) {
  target_.MaxHp = 1000;
  target_.Hp = 900;
  const Data::SkillRecord heal =
      Skill(std::string(K::SkillTypeA), {Entry(K::HealEffect, 0.0f)}, 200);
  const Data::SkillRecord strike =
      Skill(std::string(K::SkillTypeA), {Entry(K::MaxHpStrike, 10.0f)}, 200);

  // Both skills share type and power, so the effect list alone decides. The query also acts: for
  // the heal it raises HP within the same call, so asking is not free of side effects.
  EXPECT_FALSE(resolver_.IsEffectOnlySkill(source_, target_, strike));
  EXPECT_EQ(target_.Hp, 900);

  EXPECT_TRUE(resolver_.IsEffectOnlySkill(source_, target_, heal));
  // The heal stops at the maximum of 1000, and the popup shows the 100 gained, not the power of
  // 200.
  EXPECT_EQ(target_.Hp, 1000);
  EXPECT_EQ(target_.Calls, std::vector<std::string>{Shown(EffectKeys::HealPopup(100))});
  EXPECT_TRUE(source_.Calls.empty());
}

TEST_F(EntryPointsTest, AnOpponentsHitHookLeavesEverythingAsItWas) {
  // Through ApplyBasicHitTraits these traits can give energy, a debuff and a strike; the
  // opponent's hook must leave them idle. The 50 percent entry would also show up as a draw.
  source_.SourceCEffects =
      EffectList{Entry(K::HitEnergyTrait, 10.0f), Entry(K::AfflictionA, 1.0f, 50.0f, 2),
                 Entry(K::MaxHpStrikeTrait, 10.0f)};
  Buff(target_, K::SpikeGuard, 10.0f);

  resolver_.OnEnemyHit(source_, target_);

  EXPECT_EQ(source_.Energy, 0);
  EXPECT_EQ(target_.Hp, 1000);
  EXPECT_TRUE(source_.Calls.empty());
  EXPECT_TRUE(target_.Calls.empty());
  EXPECT_TRUE(table_->ActiveDebuffs(target_.Id).empty());
  EXPECT_TRUE(random_.Draws().empty());
}

// Each hook of an action's hit, with one effect that only the operation behind it applies.
TEST_F(EntryPointsTest, EachHitHookAppliesTheEffectsOfItsPoint) {
  struct Case {
    const char* name;
    std::function<void(EntryPointsTest&)> run;
    std::function<void(EntryPointsTest&)> check;
  };
  const Case cases[] = {
      {"OnSkillHit: max HP strikes",
       [](EntryPointsTest& t) {
         t.resolver_.OnSkillHit(t.source_, t.target_, {Entry(K::MaxHpStrike, 10.0f)});
       },
       [](EntryPointsTest& t) { EXPECT_EQ(t.target_.Hp, 900); }},
      {"ApplyEffectAmounts: energy drains",
       [](EntryPointsTest& t) {
         t.target_.Energy = 50;
         // The drain takes 10 points where a tenth of the 50 held would be 5, so its base is not
         // the current energy.
         t.resolver_.ApplyEffectAmounts(t.source_, t.target_, {Entry(K::EnergyDrainPercent, 10.0f)},
                                        &t.context_);
       },
       [](EntryPointsTest& t) {
         EXPECT_EQ(t.target_.Energy, 40);
         EXPECT_EQ(t.context_.amount, 10);
       }},
      {"ApplyDamageEffects: leech of the damage dealt",
       [](EntryPointsTest& t) {
         t.source_.Hp = 100;
         // The 500 is passed in as damage already dealt; 10 percent of it heals 50, from 100 to
         // 150.
         t.resolver_.ApplyDamageEffects(t.source_, t.target_, {Entry(K::LifeLeech, 10.0f)}, 500,
                                        &t.context_);
       },
       [](EntryPointsTest& t) { EXPECT_EQ(t.source_.Hp, 150); }},
      {"ApplySkillDamageEffects: the skill's energy drain",
       [](EntryPointsTest& t) {
         t.target_.Energy = 10;
         // The target holds only 10, so a drain of 30 yields 10, and the source and the context
         // get what was really taken.
         t.resolver_.ApplySkillDamageEffects(
             t.source_, t.target_, Skill(std::nullopt, {Entry(K::PoolDrainEffectA, 30.0f)}),
             &t.context_);
       },
       [](EntryPointsTest& t) {
         EXPECT_EQ(t.target_.Energy, 0);
         EXPECT_EQ(t.source_.Energy, 10);
         EXPECT_EQ(t.context_.amount, 10);
       }},
      {"ApplySkillStatusEffects: the skill's dual drain",
       [](EntryPointsTest& t) {
         t.target_.Energy = 100;
         t.source_.Hp = 500;
         // HP moves by 10 percent of 1000, which is 100, and energy by 10, each taken from the
         // target and added to the source.
         t.resolver_.ApplySkillStatusEffects(
             t.source_, t.target_, Skill(std::nullopt, {Entry(K::DualDrainEffect, 10.0f)}),
             &t.context_);
       },
       [](EntryPointsTest& t) {
         EXPECT_EQ(t.target_.Hp, 900);
         EXPECT_EQ(t.source_.Hp, 600);
         EXPECT_EQ(t.target_.Energy, 90);
         EXPECT_EQ(t.source_.Energy, 10);
       }},
      {"ApplySkillExtraEffects: the skill's HP drain and its accuracy swap",
       [](EntryPointsTest& t) {
         // The drain takes 20 percent of 1000, while both accuracy statuses get a value of 50, not
         // the effect's 20.
         t.resolver_.ApplySkillExtraEffects(
             t.source_, t.target_,
             Skill(std::nullopt, {Entry(K::HpDrainEffect, 20.0f, 100.0f, 2)}));
       },
       [](EntryPointsTest& t) {
         EXPECT_EQ(t.target_.Hp, 800);
         const auto up = t.FindBuff(t.source_, K::AccuracyUp);
         // A failed assertion leaves only this lambda, which keeps the null from being read; the
         // loop goes on.
         ASSERT_NE(up, nullptr);
         EXPECT_FLOAT_EQ(up->Value, 50.0f);
         const auto down = t.FindDebuff(t.target_, K::AccuracyDown);
         ASSERT_NE(down, nullptr);
         EXPECT_FLOAT_EQ(down->Value, 50.0f);
       }},
      {"ApplyHitEffects: the action's debuffs",
       [](EntryPointsTest& t) {
         t.resolver_.ApplyHitEffects(t.source_, t.target_, {Entry(K::AfflictionA, 3.0f, 100.0f, 2)},
                                     "", nullptr, &t.context_);
       },
       [](EntryPointsTest& t) {
         const auto debuff = t.FindDebuff(t.target_, K::AfflictionA);
         ASSERT_NE(debuff, nullptr);
         EXPECT_EQ(debuff->SourceA, t.source_.Id);
       }},
      {"AfterSkillHit: the focused skill type's mark",
       [](EntryPointsTest& t) {
         t.Buff(t.source_, K::CleansingFocus);
         // The skill has no effects: the mark comes from its type together with the focus on the
         // source.
         t.resolver_.AfterSkillHit(t.source_, t.target_, Skill(std::string(K::SkillTypeG)));
       },
       [](EntryPointsTest& t) { EXPECT_NE(t.FindDebuff(t.target_, K::PriorityDebuffA), nullptr); }},
      {"AfterHitHook: retaliation from the target's permanent statuses",
       [](EntryPointsTest& t) {
         t.table_->ApplyThird(t.target_.Id, std::string(K::RetaliationThird), 10.0f, 0.0f,
                              std::nullopt, "", "");
         // The amount has to be in the context before the hook runs: 10 percent of 200 is 20 HP
         // lost by the attacker.
         t.context_.AddAmount(200);
         t.resolver_.AfterHitHook(t.source_, t.target_, &t.context_);
       },
       [](EntryPointsTest& t) { EXPECT_EQ(t.source_.Hp, 980); }},
      {"ApplyTotalEffects: a shield of the action's total",
       [](EntryPointsTest& t) {
         // A tenth of the total of 500 becomes a shield of 50, read back as the source's payload.
         t.resolver_.ApplyTotalEffects(t.source_, {Entry(K::ComboM, 10.0f, 0.0f)}, 500);
       },
       [](EntryPointsTest& t) { EXPECT_EQ(t.table_->TakePayload(t.source_.Id), 50); }},
      {"ApplySupportEffects: the skill's heal block lands on its user",
       [](EntryPointsTest& t) {
         // The affliction in the same list must be passed over, not turned on the user or the
         // target.
         t.resolver_.ApplySupportEffects(t.source_, {Entry(K::AfflictionA, 1.0f, 100.0f, 2),
                                                     Entry(K::HealBlock, 1.0f, 100.0f, 2)});
       },
       [](EntryPointsTest& t) {
         EXPECT_NE(t.FindDebuff(t.source_, K::HealBlock), nullptr);
         EXPECT_EQ(t.FindDebuff(t.source_, K::AfflictionA), nullptr);
         EXPECT_TRUE(t.table_->ActiveDebuffs(t.target_.Id).empty());
       }},
      {"AfterSkill: the skill guard traits of a default skill of the second type",
       [](EntryPointsTest& t) {
         t.source_.EffectDefinitions = EffectList{Entry(K::SkillGuardTraitA, 15.0f, 100.0f, 2)};
         // The trait sits on the source, not in the skill, whose effect list is empty; its value
         // of 15 becomes the buff's.
         t.resolver_.AfterSkill(t.source_, t.target_, Skill(std::string(K::SkillTypeB)));
       },
       [](EntryPointsTest& t) {
         const auto attackUp = t.FindBuff(t.source_, K::AttackUp);
         ASSERT_NE(attackUp, nullptr);
         EXPECT_FLOAT_EQ(attackUp->Value, 15.0f);
       }},
      {"OnBasicAttack: the stance is used up",
       [](EntryPointsTest& t) {
         t.Buff(t.source_, K::StanceBuff);
         t.resolver_.OnBasicAttack(t.source_);
       },
       [](EntryPointsTest& t) { EXPECT_EQ(t.FindBuff(t.source_, K::StanceBuff), nullptr); }},
      {"BasicAttackPoolGain: five percent of the maximum energy",
       [](EntryPointsTest& t) {
         // 5 percent of 150 is 7.5, and the fraction is dropped; rounding would give 8.
         t.source_.MaxEnergy = 150;
         t.resolver_.BasicAttackPoolGain(t.source_);
       },
       [](EntryPointsTest& t) { EXPECT_EQ(t.source_.Energy, 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh pair of units per hook.
    const std::string suffix = std::to_string(&c - cases);
    // New ids keep statuses of earlier hooks out, as the table is not rebuilt. The members are
    // assigned in place because the lambdas reach the units through the fixture, and the flags
    // must then be set again.
    source_ = FakeUnit("unit-source-" + suffix);
    target_ = FakeUnit("unit-target-" + suffix);
    source_.FindsEffects = true;
    target_.FindsEffects = true;
    table_->InitUnit(source_.Id);
    table_->InitUnit(target_.Id);
    // Without a reset, amounts noted by earlier hooks would add to the 200 that retaliation is
    // measured on.
    context_ = ActionContext();

    c.run(*this);
    c.check(*this);
    EXPECT_TRUE(random_.Draws().empty());
  }
}

// The basic attack's on-hit passives run regeneration, guard, debuffs and extra damage, in
// that order, each rolling its own chances.
TEST_F(EntryPointsTest, BasicHitTraitsRunTheOnHitDefinitionsInTheirFixedOrder) {
  source_.MaxEnergy = 100;
  source_.Energy = 0;
  // The list starts with the strike and ends with the energy gain, yet the energy popup is
  // expected first, so the running order comes from the resolver and not from the list.
  source_.SourceCEffects = EffectList{
      Entry(K::MaxHpStrikeTrait, 10.0f, 50.0f),
      Entry(K::AfflictionA, 2.0f, 50.0f, 2),
      Entry(K::HitGuardTrait, 20.0f, 50.0f, 1),
      Entry(K::HitEnergyTrait, 5.0f),
  };
  // Guard passes, the debuff fails, the strike passes: any other order would change what lands.
  random_.QueueFloat(10.0).QueueFloat(90.0).QueueFloat(10.0);

  resolver_.ApplyBasicHitTraits(source_, target_, &context_, {&source_});

  EXPECT_TRUE(random_.AllUsed());
  // Three draws for four traits: the energy gain is certain and rolls nothing. Against a chance of
  // 50, both 10s pass and the 90 fails.
  EXPECT_EQ(random_.Draws().size(), 3u);
  EXPECT_EQ(source_.Energy, 5);
  EXPECT_NE(FindBuff(source_, K::DamageReduction), nullptr);
  EXPECT_EQ(FindDebuff(target_, K::AfflictionA), nullptr);
  EXPECT_EQ(target_.Hp, 900);
  ASSERT_EQ(source_.Calls.size(), 2u);
  EXPECT_EQ(source_.Calls[0], Shown(EffectKeys::PoolChangePopup(5)));
  EXPECT_EQ(target_.Calls.front(), Shown(EffectKeys::HpChangePopup(-100)));
}

TEST_F(EntryPointsTest, SuppressedAttackerRunsNoOnHitDefinitions) {
  Debuff(source_, K::Suppression);
  // Both traits would act without a draw, so unchanged energy and HP show the suppression at work,
  // not a failed roll.
  source_.SourceCEffects =
      EffectList{Entry(K::HitEnergyTrait, 5.0f), Entry(K::MaxHpStrikeTrait, 10.0f)};

  resolver_.ApplyBasicHitTraits(source_, target_, &context_, {&source_});

  EXPECT_EQ(source_.Energy, 0);
  EXPECT_EQ(target_.Hp, 1000);
  EXPECT_TRUE(source_.Calls.empty());
}

}  // namespace
}  // namespace Tarv::Game
