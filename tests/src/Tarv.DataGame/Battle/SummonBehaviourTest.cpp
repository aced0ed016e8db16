/*
 * Checks how a summon's automatic turn scores its skills, picks one and starts its cooldown. Build
 * turns short skill shapes into a definition and a record, feeds both to a SummonState and puts a
 * behaviour on top, so the tests change the same skill records the behaviour reads. ScoreTarget is
 * tested alone first, then ChooseAction, which filters targets and picks among scored candidates
 * with the scripted generator, and then TickCooldowns and CommitAction. The generator is shared
 * with the behaviour, so draws are queued before a call and can be read back after it. Build must
 * run before a test touches the state or the behaviour.
 */
#include "Tarv.DataGame/Battle/SummonBehaviour.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "engine/runtime/Errors.h"
#include "tests/support/random/ScriptedRandomStream.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;
using Orlith::Testing::ScriptedRandomStream;
using Snapshot = std::shared_ptr<UnitSnapshot>;

// Hp and maxHp are stored unchecked, so a case can ask for hp above the maximum, below zero, or
// with a maximum of 0.
Snapshot Unit(std::string id, std::int64_t hp, std::int64_t maxHp, bool summoned = false) {
  auto unit = std::make_shared<UnitSnapshot>();
  unit->Id = std::move(id);
  unit->Hp = hp;
  unit->MaxHp = maxHp;
  unit->IsSummoned = summoned;
  return unit;
}

// The defaults make {"Ward"} a complete effect: chance 0 counts as certain when scored, so it is
// worth its full weight.
struct EffectShape {
  EffectShape(std::string k, float c = 0.0f, float v = 1.0f) : key(std::move(k)), chance(c), value(v) {}
  std::string key;
  float chance;
  float value;
};

// A shape of just {""} is a ready skill without effects; it scores through damage alone.
struct SkillShape {
  SkillShape(std::string s, std::int64_t c = 0, std::vector<EffectShape> e = {})
      : style(std::move(s)), cooldown(c), effects(std::move(e)) {}
  std::string style;
  std::int64_t cooldown;
  std::vector<EffectShape> effects;
};

// A summon "s" owned by "owner" with the given skills (numbers 1, 2, ... in list order), a
// scripted generator, and a context whose damage estimate is each skill's Power.
class SummonBehaviourTest : public ::testing::Test {
 protected:
  // May run more than once in a test. A new call replaces the state and the behaviour but keeps
  // the generator, the opponents, the estimator and the filter, so a second Build inherits those
  // from the first half of the test.
  void Build(const std::vector<SkillShape>& shapes) {
    auto summon = Engine::ScriptableObject::CreateInstance<SummonDefinition>();
    summon->Id = "s";
    auto record = std::make_shared<SummonStateRecord>();
    record->SummonId = "s";
    record->MaxHp = 100;
    // The id list is optional and must exist before the push_back below reaches through it.
    record->SkillIds.emplace();
    std::int32_t number = 0;
    for (const SkillShape& shape : shapes) {
      auto skill = Engine::ScriptableObject::CreateInstance<SummonSkillDefinition>();
      skill->Number = ++number;
      skill->TargetStyle = shape.style;
      skill->CooldownLength = shape.cooldown;
      for (const EffectShape& e : shape.effects) {
        auto effect = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
        effect->Key = e.key;
        effect->Chance = e.chance;
        effect->Value = e.value;
        skill->Effects.push_back(effect);
        owned_.push_back(effect);
      }
      summon->SkillDefinitions.push_back(skill);
      // The state picks skills by the ids in its record, so this id has to match the one derived
      // from Number. Shape 0 gets number 1 and ends up at index 0 of Skills().
      record->SkillIds->push_back(std::string(Keys::SkillIdPrefix) + std::to_string(number));
      owned_.push_back(skill);
    }
    owned_.push_back(summon);
    state_ = std::make_shared<SummonState>();
    // Init refuses a null owner entry. The pointer counts here, not the 0 it points to.
    state_->Init(std::make_shared<int>(0), record, summon);
    // Has to equal the id of owner_, because ChooseAction throws when the owner snapshot carries
    // another id.
    state_->OwnerId = "owner";
    behaviour_ = std::make_unique<SummonBehaviour>(state_, rng_);
    // The context shares these two snapshots with the fixture, so a test that sets self_->Hp or
    // owner_->Hp after Build changes what the behaviour sees.
    context_.Self = self_;
    context_.Owner = owner_;
  }
  // Returns the state's own record, not a copy; SetPower or RemainingCooldown through it changes
  // the next score or choice. Take it anew after another Build, which replaces the state.
  SummonSkillRecord& SkillAt(std::size_t index) { return *state_->Skills()[index]; }

