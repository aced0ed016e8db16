// One unit from its prefab document through a battle's use of its action set: the set binds
// its anchors as the copy wakes, the unit's set-up builds the entries from the linked stats,
// the choice takes the ordered entry and starts its cooldown, animation events call the set's
// and the registry's members by name (one with a text), the turn step ticks and then runs the
// triggers, and the resistance records answer a seeded roll.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "Tarv.DataGame/ActionSets/AnchorRegistry.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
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
  EXPECT_EQ(set->Entries()[5]->RemainingCooldown, 8);

  // The action's clip events: the set's accessor by name, then the registry's key member
  // with a text, then the set's attach.
  const auto target = visual->GetTransform()->Find(K::Path58)->GetGameObject();
  ASSERT_TRUE(set->CallMember(M::GetAnchorAnim06));
  ASSERT_EQ(stage->calls.size(), 1u);
  EXPECT_EQ(stage->calls[0].object, target);
  EXPECT_TRUE(set->RegistryB()->CallMember("UseAnchor", std::string(K::Anim06)));
  EXPECT_EQ(stage->calls.size(), 2u);
  // The behaviour's entry points reach the same registries.
  auto behaviour = visual->GetComponent<Tarv::DataGame::UnitBehaviour>();
  EXPECT_TRUE(behaviour->CallMember("UseAnchor", std::string(K::Anim06)));
  ASSERT_EQ(stage->calls.size(), 3u);
  EXPECT_EQ(stage->calls[2].object, target);
  // Registry A has no point of that key.
  EXPECT_THROW(behaviour->MoveToAnchor(K::Anim06), Engine::NullReferenceError);
  EXPECT_THROW(set->RegistryB()->CallMember("UseAnchor", std::int32_t{6}), Engine::ArgumentError);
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
    seen = set->Entries()[5]->RemainingCooldown;
    EXPECT_EQ(info.CurrentHp, 1000);
    self.Fired = true;
  };
  set->Triggers().push_back(trigger);
  unit->OnTurnStart();
  EXPECT_EQ(seen, 7);
  unit->OnTurnStart();
  EXPECT_EQ(set->Entries()[5]->RemainingCooldown, 6);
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
}

}  // namespace
