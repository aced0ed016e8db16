/*
 * Runs EffectResolver against fake units, a status table and a scripted random stream supplied by
 * the fixture. A test puts statuses, traits or skills in place and queues the draws it expects,
 * then calls the resolver. It judges the call by the returned value, the table's entries, the
 * unit's fields and its recorded Calls. The log of draws matters as much: its size shows whether a
 * roll was made at all and where a chain of rolls stopped.
 */
#include "Tarv.Game/Battle/EffectResolver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "tests/src/Tarv.Game/Battle/ResolverTestFixture.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeEnemyUnit;
using Orlith::Testing::FakePartyUnit;
using Orlith::Testing::FakeUnit;
using Orlith::Testing::SummonedFakeUnit;

class EffectResolverTest : public Orlith::Testing::ResolverTest {};

// Effects are passed on unfiltered: the skill chance bonus test relies on null entries and an
// empty list reaching the resolver.
std::shared_ptr<Data::SkillRecord> Skill(std::string id, Data::EffectRecordList effects) {
  auto skill = std::make_shared<Data::SkillRecord>();
  skill->SetSkillId(std::move(id));
  skill->SetEffects(std::move(effects));
  return skill;
}

// Builds a loose entry that is in no table. The detail text lands in IdList, where parameters such
// as "A:12.5" are read from.
std::shared_ptr<Core::StatusEntry> Entry(std::string_view key, std::optional<std::string> detail) {
  auto entry = std::make_shared<Core::StatusEntry>();
  entry->Key = std::string(key);
  entry->IdList = std::move(detail);
  return entry;
}

// ---- lifecycle, counters, marks

TEST_F(EffectResolverTest, CountersCountPerUnitAndKeyAndResetOnlyWhatExists) {
  // A unit InitUnits never listed still counts, from 1.
  EXPECT_EQ(resolver_.IncrementCounter("stranger", "k"), 1);
  EXPECT_EQ(resolver_.IncrementCounter("stranger", "k"), 2);
  EXPECT_EQ(resolver_.IncrementCounter("stranger", "other"), 1);
  EXPECT_TRUE(resolver_.HasCounter("stranger", "k"));

  resolver_.ResetCounter("stranger", "k");
  EXPECT_FALSE(resolver_.HasCounter("stranger", "k"));
  EXPECT_TRUE(resolver_.HasCounter("stranger", "other"));
  // Nothing to reset: no error, and nothing counts afterwards.
  resolver_.ResetCounter("stranger", "never");
  resolver_.ResetCounter("nobody", "k");
  EXPECT_FALSE(resolver_.HasCounter("stranger", "never"));
  EXPECT_FALSE(resolver_.HasCounter("nobody", "k"));
  // Counting restarts at 1 rather than going on to 3, so a reset forgets the old count.
  EXPECT_EQ(resolver_.IncrementCounter("stranger", "k"), 1);
}

TEST_F(EffectResolverTest, MarksAreAddedOnceAndEveryTableEmptiesAtBattleStartAndEnd) {
  EXPECT_FALSE(resolver_.IsMarked(unit_.Id, "last"));
  // Mark returns true for the call that adds the mark and false for a repeat, so a caller can use
  // it as a once-only test.
  EXPECT_TRUE(resolver_.Mark(unit_.Id, "last"));
  EXPECT_FALSE(resolver_.Mark(unit_.Id, "last"));
  EXPECT_TRUE(resolver_.IsMarked(unit_.Id, "last"));
  EXPECT_FALSE(resolver_.IsMarked(other_.Id, "last"));
  resolver_.IncrementCounter(unit_.Id, "k");

  // The list holds a null and the same unit twice; neither may upset the setup of the rest.
  // InitUnits also empties what earlier calls left, so the counter raised to 1 above starts at 1
  // again.
  resolver_.InitUnits({&unit_, nullptr, &other_, &unit_});
  EXPECT_FALSE(resolver_.IsMarked(unit_.Id, "last"));
  EXPECT_FALSE(resolver_.HasCounter(unit_.Id, "k"));
  EXPECT_EQ(resolver_.IncrementCounter(unit_.Id, "k"), 1);

  resolver_.Mark(other_.Id, "last");
  resolver_.Clear();
  EXPECT_FALSE(resolver_.IsMarked(other_.Id, "last"));
  EXPECT_FALSE(resolver_.HasCounter(unit_.Id, "k"));
}

