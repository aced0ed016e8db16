// Effect and trait keys that the rules also apply or read as statuses, and the status keys
// whose kinds were chosen by the rules that name a kind: each lands in its table through the
// rule that applies it, and each rule that reads it then finds it. docs/battle-keys.md gives
// the reason of every choice.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/Battle/DamageFormula.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "engine/runtime/Random.h"
#include "tests/src/Tarv.Game/Battle/ResolverTestFixture.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;

class HeldEffectKindsTest : public Orlith::Testing::ResolverTest {
 protected:
  // A list that helps its receiver (the actor's own effects, an ally's skill).
  void Help(FakeUnit& receiver, std::string_view key, float value, std::int32_t turns) {
    resolver_.ApplyEffectList(receiver, nullptr, {Effect(key, value, 0.0f, turns)}, "", nullptr);
  }
  // A list an action puts on its target.
  bool Hurt(FakeUnit& target, std::string_view key, float value, std::int32_t turns) {
    return resolver_.ResolveActionEffects(unit_, target, {Effect(key, value, 0.0f, turns)}, "",
                                          nullptr, nullptr, true);
  }
  StatusTable::EntryPtr Held(const FakeUnit& unit, K::StatusTableKind table, std::string_view key) {
    const std::string id = unit.Id;
    switch (table) {
      case K::StatusTableKind::Buff:
        return table_->FindBuff(id, std::string(key));
      case K::StatusTableKind::Debuff:
        return table_->FindDebuff(id, std::string(key));
      case K::StatusTableKind::Third:
        return table_->FindThird(id, std::string(key));
    }
    return nullptr;
  }
};

TEST_F(HeldEffectKindsTest, EachKindLandsInItsTableThroughTheRuleThatAppliesIt) {
  using T = K::StatusTableKind;
  struct Case {
    std::string_view key;
    T table;
    std::function<void(FakeUnit&)> apply;
  };
  const Case cases[] = {
      {K::GroupEffectB, T::Buff, [this](FakeUnit& r) { Help(r, K::GroupEffectB, 7.0f, 2); }},
      {K::GroupEffectC, T::Buff, [this](FakeUnit& r) { Help(r, K::GroupEffectC, 7.0f, 2); }},
      {K::GroupEffectD, T::Buff, [this](FakeUnit& r) { Help(r, K::GroupEffectD, 7.0f, 2); }},
      {K::TransfuseEffect, T::Buff, [this](FakeUnit& r) { Help(r, K::TransfuseEffect, 7.0f, 2); }},
      {K::RallyBuff, T::Buff, [this](FakeUnit& r) { Help(r, K::RallyBuff, 7.0f, 2); }},
      {K::GroupEffectA, T::Debuff,
       [this](FakeUnit& r) { EXPECT_TRUE(Hurt(r, K::GroupEffectA, 7.0f, 2)); }},
      {K::EnergyDrainPercent, T::Debuff,
       [this](FakeUnit& r) { EXPECT_TRUE(Hurt(r, K::EnergyDrainPercent, 7.0f, 2)); }},
      {K::AccuracyKey, T::Debuff,
       [this](FakeUnit& r) { EXPECT_TRUE(Hurt(r, K::AccuracyKey, 7.0f, 2)); }},
      // Equipment enters its lines in the third table; the accuracy key is held there too.
      {K::AccuracyKey, T::Third, [this](FakeUnit& r) { Third(r, K::AccuracyKey, 7.0f); }},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case on a receiver of its own.
    FakeUnit receiver("receiver-" + std::to_string(++index));
    table_->InitUnit(receiver.Id);
    EXPECT_EQ(Held(receiver, c.table, c.key), nullptr);
    EXPECT_NO_THROW(c.apply(receiver));
    const StatusTable::EntryPtr entry = Held(receiver, c.table, c.key);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->Value, 7.0f);
  }
  EXPECT_TRUE(random_.Draws().empty());
}

