// The unit portrait slot: one frozen, posed portrait per slot, placed by the unit's kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/BattleView/StageParts.h"
#include "Tarv.Game/BattleView/UnitPortraitSlot.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

using Sides = Tarv::Game::BattlePrep::BattleSideKeys;
using Engine::Vector3;
using Tarv::Game::BattleView::SpawnedUnitView;
using Tarv::Game::BattleView::UnitPortraitSlot;

// Holds one slot and one prefab, rebuilt for each test because gtest constructs a new fixture per
// TEST_F. The prefab is a live object in the same world, so tests can compare it with the copy
// that a slot spawns from it.
class UnitPortraitSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto object = world_.CreateObject("Slot");
    object->AddComponent<Engine::RectTransform>();
    slot_ = object->AddComponent<UnitPortraitSlot>();
    controller_ = Engine::AnimatorController::Create();
    // Both pose states must exist in the controller, because the slot picks one by name according
    // to the unit's kind.
    controller_->AddState(UnitPortraitSlot::kPoseState);
    controller_->AddState(UnitPortraitSlot::kModelPoseState);
    prefab_ = world_.CreateObject("Unit");
    // The offset is deliberately not zero: the later check that a spawned portrait has local x 0
    // would pass by itself if the prefab already stood at the origin.
    prefab_->GetTransform()->SetLocalPosition(Vector3{3.0f, 4.0f, 0.0f});
    animator_ = prefab_->AddComponent<Engine::Animator>();
    animator_->SetRuntimeAnimatorController(Engine::Ref<Engine::RuntimeAnimatorController>(
        std::static_pointer_cast<Engine::RuntimeAnimatorController>(controller_)));
    auto child = world_.CreateObject("Body");
    child->GetTransform()->SetParent(prefab_->GetTransform(), false);
    // The view gets a visual root so that a test can tell a cleared root on the portrait from one
    // that was never set.
    child->AddComponent<SpawnedUnitView>()->SetVisualRoot(child->GetTransform());
    child->SetActive(false);  // inactive views count too
  }

  // The cast relies on SetUp having added a RectTransform to the slot's object.
  Engine::Vector2 SlotAt() const {
    return slot_->GetTransform().As<Engine::RectTransform>()->AnchoredPosition();
  }

  TestWorld world_;
  Engine::Ref<UnitPortraitSlot> slot_;
  std::shared_ptr<Engine::AnimatorController> controller_;
  Engine::Ref<Engine::GameObject> prefab_;
  Engine::Ref<Engine::Animator> animator_;
};

TEST_F(UnitPortraitSlotTest, TheKindPlacesTheSlotAndScalesThePortrait) {
  struct Case {
    std::string kind;
    bool raised;
    float y;
    bool scaled;
  };
  // The raised flag moves only the two side kinds: 4 when raised, -70 when lowered, the same for
  // player and opponent. The model kind is expected at -35, and an unknown kind at 0 with its
  // scale left at 1.
  const Case cases[] = {
      {std::string(Sides::PlayerSideKey), true, 4.0f, true},
      {std::string(Sides::PlayerSideKey), false, -70.0f, true},
      {std::string(Sides::OpponentSideKey), false, -70.0f, true},
      {std::string(Sides::OpponentSideKey), true, 4.0f, true},
      {std::string(Sides::ModelKindKey), true, -35.0f, true},
      {"other kind", true, 0.0f, false},
  };
  // One slot serves all the cases, so each Spawn has to overwrite the placement of the one before.
  // The last case shows it: y must go from -35 back to 0, not stay where the model kind put it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + (c.raised ? " raised" : " lowered"));
    slot_->Spawn(prefab_, c.kind, c.raised);
    auto instance = slot_->Instance();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetTransform()->Parent(), slot_->GetTransform());
    EXPECT_EQ(instance->GetTransform()->LocalPosition().x, 0.0f);
    EXPECT_EQ(SlotAt().x, 0.0f);
    EXPECT_EQ(SlotAt().y, c.y);
    const Vector3 scale = instance->GetTransform()->LocalScale();
    // The negative x mirrors the portrait left to right, while y keeps it upright at the same
    // size.
    EXPECT_EQ(scale.x, c.scaled ? -20.0f : 1.0f);
    EXPECT_EQ(scale.y, c.scaled ? 20.0f : 1.0f);
    EXPECT_EQ(scale.z, 1.0f);
    // Every kind's pose is frozen.
    auto animator = instance->GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FALSE(animator->Enabled());
  }
}