// ---- guard reduction

class GuardReductionTest : public EffectResolverTest {
 protected:
  // The guard action gives the unit its guard reduction trait as a buff and remembers it.
  void Guard(std::int32_t turns) {
    // The fourth argument is the turn count. The buff is stored with one more than given, so
    // Guard(1) leaves Count at 2 and one TickUnit brings it to 1, its last turn.
    unit_.SourceCEffects = Data::EffectRecordList{Effect(K::GuardReductionTrait, 20.0f, 0, turns)};
    resolver_.ApplyGuardReduction(unit_);
  }
  // Dereferences the lookup directly, so call it only after Guard has put the buff in the table. A
  // removed buff can still be read here: its entry stays with Count 0.
  Core::StatusEntry& Reduction() {
    return *table_->BuffTable(unit_.Id).find(std::string(K::DamageReduction))->second;
  }
};

TEST_F(GuardReductionTest, OnItsLastTurnTheGivenBuffIsRemoved) {
  Guard(1);
  table_->TickUnit(unit_.Id);
  ASSERT_EQ(Reduction().Count, 1);
  // The return value is the reduction still in force after the call: 0 here, since the buff of 20
  // has just been removed.
  EXPECT_EQ(resolver_.ExpireGuardReduction(unit_.Id), 0.0f);
  EXPECT_EQ(Reduction().Count, 0);
}

TEST_F(GuardReductionTest, ABuffWithTurnsLeftStaysAndIsNoLongerTheResolversToRemove) {
  Guard(1);
  ASSERT_EQ(Reduction().Count, 2);
  EXPECT_EQ(resolver_.ExpireGuardReduction(unit_.Id), 20.0f);
  EXPECT_EQ(Reduction().Count, 2);
  table_->TickUnit(unit_.Id);
  // The stored value is gone: the next turn start leaves the buff alone.
  EXPECT_EQ(resolver_.ExpireGuardReduction(unit_.Id), 0.0f);
  EXPECT_EQ(Reduction().Count, 1);
}

TEST_F(GuardReductionTest, ABuffRenewedWithAnotherValueStays) {
  Guard(1);
  table_->TickUnit(unit_.Id);
  // Another source wrote its own value into the same buff.
  table_->BuffTable(unit_.Id).find(std::string(K::DamageReduction))->second->Value = 35.0f;
  // The resolver remembers 20 but finds 35, so it no longer treats the buff as its own and leaves
  // it, even at Count 1.
  EXPECT_EQ(resolver_.ExpireGuardReduction(unit_.Id), 35.0f);
  EXPECT_EQ(Reduction().Count, 1);
}

TEST_F(GuardReductionTest, ExpiryLetsTheStripResponseFireAgainButDroppingDoesNot) {
  resolver_.IncrementCounter(unit_.Id, std::string(K::StripResponseTrait));
  // No guard has been given yet, so the counter is the point: DropGuardReduction keeps it, while
  // ExpireGuardReduction resets it even when there is no buff to expire.
  resolver_.DropGuardReduction(unit_.Id);
  EXPECT_TRUE(resolver_.HasCounter(unit_.Id, std::string(K::StripResponseTrait)));
  EXPECT_EQ(resolver_.ExpireGuardReduction(unit_.Id), 0.0f);
  EXPECT_FALSE(resolver_.HasCounter(unit_.Id, std::string(K::StripResponseTrait)));

  Guard(1);
  table_->TickUnit(unit_.Id);
  resolver_.DropGuardReduction(unit_.Id);
  EXPECT_EQ(Reduction().Count, 0);
}

// ---- traits

TEST_F(EffectResolverTest, FindTraitReadsOnlyTheThirdSourceAndSkipsDestroyedDefinitions) {
  auto trait = Effect(K::ExecuteTrait, 2.0f);
  unit_.SourceAEffects = Data::EffectRecordList{Effect(K::NullifyTrait, 1.0f)};
  unit_.EffectDefinitions = Data::EffectRecordList{Effect(K::NullifyTrait, 1.0f)};
  // A null entry and another trait come before the match, and a second ExecuteTrait with value 3
  // follows it. The result is compared by pointer, so it must be the first match itself, not an
  // equal copy.
  unit_.SourceCEffects =
      Data::EffectRecordList{nullptr, Effect(K::InstantKillTrait, 1.0f), trait, Effect(K::ExecuteTrait, 3.0f)};
  EXPECT_EQ(EffectResolver::FindTrait(unit_, K::ExecuteTrait), trait);
  EXPECT_EQ(EffectResolver::FindTrait(unit_, K::NullifyTrait), nullptr);
  EXPECT_EQ(EffectResolver::FindTrait(other_, K::ExecuteTrait), nullptr);
}

