/*
 * Runs the resolver's hit-time handlers one at a time against fake units and checks the HP,
 * energy, statuses and popups they leave behind. The fixture registers two units in the status
 * table, and a test then puts statuses there or hands a handler hand-built effect records. Results
 * are read from the units' own fields, from the popups in Calls and from the sum collected in the
 * action context. Chances are driven by queued floats, so the number of draws also shows which
 * entries rolled at all. Tests that loop over cases build a new unit per case, because statuses
 * are kept in the shared table under the unit's id.
 */
#include "Tarv.Game/Battle/EffectResolver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;
using Orlith::Testing::Shown;
using Orlith::Testing::ShownDefault;

// Arguments run key, value, chance, turns, params, tag. The chance defaults to 0, so an entry that
// works here without naming one, such as the LifeLeech entries, shows that its handler does not
// roll for that kind.
constexpr Orlith::Testing::EffectEntryMaker<0.0f, 0> Entry{};

// The expected popup for a loss from detonation or from the turn-start burn: the prefix and the
// points in the default style. Other percent strikes are expected with HpLossPopupA, so the two
// kinds can be told apart in one call list.
std::string HpLossShown(std::int64_t taken) {
  return ShownDefault(std::string(K::HpLossText) + std::to_string(taken));
}

// Registers both units in the constructor, before a test body can put a status on them. Units that
// a test creates itself are not covered and need their own InitUnit call.
class HitHandlersTest : public Orlith::Testing::BattleFixture {
 protected:
  HitHandlersTest() {
    table_->InitUnit(source_.Id);
    table_->InitUnit(target_.Id);
  }

  // Turns before value here.
  void Buff(FakeUnit& unit, std::string_view key, std::int32_t turns = 3, float value = 1.0f) {
    // The arguments are swapped on the way to the base helper, which takes the value first. Both
    // are numbers and convert to each other silently, so mixing up the two orders would still
    // compile and only show as wrong turns or values.
    BattleFixture::Buff(unit, key, value, turns);
  }
  void Debuff(FakeUnit& unit, std::string_view key, std::int32_t turns = 3, float value = 1.0f) {
    BattleFixture::Debuff(unit, key, value, turns);
  }

  // The table knows a unit by this id alone, so the handlers' SourceA fields are later compared
  // with it.
  FakeUnit source_{"unit-source"};
  FakeUnit target_{"unit-target"};
};

// ---- detonation and the turn-start burn

TEST_F(HitHandlersTest, DetonateTakesFivePercentPerDetonableDebuffOrOnePercentWithoutAny) {
  // Each row is one unit: the debuffs it holds, its HP pool and the points that must be gone after
  // a single detonation.
  struct Case {
    std::vector<std::string_view> held;
    std::int64_t maxHp;
    std::int64_t hp;
    std::int64_t taken;
  };
  const Case cases[] = {
      {{}, 1000, 1000, 10},
      {{K::DetonableB}, 1000, 1000, 50},
      {{K::DetonableA, K::DetonableB, K::DetonableC}, 1000, 1000, 150},
      // 15 % of 999 is 149.85: floored.
      {{K::DetonableA, K::DetonableB, K::DetonableC}, 999, 999, 149},
      // Never more than the unit has.
      {{K::DetonableA, K::DetonableB, K::DetonableC}, 1000, 30, 30},
      // 1 % of 50 is below one point: nothing is taken or shown.
      {{}, 50, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.held.size() << " held, max " << c.maxHp);
    // The row's index makes the id unique. With one shared id, debuffs and table state from an
    // earlier row would reach the next one.
    FakeUnit unit("unit-" + std::to_string(&c - cases));
    table_->InitUnit(unit.Id);
    unit.MaxHp = c.maxHp;
    unit.Hp = c.hp;
    for (std::string_view key : c.held) Debuff(unit, key);

    // The return value must equal the points really taken, after the cap: the row with 30 HP left
    // wants 150 but must answer 30.
    EXPECT_EQ(resolver_.Detonate(unit), c.taken);

    EXPECT_EQ(unit.Hp, c.hp - c.taken);
    if (c.taken > 0) {
      EXPECT_EQ(unit.Calls, std::vector<std::string>{HpLossShown(c.taken)});
    } else {
      EXPECT_TRUE(unit.Calls.empty());
    }
    // Detonation uses up what it counted, so all three keys must be gone, including on units that
    // never held them. A debuff left behind would be counted again by the next detonation.
    for (std::string_view key : {K::DetonableA, K::DetonableB, K::DetonableC}) {
      EXPECT_EQ(FindDebuff(unit, key), nullptr) << key;
    }
  }
}

