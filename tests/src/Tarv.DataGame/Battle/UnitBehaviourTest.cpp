/*
 * Checks how an enemy's behaviour picks actions, keeps cooldowns, runs turn hooks, rolls traits,
 * times its animation moments and takes its stats. Enemies are built from entry templates with a
 * scripted random stream that counts its draws, and are put at a chosen HP before a pick, because
 * the filters depend on it. Timing tests hang a timeline on the hit and end callbacks and then
 * step the test world. A unit counts as disabled through a status table that is put in the
 * registry on first use and removed in tear-down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.DataGame/Battle/EnemyTestKit.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Orlith::Testing::TestWorld;
using Orlith::Testing::EnemyKit::CountingStream;
using Orlith::Testing::EnemyKit::Data;
using Orlith::Testing::EnemyKit::Entry;
using Orlith::Testing::EnemyKit::ExpectAbout;
using Orlith::Testing::EnemyKit::HeadlessEnemy;
using Orlith::Testing::EnemyKit::MakeEnemy;
using Orlith::Testing::EnemyKit::StubStatuses;
using Orlith::Testing::EnemyKit::Timeline;
using Tarv::DataGame::DefinitionEntry;
using Tarv::DataGame::DefinitionTrigger;
using Tarv::DataGame::EntryRequirement;
namespace Keys = Tarv::Config::BattleKeys;

// Sets the key alone; the other fields keep their defaults.
EntryRequirement Line(std::string_view key) {
  EntryRequirement line;
  line.Key = std::string(key);
  return line;
}

class UnitBehaviourTest : public ::testing::Test {
 protected:
  // The stream is passed by pointer, so a test can script values after the enemy is built, and all
  // enemies of one test share its draw count.
  HeadlessEnemy Make(std::int32_t maxHp, std::vector<std::shared_ptr<DefinitionEntry>> entries,
                     bool useRotation = true) {
    return MakeEnemy(world_, Data(maxHp), entries, &random_, useRotation);
  }
  // The table is created on the first call only, so tests that never call this run with an empty
  // slot. Later calls add to the same table, by unit id and debuff key.
  void Disable(const HeadlessEnemy& enemy, std::string_view key = Keys::DisablingDebuffA) {
    if (!statuses_) {
      statuses_ = std::make_shared<StubStatuses>();
      Tarv::Core::SceneReferenceRegistry::SetSlot1(statuses_);
    }
    statuses_->active.insert({enemy.unit->GetId(), std::string(key)});
  }
  // The registry is static and outlives the fixture, so a table left in it could reach the next
  // test.
  void TearDown() override { Tarv::Core::SceneReferenceRegistry::SetSlot1(nullptr); }

  TestWorld world_;
  CountingStream random_;
  std::shared_ptr<StubStatuses> statuses_;
};

// ---- action choice --------------------------------------------------------------------

TEST_F(UnitBehaviourTest, LowHpBranchOnlyAtHalfOrBelowAndNeverAtFullHp) {
  struct Case {
    std::int32_t max;
    std::int64_t cur;
    bool low;
  };
  // The limit for 101 is 101/2 = 50 after rounding down, so 50 is low and 51 is not. For 0 of 0
  // the half test alone would say low (0 <= 0); the full HP rule is what keeps it out.
  const Case cases[] = {
      {101, 50, true},   // exactly half of an odd maximum, rounded down
      {101, 51, false},  // one above
      {100, 100, false}, {0, 0, false}, {1, 1, false},  // full HP, whatever the maximum
      {100, 40, true},
  };
  for (const auto& c : cases) {
    auto lowEntry = Entry(7, 0);  // order 0: never in the rotation
    lowEntry->LowHealth = true;
    auto general = Entry(1, 1);
    HeadlessEnemy enemy = Make(c.max, {general, lowEntry});
    enemy.unit->SetRawHp(c.cur);
    const auto chosen = enemy.behaviour->PickAction();
    ASSERT_TRUE(chosen) << c.max << "/" << c.cur;
    EXPECT_EQ(c.low ? 7 : 1, chosen->Id) << c.max << "/" << c.cur;
    // A pick is also remembered, so callers can read it again later without picking anew.
    EXPECT_EQ(chosen, enemy.behaviour->ChosenEntry());
  }
}

TEST_F(UnitBehaviourTest, NearFullHpDropsHealingAndLowHpEntries) {
  struct Case {
    std::int64_t cur;
    std::int32_t expectedId;
  };
  // 90 of 100 is not above 90 %: the heal (first in the rotation) stays; at 91 it goes, with
  // the low-HP entry, and the plain entry is left.
  const Case cases[] = {{90, 2}, {91, 3}};
  for (const auto& c : cases) {
    auto lowEntry = Entry(1, 1);
    lowEntry->LowHealth = true;
    auto heal = Entry(2, 1);
    // The heal key is second in the list, so the filter has to look through all effects and not
    // just the first.
    heal->Effects = std::vector<EntryRequirement>{Line("Other"), Line(Keys::HealEffect)};
    auto plain = Entry(3, 2);
    plain->Effects = std::vector<EntryRequirement>{Line("Other")};
    // At 91 both entries of order 1 are dropped, and the rotation moves on to order 2 instead of
    // coming back empty.
    HeadlessEnemy enemy = Make(100, {heal, lowEntry, plain});
    enemy.unit->SetRawHp(c.cur);
    // The low-HP entry is not first in the list, so at 90 the heal wins the rotation tie.
    const auto chosen = enemy.behaviour->PickAction();
    ASSERT_TRUE(chosen) << c.cur;
    EXPECT_EQ(c.expectedId, chosen->Id) << c.cur;
  }
}

TEST_F(UnitBehaviourTest, DisabledUnitKeepsItsLowHpActionButLosesFlaggedAndBasicOnes) {
  auto basic = Entry(1, 1);
  auto flagged = Entry(2, 1);
  flagged->Restricted = true;
  auto lowFlagged = Entry(3, 0);
  lowFlagged->LowHealth = true;
  lowFlagged->Restricted = true;
  auto plain = Entry(4, 2);
  HeadlessEnemy enemy = Make(100, {basic, flagged, lowFlagged, plain});
  // Key B is passed on purpose, in place of the helper's default key A, to show that this debuff
  // disables as well.
  Disable(enemy, Keys::DisablingDebuffB);
  EXPECT_TRUE(enemy.behaviour->IsDisabled());

  // The basic pick is none whatever the first entry's cooldown.
  EXPECT_EQ(nullptr, enemy.behaviour->PickBasicAction());

  // At 40 % the ready low-HP entry is taken although it carries a flag.
  enemy.unit->SetRawHp(40);
  ASSERT_TRUE(enemy.behaviour->PickAction());
  EXPECT_EQ(3, enemy.behaviour->ChosenEntry()->Id);

  // In the general branch the flagged entries are out: the rotation falls to the basic one,
  // and with that cooling down to the plain entry of order 2.
  enemy.unit->SetRawHp(80);
  EXPECT_EQ(1, enemy.behaviour->PickAction()->Id);
  enemy.Entries()[0]->CooldownLeft = 1;
  EXPECT_EQ(4, enemy.behaviour->PickAction()->Id);
}

TEST_F(UnitBehaviourTest, BasicPickIsTheFirstEntryUnlessItCoolsDown) {
  HeadlessEnemy enemy = Make(100, {Entry(5), Entry(6)});
  EXPECT_FALSE(enemy.behaviour->IsDisabled());  // no status table: nothing disables
  EXPECT_EQ(5, enemy.behaviour->PickBasicAction()->Id);
  enemy.Entries()[0]->CooldownLeft = 1;
  // A cooling first entry gives no basic action; the second entry, 6, is not tried in its place.
  // The earlier choice stays remembered.
  EXPECT_EQ(nullptr, enemy.behaviour->PickBasicAction());
  EXPECT_EQ(5, enemy.behaviour->ChosenEntry()->Id);

  HeadlessEnemy empty = Make(100, {});
  // The first entry is required: an empty list is an error here, not a null result.
  EXPECT_THROW(empty.behaviour->PickBasicAction(), Engine::IndexOutOfRangeError);
}

TEST_F(UnitBehaviourTest, NothingLeftAfterTheFiltersLeavesTheChosenEntry) {
  auto first = Entry(1);
  auto heal = Entry(2);
  heal->Effects = std::vector<EntryRequirement>{Line(Keys::HealEffect)};
  HeadlessEnemy enemy = Make(100, {first, heal});
  // 50 of 100 is at the half mark, but no entry is a low-HP one, so the choice goes on to the
  // general list.
  enemy.unit->SetRawHp(50);
  ASSERT_EQ(1, enemy.behaviour->PickAction()->Id);

  enemy.Entries()[0]->CooldownLeft = 3;
  enemy.unit->SetRawHp(100);  // near full: the heal is filtered, the other cools down
  EXPECT_EQ(nullptr, enemy.behaviour->PickAction());
  // A failed pick does not clear the last one. Whether something was found must be read from the
  // return value, not from ChosenEntry.
  EXPECT_EQ(1, enemy.behaviour->ChosenEntry()->Id);
}

TEST_F(UnitBehaviourTest, WeightedDrawUsesTheBattleStream) {
  auto light = Entry(1, 1, 1);
  auto heavy = Entry(2, 1, 3);
  // With the rotation off, the weights 1 and 3 decide, each pick taking one draw.
  HeadlessEnemy enemy = Make(100, {light, heavy}, /*useRotation=*/false);
  enemy.unit->SetRawHp(50);
  // Threshold trunc(4 x 0.9) = 3: past the light entry's 1, reached by the heavy one.
  random_.doubles = {0.9, 0.0};
  EXPECT_EQ(2, enemy.behaviour->PickAction()->Id);
  EXPECT_EQ(1, random_.draws);
  // The second draw, 0.0, gives threshold 0, which the light entry's weight of 1 already reaches.
  EXPECT_EQ(1, enemy.behaviour->PickAction()->Id);
  EXPECT_EQ(2, random_.draws);
}