// ---- status queries

struct HeldQuery {
  const char* name;
  // A common shape for the queries: some take the unit's id and others the unit, and the lambdas
  // hide the difference.
  std::function<bool(EffectResolver&, FakeUnit&)> ask;
  std::vector<std::string_view> debuffs;
};

std::vector<HeldQuery> HeldQueries() {
  return {
      {"HasBlockingDebuff",
       [](EffectResolver& r, FakeUnit& u) { return r.HasBlockingDebuff(u.Id); },
       {K::HealBlock}},
      {"HasSuppression", [](EffectResolver& r, FakeUnit& u) { return r.HasSuppression(u); },
       {K::Suppression}},
      {"IsConfused", [](EffectResolver& r, FakeUnit& u) { return r.IsConfused(u.Id); },
       {K::PriorityDebuffB, K::FrenzyDebuff, K::HaltDebuff}},
      {"HasHoldDebuff", [](EffectResolver& r, FakeUnit& u) { return r.HasHoldDebuff(u.Id); },
       {K::PriorityDebuffC, K::HoldDebuffB}},
      {"HasDisablingDebuff",
       [](EffectResolver& r, FakeUnit& u) { return r.HasDisablingDebuff(u.Id); },
       {K::DisablingDebuffA, K::DisablingDebuffB}},
  };
}

TEST_F(EffectResolverTest, EachStatusQueryHoldsForEachOfItsDebuffsAndOnlyWhileActive) {
  for (const HeldQuery& query : HeldQueries()) {
    for (std::string_view key : query.debuffs) {
      EXPECT_FALSE(query.ask(resolver_, unit_)) << query.name << " before " << key;
      Debuff(unit_, key, 1.0f, 1);
      EXPECT_TRUE(query.ask(resolver_, unit_)) << query.name << " with " << key;
      EXPECT_FALSE(query.ask(resolver_, other_)) << query.name << " on the other unit";
      // Removed before the next key goes on, so each debuff has to satisfy the query on its own.
      table_->RemoveDebuff(unit_.Id, std::string(key));
      EXPECT_FALSE(query.ask(resolver_, unit_)) << query.name << " after " << key;
    }
  }
  // Another debuff answers none of them.
  Debuff(unit_, K::Weaken, 50.0f);
  for (const HeldQuery& query : HeldQueries()) {
    EXPECT_FALSE(query.ask(resolver_, unit_)) << query.name;
  }
}

TEST_F(EffectResolverTest, AUnitTheStatusTableDoesNotKnowHoldsNothing) {
  FakeUnit stranger("stranger");
  FakePartyUnit party("stranger-party");
  for (const HeldQuery& query : HeldQueries()) {
    EXPECT_FALSE(query.ask(resolver_, stranger)) << query.name;
  }
  EXPECT_FALSE(resolver_.HasEnergyDrainDebuff(stranger.Id));
  EXPECT_FALSE(resolver_.ResistsBuffs(stranger));
  EXPECT_FALSE(resolver_.NegatesEffects(stranger.Id));
  EXPECT_FALSE(resolver_.ResistsKey(&party, K::PriorityDebuffA));
  EXPECT_EQ(resolver_.SumBuffValues(stranger.Id, {std::string(K::CritUp)}), 0.0f);
  EXPECT_EQ(resolver_.SumDebuffValues(stranger.Id, {std::string(K::Weaken)}), 0.0f);
  EXPECT_EQ(resolver_.ExpireGuardReduction(stranger.Id), 0.0f);
  // A unit without a status table entry can still be drained: 10 of its 40 energy is taken and
  // returned.
  stranger.Energy = 40;
  EXPECT_EQ(resolver_.DrainPoolAll(stranger, 10), 10);
  EXPECT_TRUE(random_.Draws().empty());
  // Units dropped by the end of a battle are strangers too.
  Debuff(unit_, K::HealBlock, 1.0f);
  table_->ClearAll();
  EXPECT_FALSE(resolver_.HasBlockingDebuff(unit_.Id));
}