TEST_F(HitHandlersTest, TurnStartBurnTakesTwoPercentRoundedWhileRaging) {
  struct Case {
    bool raging;
    std::int64_t maxHp;
    std::int64_t hp;
    std::int64_t taken;
  };
  // The share is rounded half up, unlike the floored detonation: 2 % of 149 is 2.98 and gives 3
  // points where flooring would give 2. The last row has the same pool size as the one before but
  // no rage buff, and loses nothing.
  const Case cases[] = {
      {true, 149, 149, 3},  // 2.98 + 0.5 floored
      {true, 24, 24, 0},    // 0.48 + 0.5 floored: nothing, and nothing shown
      {true, 1000, 2, 2},   // 20 wanted, only 2 there
      {false, 1000, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "max " << c.maxHp << (c.raging ? " raging" : ""));
    FakeUnit unit("unit-" + std::to_string(&c - cases));
    table_->InitUnit(unit.Id);
    unit.MaxHp = c.maxHp;
    unit.Hp = c.hp;
    if (c.raging) Buff(unit, K::RageBuff);

    EXPECT_EQ(resolver_.ApplyTurnStartBurn(unit), c.taken);

    EXPECT_EQ(unit.Hp, c.hp - c.taken);
    if (c.taken > 0) {
      EXPECT_EQ(unit.Calls, std::vector<std::string>{HpLossShown(c.taken)});
    } else {
      EXPECT_TRUE(unit.Calls.empty());
    }
  }
}

// ---- percent damage effects

TEST_F(HitHandlersTest, LockGroupStrikeTakesExactlyEightPercentRoundedUpOnlyUnderPurgeStance) {
  target_.MaxHp = 1234;
  target_.Hp = 1234;
  // The value of 50 is a decoy. If the handler read it, the strike would take 617 points instead
  // of 99.
  const EffectResolver::EffectList entries{Entry(K::LockGroup3, 50.0f)};

  // Without the stance on the source the entry is passed over completely: no HP is lost and no
  // popup with a zero appears.
  resolver_.ApplyPercentDamageEffects(source_, target_, entries);
  EXPECT_EQ(target_.Hp, 1234);
  EXPECT_TRUE(target_.Calls.empty());

  // The stance belongs to the striking unit, not to the one being struck.
  Buff(source_, K::PurgeStance);
  resolver_.ApplyPercentDamageEffects(source_, target_, entries);
  // 8 % of 1234 is 98.72, whatever the entry's own value says.
  EXPECT_EQ(target_.Hp, 1234 - 99);
  EXPECT_EQ(target_.Calls, std::vector<std::string>{Shown(EffectKeys::HpLossPopupA(99))});
}

TEST_F(HitHandlersTest, PercentDamageEntriesTakeTheirShareOfMaxHpInListOrder) {
  target_.MaxHp = 1000;
  target_.Hp = 150;
  Debuff(target_, K::DetonableA);
  // The HP runs 150, 50, 0, 0. The first strike takes 100, the detonation takes the last 50
  // through the debuff placed above, and the final strike finds nothing left.
  const EffectResolver::EffectList entries{
      nullptr,                              // a destroyed definition
      Entry(K::MaxHpStrike, 10.0f),         // 100
      Entry(K::EnergyDrainPercent, 50.0f),  // not a percent damage kind
      Entry(K::Detonation, 0.0f),           // 5 % of 1000
      Entry(K::StrikeComboB, 10.0f),        // 100 wanted, 0 left
  };

  resolver_.ApplyPercentDamageEffects(source_, target_, entries);

  EXPECT_EQ(target_.Hp, 0);
  // The strike that found no HP still shows its zero, while the null record and the energy drain
  // add no popup. The order of the popups proves that the list is walked from front to back.
  EXPECT_EQ(target_.Calls,
            (std::vector<std::string>{Shown(EffectKeys::HpLossPopupA(100)), HpLossShown(50),
                                      Shown(EffectKeys::HpLossPopupA(0))}));
  EXPECT_EQ(target_.Energy, 0);
}

