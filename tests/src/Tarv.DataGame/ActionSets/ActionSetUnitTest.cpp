// One unit from its prefab document through a battle's use of its action set: the set binds
// its anchors as the copy wakes, the unit's set-up builds the entries from the linked stats,
// the choice takes the ordered entry and starts its cooldown, animation events call the set's
// and the unit behaviour's members by name (one with a text), the turn step ticks and then
// runs the triggers, and the resistance records answer a seeded roll. The last tests let the
// unit's own Animator drive the clip events of the entries it plays, each handed over once.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "Tarv.DataGame/ActionSets/AnchorRegistry.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Random.h"
#include "tests/src/Tarv.DataGame/ActionSets/ActionSetKit.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Orlith::Testing::TestWorld;
namespace K = Tarv::DataGame::ActionSetKeys;
namespace M = Tarv::DataGame::ActionSetMembers;
namespace Kit = Orlith::Testing::ActionSetKit;
using Tarv::DataGame::ActionSets::ActionSetBase;

// Integer draws in the order given, then the lower bound.
class ScriptedStream final : public Engine::RandomStream {
 public:
  ScriptedStream() : Engine::RandomStream(7) {}
  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    if (ints.empty()) return min;
    const std::int32_t value = ints.front();
    ints.pop_front();
    return value < min || value >= max ? min : value;
  }
  std::deque<std::int32_t> ints;
};

std::string UnitPrefab(const std::string& setType) {
  return R"({"objects": [{"name": "Unit", "components": [
      {"type": "UnitBehaviour"},
      {"type": "AnchorRegistryA"}, {"type": "AnchorRegistryB"},
      {"type": ")" +
         setType + R"("}],
    "children": [{"name": "Path58"}, {"name": "Path40"}]}]})";
}

TEST(ActionSetUnit, APrefabUnitBuildsChoosesAnchorsAndTicksThroughItsSet) {
  TestWorld world;
  auto stageObject = world.CreateObject("Stage");
  auto stage = std::make_shared<Kit::RecordingStage>(stageObject->GetTransform());
  Tarv::Core::SceneReferenceRegistry::SetSlot3(stage);

  auto visual = world.InstantiateJson(UnitPrefab("ActionSet001"));
  auto set = visual->GetComponent<ActionSetBase>();
  ASSERT_TRUE(set);
  // Bound in Awake, before any build.
  ASSERT_TRUE(set->RegistryB());
  ASSERT_TRUE(set->RegistryB()->Anchors().has_value());
  EXPECT_TRUE(set->Entries().empty());

  ScriptedStream random;
  auto unit = world.CreateWith<Tarv::DataGame::EnemyUnit>("Enemy");
  unit->SetId("enemy-1");
  unit->SetRandomStream(&random);
  unit->AttachVisual(visual, [](std::shared_ptr<Tarv::DataGame::EnemyStats> stats) {
    stats->BaseValue = 500;
    stats->UseRotation = true;  // the ordered choice, as the unit data of these sets says
    stats->MaxHp = 1000;
    return stats;
  });
  // The set overwrote the base with its own 120 before its values.
  ASSERT_EQ(set->Entries().size(), 6u);
  EXPECT_EQ(set->Entries()[1]->Value, 264);

  // Ordered choice: order 1 is the sixth entry; its cooldown goes to the first entry of its id.
  auto chosen = unit->ChooseAction(false);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->Id, 6);
  EXPECT_EQ(set->Entries()[5]->CooldownLeft, 8);

  // The action's clip events: the set's accessor by name, then the behaviour's key member
  // with a text (the registry itself answers no event), then the set's attach.
  const auto target = visual->GetTransform()->Find(K::Path58)->GetGameObject();
  ASSERT_TRUE(set->CallMember(M::GetAnchorAnim06));
  ASSERT_EQ(stage->calls.size(), 1u);
  EXPECT_EQ(stage->calls[0].object, target);
  EXPECT_FALSE(set->RegistryB()->CallMember("UseAnchor", std::string(K::Anim06)));
  EXPECT_EQ(stage->calls.size(), 1u);
  // The behaviour's entry points reach the same registries.
  auto behaviour = visual->GetComponent<Tarv::DataGame::UnitBehaviour>();
  EXPECT_TRUE(behaviour->CallMember("UseAnchor", std::string(K::Anim06)));
  ASSERT_EQ(stage->calls.size(), 2u);
  EXPECT_EQ(stage->calls[1].object, target);
  // Registry A has no point of that key.
  EXPECT_THROW(behaviour->MoveToAnchor(K::Anim06), Engine::NullReferenceError);
  EXPECT_THROW(behaviour->CallMember("UseAnchor", std::int32_t{6}), Engine::ArgumentError);
  ASSERT_TRUE(set->CallMember(M::AttachTarget));
  EXPECT_EQ(target->GetTransform()->Parent(), set->RegistryB()->GetTransform());
  target->GetTransform()->SetParent(stageObject->GetTransform(), false);
  behaviour->AttachToAnchorB();
  EXPECT_EQ(target->GetTransform()->Parent(), set->RegistryB()->GetTransform());

  // The turn step: cooldowns first, then the triggers, which see the lowered cooldown.
  std::int32_t seen = -1;
  auto trigger = std::make_shared<Tarv::DataGame::DefinitionTrigger>();
  trigger->Callback = [&](const Tarv::DataGame::TriggerInfo& info,
                          Tarv::DataGame::DefinitionTrigger& self) {
    seen = set->Entries()[5]->CooldownLeft;
    EXPECT_EQ(info.CurrentHp, 1000);
    self.Fired = true;
  };
  set->Triggers().push_back(trigger);
  unit->OnTurnStart();
  EXPECT_EQ(seen, 7);
  unit->OnTurnStart();
  EXPECT_EQ(set->Entries()[5]->CooldownLeft, 6);
}