TEST_F(EffectResolverTest, BuffFailureResistsWhenItsValueExceedsAnIntegerDraw) {
  struct Case {
    float value;
    std::optional<std::int32_t> draw;  // none: no draw is made
    bool resists;
  };
  // The comparison is strict, value > draw: 30 resists on 29 but not on 30, and 0.5 still resists
  // on 0. Values of 0 or less and NaN return false before a draw is made.
  const Case cases[] = {
      {0.5f, 0, true},   {0.5f, 1, false},  {30.0f, 29, true}, {30.0f, 30, false},
      {100.0f, 99, true}, {0.0f, std::nullopt, false}, {-5.0f, std::nullopt, false},
      {std::numeric_limits<float>::quiet_NaN(), std::nullopt, false},
  };
  for (const Case& c : cases) {
    // A new stream and resolver for each row, so the draw count starts at 0. The debuff is still
    // found, because statuses do not live in the resolver.
    Orlith::Testing::ScriptedRandomStream random;
    EffectResolver resolver(random);
    Debuff(unit_, K::BuffFailure, c.value);
    if (c.draw) random.QueueInt(*c.draw);
    EXPECT_EQ(resolver.ResistsBuffs(unit_), c.resists) << c.value << " on " << c.draw.value_or(-1);
    EXPECT_EQ(random.Draws().size(), c.draw ? 1u : 0u) << c.value;
    EXPECT_TRUE(random.AllUsed());
  }
  // Not held: no draw.
  EXPECT_FALSE(resolver_.ResistsBuffs(other_));
  EXPECT_TRUE(random_.Draws().empty());
}

TEST_F(EffectResolverTest, FullNegationNeedsNoRollAndTheSecondChanceBuffRollsOnlyAfterTheFirst) {
  for (std::string_view key : {K::NegationFullA, K::NegationFullB, K::NegationFullC}) {
    // Even a value of 0 negates: holding the buff is enough.
    Buff(unit_, key, 0.0f);
    EXPECT_TRUE(resolver_.NegatesEffects(unit_.Id)) << key;
    table_->RemoveBuff(unit_.Id, std::string(key));
  }
  EXPECT_TRUE(random_.Draws().empty());
  EXPECT_FALSE(resolver_.NegatesEffects(unit_.Id));

  // A chance of 0 fails without a draw and lets the second buff roll.
  Buff(unit_, K::NegationChance, 0.0f);
  Buff(unit_, K::NegateChanceBuffB, 20.0f);
  // Float rolls pass when the draw is at or below the chance, so 20.0 passes at 20 and 20.5 fails
  // further down. This differs from the strict integer draw of BuffFailure.
  random_.QueueFloat(20.0);
  EXPECT_TRUE(resolver_.NegatesEffects(unit_.Id));
  EXPECT_EQ(random_.Draws().size(), 1u);

  // The first succeeds: the second is never rolled.
  Buff(unit_, K::NegationChance, 50.0f);
  random_.QueueFloat(50.0);
  EXPECT_TRUE(resolver_.NegatesEffects(unit_.Id));
  EXPECT_EQ(random_.Draws().size(), 2u);

  // Both fail, one draw each, first buff first.
  random_.QueueFloat(50.5).QueueFloat(20.5);
  EXPECT_FALSE(resolver_.NegatesEffects(unit_.Id));
  EXPECT_EQ(random_.Draws().size(), 4u);
  EXPECT_TRUE(random_.AllUsed());
}

TEST_F(EffectResolverTest, AHealBlockWardRollsEachDefinitionUntilOnePasses) {
  EXPECT_FALSE(resolver_.ResistsHealBlock(unit_));
  // The third argument of Effect is the chance. 31 fails against 30, the null and Weaken entries
  // are passed over without a draw, and 60 passes against 60, so the last ward at 100 is never
  // reached. That leaves two draws.
  unit_.EffectDefinitions = Data::EffectRecordList{
      nullptr, Effect(K::HealBlockWard, 0.0f, 30.0f), Effect(K::Weaken, 0.0f, 100.0f),
      Effect(K::HealBlockWard, 0.0f, 60.0f), Effect(K::HealBlockWard, 0.0f, 100.0f)};
  random_.QueueFloat(31.0).QueueFloat(60.0);
  EXPECT_TRUE(resolver_.ResistsHealBlock(unit_));
  EXPECT_EQ(random_.Draws().size(), 2u);
  EXPECT_EQ(unit_.Calls, std::vector<std::string>{Popup(
                             table_->DebuffText(unit_.Id, std::string(K::HealBlockWard)),
                             EffectKeys::StyleDefault)});
}