// ---- energy drains

TEST_F(HitHandlersTest, EnergyDrainsTakeTheirPercentAndAddItToTheAction) {
  target_.MaxEnergy = 100;
  target_.Energy = 50;
  ActionContext context;
  // Starting from 50, the energy runs 40, 15, 10, 0, 0. The shares are taken from the maximum of
  // 100, not from what is left, so the second entry takes a full 25 out of 40.
  const EffectResolver::EffectList entries{
      Entry(K::EnergyDrainPercent, 10.0f),
      Entry(K::EnergyDrainByParams, 99.0f, 0.0f, 0, "A:25"),  // the params win
      Entry(K::EnergyDrainByParams, 5.0f),                    // no params: the value
      Entry(K::EnergyDrainPercent, 80.0f),                    // 80 wanted, 10 left
      Entry(K::EnergyDrainPercent, 10.0f),                    // nothing left: still shown
  };

  resolver_.ApplyEnergyDrainEffects(source_, target_, entries, &context);

  EXPECT_EQ(target_.Energy, 0);
  // The context collects what was really taken, 10 + 25 + 5 + 10 + 0, and not the 130 points that
  // the entries ask for together.
  EXPECT_EQ(context.amount, 50);
  EXPECT_EQ(target_.Calls, (std::vector<std::string>{
                               Shown(EffectKeys::PoolChangePopup(-10)),
                               Shown(EffectKeys::PoolChangePopup(-25)),
                               Shown(EffectKeys::PoolChangePopup(-5)),
                               Shown(EffectKeys::PoolChangePopup(-10)),
                               Shown(EffectKeys::PoolChangePopup(0)),
                           }));
}

// The missing context has to be noticed before the first drain. Failing later would leave the
// target short of energy with no record of the amount in the action.
TEST_F(HitHandlersTest, EnergyDrainWithoutTheActionContextFailsBeforeTakingAnything) {
  target_.Energy = 50;
  EXPECT_THROW(resolver_.ApplyEnergyDrainEffects(source_, target_,
                                                 {Entry(K::EnergyDrainPercent, 10.0f)}, nullptr),
               Engine::ArgumentNullError);
  EXPECT_EQ(target_.Energy, 50);
  // Nothing to drain needs no context.
  EXPECT_NO_THROW(
      resolver_.ApplyEnergyDrainEffects(source_, target_, {Entry(K::LifeLeech, 10.0f)}, nullptr));
}

// ---- leech and energy burn after damage

TEST_F(HitHandlersTest, LifeLeechTruncatesItsShareOfTheDamageDealt) {
  struct Case {
    std::int64_t dealt;
    std::int32_t gain;
  };
  // 10 % of 19 is 1.9 and gives 1, and 10 % of 9 is 0.9 and gives 0. The null context is
  // deliberate: the leech does not add to the action's amount.
  for (const Case c : {Case{19, 1}, Case{9, 0}, Case{1000, 100}}) {
    SCOPED_TRACE(c.dealt);
    source_.Hp = 100;
    source_.Calls.clear();
    resolver_.ApplyDamageLeech(source_, target_, {Entry(K::LifeLeech, 10.0f)}, c.dealt, nullptr);
    // The leech is not capped by the resolver; the unit keeps its own maximum.
    EXPECT_EQ(source_.Hp, 100 + c.gain);
    // A gain of zero is still shown, so the popup is expected in every row.
    EXPECT_EQ(source_.Calls, std::vector<std::string>{Shown(EffectKeys::HpEffectPopup(c.gain))});
  }
}