  // Declared first so that it is built before the engine objects held below and destroyed after
  // them.
  Orlith::Testing::TestWorld world_;
  // Holds a shared pointer to each object Build creates, so none of them depends on the locals of
  // that function.
  std::vector<std::shared_ptr<Engine::Object>> owned_;
  std::shared_ptr<ScriptedRandomStream> rng_ = std::make_shared<ScriptedRandomStream>();
  std::shared_ptr<SummonState> state_;
  std::unique_ptr<SummonBehaviour> behaviour_;
  Snapshot self_ = Unit("self", 80, 100, true);
  Snapshot owner_ = Unit("owner", 50, 100);
  AutoTurnContext context_;
};

// The score is min(damage, hp) * 25 / maxHp, plus 15 times the share of hp removed (at most 1),
// plus 60 when the damage reaches hp. 50 damage on 100/200 gives 6.25 + 7.5 = 13.75; 100 damage
// gives 12.5 + 15 + 60 = 87.5, and 150 gives the same.
TEST_F(SummonBehaviourTest, DamageScoreCapsAtTheTargetsHpAndRewardsAKillingBlow) {
  Build({{""}});
  struct Case {
    double damage;
    std::int64_t hp;
    std::int64_t maxHp;
    double expected;
  };
  const Case cases[] = {
      {50, 100, 200, 50 * 25.0 / 200 + 0.5 * 15},
      {100, 100, 200, 100 * 25.0 / 200 + 15 + 60},  // damage = HP earns the 60
      {150, 100, 200, 100 * 25.0 / 200 + 15 + 60},  // above HP: capped first term, full 15
      {99, 100, 200, 99 * 25.0 / 200 + 0.99 * 15},
      {10, 5, 0, 5 * 25.0 + 15 + 60},               // a maximum below 1 counts as 1
      {-30, 100, 100, 0},
      {std::numeric_limits<double>::quiet_NaN(), 100, 100, 0},
  };
  for (const Case& c : cases) {
    // Captures the loop's case by reference, so it is replaced on each pass and cleared after the
    // loop, before anything else is scored.
    context_.EstimateDamage = [&](const Data::SkillRecord&, const UnitSnapshot&) {
      return c.damage;
    };
    EXPECT_DOUBLE_EQ(behaviour_->ScoreTarget(SkillAt(0), *Unit("t", c.hp, c.maxHp), context_),
                     c.expected)
        << c.damage << " on " << c.hp << "/" << c.maxHp;
  }
  // Without an estimator the skill's own power is the damage; no damage is worth 1 to the
  // basic skill only.
  context_.EstimateDamage = nullptr;
  SkillAt(0).SetPower(100);
  // Power 100 on 100/100 gives 25 + 15 + 60 = 100.
  EXPECT_DOUBLE_EQ(behaviour_->ScoreTarget(SkillAt(0), *Unit("t", 100, 100), context_), 100.0);
  SkillAt(0).SetPower(0);
  EXPECT_DOUBLE_EQ(behaviour_->ScoreTarget(SkillAt(0), *Unit("t", 100, 100), context_), 0.0);
  SkillAt(0).SetSkillId(std::string(Keys::BasicSkillId));
  EXPECT_DOUBLE_EQ(behaviour_->ScoreTarget(SkillAt(0), *Unit("t", 100, 100), context_), 1.0);
}