TEST_F(EffectResolverTest, AnOpponentResistsAKeyThroughItsTrait) {
  FakeEnemyUnit enemy("enemy");
  table_->InitUnit(enemy.Id);
  // The fake enemy answers from ResistedKeys and logs each question in RolledKeys, so no random
  // draw is queued here.
  enemy.ResistedKeys = {std::string(K::Weaken)};
  EXPECT_TRUE(resolver_.ResistsKey(&enemy, K::Weaken));
  EXPECT_EQ(enemy.Calls,
            std::vector<std::string>{Popup(StatusTable::TextKeyFor(std::string(K::Weaken)) +
                                               std::string(K::ImmuneSuffix),
                                           EffectKeys::StyleDefault)});
  EXPECT_FALSE(resolver_.ResistsKey(&enemy, K::Hinder));
  EXPECT_EQ(enemy.RolledKeys, (std::vector<std::string>{std::string(K::Weaken),
                                                        std::string(K::Hinder)}));
  // A null unit and an empty key return false before the enemy is asked, which is why RolledKeys
  // stays at two.
  EXPECT_FALSE(resolver_.ResistsKey(nullptr, K::Weaken));
  EXPECT_FALSE(resolver_.ResistsKey(&enemy, ""));
  EXPECT_EQ(enemy.RolledKeys.size(), 2u);
}

TEST_F(EffectResolverTest, APartyUnitWardsOffOnlyThePriorityDebuffByItsPermanentWard) {
  FakePartyUnit party("party");
  SummonedFakeUnit summon("summon");
  for (FakeUnit* unit : {static_cast<FakeUnit*>(&party), static_cast<FakeUnit*>(&summon)}) {
    table_->InitUnit(unit->Id);
    Third(*unit, K::DebuffWardThird, 40.0f);
  }
  // Both draws face the ward's 40: 40.0 passes for the key, 40.5 fails for its alias. The alias
  // uses up a draw, which shows that the ward covers it too.
  random_.QueueFloat(40.0).QueueFloat(40.5);
  EXPECT_TRUE(resolver_.ResistsKey(&party, K::PriorityDebuffA));
  EXPECT_FALSE(resolver_.ResistsKey(&party, K::PriorityDebuffAAlias));
  // Other keys, a summon and a plain unit never resist, and draw nothing.
  EXPECT_FALSE(resolver_.ResistsKey(&party, K::Weaken));
  EXPECT_FALSE(resolver_.ResistsKey(&summon, K::PriorityDebuffA));
  EXPECT_FALSE(resolver_.ResistsKey(&unit_, K::PriorityDebuffA));
  EXPECT_EQ(random_.Draws().size(), 2u);
  EXPECT_EQ(party.Calls, std::vector<std::string>{Popup(EffectKeys::FixedTextH(),
                                                        EffectKeys::StyleDefault)});
  // Without the ward nothing is rolled.
  table_->RemoveThird(party.Id, std::string(K::DebuffWardThird));
  EXPECT_FALSE(resolver_.ResistsKey(&party, K::PriorityDebuffA));
  EXPECT_EQ(random_.Draws().size(), 2u);
}

// ---- key sets