TEST_F(HitHandlersTest, HealBlockedLeechStopsTheWalkBeforeAnyLaterBurn) {
  source_.Hp = 100;
  target_.Energy = 50;
  Debuff(source_, K::HealBlock);
  ActionContext context;

  // The order of the two entries matters. The blocked leech ends the walk, so the burn behind it
  // neither rolls its 50 % chance nor takes energy, which the untouched amount and the empty draw
  // list confirm.
  resolver_.ApplyDamageLeech(source_, target_,
                             {Entry(K::LifeLeech, 10.0f), Entry(K::EnergyBurn, 20.0f, 50.0f)}, 100,
                             &context);

  EXPECT_EQ(source_.Hp, 100);
  EXPECT_EQ(target_.Energy, 50);
  EXPECT_EQ(context.amount, 0);
  EXPECT_TRUE(random_.Draws().empty());
}

TEST_F(HitHandlersTest, EnergyBurnRollsItsChanceAndTakesAtMostWhatIsThere) {
  target_.MaxEnergy = 100;
  target_.Energy = 5;
  ActionContext context;
  // A roll passes when it is not above the chance. The third entry has a chance of 100 and draws
  // nothing, so two queued floats are enough for three entries.
  random_.QueueFloat(60.0).QueueFloat(40.0);  // the first roll of 50 fails, the second passes

  resolver_.ApplyDamageLeech(
      source_, target_,
      {Entry(K::EnergyBurn, 20.0f, 50.0f), Entry(K::EnergyBurn, 20.0f, 50.0f),
       Entry(K::EnergyBurn, -30.0f, 100.0f)},  // a negative burn gives nothing back
      100, &context);

  // The passing burn wants 20 % of 100 but finds 5, so 5 is taken and recorded. The failed burn
  // shows no popup, whereas the negative one succeeds with an amount of zero and shows it.
  EXPECT_EQ(random_.Draws().size(), 2u);
  EXPECT_EQ(target_.Energy, 0);
  EXPECT_EQ(context.amount, 5);
  EXPECT_EQ(target_.Calls, (std::vector<std::string>{Shown(EffectKeys::PoolChangePopup(-5)),
                                                     Shown(EffectKeys::PoolChangePopup(0))}));
}

TEST_F(HitHandlersTest, NonFiniteAndHugeContentNumbersGiveBoundedAmounts) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  source_.Hp = 100;
  target_.MaxEnergy = 100;
  target_.Energy = 50;
  ActionContext context;
  // A draw of 0 would pass any ordinary chance, so the failure can come only from the NaN itself.
  random_.QueueFloat(0.0);  // a NaN chance still draws, and fails

  const EffectResolver::EffectList entries{
      Entry(K::LifeLeech, nan),          Entry(K::LifeLeech, inf),
      Entry(K::EnergyBurn, inf, nan),    Entry(K::EnergyBurn, inf, 100.0f),
      Entry(K::EnergyBurn, -inf, 100.0f), Entry(K::EnergyBurn, nan, 100.0f)};
  // The NaN leech gives 0 and the infinite one is held at the largest 32-bit value before it
  // reaches the unit. Among the burns, the infinite one with a full chance takes all 50 points,
  // and the negative infinite and NaN ones take nothing.
  resolver_.ApplyDamageLeech(source_, target_, entries, kHuge, &context);

  EXPECT_TRUE(random_.AllUsed());
  EXPECT_EQ(source_.Hp, source_.MaxHp);
  EXPECT_EQ(target_.Energy, 0);
  EXPECT_EQ(context.amount, 50);
  EXPECT_EQ(source_.Calls,
            (std::vector<std::string>{Shown(EffectKeys::HpEffectPopup(0)),
                                      Shown(EffectKeys::HpEffectPopup(
                                          std::numeric_limits<std::int32_t>::max()))}));

  // Pools at the top of the 64-bit range: the shares stay within what the unit has.
  FakeUnit giant("unit-giant");
  table_->InitUnit(giant.Id);
  // At the top of the 64-bit range a float or double cannot hold the pool exactly, so a rounded
  // share could come out above it. The checks therefore compare what was reported with what is
  // left instead of naming exact amounts.
  giant.MaxHp = kHuge;
  giant.Hp = kHuge;
  Buff(giant, K::RageBuff);
  Debuff(giant, K::DetonableA);
  const std::int64_t burned = resolver_.ApplyTurnStartBurn(giant);
  EXPECT_GT(burned, 0);
  const std::int64_t detonated = resolver_.Detonate(giant);
  EXPECT_GT(detonated, 0);
  // Both return values must match the HP really removed, so that no point is lost between the
  // report and the unit.
  EXPECT_EQ(giant.Hp, kHuge - burned - detonated);
  resolver_.ApplyPercentDamageEffects(source_, giant,
                                      {Entry(K::MaxHpStrike, inf), Entry(K::MaxHpStrikeB, nan),
                                       Entry(K::StrikeComboA, -inf)});
  EXPECT_GE(giant.Hp, 0);
  EXPECT_LE(giant.Hp, kHuge);
}