// Evasion: the target's evasion buffs (the group effect, the rally) and the actor's handicaps
// (the group effect, the accuracy debuff) against the actor's accuracy, its third-table
// accuracy entry included.
TEST_F(HeldEffectKindsTest, EvasionReadsTheGroupEffectsTheRallyAndBothAccuracyEntries) {
  other_.EvasionChance = 10.0f;
  Help(other_, K::GroupEffectB, 4.0f, 2);
  Help(other_, K::RallyBuff, 2.0f, 2);
  ASSERT_TRUE(Hurt(unit_, K::GroupEffectA, 3.0f, 2));
  ASSERT_TRUE(Hurt(unit_, K::AccuracyKey, 1.0f, 2));
  Third(unit_, K::AccuracyKey, 6.0f);
  // Evasion 10 + 4 + 2 + 3 + 1 = 20 against accuracy 6: a chance of 14.
  random_.QueueFloat(14.0).QueueFloat(14.01);
  EXPECT_TRUE(resolver_.EvaluateSkill(unit_, other_, nullptr));
  EXPECT_FALSE(resolver_.EvaluateSkill(unit_, other_, nullptr));
  EXPECT_TRUE(random_.AllUsed());
}

// What holding each kind does to a hit: the rule its role names, and the damage rule its kind
// brings with it (written down beside the choice).
TEST_F(HeldEffectKindsTest, HeldKindsChangeHitsAsTheirRulesSay) {
  // The absorbing group effect turns a hit into healing.
  other_.Hp = 500;
  Help(other_, K::GroupEffectC, 50.0f, 2);
  EXPECT_EQ(resolver_.ApplyPercentHeal(other_, 100), 0);
  EXPECT_EQ(other_.Hp, 550);
  // The negating group effect nullifies hits.
  EXPECT_FALSE(resolver_.NullifiesHit(unit_));
  Help(unit_, K::GroupEffectD, 1.0f, 2);
  EXPECT_TRUE(resolver_.NullifiesHit(unit_));
  // It also brings its sure negation chance.
  const StatusTable::EntryPtr chance = table_->FindBuff(unit_.Id, std::string(K::NegationChance));
  ASSERT_NE(chance, nullptr);
  EXPECT_FLOAT_EQ(chance->Value, 100.0f);

  struct Case {
    const char* name;
    std::function<void(FakeUnit&)> give;
    std::function<std::int64_t(const FakeUnit&)> hit;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"the stance strengthens the holder's attack by its value",
       [&](FakeUnit& holder) {
         table_->ApplyBuff(holder.Id, std::string(K::StanceBuff), 1, 10.0f, holder.Id, std::nullopt,
                           "", "");
       },
       [&](const FakeUnit& holder) { return DamageFormula::ApplyEffectListBonus(200, holder); },
       220},
      {"the rally strengthens the holder's attack by its value",
       [&](FakeUnit& holder) { Help(holder, K::RallyBuff, 10.0f, 2); },
       [&](const FakeUnit& holder) {
         return DamageFormula::ApplyAttackerCategoryModifiers(holder, nullptr, nullptr, 200, false);
       },
       220},
      {"the transfusion's buff takes its value off every hit",
       [&](FakeUnit& holder) { Help(holder, K::TransfuseEffect, 30.0f, 2); },
       [&](const FakeUnit& holder) { return DamageFormula::ApplyDefenderResistance(100, holder); },
       70},
      {"the evasion group effect resists by its value",
       [&](FakeUnit& holder) { Help(holder, K::GroupEffectB, 20.0f, 2); },
       [&](const FakeUnit& holder) { return DamageFormula::ApplyDefenderResistance(100, holder); },
       80},
      {"the accuracy debuff raises the damage its holder takes",
       [&](FakeUnit& holder) {
         table_->ApplyDebuff(holder.Id, std::string(K::AccuracyKey), 2, 10.0f, holder.Id,
                             std::nullopt, "", "");
       },
       [&](const FakeUnit& holder) {
         return DamageFormula::ApplyDefenderCategoryModifiers(holder, nullptr, 200);
       },
       220},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeUnit holder(std::string("holder-") + c.name);
    table_->InitUnit(holder.Id);
    const std::int64_t before = c.hit(holder);
    c.give(holder);
    EXPECT_EQ(c.hit(holder), c.expected) << "before: " << before;
  }
}