TEST_F(EffectResolverTest, KeySetsHoldExactlyTheirMembers) {
  struct Set {
    const char* name;
    bool (*test)(std::string_view);
    std::vector<std::string_view> members;
  };
  const Set sets[] = {
      {"instant", &EffectResolver::IsInstantKind,
       {K::CleanseHealPercent, K::PurifyNegationHeal, K::PurifyHealPercent, K::StatusBundleD,
        K::CleanseSkillId, K::GroupHealSkillId, K::QuadBuff, K::StatusBundleA,
        K::PurifyReflectHeal, K::StatusBundleB, K::StatusBundleC}},
      {"action instant", &EffectResolver::IsActionInstantKind,
       {K::CooldownDelayAll, K::ComboA, K::DispelComboA, K::ComboB, K::EnergyDrainFlat,
        K::LockGroup7, K::DispelD, K::ComboC, K::DispelComboB, K::ComboE, K::ComboF,
        K::DebuffWard, K::PurgeEnergyDrain, K::HpDrain, K::EnergyDrain, K::EnergyCut, K::ComboD,
        K::DispelCleanse, K::HpCut, K::ComboH, K::ComboO, K::DispelComboC, K::DispelComboE,
        K::Dispel, K::SelfAttackCombo}},
      {"dispel", &EffectResolver::IsDispelKind,
       {K::Dispel, K::DispelG, K::DispelF, K::DispelE, K::DispelComboC, K::DispelComboA,
        K::DispelComboB, K::DispelCleanse, K::DispelD, K::DispelB, K::DispelC, K::DispelComboE,
        K::PurgeEnergyDrain}},
      {"alias", &EffectResolver::IsAliasKey, {K::PriorityDebuffAAlias}},
  };
  // Every member of every set, tried against every set.
  std::vector<std::string_view> all;
  for (const Set& set : sets) all.insert(all.end(), set.members.begin(), set.members.end());
  all.insert(all.end(), {K::DispelComboD, K::PriorityDebuffA, K::ComboG, "", "dispel"});
  for (const Set& set : sets) {
    for (std::string_view key : all) {
      // The expected answer is worked out from the member list by text, so a key in two sets, such
      // as K::Dispel, is handled, and a repeat in the combined list merely runs again.
      const bool member =
          std::find(set.members.begin(), set.members.end(), key) != set.members.end();
      EXPECT_EQ(set.test(key), member) << set.name << ": '" << key << "'";
    }
  }
}

TEST_F(EffectResolverTest, OnlyTheOriginMarkIsSkippedAndOnlyForTheTwoFixedOrigins) {
  struct Case {
    std::string_view key;
    std::string_view origin;
    bool skipped;
  };
  // Both halves must match: the mark with another or empty origin is kept, and so is another key
  // with a fixed origin.
  const Case cases[] = {
      {K::OriginMark, K::OriginC, true}, {K::OriginMark, K::OriginD, true},
      {K::OriginMark, "", false},        {K::OriginMark, "other", false},
      {K::Weaken, K::OriginC, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EffectResolver::IsSkippedForOrigin(c.key, c.origin), c.skipped)
        << c.key << " / " << c.origin;
  }
}

// ---- sums and parameters

TEST_F(EffectResolverTest, SumsAddTheValuesOfTheHeldStatusesOfTheirOwnTable) {
  Buff(unit_, K::CritUp, 10.5f);
  Buff(unit_, K::CritUpB, 4.0f);
  Debuff(unit_, K::Weaken, 7.0f);
  Debuff(unit_, K::Expose, 2.0f);
  // The same list goes to both sums, which shows that each skips keys held in the other table:
  // 10.5 + 4 = 14.5 for buffs, 7 + 2 = 9 for debuffs. CritBuffB is not held and adds nothing.
  // These values are exact in a float, so plain equality works.
  const std::vector<std::string> keys = {std::string(K::CritUp), std::string(K::Weaken),
                                         std::string(K::CritUpB), std::string(K::Expose),
                                         std::string(K::CritBuffB)};
  EXPECT_EQ(resolver_.SumBuffValues(unit_.Id, keys), 14.5f);
  EXPECT_EQ(resolver_.SumDebuffValues(unit_.Id, keys), 9.0f);
  EXPECT_EQ(resolver_.SumBuffValues(unit_.Id, {}), 0.0f);
  EXPECT_EQ(resolver_.SumBuffValues(other_.Id, keys), 0.0f);
}