// ---- effects on the actor itself

TEST_F(HitHandlersTest, SelfEffectsPutTheirStatusesOnTheSource) {
  Debuff(source_, K::AccuracyDown);

  // The target is passed along but must stay untouched. The null record and the LifeLeech entry
  // are skipped, since a leech belongs to the damage step and not to the self effects.
  resolver_.ApplySelfEffects(
      source_, &target_,
      {Entry(K::ActorBuff, 7.0f, 0.0f, 2), Entry(K::MaxHpStrikeAttackUp, 1.0f),
       Entry(K::DispelCleanse, 0.0f), nullptr, Entry(K::LifeLeech, 5.0f)});

  const auto actor = FindBuff(source_, K::ActorBuff);
  ASSERT_NE(actor, nullptr);
  // An entry's 2 turns are stored as a Count of 3. The same extra turn shows up wherever a handler
  // here takes its turns from an entry.
  EXPECT_EQ(actor->Count, 3);
  EXPECT_FLOAT_EQ(actor->Value, 7.0f);
  EXPECT_EQ(actor->SourceA, source_.Id);
  const auto attackUp = FindBuff(source_, K::AttackUp);
  ASSERT_NE(attackUp, nullptr);
  // The attack buff takes nothing from its entry, which has a value of 1 and no turns. Its Count
  // of 6 and value of 15 are set by the resolver for this kind.
  EXPECT_EQ(attackUp->Count, 6);
  EXPECT_FLOAT_EQ(attackUp->Value, 15.0f);
  EXPECT_EQ(FindDebuff(source_, K::AccuracyDown), nullptr);
  EXPECT_EQ(source_.Calls,
            (std::vector<std::string>{
                ShownDefault(table_->BuffText(source_.Id, std::string(K::ActorBuff))),
                ShownDefault(table_->BuffText(source_.Id, std::string(K::AttackUp))),
                ShownDefault(EffectKeys::FixedTextB()),
            }));
  EXPECT_TRUE(target_.Calls.empty());
  EXPECT_EQ(FindBuff(target_, K::ActorBuff), nullptr);
}

TEST_F(HitHandlersTest, EvasionComboGivesTheSourceAnEvasionBuffOfTheEntrysNumbers) {
  // This kind works on the source alone, so a null target must be accepted.
  resolver_.ApplySelfEffects(source_, nullptr, {Entry(K::DispelComboD, 12.0f, 100.0f, 2)});

  const auto evasion = FindBuff(source_, K::EvasionUp);
  ASSERT_NE(evasion, nullptr);
  EXPECT_EQ(evasion->Count, 3);
  EXPECT_FLOAT_EQ(evasion->Value, 12.0f);
}

// ---- a skill type's debuff

