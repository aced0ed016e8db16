// The statuses that act at each turn start: heals, pool gains, damage over time and its
// report, and the heal block that stops them all.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/StatusCatalog.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Format.h"
#include "tests/src/Tarv.Game/Battle/ControllerTestFixture.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;

class TurnStartEffectsTest : public ControllerTest {
 protected:
  TurnStartEffectsTest() {
    AddLeader();
    ally_ = &AddAlly();
    opponent_ = &AddOpponent();
    SetSides();
  }
  // Keeps the recorded calls that begin with the popup prefix, in call order, so front() and
  // back() give the first and last popup. With position 0, rfind can match only at the very start
  // of a call.
  static std::vector<std::string> Popups(const FakeUnit& unit) {
    std::vector<std::string> popups;
    for (const std::string& call : unit.Calls) {
      if (call.rfind("ShowPopup:", 0) == 0) popups.push_back(call);
    }
    return popups;
  }
  FakeUnit* ally_ = nullptr;
  FakeUnit* opponent_ = nullptr;
};

TEST_F(TurnStartEffectsTest, HealRows) {
  struct Case {
    const char* name;
    std::string_view key;
    float value;
    std::int64_t hp;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"full HP still shows its heal line", Keys::RegenBuffLarge, 0.0f, 1000, 1000},
      {"large regeneration heals 10 %", Keys::RegenBuffLarge, 0.0f, 500, 600},
      {"small regeneration heals 8 %", Keys::RegenBuffSmall, 0.0f, 500, 580},
      {"percent row heals the entry's value", Keys::RegenBuffA, 25.0f, 100, 350},
      {"flat 250 row, capped at the max", Keys::AttackUpA, 0.0f, 900, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one ally, so the old calls have to go, or front() would read the popup of an
    // earlier row.
    ally_->Calls.clear();
    ally_->Hp = c.hp;
    // A value of 0 marks the rows whose amount comes from the key alone. The percent row uses its
    // entry: 25 % of 1000 is 250, so 100 becomes 350.
    Buff(*ally_, c.key, c.value, 3);
    controller_->ApplyTurnStartEffects(ally_->Id);
    EXPECT_EQ(ally_->Hp, c.expected);
    // The full HP row expects a gain of 0 in its line. The 4 is the count shown for a status given
    // 3 turns, just as 1 turn reads as 2 in the stance test.
    const std::string line = Engine::Format(Keys::HealLineFormat, c.expected - c.hp, 4);
    EXPECT_EQ(Popups(*ally_).front(), "ShowPopup:" + line + "|" + std::string(Keys::StylePositive));
    // A status left in the table would act again in the next row.
    table_->RemoveBuff(ally_->Id, std::string(c.key));
  }
}

TEST_F(TurnStartEffectsTest, DamageOverTimeNeverTakesMoreThanTheHp) {
  opponent_->Hp = 1;
  // 50 % of 1000 would be 500, but a single HP is left, so both the loss and the counted damage
  // stop at 1.
  Debuff(*opponent_, Keys::AfflictionB, 50.0f, 3, "", Keys::PercentMode);
  controller_->ApplyTurnStartEffects(opponent_->Id);
  EXPECT_EQ(opponent_->Hp, 0);
  EXPECT_TRUE(opponent_->Defeated);
  EXPECT_EQ(controller_->OpponentDamage(), 1);
}

TEST_F(TurnStartEffectsTest, AHealBlockStopsEverythingThatTurn) {
  ally_->Hp = 500;
  Buff(*ally_, Keys::RegenBuffLarge);
  Debuff(*ally_, Keys::HealBlock);
  Debuff(*ally_, Keys::AfflictionB, 10.0f, 3, "", Keys::PercentMode);
  controller_->ApplyTurnStartEffects(ally_->Id);
  EXPECT_EQ(ally_->Hp, 500) << "no heal and no damage over time";
  // The HP alone cannot prove the block: a 10 % heal and 10 % damage would cancel out and also end
  // at 500. The empty popup list shows that neither of them ran.
  EXPECT_TRUE(Popups(*ally_).empty());
}

