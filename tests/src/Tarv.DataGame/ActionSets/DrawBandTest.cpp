// Set 063's draw band: computed once from at least two other active units of its side
// that have a sorting group; then the owner's order follows the Animator's layer-0 state,
// one above the band in an action state and one below it otherwise, frame by frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetDrawBand.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "engine/anim/AnimatorController.h"
#include "tests/src/Tarv.DataGame/ActionSets/Sets058_141Kit.h"

namespace Tarv::DataGame::ActionSets {
namespace {

namespace K = ActionSetKeys;
constexpr std::string_view kOtherSide = Config::BattleKeys::FlipSideKey;

class DrawBandTest : public testing::Test {
 protected:
  // Another enemy unit; flipped ones stand on the other side.
  Engine::Ref<EnemyUnit> Other(std::int32_t order, bool flipped = false, bool withGroup = true) {
    auto object = world_.CreateObject("Other");
    auto unit = object->AddComponent<EnemyUnit>();
    unit->Place(flipped ? kOtherSide : std::string_view("Front"), 1);
    if (withGroup) object->AddComponent<Engine::SortingGroup>()->SetSortingOrder(order);
    return unit;
  }
  // The owner: an enemy unit with a sorting group; the set (with its Animator) on a child.
  void MakeOwner(bool withGroup = true, bool withAnimator = true) {
    owner_ = world_.CreateObject("Owner");
    owner_->AddComponent<EnemyUnit>()->Place("Front", 2);
    if (withGroup) {
      group_ = owner_->AddComponent<Engine::SortingGroup>();
      group_->SetSortingOrder(50);
    }
    auto unit = Testing::MakeUnitObject(world_);
    unit->GetTransform()->SetParent(owner_->GetTransform(), false);
    if (withAnimator) {
      controller_ = Engine::AnimatorController::Create();
      controller_->AddState(std::string(K::AnimDefault));
      controller_->AddState(std::string(K::Anim02));
      controller_->AddState(std::string(K::Anim06));
      controller_->SetDefaultState(K::AnimDefault);
      animator_ = unit->AddComponent<Engine::Animator>();
      animator_->SetRuntimeAnimatorController(
          Engine::Ref<Engine::RuntimeAnimatorController>(controller_.get()));
    }
    set_ = unit->AddComponent("ActionSet063").As<DrawBandSet>();
    stats_ = Testing::MakeStats(100);
    set_->SetStats(stats_);
    set_->BuildEntries();
  }
  void Play(std::string_view state) {
    // One frame applies the play, the next one's update reads it.
    animator_->Play(state);
    world_.StepFrames(2);
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> owner_;
  Engine::Ref<Engine::SortingGroup> group_;
  std::shared_ptr<Engine::AnimatorController> controller_;
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<DrawBandSet> set_;
  std::shared_ptr<EnemyStats> stats_;
};

TEST_F(DrawBandTest, TheOrderFollowsTheActionStatesAroundTheBand) {
  Other(3);
  Other(7);
  Other(5);
  Other(100, true);          // the other side
  Other(-40, false, false);  // no sorting group
  Other(-50)->GetGameObject()->SetActive(false);
  MakeOwner();
  EXPECT_EQ(set_->OwnerUnit().Get(), owner_->GetComponent<EnemyUnit>().Get());
  EXPECT_EQ(set_->OwnerSortingGroup().Get(), group_.Get());

  world_.Step();
  EXPECT_TRUE(set_->DrawBandReady());
  EXPECT_EQ(set_->DrawBandBelow(), 2);
  EXPECT_EQ(set_->DrawBandAbove(), 8);
  EXPECT_EQ(group_->SortingOrder(), 2);
  Play(K::Anim02);
  EXPECT_EQ(group_->SortingOrder(), 8);
  Play(K::Anim06);
  EXPECT_EQ(group_->SortingOrder(), 8);
  Play(K::AnimDefault);
  EXPECT_EQ(group_->SortingOrder(), 2);
}

TEST_F(DrawBandTest, OneOtherUnitIsNotEnoughUntilASecondAppears) {
  Other(3);
  MakeOwner();
  world_.StepFrames(5);
  EXPECT_FALSE(set_->DrawBandReady());
  EXPECT_EQ(group_->SortingOrder(), 50);
  auto second = Other(9);
  world_.Step();
  EXPECT_TRUE(set_->DrawBandReady());
  EXPECT_EQ(group_->SortingOrder(), 2);
  // Computed once: later changes of the others are not seen.
  second->GetComponent<Engine::SortingGroup>()->SetSortingOrder(40);
  Play(K::Anim02);
  EXPECT_EQ(group_->SortingOrder(), 10);
}

TEST_F(DrawBandTest, WithoutASortingGroupOrAnAnimatorNothingIsReordered) {
  Other(3);
  Other(7);
  MakeOwner(true, false);
  world_.StepFrames(3);
  EXPECT_FALSE(set_->DrawBandReady());
  EXPECT_EQ(group_->SortingOrder(), 50);
}

TEST_F(DrawBandTest, AnOwnerWithoutSortingGroupIsNeverSearched) {
  Other(3);
  Other(7);
  MakeOwner(false);
  EXPECT_FALSE(set_->OwnerSortingGroup());
  world_.StepFrames(3);
  EXPECT_FALSE(set_->DrawBandReady());
}

TEST_F(DrawBandTest, TheExtremeOrdersStayInRange) {
  Other(std::numeric_limits<std::int32_t>::min());
  Other(std::numeric_limits<std::int32_t>::max());
  MakeOwner();
  EXPECT_TRUE(set_->EnsureDrawBand());
  EXPECT_EQ(set_->DrawBandBelow(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(set_->DrawBandAbove(), std::numeric_limits<std::int32_t>::max());
}

TEST(DrawBandHashes, AreTheSixActionStates) {
  const auto& hashes = DrawBandSet::ActionStateHashes();
  EXPECT_EQ(hashes[0], Engine::Animator::StringToHash(ActionSetKeys::Anim01));
  EXPECT_EQ(hashes[5], Engine::Animator::StringToHash(ActionSetKeys::Anim06));
}

}  // namespace
}  // namespace Tarv::DataGame::ActionSets