// ---- cooldowns, hooks, traits ----------------------------------------------------------

TEST_F(UnitBehaviourTest, CooldownsTickSetAndGrowWithinZero) {
  auto flagged = Entry(1);
  // This flag alone takes the entry out of the random cooldown draw below.
  flagged->Basic = true;
  auto open = Entry(2);
  HeadlessEnemy enemy = Make(100, {flagged, open});
  auto& entries = enemy.Entries();

  EXPECT_EQ(entries[1], enemy.behaviour->SetCooldownById(2, 2));
  // An unknown id gives null, not an error.
  EXPECT_EQ(nullptr, enemy.behaviour->SetCooldownById(9, 2));
  // The only entry without flags is the one drawn; -5 on 2 turns left is 0, not -3.
  enemy.behaviour->AddCooldownToRandomEntry(-5);
  EXPECT_EQ(0, entries[1]->CooldownLeft);
  // A draw is made even with a single candidate, which matters to anyone who scripts the stream.
  EXPECT_EQ(1, random_.draws);
  enemy.behaviour->AddCooldownToRandomEntry(2147483647);
  EXPECT_EQ(2147483647, entries[1]->CooldownLeft);  // no wrap past the 32-bit range
  EXPECT_EQ(0, entries[0]->CooldownLeft);

  entries[0]->CooldownLeft = 1;
  entries[1]->CooldownLeft = 3;
  // Two ticks take 3 to 1, while 1 goes to 0 and stays there instead of reaching -1.
  enemy.behaviour->TickCooldowns();
  enemy.behaviour->TickCooldowns();
  EXPECT_EQ(0, entries[0]->CooldownLeft);
  EXPECT_EQ(1, entries[1]->CooldownLeft);

  // Every entry flagged: nothing is drawn, nothing changes.
  HeadlessEnemy allFlagged = Make(100, {flagged});
  // The count runs on from the draws above, so it is compared with its value just before the call.
  const auto draws = random_.draws;
  allFlagged.behaviour->AddCooldownToRandomEntry(4);
  EXPECT_EQ(draws, random_.draws);
  EXPECT_EQ(0, allFlagged.Entries()[0]->CooldownLeft);
}