TEST_F(UnitPortraitSlotTest, TheModelKindIsPosedAtOnceAndItsViewsStopActing) {
  // Kept on disable, the state shows which pose was applied before the animator stopped.
  animator_->SetKeepAnimatorStateOnDisable(true);
  slot_->Spawn(prefab_, std::string(Sides::ModelKindKey), false);
  auto instance = slot_->Instance();
  auto animator = instance->GetComponent<Engine::Animator>();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(UnitPortraitSlot::kModelPoseState));
  // Passing true includes inactive objects; the Body child is inactive, so without it the list
  // would be empty.
  auto views = instance->GetComponentsInChildren<SpawnedUnitView>(true);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_FALSE(views[0]->Enabled());
  EXPECT_FALSE(views[0]->VisualRoot());
  // The prefab's own view is untouched.
  EXPECT_TRUE(prefab_->GetComponentsInChildren<SpawnedUnitView>(true)[0]->VisualRoot());
}

TEST_F(UnitPortraitSlotTest, ASecondSpawnReplacesTheFirstAndClearForgetsIt) {
  slot_->Spawn(prefab_, std::string(Sides::PlayerSideKey), true);
  auto first = slot_->Instance();
  slot_->Spawn(prefab_, std::string(Sides::PlayerSideKey), true);
  auto second = slot_->Instance();
  // The replaced portrait can still be read here because its destruction waits for the next world
  // step; until then it is only switched off, so two portraits never show together.
  EXPECT_NE(first, second);
  EXPECT_FALSE(first->ActiveSelf());
  world_.Step();
  EXPECT_FALSE(first);
  // Counted after the step, when the first portrait is gone and only the second should remain
  // under the slot.
  EXPECT_EQ(slot_->GetTransform()->ChildCount(), 1);

  slot_->Clear();
  // The slot lets go of its portrait at once, though the object itself lasts until the step below.
  EXPECT_FALSE(slot_->Instance());
  world_.Step();
  EXPECT_FALSE(second);
  slot_->Clear();  // nothing left: nothing happens
}

TEST_F(UnitPortraitSlotTest, ClearMatchingRemovesTheChildAtTheOtherPortraitsPlace) {
  auto otherObject = world_.CreateObject("Other");
  otherObject->AddComponent<Engine::RectTransform>();
  auto other = otherObject->AddComponent<UnitPortraitSlot>();
  other->Spawn(prefab_, std::string(Sides::PlayerSideKey), true);
  slot_->Spawn(prefab_, std::string(Sides::PlayerSideKey), true);
  // Kept in a local because the slot's own reference is empty after the match is cleared.
  auto mine = slot_->Instance();

  // Both slots were filled once with the same prefab, kind and flag, so their portraits sit at the
  // same place under their own parents.
  slot_->ClearMatching(other);
  EXPECT_FALSE(slot_->Instance());
  EXPECT_FALSE(mine->ActiveSelf());
  EXPECT_TRUE(other->Instance());  // the other slot keeps its portrait

  other->Clear();
  // The slot is filled again so that the next two calls have a portrait they could wrongly remove.
  slot_->Spawn(prefab_, std::string(Sides::PlayerSideKey), true);
  slot_->ClearMatching(other);  // the other has none: nothing happens
  EXPECT_TRUE(slot_->Instance());
  slot_->ClearMatching({});
  EXPECT_TRUE(slot_->Instance());
}

}  // namespace
}  // namespace Orlith::Testing
