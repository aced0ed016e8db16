/*
 * Runs the resolver's turn-start steps on one fake unit: regeneration, aura heals, the last-breath
 * heal and the traits that grant buffs or cut cooldowns. Each test puts effect definitions on the
 * unit, calls the resolver, then reads the outcome from the unit's pools and recorded calls and
 * from the status table. The unit and the table live through a whole test, so loops over cases
 * must undo what the previous case left behind. Chance rolls take their numbers from a queue the
 * test fills beforehand, and the fixture checks at the end that none is left over. The last test
 * feeds extreme numbers through the same steps and checks only that the pools stay in bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;

// Builds one effect definition. The arguments, as used below, are key, value, chance, turns,
// parameter text and source tag.
constexpr Orlith::Testing::EffectEntryMaker<100.0f, 0> Definition{};

std::string Popup(const EffectKeys::Popup& popup) { return Orlith::Testing::Shown(popup); }
std::string PopupDefault(const std::string& text) { return Orlith::Testing::ShownDefault(text); }

class TurnStartTraitsTest : public Orlith::Testing::BattleFixture {
 protected:
  // The unit is entered in the status table before the test body adds or looks up a status.
  TurnStartTraitsTest() { table_->InitUnit(unit_.Id); }
  // Runs after each test. A draw still in the queue means a roll the test counted on never took
  // place.
  ~TurnStartTraitsTest() override { EXPECT_TRUE(random_.AllUsed()) << "queued draws left over"; }

  // On the fixture's one unit.
  void Buff(std::string_view key, float value, std::int32_t turns = 3) {
    BattleFixture::Buff(unit_, key, value, turns);
  }
  void Debuff(std::string_view key, float value, std::int32_t turns = 3) {
    BattleFixture::Debuff(unit_, key, value, turns);
  }
  // Gives null when the unit does not hold the buff; the tests rely on this to show that nothing
  // was granted.
  StatusTable::EntryPtr FindBuff(std::string_view key) {
    return BattleFixture::FindBuff(unit_, key);
  }

  FakeUnit unit_{"unit-a"};
};

// ---- regeneration

struct RegenCase {
  const char* name;
  std::string_view key;
  float value;
  // The low-pool and low-HP percent kinds read this as their threshold in percent, not as odds. It
  // is inclusive: with 50, a pool at 50 gains and one at 51 does not.
  float chance;
  // A is a threshold in percent of HP and D the amount used below it. A is exclusive: with
  // A:30,D:20 an HP of 29 heals 20, while 30 heals the plain value.
  const char* params;
  std::int64_t hp;      // of 100
  std::int64_t energy;  // of 100
  bool healBlocked;
  // A gain of 0 differs from none: it still expects a popup, one that shows 0.
  std::optional<std::int32_t> hpGain;      // none: no HP popup
  std::optional<std::int32_t> energyGain;  // none: no energy popup
};

// Rounding depends on the kind: flat 7.9 heals 7, while 2.1 % of a pool of 100 gives 3. Gains stop
// at the max, so the low-HP energy row with 90 of 100 receives 10 of its 20. A heal block stops
// the HP kinds but lets energy through.
TEST_F(TurnStartTraitsTest, RegenerationByKindPoolAndThreshold) {
  // clang-format off
  const RegenCase cases[] = {
      // name, key, value, chance, params, hp, energy, heal-blocked, HP gain, energy gain
      {"flat HP", K::RegenHpFlat, 7.9f, 0, "", 50, 0, false, 7, {}},
      {"flat HP at full HP shows 0", K::RegenHpFlat, 7.0f, 0, "", 100, 0, false, 0, {}},
      {"low-HP amount below A", K::RegenHpFlatLow, 5, 0, "A:30,D:20", 29, 0, false, 20, {}},
      {"plain amount at A", K::RegenHpFlatLow, 5, 0, "A:30,D:20", 30, 0, false, 5, {}},
      {"percent HP", K::RegenHpPercent, 10, 0, "", 50, 0, false, 10, {}},
      {"flat energy", K::RegenPoolFlat, 5, 0, "", 50, 20, false, {}, 5},
      {"low-HP energy reads HP", K::RegenPoolFlatLow, 5, 0, "A:30,D:20", 29, 90, false, {}, 10},
      {"percent energy rounds up", K::RegenPoolPercent, 2.1f, 0, "", 50, 0, false, {}, 3},
      {"low pool at its threshold", K::RegenPoolPercentLowPool, 10, 50, "", 100, 50, false, {}, 10},
      {"low pool above it", K::RegenPoolPercentLowPool, 10, 50, "", 100, 51, false, {}, {}},
      {"low HP above its threshold", K::RegenPoolPercentLowHp, 10, 40, "", 41, 0, false, {}, {}},
      {"low HP at its threshold", K::RegenPoolPercentLowHp, 10, 40, "", 40, 0, false, {}, 10},
      {"heal-blocked HP", K::RegenHpFlat, 5, 0, "", 50, 0, true, {}, {}},
      {"heal-blocked energy flows", K::RegenPoolFlat, 5, 0, "", 50, 0, true, {}, 5},
      {"another key", K::AuraHealTrait, 5, 0, "", 50, 0, false, {}, {}},
  };
  // clang-format on
  for (const RegenCase& c : cases) {
    SCOPED_TRACE(c.name);
    unit_.Calls.clear();
    unit_.MaxHp = 100;
    unit_.Hp = c.hp;
    unit_.Energy = c.energy;
    // Lifts the block an earlier row may have set, so only rows that ask for one are blocked.
    table_->RemoveDebuff(unit_.Id, std::string(K::HealBlock));
    if (c.healBlocked) Debuff(K::HealBlock, 1.0f);
    // The leading null entry checks that the resolver steps over gaps in the list.
    unit_.EffectDefinitions =
        Data::EffectRecordList{nullptr, Definition(c.key, c.value, c.chance, 0, c.params)};

    resolver_.ApplyRegeneration(unit_);

    std::vector<std::string> expected;
    if (c.hpGain) expected.push_back(Popup(EffectKeys::HpChangePopup(*c.hpGain)));
    if (c.energyGain) expected.push_back(Popup(EffectKeys::PoolChangePopup(*c.energyGain)));
    // Compares the whole call list, so an extra popup fails the row as surely as a missing one.
    EXPECT_EQ(unit_.Calls, expected);
    EXPECT_EQ(unit_.Hp, c.hp + c.hpGain.value_or(0));
    EXPECT_EQ(unit_.Energy, c.energy + c.energyGain.value_or(0));
  }
}

// ---- auras

TEST_F(TurnStartTraitsTest, AuraHealSumsTheAurasOfTheWholeList) {
  FakeUnit first("unit-b");
  FakeUnit second("unit-c");
  first.EffectDefinitions = Data::EffectRecordList{Definition(K::AuraHealTrait, 10.0f), nullptr};
  // The 99 belongs to a regeneration key and must stay out of the aura sum, which is 10 + 15 = 25.
  second.EffectDefinitions = Data::EffectRecordList{Definition(K::RegenHpFlat, 99.0f),
                                                    Definition(K::AuraHealTrait, 15.0f)};
  unit_.Hp = 900;

  // The list may hold a null and the healed unit itself; neither adds anything here, since the
  // unit has no aura.
  resolver_.ApplyAuraHeal(unit_, {&first, nullptr, &second, &unit_});
  EXPECT_EQ(unit_.Hp, 925);
  EXPECT_EQ(unit_.Calls, (std::vector<std::string>{Popup(EffectKeys::HpChangePopup(25))}));

  unit_.Hp = 990;
  resolver_.ApplyAuraHeal(unit_, {&first, &second});
  EXPECT_EQ(unit_.Hp, 1000) << "capped at the missing HP";

  // Drops the popups of the two heals above. Unlike flat regeneration, an aura heal at full HP
  // shows no popup at all.
  unit_.Calls.clear();
  resolver_.ApplyAuraHeal(unit_, {&first, &second});
  EXPECT_TRUE(unit_.Calls.empty()) << "nothing to heal, nothing shown";

  unit_.Hp = 500;
  Debuff(K::HealBlock, 1.0f);
  resolver_.ApplyAuraHeal(unit_, {&first, &second});
  EXPECT_EQ(unit_.Hp, 500);
}

// ---- last breath

TEST_F(TurnStartTraitsTest, LastBreathWaitsForHpBelowItsThresholdAndFiresOncePerBattle) {
  // This trait is read from SourceCEffects, not from EffectDefinitions like the regeneration
  // kinds. It heals 30 % of the max HP, 300 of 1000, once the HP is below 25 %.
  unit_.SourceCEffects =
      Data::EffectRecordList{Definition(K::LastBreathTrait, 30.0f, 0, 0, "A:25")};
  unit_.Hp = 250;  // exactly 25 %
  resolver_.LastBreathHeal(unit_);
  EXPECT_EQ(unit_.Hp, 250);

  unit_.Hp = 249;  // 24.9 %
  resolver_.LastBreathHeal(unit_);
  EXPECT_EQ(unit_.Hp, 549);
  EXPECT_EQ(unit_.Calls, (std::vector<std::string>{Popup(EffectKeys::HpChangePopup(300))}));

  // 10 % is well below the threshold, so only the earlier use can hold the heal back.
  unit_.Hp = 100;
  resolver_.LastBreathHeal(unit_);
  EXPECT_EQ(unit_.Hp, 100) << "already used in this battle";
}

TEST_F(TurnStartTraitsTest, LastBreathCountsAsUsedEvenWhenItsHealWasCapped) {
  unit_.MaxHp = 100;
  unit_.SourceCEffects =
      Data::EffectRecordList{Definition(K::LastBreathTrait, 90.0f, 0, 0, "A:50")};
  // 90 % of 100 would heal 90, but only 60 are missing. The later drop to 10 is below the 50 %
  // threshold again and still gets nothing.
  unit_.Hp = 40;
  resolver_.LastBreathHeal(unit_);
  EXPECT_EQ(unit_.Hp, 100);
  unit_.Hp = 10;
  resolver_.LastBreathHeal(unit_);
  EXPECT_EQ(unit_.Hp, 10);
}

TEST_F(TurnStartTraitsTest, LastBreathHoldsBackWithoutADefinitionThresholdOrWhileHealBlocked) {
  struct Case {
    const char* name;
    float value;
    const char* params;
    bool healBlocked;
    bool defeated;
  };
  const Case cases[] = {
      {"no value", 0.0f, "A:25", false, false},
      {"no threshold", 30.0f, "", false, false},
      {"heal-blocked", 30.0f, "A:25", true, false},
      {"defeated", 30.0f, "A:25", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit_.SourceCEffects =
        Data::EffectRecordList{Definition(K::LastBreathTrait, c.value, 0, 0, c.params)};
    table_->RemoveDebuff(unit_.Id, std::string(K::HealBlock));
    if (c.healBlocked) Debuff(K::HealBlock, 1.0f);
    unit_.Defeated = c.defeated;
    // 10 % of the max HP is below the 25 % threshold, so each row is held back by its own reason
    // and not by the HP.
    unit_.Hp = 100;
    resolver_.LastBreathHeal(unit_);
    EXPECT_EQ(unit_.Hp, 100);
  }
  // None of them used the heal up.
  table_->RemoveDebuff(unit_.Id, std::string(K::HealBlock));
  unit_.Defeated = false;
  unit_.SourceCEffects =
      Data::EffectRecordList{Definition(K::LastBreathTrait, 30.0f, 0, 0, "A:25")};
  // The HP is still 100 from the last row, so a heal of 300 gives 400.
  resolver_.LastBreathHeal(unit_);
  EXPECT_EQ(unit_.Hp, 400);
}

// ---- turn-start traits

TEST_F(TurnStartTraitsTest, PeriodicTraitHastesEveryThirdTurnStartOneTurnShort) {
  // T:3 sets the period in turn starts. The chance is 0 and no draw is queued, yet the haste
  // arrives: this trait does not depend on a roll.
  unit_.EffectDefinitions =
      Data::EffectRecordList{Definition(K::PeriodicTrait, 40.0f, 0, 2, "T:3")};
  std::vector<int> hasted;
  for (int turn = 1; turn <= 9; ++turn) {
    // Takes away the haste of an earlier turn, so a buff found below was granted on this very
    // turn.
    table_->RemoveBuff(unit_.Id, std::string(K::HasteBuff));
    resolver_.ApplyTurnStartTraits(unit_);
    if (const auto haste = FindBuff(K::HasteBuff)) {
      hasted.push_back(turn);
      EXPECT_EQ(haste->Count, 2) << "two turns stored as 3, less one";
      EXPECT_FLOAT_EQ(haste->Value, 40.0f);
    }
  }
  EXPECT_EQ(hasted, (std::vector<int>{3, 6, 9}));
}

TEST_F(TurnStartTraitsTest, LowHpLifeStealIsGrantedOnlyAtOrBelowItsThresholdAndStillRolls) {
  unit_.EffectDefinitions = Data::EffectRecordList{
      Definition(K::LowHpLifeStealTrait, 15.0f, 60.0f, 2, "A:30", "origin-tag")};

  // The threshold is 30 % of 1000, so 301 is just above it and 300 just meets it.
  unit_.Hp = 301;
  resolver_.ApplyTurnStartTraits(unit_);
  EXPECT_EQ(FindBuff(K::LifeStealBuffA), nullptr);
  EXPECT_TRUE(random_.Draws().empty()) << "above the threshold nothing is rolled";

  unit_.Hp = 300;
  // A roll succeeds when the draw is at most the chance: with a chance of 60, a draw of 61 fails
  // and 60 passes.
  random_.QueueFloat(61.0);
  resolver_.ApplyTurnStartTraits(unit_);
  EXPECT_EQ(FindBuff(K::LifeStealBuffA), nullptr) << "the chance failed";

  random_.QueueFloat(60.0);
  resolver_.ApplyTurnStartTraits(unit_);
  const auto buff = FindBuff(K::LifeStealBuffA);
  ASSERT_NE(buff, nullptr);
  // Two turns are stored as 3. The periodic haste above ends at 2 because it is granted one turn
  // short.
  EXPECT_EQ(buff->Count, 3);
  EXPECT_FLOAT_EQ(buff->Value, 15.0f);
  EXPECT_EQ(buff->SourceA, unit_.Id);
  EXPECT_EQ(buff->SourceB, "origin-tag");
  // The calls were not cleared in this test, so the single entry also shows that the two earlier
  // tries put up no popup.
  EXPECT_EQ(unit_.Calls, (std::vector<std::string>{PopupDefault(
                             table_->BuffText(unit_.Id, std::string(K::LifeStealBuffA)))}));

  Debuff(K::Suppression, 1.0f);
  // With the old buff gone and the HP still at 300, a buff found afterwards could only be a new
  // grant.
  table_->RemoveBuff(unit_.Id, std::string(K::LifeStealBuffA));
  resolver_.ApplyTurnStartTraits(unit_);
  EXPECT_EQ(FindBuff(K::LifeStealBuffA), nullptr) << "suppressed: no roll, no buff";
}

TEST_F(TurnStartTraitsTest, ASelfBuffTraitRollsAndLandsAsItsBuff) {
  // The trait's buff is a catalogue kind of the buff table (Buff13).
  ASSERT_TRUE(StatusTable::IsBuffKey(K::SelfBuffTrait));
  // The order matters: the cooldown trait stands second, so its call proves that the loop went on
  // after the self buff.
  unit_.EffectDefinitions = Data::EffectRecordList{Definition(K::SelfBuffTrait, 10.0f, 50.0f, 2),
                                                   Definition(K::PoolSealTrait, 1.0f)};
  random_.QueueFloat(10.0);

  EXPECT_NO_THROW(resolver_.ApplyTurnStartTraits(unit_));

  const auto buff = FindBuff(K::SelfBuffTrait);
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(buff->Value, 10.0f);
  EXPECT_EQ(buff->Count, 3);
  // Only the self buff rolled; the cooldown trait took no draw.
  EXPECT_EQ(random_.Draws().size(), 1u);
  EXPECT_EQ(unit_.CooldownCalls, (std::vector<std::string>{"Reduce:1,0"}))
      << "the traits after it still run";
}

TEST_F(TurnStartTraitsTest, PoolSealCutsCooldownsAndShowsTheSealText) {
  // The fraction is cut off, so 2.9 reduces cooldowns by 2.
  unit_.EffectDefinitions = Data::EffectRecordList{Definition(K::PoolSealTrait, 2.9f)};

  resolver_.ApplyTurnStartTraits(unit_);

  EXPECT_EQ(unit_.CooldownCalls, (std::vector<std::string>{"Reduce:2,0"}));
  EXPECT_EQ(unit_.Calls, (std::vector<std::string>{PopupDefault(EffectKeys::FixedTextI())}));
}

TEST_F(TurnStartTraitsTest, TurnStartExpiresTheGuardAndRestartsTheStripResponse) {
  unit_.SourceCEffects = Data::EffectRecordList{Definition(K::GuardReductionTrait, 20.0f, 0, 1),
                                                Definition(K::StripResponseTrait, 1.0f)};
  // Grants the guard for one turn, which the table stores as 2; the tick below brings it to 1, the
  // count at which the turn start removes it.
  resolver_.ApplyGuardReduction(unit_);
  ASSERT_NE(FindBuff(K::DamageReduction), nullptr);
  table_->TickUnit(unit_.Id);  // its last turn: count 1
  FakeUnit other("unit-other");
  resolver_.OnBuffsStripped(other, unit_, 1);
  // The second strip before a new turn start gets no answer, which is why one cooldown call is
  // expected and not two.
  resolver_.OnBuffsStripped(other, unit_, 1);
  EXPECT_EQ(unit_.CooldownCalls.size(), 1u);

  resolver_.ApplyTurnStartTraits(unit_);

  EXPECT_EQ(FindBuff(K::DamageReduction), nullptr) << "the stored guard went with the turn";
  resolver_.OnBuffsStripped(other, unit_, 1);
  EXPECT_EQ(unit_.CooldownCalls.size(), 2u) << "the strip response may answer again";
}

// ---- content extremes

// Values content may hand unchecked: each must give a bounded result, never undefined
// arithmetic (the sanitizer build runs this).
TEST_F(TurnStartTraitsTest, ExtremeValuesAndPoolsGiveBoundedResults) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // NaN, the infinities and 1e30 do not fit a 64-bit integer, and converting such a float directly
  // is undefined in C++, so amounts have to be bounded first.
  const float values[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
  // A max of 0 would be a zero divisor in any percent-of-max check, and the largest integer leaves
  // no room for a sum to pass it.
  const std::int64_t maxima[] = {0, 1, kMax};
  for (float value : values) {
    for (std::int64_t max : maxima) {
      SCOPED_TRACE(testing::Message() << "value " << value << ", max " << max);
      unit_.Defeated = false;
      unit_.MaxHp = max;
      unit_.Hp = max / 2;
      unit_.MaxEnergy = max;
      unit_.Energy = max / 2;
      // T receives the extreme value as text, so the parameter parser meets words such as nan and
      // inf and a 31-digit number, while D is the largest 32-bit integer.
      const std::string params = "A:1e30,D:2147483647,T:" + std::to_string(value);
      Data::EffectRecordList definitions;
      for (std::string_view key :
           {K::RegenHpFlat, K::RegenHpFlatLow, K::RegenHpPercent, K::RegenPoolFlat,
            K::RegenPoolFlatLow, K::RegenPoolPercent, K::RegenPoolPercentLowPool,
            K::RegenPoolPercentLowHp, K::AuraHealTrait, K::PoolSealTrait, K::PeriodicTrait}) {
        definitions.push_back(Definition(key, value, 100.0f, 1, params));
      }
      unit_.EffectDefinitions = definitions;
      unit_.SourceCEffects =
          Data::EffectRecordList{Definition(K::LastBreathTrait, value, 100.0f, 1, params)};

      resolver_.ApplyRegeneration(unit_);
      // The unit is listed twice so that its extreme aura value is also added to itself.
      resolver_.ApplyAuraHeal(unit_, {&unit_, &unit_});
      resolver_.ApplyTurnStartTraits(unit_);

      // The exact gain is left open; only the range from 0 to the max is required. With a max of
      // 0, both pools must therefore stay at 0.
      EXPECT_GE(unit_.Hp, 0);
      EXPECT_LE(unit_.Hp, std::max<std::int64_t>(unit_.MaxHp, 0));
      EXPECT_GE(unit_.Energy, 0);
      EXPECT_LE(unit_.Energy, unit_.MaxEnergy);
    }
  }
}

}  // namespace
}  // namespace Tarv::Game