// Both enemies come from one template. Each works on its own copy, so a cooldown set on one must
// reach neither the other nor the template.
TEST_F(UnitBehaviourTest, EachUnitKeepsItsOwnEntries) {
  auto shared = Entry(1);
  HeadlessEnemy a = Make(100, {shared});
  HeadlessEnemy b = Make(100, {shared});
  a.behaviour->SetCooldownById(1, 3);
  EXPECT_EQ(3, a.Entries()[0]->CooldownLeft);
  EXPECT_EQ(0, b.Entries()[0]->CooldownLeft);
  EXPECT_EQ(0, shared->CooldownLeft);
}

TEST_F(UnitBehaviourTest, TurnHooksRunInOrderWithTheUnitsPoolsAndSkipDisabledOnes) {
  HeadlessEnemy enemy = Make(100, {Entry(1)});
  enemy.unit->SetRawHp(70);
  enemy.unit->SetRawEnergy(12);
  std::vector<std::string> heard;
  // name and disableSelf are captured by value because the callback outlives this call. heard is
  // captured by reference and must be alive whenever the hooks run.
  auto hook = [&heard](std::string name, bool disableSelf) {
    auto made = std::make_shared<DefinitionTrigger>();
    made->Callback = [&heard, name, disableSelf](const Tarv::DataGame::TriggerInfo& snapshot,
                                                 DefinitionTrigger& self) {
      heard.push_back(name + ":" + std::to_string(snapshot.CurrentHp) + "/" +
                      std::to_string(snapshot.SecondValue));
      // Setting the flag from inside the callback takes effect from the next run on, which makes
      // this a one-time hook.
      if (disableSelf) self.Fired = true;
    };
    return made;
  };
  auto off = hook("off", false);
  off->Fired = true;
  enemy.actions->AddTrigger(hook("once", true));
  enemy.actions->AddTrigger(off);
  enemy.actions->AddTrigger(hook("always", false));
  enemy.behaviour->RunTurnHooks();
  enemy.behaviour->RunTurnHooks();
  // The first run gives once and always, the second just always; off was marked before it was
  // added and is not heard. The numbers are the unit's HP, 70, and energy, 12, as passed to the
  // hook.
  EXPECT_EQ((std::vector<std::string>{"once:70/12", "always:70/12", "always:70/12"}), heard);
}