TEST(ActionSetUnit, TheSetsResistanceRecordsAnswerTheUnitsRoll) {
  TestWorld world;
  auto visual = world.InstantiateJson(UnitPrefab("ActionSet010"));
  ScriptedStream random;
  auto unit = world.CreateWith<Tarv::DataGame::EnemyUnit>("Enemy");
  unit->SetRandomStream(&random);
  unit->AttachVisual(visual, [](std::shared_ptr<Tarv::DataGame::EnemyStats> stats) {
    stats->BaseValue = 100;
    return stats;
  });
  // Chance 10 against the stun: a draw of 10 resists, 11 does not; other keys never.
  random.ints = {10, 11};
  EXPECT_TRUE(unit->RollTrait(K::StatusStun));
  EXPECT_FALSE(unit->RollTrait(K::StatusStun));
  EXPECT_FALSE(unit->RollTrait(K::StatusDot01));

  // A seeded stream: every roll takes one draw of the unit's own stream against the record's
  // chance, so a twin stream of the same seed foretells each answer. Forty rolls at chance
  // 10 see both answers.
  Engine::RandomStream seeded(20240611);
  Engine::RandomStream twin(20240611);
  unit->SetRandomStream(&seeded);
  int resisted = 0;
  for (int roll = 0; roll < 40; ++roll) {
    const bool expected = 10 >= twin.Range(0, 100);
    ASSERT_EQ(unit->RollTrait(K::StatusStun), expected) << "roll " << roll;
    resisted += expected ? 1 : 0;
    // A key without a record draws nothing: the twins stay in step.
    ASSERT_FALSE(unit->RollTrait(K::StatusDot01));
  }
  EXPECT_GT(resisted, 0);
  EXPECT_LT(resisted, 40);
}

// The unit's Animator plays the chosen entry's state; the clip's events call the set's members
// by name as the clip time passes them, one with a text. The staging set 061 also unlocks its
// entries from the turn step's trigger, which changes the next choice and so the next clip.
struct ClipEvent {
  float time;
  std::string_view member;
  Engine::InvokeArgument argument;
};

class AnimatedUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stageObject = world.CreateObject("Stage");
    stage = std::make_shared<Kit::RecordingStage>(stageObject->GetTransform());
    Tarv::Core::SceneReferenceRegistry::SetSlot3(stage);

    controller = Engine::AnimatorController::Create("Unit061");
    AddState("Idle", {}, true);
    AddState(K::Anim03, {{0.1f, M::StageAtAnchor, std::string(K::Anim04)},
                         {0.4f, "NoSuchMember", {}},
                         {0.5f, M::StageAtAnchor, {}},  // the text is missing
                         {0.9f, M::RestoreAnchorTargets, {}}});
    AddState(K::Anim05, {});
    AddState(K::Anim06, {{0.1f, M::StageAnchorAnim06, {}}, {0.9f, M::RestoreAnchorTargets, {}}});
    controller->SetDefaultState("Idle");

    visual = world.InstantiateJson(
        R"({"objects": [{"name": "Unit", "components": [
            {"type": "UnitBehaviour", "fields": {"animateActions": true}},
            {"type": "AnchorRegistryA"}, {"type": "AnchorRegistryB"}, {"type": "ActionSet061"},
            {"type": "Animator", "fields": {"runtimeAnimatorController": {"guid": "unit061"}}}],
          "children": [{"name": "Path34"}, {"name": "Path37"}]}]})",
        [this](std::string_view guid) {
          return guid == "unit061" ? Engine::Ref<Engine::Object>(controller.get())
                                   : Engine::Ref<Engine::Object>();
        });
    set = visual->GetComponent<ActionSetBase>();
    animator = visual->GetComponent<Engine::Animator>();
    ASSERT_TRUE(set);
    ASSERT_TRUE(animator);

    unit = world.CreateWith<Tarv::DataGame::EnemyUnit>("Enemy");
    unit->SetId("enemy-61");
    unit->SetRandomStream(&random);
    unit->AttachVisual(visual, [](std::shared_ptr<Tarv::DataGame::EnemyStats> stats) {
      stats->BaseValue = 100;
      stats->UseRotation = true;  // the locks bind only in the ordered choice
      stats->MaxHp = 1000;
      return stats;
    });
    ASSERT_EQ(set->Entries().size(), 6u);
    Target(K::Path34);
    Target(K::Path37);
  }

  void AddState(std::string_view name, std::vector<ClipEvent> events, bool loop = false) {
    auto clip = Engine::AnimationClip::Create(std::string(name));
    clip->SetLength(1.0f);
    clip->SetLooping(loop);
    for (auto& event : events) {
      clip->AddEvent({event.time, std::string(event.member), std::move(event.argument)});
    }
    clips.push_back(clip);
    controller->AddState(std::string(name), clip);
  }

  // The anchor targets, found once: a staged target is no longer below the unit.
  Engine::Ref<Engine::GameObject> Target(std::string_view path) {
    auto& found = targets[std::string(path)];
    if (!found) found = visual->GetTransform()->Find(path)->GetGameObject();
    return found;
  }
  bool IsStaged(std::string_view path) {
    return Target(path)->GetTransform()->Parent() == stageObject->GetTransform();
  }
  bool Playing(std::string_view state) const {
    return animator->GetCurrentAnimatorStateInfo(0).ShortNameHash() ==
           Engine::Animator::StringToHash(state);
  }

  TestWorld world;
  Engine::Ref<Engine::GameObject> stageObject;
  std::shared_ptr<Kit::RecordingStage> stage;
  std::shared_ptr<Engine::AnimatorController> controller;
  std::vector<std::shared_ptr<Engine::AnimationClip>> clips;
  Engine::Ref<Engine::GameObject> visual;
  Engine::Ref<ActionSetBase> set;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Tarv::DataGame::EnemyUnit> unit;
  ScriptedStream random;
  std::map<std::string, Engine::Ref<Engine::GameObject>> targets;
};

TEST_F(AnimatedUnitTest, ClipEventsOfTheChosenEntryStageItsTargetAndPutItBack) {
  // Ordered: order 1 (Id 6) is locked, so order 2 (Id 3, Anim03) is chosen.
  const auto first = unit->ChooseAction(false);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Id, 3);
  EXPECT_EQ(set->Entries()[2]->CooldownLeft, 8);

  const auto target = Target(K::Path34);
  target->SetActive(false);
  // Nothing is called before the Animator evaluates the played state.
  EXPECT_FALSE(IsStaged(K::Path34));
  ASSERT_TRUE(world.RunUntil([&] { return IsStaged(K::Path34); }, 0.5));
  EXPECT_TRUE(Playing(K::Anim03));
  EXPECT_TRUE(target->ActiveSelf());  // 061 activates what it stages
  EXPECT_FLOAT_EQ(target->GetTransform()->LocalPosition().x, -4.92f);
  EXPECT_FLOAT_EQ(target->GetTransform()->LocalPosition().y, 7.38f);

  // The rest of the clip: the member the set lacks is refused with a warning naming it and
  // the object, the text member without its text is refused naming the member, and the
  // restore puts the target back under the unit.
  ASSERT_TRUE(world.RunUntil([&] { return !IsStaged(K::Path34); }, 1.0));
  EXPECT_EQ(target->GetTransform()->Parent(), visual->GetTransform());
  const std::string object = "'" + visual->Name() + "'";
  EXPECT_TRUE(world.Logged(Engine::LogType::Warning, object + " AnimationEvent 'NoSuchMember'"));
  EXPECT_TRUE(world.Logged(Engine::LogType::Exception,
                           "call of '" + std::string(M::StageAtAnchor) + "' on " + object));
  EXPECT_FALSE(IsStaged(K::Path37));
}