TEST_F(TurnStartEffectsTest, OnlyOpponentDamageIsCounted) {
  Debuff(*ally_, Keys::AfflictionB, 10.0f, 3, "", Keys::PercentMode);
  controller_->ApplyTurnStartEffects(ally_->Id);
  EXPECT_EQ(ally_->Hp, 900);
  EXPECT_EQ(controller_->OpponentDamage(), 0);
  Debuff(*opponent_, Keys::AfflictionB, 10.0f, 3, "", Keys::PercentMode);
  // Both shares are taken from the max HP: 100 + 50 = 150. Were the second taken from the 900
  // left, it would be 45 and the HP would end at 855.
  Debuff(*opponent_, Keys::BaneD, 5.0f, 3, "", Keys::PercentMode);
  controller_->ApplyTurnStartEffects(opponent_->Id);
  EXPECT_EQ(opponent_->Hp, 850);
  EXPECT_EQ(controller_->OpponentDamage(), 150);
}

TEST_F(TurnStartEffectsTest, DrainReturnsTheDamageToItsSource) {
  ally_->Hp = 950;
  // The ally is named as the source. The opponent loses 100, but the ally is only 50 short of its
  // max, so its HP and its popup both show a gain of 50.
  Debuff(*opponent_, Keys::DrainAffliction, 10.0f, 3, ally_->Id, Keys::PercentMode);
  controller_->ApplyTurnStartEffects(opponent_->Id);
  EXPECT_EQ(opponent_->Hp, 900);
  EXPECT_EQ(ally_->Hp, 1000) << "the gain is capped at the source's max HP";
  EXPECT_EQ(Popups(*ally_).back(), Shown(Tarv::Game::EffectKeys::HpChangePopup(50)));
}

// Lines whose text comes from the kind the key was given: the stance's countdown is Buff08's
// count text (the accuracy buff's text key and the count), the drain's line Debuff39's
// description template.
TEST_F(TurnStartEffectsTest, TheStanceCountsDownAndTheDrainFillsItsTemplate) {
  Buff(*ally_, Keys::StanceBuff, 5.0f, 1);
  const std::string countdown =
      Tarv::Game::StatusTable::TextKeyFor(std::string(Keys::AccuracyUp)) + " (2)";
  controller_->ApplyTurnStartEffects(ally_->Id);
  const std::vector<std::string> stance = Popups(*ally_);
  EXPECT_NE(std::find(stance.begin(), stance.end(), ShownDefault(countdown)), stance.end())
      << "the countdown line is shown";

  Debuff(*opponent_, Keys::DrainAffliction, 10.0f, 3, ally_->Id, Keys::PercentMode);
  const std::optional<std::string> templ =
      Tarv::Game::StatusCatalog::KindOf("Debuff39").Template;
  ASSERT_TRUE(templ && !templ->empty());
  std::string line = *templ;
  // Read before the turn start, because the expected line holds the count as it stood before that
  // call.
  const std::int32_t turns =
      table_->FindDebuff(opponent_->Id, std::string(Keys::DrainAffliction))->Count;
  for (const auto& [placeholder, value] :
       {std::pair<std::string, std::string>{"{0}", "100"}, {"{1}", std::to_string(turns)}}) {
    // Replaces each occurrence and goes on behind the inserted text, so an inserted value is never
    // searched for placeholders.
    for (std::size_t at = line.find(placeholder); at != std::string::npos;
         at = line.find(placeholder, at + value.size())) {
      line.replace(at, placeholder.size(), value);
    }
  }
  controller_->ApplyTurnStartEffects(opponent_->Id);
  EXPECT_EQ(opponent_->Hp, 900);
  const std::vector<std::string> drain = Popups(*opponent_);
  EXPECT_NE(std::find(drain.begin(), drain.end(), ShownDefault(line)), drain.end())
      << "expected " << line;
}

TEST_F(TurnStartEffectsTest, PoolRows) {
  ally_->Energy = 10;
  // 30 % of the pool is more than the 10 left, so the energy ends at 0 and not below it.
  Debuff(*ally_, Keys::DispelF, 30.0f, 3, "", Keys::PercentMode);
  controller_->ApplyTurnStartEffects(ally_->Id);
  EXPECT_EQ(ally_->Energy, 0) << "a loss stops at the current pool";
  EXPECT_EQ(ally_->Hp, 1000) << "this row takes no HP";

  table_->RemoveDebuff(ally_->Id, std::string(Keys::DispelF));
  Buff(*ally_, Keys::BoonD, 25.0f);
  // The Buff call above passes no mode, so percent mode is set on the stored entry before the turn
  // start reads it.
  table_->FindBuff(ally_->Id, std::string(Keys::BoonD))->UnitText = std::string(Keys::PercentMode);
  controller_->ApplyTurnStartEffects(ally_->Id);
  EXPECT_EQ(ally_->Energy, 25);
}

}  // namespace
}  // namespace Orlith::Testing