TEST_F(UnitBehaviourTest, TraitRollsDrawOnlyForChancesBetweenTheEnds) {
  struct Case {
    const char* key;
    std::int32_t scripted;  // the integer draw, when one is made
    bool expected;
    std::int32_t draws;
  };
  // A roll succeeds when the draw is at most the chance: 50 passes a chance of 50 and 51 fails.
  // Chances of 0 and 100 and a missing key are settled without a draw, so they leave the stream's
  // sequence untouched.
  const Case cases[] = {
      {"Never", 0, false, 0}, {"Always", 0, true, 0},   {"Half", 50, true, 1},
      {"Half", 51, false, 1}, {"Missing", 0, false, 0},
  };
  HeadlessEnemy enemy = Make(100, {Entry(1)});
  // "Half" is listed twice. The first one, 50, counts; with the second, 100, a scripted 51 would
  // succeed.
  enemy.behaviour->Stats()->Traits = std::vector<Tarv::DataGame::EnemyTrait>{
      {0, "Never"}, {100, "Always"}, {50, "Half"}, {100, "Half"}};
  for (const auto& c : cases) {
    random_.draws = 0;
    random_.ints = {c.scripted};
    EXPECT_EQ(c.expected, enemy.unit->RollTrait(c.key, random_)) << c.key << " " << c.scripted;
    EXPECT_EQ(c.draws, random_.draws) << c.key;
  }
  // Having no trait list at all is allowed and makes a roll fail.
  enemy.behaviour->Stats()->Traits.reset();
  EXPECT_FALSE(enemy.behaviour->RollTrait("Always", random_));
}

// ---- animation fallbacks ---------------------------------------------------------------