// An effect's weight is multiplied by its certainty: chance / 100, at most 1, where 0 means
// certain and a negative or NaN chance means nothing. A priority debuff at chance 50 gives 30 *
// 0.5 = 15, and a heal worth 25 at chance 25 gives 6.25.
TEST_F(SummonBehaviourTest, EffectsAreWeighedByCertaintyRoleAndWhatTheTargetHolds) {
  struct Case {
    const char* what;
    // Decides the role: the self style makes the effect support with a weight of 12, while the
    // empty style makes it offensive with 10, or 30 for a priority debuff. A heal counts only in
    // the support role.
    std::string style;
    EffectShape effect;
    std::int64_t targetHp;
    double expected;
  };
  const std::string self(Keys::TargetSelf);
  const std::string heal(Keys::HealEffect);
  const std::string held = "HeldStatus";
  const Case cases[] = {
      {"support, chance 0 is certain", self, {"Ward", 0.0f}, 100, 12},
      {"support, half chance", self, {"Ward", 50.0f}, 100, 6},
      {"support, chance above 100 is capped", self, {"Ward", 250.0f}, 100, 12},
      {"negative chance is worthless", self, {"Ward", -5.0f}, 100, 0},
      {"NaN chance is worthless", self, {"Ward", std::numeric_limits<float>::quiet_NaN()}, 100, 0},
      {"offensive, other key", "", {"Slow", 0.0f}, 100, 10},
      {"offensive, priority debuff A", "", {std::string(Keys::PriorityDebuffA), 0.0f}, 100, 30},
      {"offensive, priority debuff B", "", {std::string(Keys::PriorityDebuffB), 50.0f}, 100, 15},
      {"offensive, priority debuff C", "", {std::string(Keys::PriorityDebuffC), 0.0f}, 100, 30},
      {"empty key", self, {"", 0.0f}, 100, 0},
      {"held status adds nothing", self, {held, 0.0f}, 100, 0},
      {"heal on a hurt target", self, {heal, 0.0f, 20.0f}, 50, 25},
      {"heal at a quarter chance", self, {heal, 25.0f, 20.0f}, 50, 6.25},
      {"heal on a full target", self, {heal, 0.0f, 20.0f}, 100, 0},
      {"heal without a value", self, {heal, 0.0f, 0.0f}, 50, 0},
      {"heal on an offensive skill", "", {heal, 0.0f, 20.0f}, 50, 0},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh state whose only skill carries only this effect, so the score is that
    // effect's worth.
    Build({{c.style, 0, {c.effect}}});
    // Offensive skills do no damage here, so only the effect counts.
    context_.EstimateDamage = [](const Data::SkillRecord&, const UnitSnapshot&) { return 0.0; };
    auto target = Unit("t", c.targetHp, 100);
    // Every target holds this status, but it matters only to the row whose effect has the same
    // key.
    target->ActiveDebuffs.insert(held);
    EXPECT_DOUBLE_EQ(behaviour_->ScoreTarget(SkillAt(0), *target, context_), c.expected) << c.what;
  }
}

TEST_F(SummonBehaviourTest, NoContextOrADeadSelfChoosesNothingWithoutADraw) {
  Build({{""}});
  SkillAt(0).SetPower(10);
  // Two living opponents would need a draw to pick one, so the empty draw list at the end shows
  // that the early exits come before target selection.
  context_.Opponents = {Unit("a", 10, 10), Unit("b", 10, 10)};
  EXPECT_FALSE(behaviour_->ChooseAction(nullptr).has_value());
  self_->Hp = 0;
  EXPECT_FALSE(behaviour_->ChooseAction(&context_).has_value());
  context_.Self = nullptr;
  EXPECT_FALSE(behaviour_->ChooseAction(&context_).has_value());
  EXPECT_TRUE(rng_->Draws().empty());
}

TEST_F(SummonBehaviourTest, AnOwnerSnapshotOfAnotherUnitIsRefused) {
  Build({{""}});
  context_.Owner = Unit("stranger", 10, 10);
  EXPECT_THROW((void)behaviour_->ChooseAction(&context_), Engine::ArgumentError);
  // No owner snapshot at all is fine.
  context_.Owner = nullptr;
  // With no opponents there is nothing to aim at, so the result is an empty choice instead of an
  // error.
  EXPECT_FALSE(behaviour_->ChooseAction(&context_).has_value());
}

// Any score above 0 makes a full candidate. Against 500 hp, power 1 scores 0.05 + 0.03 = 0.08 and
// power 1000 scores 100, yet one draw from [0,2) decides between them: 0 takes the second, 1 keeps
// the first.
TEST_F(SummonBehaviourTest, TwoPositiveCandidatesAreEquallyLikelyWhateverTheirScores) {
  Build({{""}, {""}});
  SkillAt(0).SetPower(1);
  SkillAt(1).SetPower(1000);
  context_.Opponents = {Unit("foe", 500, 500)};
  // One opponent and the first candidate need no draw; the second is kept on a draw of 0.
  for (const std::int32_t draw : {0, 1}) {
    rng_->QueueInt(draw);
    const auto choice = behaviour_->ChooseAction(&context_);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->Skill, state_->Skills()[draw == 0 ? 1 : 0]) << draw;
    ASSERT_EQ(choice->Targets.size(), 1u);
    EXPECT_EQ(choice->Targets[0]->Id, "foe");
  }
  // One draw per turn, two turns: a sole opponent and a first candidate add none.
  EXPECT_EQ(rng_->Draws(), (std::vector<std::string>{"int[0,2)", "int[0,2)"}));
  EXPECT_TRUE(rng_->AllUsed());
}