TEST_F(AnimatedUnitTest, TheTurnStepUnlocksAndTheNextChoicePlaysTheUnlockedClip) {
  ASSERT_EQ(unit->ChooseAction(false)->Id, 3);
  world.StepFrames(70);  // the whole Anim03 clip
  world.ClearLog();

  // At full hit points the turn step only ticks: nothing unlocks.
  unit->OnTurnStart();
  EXPECT_EQ(set->Entries()[2]->CooldownLeft, 7);
  EXPECT_TRUE(set->Entries()[3]->Locked);
  EXPECT_TRUE(set->Entries()[5]->Locked);

  // 499 of 1000 is below both stages (75 and 50): entries 4 and 6 unlock after the tick.
  unit->AddHp(-501);
  ASSERT_EQ(unit->GetHp(), 499);
  unit->OnTurnStart();
  EXPECT_EQ(set->Entries()[2]->CooldownLeft, 6);
  EXPECT_FALSE(set->Entries()[3]->Locked);
  EXPECT_FALSE(set->Entries()[5]->Locked);

  // Order 1 is open now: Id 6 plays Anim06, whose first event stages its own anchor target
  // by the key the member names; its last event puts it back.
  const auto next = unit->ChooseAction(false);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->Id, 6);
  const std::size_t before = stage->calls.size();
  ASSERT_TRUE(world.RunUntil([&] { return IsStaged(K::Path37); }, 0.5));
  EXPECT_TRUE(Playing(K::Anim06));
  ASSERT_EQ(stage->calls.size(), before + 1);
  EXPECT_EQ(stage->calls.back().object, Target(K::Path37));
  EXPECT_FALSE(IsStaged(K::Path34));
  ASSERT_TRUE(world.RunUntil([&] { return !IsStaged(K::Path37); }, 1.0));
  EXPECT_EQ(world.LogCount(Engine::LogType::Warning), 0u);
  EXPECT_EQ(world.LogCount(Engine::LogType::Exception), 0u);
}

// A clip event on the unit object reaches every behaviour there that lists its name: the
// behaviour's anchor entry points are the only receivers, so an object carrying the behaviour
// and both registries hands each anchor over once per event.
TEST(ActionSetUnit, EachAnchorEventOfAClipHandsItsTargetOverOnce) {
  TestWorld world;
  auto stageObject = world.CreateObject("Stage");
  auto stage = std::make_shared<Kit::RecordingStage>(stageObject->GetTransform());
  Tarv::Core::SceneReferenceRegistry::SetSlot3(stage);

  auto controller = Engine::AnimatorController::Create("AnchorEvents");
  auto clip = Engine::AnimationClip::Create("Act");
  clip->SetLength(1.0f);
  clip->SetLooping(false);
  clip->AddEvent({0.1f, "MoveToAnchor", std::string("moved")});
  clip->AddEvent({0.2f, "UseAnchor", std::string("placed")});
  clip->AddEvent({0.3f, "AttachToAnchorB", {}});
  controller->AddState("Act", clip);
  controller->SetDefaultState("Act");
  auto visual = world.InstantiateJson(
      R"({"objects": [{"name": "Unit", "components": [
          {"type": "UnitBehaviour"}, {"type": "AnchorRegistryA"}, {"type": "AnchorRegistryB"},
          {"type": "Animator", "fields": {"runtimeAnimatorController": {"guid": "events"}}}],
        "children": [{"name": "Moved"}, {"name": "Placed"}]}]})",
      [&](std::string_view guid) {
        return guid == "events" ? Engine::Ref<Engine::Object>(controller.get())
                                : Engine::Ref<Engine::Object>();
      });
  const auto moved = visual->GetTransform()->Find("Moved")->GetGameObject();
  const auto placed = visual->GetTransform()->Find("Placed")->GetGameObject();
  Tarv::DataGame::AnchorPoint movePoint;
  movePoint.Key = "moved";
  movePoint.Target = moved;
  Tarv::DataGame::AnchorPoint placePoint;
  placePoint.Key = "placed";
  placePoint.Target = placed;
  auto registryA = visual->GetComponent<Tarv::DataGame::AnchorRegistryA>();
  auto registryB = visual->GetComponent<Tarv::DataGame::AnchorRegistryB>();
  registryA->SetAnchors({movePoint});
  registryB->SetAnchors({placePoint});

  world.StepFrames(70);
  ASSERT_EQ(stage->calls.size(), 2u);
  EXPECT_EQ(stage->calls[0].kind, "move");
  EXPECT_EQ(stage->calls[0].object, moved);
  EXPECT_EQ(stage->calls[1].kind, "place");
  EXPECT_EQ(stage->calls[1].object, placed);
  EXPECT_EQ(registryA->Spawned().size(), 1u);
  EXPECT_EQ(registryB->Spawned().size(), 1u);
  EXPECT_EQ(placed->GetTransform()->Parent(), visual->GetTransform());
  EXPECT_EQ(world.LogCount(Engine::LogType::Warning), 0u);
  EXPECT_EQ(world.FailureCount(), 0u);
}

}  // namespace