TEST_F(UnitBehaviourTest, ActionWithoutAnimationHitsAt08AndEndsAt16) {
  struct Case {
    bool animate;
    bool warns;
  };
  // Animations off: silent. On, but no animator on the visual: one warning naming the state.
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    HeadlessEnemy enemy = Make(100, {Entry(1)});
    enemy.behaviour->SetAnimateActions(c.animate);
    Timeline timeline;
    enemy.behaviour->OnHit = timeline.Mark("hit");
    enemy.behaviour->OnActionEnd = timeline.Mark("end");
    world_.ClearLog();
    // The clock starts right before the play call, so set-up time is not measured.
    timeline.Start();
    enemy.behaviour->PlayActionAnimation("Slash");
    world_.RunUntil([&] { return timeline.Count("end") > 0; }, 3.0);
    // Another 120 frames, two seconds, would bring out a hit or an end that is raised twice.
    world_.StepFrames(120);
    ExpectAbout(0.8, timeline.At("hit"), "hit");
    ExpectAbout(1.6, timeline.At("end"), "end", 2);
    EXPECT_EQ(1, timeline.Count("hit"));
    EXPECT_EQ(1, timeline.Count("end"));
    EXPECT_EQ(c.warns ? 1u : 0u, world_.LogCount(Engine::LogType::Warning));
    EXPECT_EQ(c.warns, world_.Logged(Engine::LogType::Warning, "Slash"));
  }
}

TEST_F(UnitBehaviourTest, ALaterPlayReplacesThePendingStandIns) {
  HeadlessEnemy enemy = Make(100, {Entry(1)});
  Timeline timeline;
  enemy.behaviour->OnHit = timeline.Mark("hit");
  enemy.behaviour->OnActionEnd = timeline.Mark("end");
  enemy.behaviour->PlayActionAnimation("Slash");
  // Half a second is before the hit at 0.8, so both moments of the first play are still pending
  // when the second begins.
  world_.StepFrames(30);  // half a second
  timeline.Start();
  enemy.behaviour->PlayActionAnimation("Slash");
  // Four seconds cover the moments of both plays. If the first were still alive, its hit would
  // come 0.3 seconds after the restart and the counts would be 2.
  world_.StepFrames(240);
  EXPECT_EQ(1, timeline.Count("hit"));
  EXPECT_EQ(1, timeline.Count("end"));
  ExpectAbout(0.8, timeline.At("hit"), "hit after the second play");
}

TEST_F(UnitBehaviourTest, ReactionsEndOnTheirOwnWhenNotAnimated) {
  struct Case {
    const char* name;
    void (Tarv::DataGame::UnitBehaviour::*play)();
    void (Tarv::DataGame::UnitBehaviour::*flag)(bool);
    bool flagged;
    double seconds;
  };
  using B = Tarv::DataGame::UnitBehaviour;
  const Case cases[] = {
      {"defeat, state missing", &B::PlayReactionA, &B::SetHasReactionA, true, 0.7},
      {"evade, state missing", &B::PlayWait, &B::SetHasWaitState, true, 0.7},
      {"hurt, state missing", &B::PlayReactionC, &B::SetHasReactionC, true, 1.0},
      {"defeat, off", &B::PlayReactionA, &B::SetHasReactionA, false, 0.7},
      {"evade, off", &B::PlayWait, &B::SetHasWaitState, false, 0.7},
      {"hurt, off", &B::PlayReactionC, &B::SetHasReactionC, false, 0.7},
  };
  for (const auto& c : cases) {
    HeadlessEnemy enemy = Make(100, {Entry(1)});
    ((*enemy.behaviour).*c.flag)(c.flagged);
    Timeline timeline;
    enemy.behaviour->OnHit = timeline.Mark("hit");
    enemy.behaviour->OnActionEnd = timeline.Mark("end");
    world_.ClearLog();
    timeline.Start();
    ((*enemy.behaviour).*c.play)();
    world_.StepFrames(90);
    ExpectAbout(c.seconds, timeline.At("end"), c.name);
    EXPECT_EQ(1, timeline.Count("end")) << c.name;
    // A reaction raises the end but no hit, so code waiting for a hit must not wait on a reaction.
    EXPECT_EQ(0, timeline.Count("hit")) << c.name;
    EXPECT_EQ(c.flagged ? 1u : 0u, world_.LogCount(Engine::LogType::Warning)) << c.name;
  }
}