TEST_F(HeldEffectKindsTest, TheTransfusionLeavesItsBuffOnTheWeakest) {
  unit_.SourceCEffects = Data::EffectRecordList{Effect(K::TransfuseTrait, 20.0f, 0.0f, 2)};
  unit_.Hp = 100;  // the weakest: the source itself
  other_.Hp = 1000;
  resolver_.TransfuseToWeakest(unit_, other_, {});
  const StatusTable::EntryPtr buff = table_->FindBuff(unit_.Id, std::string(K::TransfuseEffect));
  ASSERT_NE(buff, nullptr);
  EXPECT_FLOAT_EQ(buff->Value, 200.0f);  // what it took from the target
  EXPECT_EQ(buff->Count, 3);
}

TEST_F(HeldEffectKindsTest, TheEnergyDrainDebuffIsHeldAndThePoolSealShortensIt) {
  EXPECT_FALSE(resolver_.HasEnergyDrainDebuff(other_.Id));
  ASSERT_TRUE(Hurt(other_, K::EnergyDrainPercent, 10.0f, 4));
  EXPECT_TRUE(resolver_.HasEnergyDrainDebuff(other_.Id));
  other_.EffectDefinitions = Data::EffectRecordList{Effect(K::PoolSealTrait, 2.0f, 100.0f)};
  resolver_.ApplyTurnStartTraits(other_);
  const StatusTable::EntryPtr debuff =
      table_->FindDebuff(other_.Id, std::string(K::EnergyDrainPercent));
  ASSERT_NE(debuff, nullptr);
  EXPECT_EQ(debuff->Count, 3);  // 5 less the seal's 2
}

// A cleansing dispel given turns has no debuff to leave: its dispel happens and the action
// goes on (it used to abort on the missing key).
TEST_F(HeldEffectKindsTest, ACleansingDispelWithTurnsDispelsAndLeavesNoDebuff) {
  Buff(other_, K::AttackUp, 5.0f);
  ASSERT_FALSE(StatusTable::IsDebuffKey(K::DispelCleanse));
  bool applied = false;
  EXPECT_NO_THROW(applied = Hurt(other_, K::DispelCleanse, 1.0f, 3));
  EXPECT_TRUE(applied);
  EXPECT_EQ(table_->FindBuff(other_.Id, std::string(K::AttackUp)), nullptr);
  EXPECT_EQ(other_.Calls,
            (std::vector<std::string>{Popup(EffectKeys::FixedTextE(), EffectKeys::StyleDefault)}));
  EXPECT_TRUE(table_->ActiveDebuffs(other_.Id).empty());
}

// Every action-instant kind given turns, on a target holding a buff: none aborts its action on
// a key the debuff table cannot hold.
TEST_F(HeldEffectKindsTest, NoActionInstantKindGivenTurnsAbortsItsAction) {
  const std::string_view kinds[] = {
      K::CooldownDelayAll, K::ComboA,        K::DispelComboA, K::ComboB,
      K::EnergyDrainFlat,  K::LockGroup7,    K::DispelD,      K::ComboC,
      K::DispelComboB,     K::ComboE,        K::ComboF,       K::DebuffWard,
      K::PurgeEnergyDrain, K::HpDrain,       K::EnergyDrain,  K::EnergyCut,
      K::ComboD,           K::DispelCleanse, K::HpCut,        K::ComboH,
      K::ComboO,           K::DispelComboC,  K::DispelComboE, K::Dispel,
      K::SelfAttackCombo};
  // A seeded stream: the kinds draw as they please.
  Engine::RandomStream stream(7);
  EffectResolver resolver(stream);
  int index = 0;
  for (std::string_view kind : kinds) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(EffectResolver::IsActionInstantKind(kind));
    FakeUnit target("target-" + std::to_string(++index));
    table_->InitUnit(target.Id);
    target.Energy = 50;
    Buff(target, K::AttackUp, 5.0f);
    EXPECT_NO_THROW(resolver.ResolveActionEffects(unit_, target, {Effect(kind, 100.0f, 0.0f, 2)},
                                                  "", nullptr, nullptr, true));
    for (const auto& entry : table_->ActiveDebuffs(target.Id)) {
      EXPECT_TRUE(StatusTable::IsDebuffKey(StatusTable::BaseKey(entry->Key.value_or(""))));
    }
  }
}

}  // namespace
}  // namespace Tarv::Game