TEST_F(SummonBehaviourTest, OnlyLivingPlainOpponentsAreTargetsAndOneIsDrawnPerTurn) {
  Build({{""}, {std::string(Keys::TargetAllEnemies)}});
  SkillAt(0).SetPower(10);
  SkillAt(1).SetPower(10);
  const auto first = Unit("first", 10, 10);
  const auto second = Unit("second", 20, 20);
  // Five entries must drop out: null, dead, summoned, and the ids of self and owner. The last two
  // are new objects, so they can only be recognised by id.
  context_.Opponents = {nullptr,           Unit("dead", 0, 10), Unit("other summon", 10, 10, true),
                        Unit("self", 10, 10), Unit("owner", 10, 10), first, second};
  // Draw 1 of the two living opponents, then keep the all-opponents candidate (draw 0).
  rng_->QueueInt(1).QueueInt(0);
  const auto choice = behaviour_->ChooseAction(&context_);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->Skill, state_->Skills()[1]);
  // The skill aimed at all opponents takes every living one in list order, whichever was drawn for
  // the single-target skill.
  EXPECT_EQ(choice->Targets, (std::vector<Snapshot>{first, second}));

  // The first 1 picks the second opponent for the single-target skill; the next 1 turns down the
  // all-opponents candidate, so the first skill stays.
  rng_->QueueInt(1).QueueInt(1);
  const auto single = behaviour_->ChooseAction(&context_);
  ASSERT_TRUE(single.has_value());
  EXPECT_EQ(single->Skill, state_->Skills()[0]);
  EXPECT_EQ(single->Targets, (std::vector<Snapshot>{second}));
  EXPECT_TRUE(rng_->AllUsed());
}

TEST_F(SummonBehaviourTest, WithoutLivingOpponentsOnlyOwnerAndSelfSkillsCanBeChosen) {
  Build({{""}, {std::string(Keys::TargetAllEnemies)}});
  SkillAt(0).SetPower(10);
  SkillAt(1).SetPower(10);
  SkillAt(0).SetSkillId(std::string(Keys::BasicSkillId));
  // One entry is the owner by id and the other is dead, so even the basic skill, which can score
  // without damage, has no target.
  context_.Opponents = {Unit("owner", 10, 10), Unit("gone", 0, 10)};
  EXPECT_FALSE(behaviour_->ChooseAction(&context_).has_value());

  // Both effects have chance 0 and so count as certain, which makes the owner and self skills
  // positive candidates. The queued 0 then keeps the later one.
  Build({{""}, {std::string(Keys::TargetOwner), 0, {{"Ward"}}},
         {std::string(Keys::TargetSelf), 0, {{"Guard"}}}});
  rng_->QueueInt(0);
  const auto choice = behaviour_->ChooseAction(&context_);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->Skill, state_->Skills()[2]);
  EXPECT_EQ(choice->Targets, (std::vector<Snapshot>{self_}));
  // An owner-aimed skill needs a living owner snapshot.
  owner_->Hp = 0;
  // With the owner dead the self skill is the only candidate left, so no draw is queued for this
  // call or the next.
  EXPECT_EQ(behaviour_->ChooseAction(&context_)->Skill, state_->Skills()[2]);
  context_.Owner = nullptr;
  EXPECT_EQ(behaviour_->ChooseAction(&context_)->Skill, state_->Skills()[2]);
  EXPECT_TRUE(rng_->AllUsed());
}

TEST_F(SummonBehaviourTest, TheBasicSkillIsOnlyTheFallback) {
  Build({{""}, {""}, {""}});
  SkillAt(0).SetSkillId(std::string(Keys::BasicSkillId));
  SkillAt(2).SetSkillId(std::string(Keys::BasicSkillId));
  context_.Opponents = {Unit("foe", 100, 100)};
  // Nothing else scores: the later basic candidate is the one kept, without a draw.
  auto choice = behaviour_->ChooseAction(&context_);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->Skill, state_->Skills()[2]);
  EXPECT_TRUE(rng_->Draws().empty());

  // Power 1 on 100/100 scores 0.25 + 0.15 = 0.4 and the basic skill with power 90 scores 22.5 +
  // 13.5 = 36. The 0.4 still wins, since a basic skill is used only when no other skill scores
  // above 0.
  SkillAt(1).SetPower(1);
  SkillAt(0).SetPower(90);
  choice = behaviour_->ChooseAction(&context_);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->Skill, state_->Skills()[1]);
}