TEST_F(HitHandlersTest, FocusedSkillOfTheLastTypeMarksTheTarget) {
  struct Case {
    std::optional<std::string> type;
    bool focused;
    bool marked;
  };
  // Type and focus are both required. The rows take away one of them at a time, and the last one
  // checks that a skill without a type is passed over instead of being read.
  const Case cases[] = {
      {std::string(K::SkillTypeG), true, true},
      {std::string(K::SkillTypeG), false, false},
      {std::string(K::SkillTypeF), true, false},
      {std::nullopt, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type.value_or("none") << (c.focused ? " focused" : ""));
    FakeUnit source("source-" + std::to_string(&c - cases));
    FakeUnit target("target-" + std::to_string(&c - cases));
    table_->InitUnit(source.Id);
    table_->InitUnit(target.Id);
    if (c.focused) Buff(source, K::CleansingFocus);
    Data::SkillRecord skill;
    skill.SetTypeKey(c.type);

    resolver_.ApplySkillTypeDebuff(source, target, skill);

    const auto mark = FindDebuff(target, K::PriorityDebuffA);
    ASSERT_EQ(mark != nullptr, c.marked);
    // The rows that expect no mark end here, because the checks below read through the pointer.
    if (!mark) continue;
    EXPECT_EQ(mark->Count, 2);
    EXPECT_FLOAT_EQ(mark->Value, 1.0f);
    EXPECT_EQ(mark->SourceA, source.Id);
    EXPECT_EQ(target.Calls, std::vector<std::string>{ShownDefault(
                                table_->DebuffText(target.Id, std::string(K::PriorityDebuffA)))});
  }
}

// ---- counter statuses of a struck unit