TEST_F(EffectResolverTest, BurnPercentReadsParamsAOrTheKindsDefault) {
  struct Case {
    std::string_view key;
    std::optional<std::string> detail;
    float expected;
  };
  // Without a usable A the default is 8 for BurnDebuffA and BurnDebuffB and 9 for the other kinds
  // listed. A missing A ("B:4"), a value not above 0 ("A:-3") and text that is not a number
  // ("A:x") all fall back to it.
  const Case cases[] = {
      {K::BurnDebuffA, std::nullopt, 8.0f}, {K::BurnDebuffB, "", 8.0f},
      {K::BurnDebuffC, std::nullopt, 9.0f}, {K::BurnDebuffD, "B:4", 9.0f},
      {K::PoolFlowBuffC, std::nullopt, 9.0f}, {K::PoolFlowBuffD, std::nullopt, 9.0f},
      {K::BurnDebuffA, "A:12.5", 12.5f},    {K::BurnDebuffC, "A:-3", 9.0f},
      {K::BurnDebuffA, "A:x", 8.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EffectResolver::BurnPercent(Entry(c.key, c.detail)), c.expected)
        << c.key << " " << c.detail.value_or("<none>");
  }
  // No entry means no burn, so BurnPercent gives 0 here, while ParamOrDefault below returns the
  // caller's default for a null entry.
  EXPECT_EQ(EffectResolver::BurnPercent(nullptr), 0.0f);
  EXPECT_EQ(EffectResolver::ParamOrDefault(Entry(K::Weaken, "A:5"), 2.0f), 5.0f);
  EXPECT_EQ(EffectResolver::ParamOrDefault(Entry(K::Weaken, "A:0"), 2.0f), 2.0f);
  EXPECT_EQ(EffectResolver::ParamOrDefault(nullptr, 2.0f), 2.0f);
}

// ---- energy amounts

TEST_F(EffectResolverTest, ARandomlyReducedPoolAmountTakesThePercentLessOneTo25) {
  // 30.9 reads as 30: 29 down to 5 percent of 50, rounded half away from zero.
  for (std::int32_t draw = 1; draw <= 25; ++draw) {
    random_.QueueInt(draw);
    const std::int64_t amount = resolver_.RandomReducedPoolAmount(50, 30.9f);
    EXPECT_GE(amount, 3) << draw;
    EXPECT_LE(amount, 15) << draw;
    if (draw == 1) {
      EXPECT_EQ(amount, 15);  // 14.5
    }
    if (draw == 25) {
      EXPECT_EQ(amount, 3);  // 2.5
    }
  }
  // The range is half open: 26 is never drawn, so the percent never falls below 30 - 25 = 5.
  EXPECT_EQ(random_.Draws().front(), "int[1,26)");
  EXPECT_EQ(random_.Draws().size(), 25u);
}

TEST_F(EffectResolverTest, AReducedPoolAmountStaysWithinNothingAndTheAmount) {
  struct Case {
    std::int64_t amount;
    float percent;
    std::int32_t reduction;
    std::int64_t expected;
  };
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // The reduction comes off the percent, and the result is held between 0 and the amount: 20 - 1 =
  // 19 percent of 100 is 19, 250 - 1 = 249 percent stops at 100, and a negative amount or NaN
  // gives 0. In the 50 percent row kMax rounds up to 2^63 as a float, so its half is one more than
  // the integer kMax / 2.
  const Case cases[] = {
      {100, 20.0f, 1, 19},
      {100, 1.0f, 1, 0},
      {100, 0.5f, 1, 0},
      {100, 250.0f, 1, 100},
      {-100, 50.0f, 1, 0},
      {100, std::numeric_limits<float>::quiet_NaN(), 1, 0},
      {100, std::numeric_limits<float>::infinity(), 1, 100},
      {100, -std::numeric_limits<float>::infinity(), 1, 0},
      {kMax, 50.0f, 0, kMax / 2 + 1},  // in floats: 2^62 exactly
      {kMax, 1e30f, 0, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EffectResolver::ReducedPoolAmount(c.amount, c.percent, c.reduction), c.expected)
        << c.amount << " at " << c.percent << " less " << c.reduction;
  }
}

TEST_F(EffectResolverTest, TheSkillChanceBonusAddsTheFirstOriginMarkOfEachFixedOriginSkill) {
  EXPECT_EQ(resolver_.AddSkillChanceBonus(unit_, 10.0f), 10.0f);
  // OriginC adds 5: the null and Weaken are passed over and its second mark of 7 does not count.
  // OriginD adds 2.5 and its empty twin nothing, while the mark of "other" is ignored: 10 + 5 +
  // 2.5 = 17.5.
  unit_.Skills = DataGame::SkillRecordList{
      Skill(std::string(K::OriginC),
            {nullptr, Effect(K::Weaken, 50.0f), Effect(K::OriginMark, 5.0f),
             Effect(K::OriginMark, 7.0f)}),
      nullptr,
      Skill("other", {Effect(K::OriginMark, 100.0f)}),
      Skill(std::string(K::OriginD), {Effect(K::OriginMark, 2.5f)}),
      Skill(std::string(K::OriginD), {}),
  };
  EXPECT_EQ(resolver_.AddSkillChanceBonus(unit_, 10.0f), 17.5f);
  unit_.Skills = DataGame::SkillRecordList{Skill("other", {Effect(K::OriginMark, 100.0f)})};
  EXPECT_EQ(resolver_.AddSkillChanceBonus(unit_, 10.0f), 10.0f);
}