TEST_F(SummonBehaviourTest, CoolingAndFilteredSkillsAreSkipped) {
  Build({{""}, {""}});
  SkillAt(0).SetPower(10);
  SkillAt(1).SetPower(10);
  context_.Opponents = {Unit("foe", 100, 100)};
  SkillAt(0).RemainingCooldown = 2;
  SkillAt(1).RemainingCooldown = 1;
  EXPECT_FALSE(behaviour_->ChooseAction(&context_).has_value());
  // A cooldown of 1 at the start of the turn is over after the turn's tick.
  behaviour_->TickCooldowns();
  // Going from 2 and 1 to 1 and 0 takes exactly one tick, so the ChooseAction call above left both
  // cooldowns alone.
  EXPECT_EQ(SkillAt(0).RemainingCooldown, 1);
  EXPECT_EQ(SkillAt(1).RemainingCooldown, 0);
  EXPECT_EQ(behaviour_->ChooseAction(&context_)->Skill, state_->Skills()[1]);
  // Two more ticks take the first skill from 1 to 0 and try to push both below 0, where they must
  // stop.
  behaviour_->TickCooldowns();
  behaviour_->TickCooldowns();
  EXPECT_EQ(SkillAt(0).RemainingCooldown, 0);
  EXPECT_EQ(SkillAt(1).RemainingCooldown, 0);

  // Compares addresses, which works because the filter is handed the state's own records.
  context_.Filter = [&](const Data::SkillRecord& skill) { return &skill != &SkillAt(1); };
  EXPECT_EQ(behaviour_->ChooseAction(&context_)->Skill, state_->Skills()[0]);
  EXPECT_TRUE(rng_->Draws().empty());
}

TEST_F(SummonBehaviourTest, CommitStartsTheCooldownAndRefusesForeignOrCoolingSkills) {
  Build({{"", 3}});
  const auto choice = AutoActionChoice(state_->Skills()[0], {Unit("foe", 1, 1)});
  behaviour_->CommitAction(&choice);
  // Choosing alone starts no cooldown; CommitAction sets the remaining turns to the skill's
  // length, here 3.
  EXPECT_EQ(SkillAt(0).RemainingCooldown, 3);
  // A second commit while 3 turns remain must throw and leave the count as it was.
  EXPECT_THROW(behaviour_->CommitAction(&choice), Engine::InvalidOperationError);
  EXPECT_EQ(SkillAt(0).RemainingCooldown, 3);
  for (int turn = 0; turn < 3; ++turn) behaviour_->TickCooldowns();
  behaviour_->CommitAction(&choice);
  EXPECT_EQ(SkillAt(0).RemainingCooldown, 3);
  // A negative cooldown from content leaves the skill ready; ticking it stays at 0.
  SkillAt(0).RemainingCooldown = 0;
  // The lowest 64-bit value is the extreme case: subtracting 1 from it would overflow, so the
  // count has to be held at 0.
  SkillAt(0).SetCooldown(std::numeric_limits<std::int64_t>::min());
  behaviour_->CommitAction(&choice);
  behaviour_->TickCooldowns();
  EXPECT_EQ(SkillAt(0).RemainingCooldown, 0);

  // An equal copy is still not the state's skill: membership is by reference.
  const auto copy = std::make_shared<SummonSkillRecord>(SkillAt(0));
  const auto foreign = AutoActionChoice(copy, {});
  EXPECT_THROW(behaviour_->CommitAction(&foreign), Engine::ArgumentError);
  // A choice without a skill and a null choice are argument errors, like a foreign skill; a skill
  // still cooling is an invalid operation instead.
  const auto empty = AutoActionChoice(nullptr, {});
  EXPECT_THROW(behaviour_->CommitAction(&empty), Engine::ArgumentError);
  EXPECT_THROW(behaviour_->CommitAction(nullptr), Engine::ArgumentError);
}

TEST(SummonBehaviourConstructionTest, AStateIsRequired) {
  EXPECT_THROW(SummonBehaviour(nullptr), Engine::ArgumentNullError);
}

TEST(UnitSnapshotTest, MissingHpFraction) {
  struct Case {
    std::int64_t hp;
    std::int64_t maxHp;
    double expected;
  };
  // The result is 1 - hp / maxHp with a floor of 0 but no ceiling: 25 of 100 gives 0.75, 150 of
  // 100 gives 0, and -10 of 100 gives 1.1. A maximum of 0 gives 0 instead of dividing.
  const Case cases[] = {{25, 100, 0.75}, {100, 100, 0.0}, {150, 100, 0.0}, {5, 0, 0.0}, {-10, 100, 1.1}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Unit("u", c.hp, c.maxHp)->MissingHpFraction(), c.expected) << c.hp;
  }
}

}  // namespace
}  // namespace Tarv::DataGame