TEST_F(HitHandlersTest, CounterDefinitionsOfEverySourcePutTheirDebuffOnTheAttacker) {
  struct Case {
    std::string_view definition;
    std::string_view debuff;
  };
  // Left is the definition the struck unit holds, right the debuff the attacker gets. Some
  // definitions pass on their own key, and two different ones lead to DetonableC, so the mapping
  // cannot be turned round.
  const Case cases[] = {
      {K::VulnerabilityA, K::VulnerabilityA},
      {K::CounterTraitB, K::DetonableC},
      {K::CounterTraitC, K::WardedDebuffA},
      {K::CounterTraitD, K::HealBlock},
      {K::BaneF, K::BaneF},
      {K::CounterTraitF, K::DetonableC},
      {K::CounterTraitG, K::PriorityDebuffB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    FakeUnit attacker("attacker-" + std::to_string(&c - cases));
    FakeUnit defender("defender-" + std::to_string(&c - cases));
    table_->InitUnit(attacker.Id);
    table_->InitUnit(defender.Id);
    // Each source list is read; here the definition sits in the second one.
    defender.SourceBEffects =
        Data::EffectRecordList{Entry(c.definition, 4.0f, 100.0f, 2, "", "origin-tag")};

    resolver_.ApplyCounterStatuses(attacker, defender);

    const auto debuff = FindDebuff(attacker, c.debuff);
    ASSERT_NE(debuff, nullptr);
    EXPECT_EQ(debuff->Count, 3);
    EXPECT_FLOAT_EQ(debuff->Value, 4.0f);
    // A counter debuff leaves SourceA empty and carries the definition's tag in SourceB, unlike
    // the self effects, which record a unit id in SourceA.
    EXPECT_EQ(debuff->SourceA, "");
    EXPECT_EQ(debuff->SourceB, "origin-tag");
    EXPECT_EQ(attacker.Calls, std::vector<std::string>{ShownDefault(
                                  table_->DebuffText(attacker.Id, std::string(c.debuff)))});
  }
}

TEST_F(HitHandlersTest, CounterStatusesRollSourcesAThenBThenCThenTheCritCounter) {
  // A chance of 50 on each definition makes each one draw, so the queued floats reveal the order
  // of the lists. The null record and the LifeLeech entry must not draw, or the later floats would
  // reach the wrong definitions.
  target_.SourceAEffects = Data::EffectRecordList{Entry(K::VulnerabilityA, 1.0f, 50.0f, 1)};
  target_.SourceBEffects = Data::EffectRecordList{nullptr, Entry(K::BaneF, 1.0f, 50.0f, 1)};
  target_.SourceCEffects = Data::EffectRecordList{Entry(K::CounterTraitG, 1.0f, 50.0f, 1),
                                                  Entry(K::LifeLeech, 1.0f, 50.0f, 1)};
  target_.EffectDefinitions = Data::EffectRecordList{Entry(K::CounterCritTrait, 9.0f, 50.0f, 2)};
  // A passes, B fails, C passes; the crit counter passes.
  random_.QueueFloat(10.0).QueueFloat(90.0).QueueFloat(50.0).QueueFloat(0.0);

  resolver_.ApplyCounterStatuses(source_, target_);

  EXPECT_EQ(random_.Draws().size(), 4u);
  EXPECT_TRUE(random_.AllUsed());
  EXPECT_NE(FindDebuff(source_, K::VulnerabilityA), nullptr);
  EXPECT_EQ(FindDebuff(source_, K::BaneF), nullptr);
  EXPECT_NE(FindDebuff(source_, K::PriorityDebuffB), nullptr);
  // The crit counter rewards the struck unit itself: the buff and its popup land on the target,
  // with the target as its own source.
  const auto crit = FindBuff(target_, K::CritUpB);
  ASSERT_NE(crit, nullptr);
  EXPECT_FLOAT_EQ(crit->Value, 9.0f);
  EXPECT_EQ(crit->SourceA, target_.Id);
  EXPECT_EQ(target_.Calls, std::vector<std::string>{ShownDefault(
                               table_->BuffText(target_.Id, std::string(K::CritUpB)))});
}

TEST_F(HitHandlersTest, HealBlockCounterRollsFirstAndThenLetsTheAttackerResist) {
  target_.SourceCEffects = Data::EffectRecordList{Entry(K::CounterTraitD, 1.0f, 50.0f, 2)};
  source_.EffectDefinitions = Data::EffectRecordList{Entry(K::HealBlockWard, 0.0f, 100.0f)};
  // One float is enough. It serves the counter's own 50 % roll, and the ward with its chance of
  // 100 resists without a draw.
  random_.QueueFloat(10.0);

  resolver_.ApplyCounterStatuses(source_, target_);

  EXPECT_EQ(random_.Draws().size(), 1u);
  EXPECT_EQ(FindDebuff(source_, K::HealBlock), nullptr);
  // Only the ward's own notice is shown, not the debuff's.
  EXPECT_EQ(source_.Calls.size(), 1u);
}

// ---- the guard action's definitions

TEST_F(HitHandlersTest, GuardReductionStoresTheValueTheNextTurnStartTakesBackOff) {
  struct Case {
    std::int32_t turns;
    std::int32_t ticks;
    float expired;  // what the turn start's expiry answers
    bool kept;
  };
  // The buff starts with a Count of turns + 1. With one turn and one tick it has reached its end
  // and goes, and the expiry answers 0. In the other rows it stays and the expiry hands out the
  // stored 20.
  const Case cases[] = {
      {1, 1, 0.0f, false},  // its last turn: the expiry finds the stored value and removes it
      {1, 0, 20.0f, true},  // still a turn to go: it stays, and the stored value is spent
      {2, 1, 20.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.turns << " turns, " << c.ticks << " ticks");
    FakeUnit unit("unit-" + std::to_string(&c - cases));
    table_->InitUnit(unit.Id);
    // The chance is 0 and the buff still appears, so a guard definition is applied without a roll.
    unit.SourceCEffects =
        Data::EffectRecordList{Entry(K::GuardReductionTrait, 20.0f, 0.0f, c.turns)};

    resolver_.ApplyGuardReduction(unit);

    const auto reduction = FindBuff(unit, K::DamageReduction);
    ASSERT_NE(reduction, nullptr);
    EXPECT_EQ(reduction->Count, c.turns + 1);
    EXPECT_FLOAT_EQ(reduction->Value, 20.0f);
    EXPECT_EQ(reduction->SourceA, unit.Id);
    EXPECT_EQ(unit.Calls, std::vector<std::string>{ShownDefault(
                              table_->BuffText(unit.Id, std::string(K::DamageReduction)))});
    for (std::int32_t i = 0; i < c.ticks; ++i) table_->TickUnit(unit.Id);

    EXPECT_FLOAT_EQ(resolver_.ExpireGuardReduction(unit.Id), c.expired);
    EXPECT_EQ(FindBuff(unit, K::DamageReduction) != nullptr, c.kept);
    // Only one turn start is tied to the guard: the next one leaves the buff alone.
    EXPECT_FLOAT_EQ(resolver_.ExpireGuardReduction(unit.Id), 0.0f);
    EXPECT_EQ(FindBuff(unit, K::DamageReduction) != nullptr, c.kept);
  }
}

TEST_F(HitHandlersTest, GuardDefinitionsNeedAPositiveValueAndATurn) {
  struct Case {
    float value;
    std::int32_t turns;
    bool applies;
  };
  // Zero is excluded as well as negative values. NaN fails too, because each ordered comparison
  // with it is false, which a test for "not positive" written the other way round would miss.
  const Case cases[] = {{20.0f, 1, true},
                        {0.0f, 2, false},
                        {-5.0f, 2, false},
                        {std::numeric_limits<float>::quiet_NaN(), 2, false},
                        {20.0f, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " for " << c.turns);
    FakeUnit unit("unit-" + std::to_string(&c - cases));
    table_->InitUnit(unit.Id);
    unit.SourceCEffects =
        Data::EffectRecordList{nullptr, Entry(K::GuardReductionTrait, c.value, 0.0f, c.turns),
                               Entry(K::GuardStanceTrait, c.value, 0.0f, c.turns)};

    resolver_.ApplyGuardReduction(unit);
    resolver_.ApplyGuardStance(unit);

    EXPECT_EQ(FindBuff(unit, K::DamageReduction) != nullptr, c.applies);
    EXPECT_EQ(FindBuff(unit, K::GuardStanceBuff) != nullptr, c.applies);
    // Reduction and stance add one popup each, so a row shows two or none.
    EXPECT_EQ(unit.Calls.size(), c.applies ? 2u : 0u);
  }
}

TEST_F(HitHandlersTest, GuardStanceLeavesNoValueForTheTurnStartToRemove) {
  source_.SourceCEffects = Data::EffectRecordList{Entry(K::GuardStanceTrait, 30.0f, 0.0f, 2)};
  // This buff comes from the test and not from ApplyGuardReduction, so no value is stored for it.
  // The expiry below must leave it alone, although its key is the one that a guard reduction uses.
  Buff(source_, K::DamageReduction, 1, 30.0f);

  resolver_.ApplyGuardStance(source_);

  const auto stance = FindBuff(source_, K::GuardStanceBuff);
  ASSERT_NE(stance, nullptr);
  EXPECT_EQ(stance->Count, 3);
  EXPECT_FLOAT_EQ(stance->Value, 30.0f);
  EXPECT_FLOAT_EQ(resolver_.ExpireGuardReduction(source_.Id), 0.0f);
  EXPECT_NE(FindBuff(source_, K::DamageReduction), nullptr);
}

// ---- the damage-to-heal absorption

TEST_F(HitHandlersTest, HitsPassUnchangedWithoutTheAbsorbingBuff) {
  // Without the buff the call is a plain pass-through. Zero and negative amounts come back as they
  // are, without being clamped and without a popup.
  for (const std::int64_t amount : {std::int64_t{100}, std::int64_t{0}, std::int64_t{-5}}) {
    EXPECT_EQ(resolver_.ApplyPercentHeal(target_, amount), amount);
  }
  EXPECT_TRUE(target_.Calls.empty());
}

}  // namespace
}  // namespace Tarv::Game