TEST_F(EffectResolverTest, DrainingThePoolTakesAtMostTheEnergyAndScorchBurnsHp) {
  unit_.Energy = 30;
  EXPECT_EQ(resolver_.DrainPoolAll(unit_, 50), 30);
  EXPECT_EQ(unit_.Energy, 0);
  EXPECT_EQ(resolver_.DrainPoolAll(unit_, 50), 0);
  unit_.Energy = 30;
  // A negative amount takes nothing; without that floor, subtracting -5 would raise the energy.
  EXPECT_EQ(resolver_.DrainPoolAll(unit_, -5), 0);
  EXPECT_EQ(unit_.Energy, 30);
  EXPECT_TRUE(unit_.Calls.empty());

  // "A:50" makes 50 percent of the drained energy burn HP: 25 gives 12.5, cut to 12.
  Debuff(unit_, K::EnergyScorch, 0.0f, 3, "A:50");
  EXPECT_EQ(resolver_.DrainPoolAll(unit_, 25), 25);
  EXPECT_EQ(unit_.Hp, 1000 - 12);
  EXPECT_EQ(unit_.Calls, std::vector<std::string>{Popup(
                             std::string(K::BacklashPrefix) + "12" +
                                 std::string(EffectKeys::AmountSuffix),
                             EffectKeys::StyleDefault)});
  // The backlash never takes more than the HP left.
  unit_.Energy = 100;
  unit_.Hp = 7;
  // Half of 100 would be 50 HP, but 7 are left, so the backlash stops there while the full 100 is
  // still reported as drained.
  EXPECT_EQ(resolver_.DrainPoolAll(unit_, 100), 100);
  EXPECT_EQ(unit_.Hp, 0);
}

TEST_F(EffectResolverTest, AGroupEffectSkillCostsAllRemainingEnergy) {
  auto plain = Skill("plain", {Effect(K::Weaken, 1.0f)});
  auto group = Skill("group", {Effect(K::GroupEffectC, 1.0f)});
  unit_.Energy = 40;
  resolver_.DrainPoolForGroupSkill(unit_, *plain);
  EXPECT_EQ(unit_.Energy, 40);
  resolver_.DrainPoolForGroupSkill(unit_, *group);
  EXPECT_EQ(unit_.Energy, 0);
  EXPECT_EQ(unit_.Calls, std::vector<std::string>{Popup(EffectKeys::PoolChangePopup(-40))});
  // With the pool already empty the drain takes 0 and adds no popup, so the call count stays at 1.
  resolver_.DrainPoolForGroupSkill(unit_, *group);
  EXPECT_EQ(unit_.Calls.size(), 1u);
}

TEST_F(EffectResolverTest, APurifyingHealClearsDebuffsThenHealsUpToTheMaximum) {
  Debuff(unit_, K::HealBlock, 1.0f);
  Debuff(unit_, K::Weaken, 1.0f);
  // From 950 of 1000, a heal of 10 percent would be 100, but the headroom leaves 50, and the popup
  // shows the 50 that was really added.
  unit_.Hp = 950;
  resolver_.PurifyHeal(unit_, 10.0f);
  EXPECT_FALSE(resolver_.HasBlockingDebuff(unit_.Id));
  EXPECT_EQ(table_->FindDebuff(unit_.Id, std::string(K::Weaken)), nullptr);
  EXPECT_EQ(unit_.Hp, 1000);
  EXPECT_EQ(unit_.Calls,
            (std::vector<std::string>{Popup(EffectKeys::FixedTextB(), EffectKeys::StyleDefault),
                                      Popup(EffectKeys::HpChangePopup(50))}));
  // At full HP only the cleanse shows.
  unit_.Calls.clear();
  // The heal is capped to 0 and shows no popup, but the cleanse popup appears even with no debuff
  // left to clear.
  resolver_.PurifyHeal(unit_, 10.0f);
  EXPECT_EQ(unit_.Calls.size(), 1u);
}

}  // namespace
}  // namespace Tarv::Game