TEST_F(UnitBehaviourTest, AnimatedStatesPlayAndLeaveTheMomentsToTheAnimation) {
  auto controller = Engine::AnimatorController::Create("Enemy");
  auto clip = Engine::AnimationClip::Create("Slash");
  clip->SetLength(1.0f);
  controller->AddState("Slash", clip);
  auto hurt = Engine::AnimationClip::Create("Hurt");
  hurt->SetLength(1.0f);
  controller->AddState(std::string(Keys::HurtState), hurt);

  HeadlessEnemy enemy = Make(100, {Entry(1)});
  auto animator = enemy.visual->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(Ref<Engine::RuntimeAnimatorController>(controller.get()));
  enemy.behaviour->SetAnimateActions(true);
  enemy.behaviour->SetHasReactionC(true);
  // Init runs once the animator and its controller are on the visual; the callback hands the stats
  // back unchanged.
  enemy.behaviour->Init(enemy.unit.Get(), [](auto stats) { return stats; });
  Timeline timeline;
  enemy.behaviour->OnHit = timeline.Mark("hit");
  enemy.behaviour->OnActionEnd = timeline.Mark("end");

  enemy.behaviour->PlayActionAnimation("Slash");
  EXPECT_EQ("Slash", enemy.behaviour->CurrentState());
  enemy.behaviour->PlayReactionC();
  world_.StepFrames(150);
  EXPECT_TRUE(timeline.events.empty());  // the clips raise them; these have no events
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(std::string(Keys::HurtState)));
  EXPECT_EQ(0u, world_.LogCount(Engine::LogType::Warning));

  // These two calls pass the moments on to the callbacks, once per call.
  enemy.behaviour->RaiseHit();
  enemy.behaviour->RaiseActionEnd();
  EXPECT_EQ(1, timeline.Count("hit"));
  EXPECT_EQ(1, timeline.Count("end"));
}

// ---- set-up --------------------------------------------------------------------------------

TEST_F(UnitBehaviourTest, InitTakesStatsFromTheSettingsAndNeedsAnActionSet) {
  auto source = std::make_shared<Tarv::DataGame::EnemyStatsSource>();
  source->Key = "Wolf";
  source->MaxHp = 300;
  source->StatC = 12;  // evasion
  source->StatD = 34;  // critical
  source->BaseValue = 5;

  auto visual = world_.CreateObject("Visual");
  auto behaviour = visual->AddComponent<Tarv::DataGame::UnitBehaviour>();
  behaviour->SetSettings(Ref<Tarv::DataGame::EnemyStatsSource>(source.get()));
  behaviour->SetUseRotation(true);
  // Fails because the object has no action set yet; the same call succeeds after one is added
  // below.
  EXPECT_THROW(behaviour->Init(nullptr), Engine::NullReferenceError);

  auto actions = visual->AddComponent<Tarv::DataGame::ContentDefinition>();
  actions->SetBaseValue(40);
  // Templates go in before Init, which builds the working entries from them.
  actions->EntryTemplates() = {Entry(1)};
  behaviour->Init(nullptr);
  ASSERT_TRUE(behaviour->Stats());
  EXPECT_EQ("Wolf", behaviour->Stats()->Key);
  EXPECT_EQ(300, behaviour->Stats()->MaxHp);
  EXPECT_EQ(12, behaviour->Stats()->EvasionChance);
  EXPECT_EQ(34, behaviour->Stats()->CritChance);
  // This comes from the behaviour's own setter; the settings object is not given such a value
  // here.
  EXPECT_TRUE(behaviour->Stats()->UseRotation);
  EXPECT_EQ(40, behaviour->Stats()->BaseValue);  // the action set's, not the source's
  // Both hold the same stats object, so a change made through one is seen through the other.
  EXPECT_EQ(behaviour->Stats(), actions->Stats());
  ASSERT_EQ(1u, actions->Entries().size());

  // The callback's result is what Init goes on with, so returning null is an error.
  EXPECT_THROW(behaviour->Init(nullptr, [](auto) { return nullptr; }), Engine::NullReferenceError);
  // Without a battle unit the choice has no HP to read.
  EXPECT_THROW(behaviour->PickAction(), Engine::NullReferenceError);
}

}  // namespace
