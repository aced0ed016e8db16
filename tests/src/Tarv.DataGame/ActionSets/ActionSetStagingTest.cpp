// The staging sets record where every anchor target belongs when they bind, stage a target
// at its anchor's offset on request and put every recorded target back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.DataGame/ActionSets/ActionSetKit.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Orlith::Testing::TestWorld;
namespace K = Tarv::DataGame::ActionSetKeys;
namespace M = Tarv::DataGame::ActionSetMembers;
namespace Kit = Orlith::Testing::ActionSetKit;

// Puts a fresh recording stage in slot 3 before each test, so a staged target ends up under
// stageObject and its parent tells whether it is staged.
class ActionSetStagingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stageObject = world.CreateObject("Stage");
    stage = std::make_shared<Kit::RecordingStage>(stageObject->GetTransform());
    Tarv::Core::SceneReferenceRegistry::SetSlot3(stage);
  }

  // Declared first and so destroyed last, after the references and the stage that point into it.
  TestWorld world;
  Engine::Ref<Engine::GameObject> stageObject;
  std::shared_ptr<Kit::RecordingStage> stage;
};

TEST_F(ActionSetStagingTest, StagingPlacesAtTheOffsetAndOnlyTheActivatingSetActivates) {
  struct Case {
    const char* type;
    std::string_view member;
    std::string_view path;
    float x, y;
    bool activates;
  };
  for (const Case c : {Case{"ActionSet061", M::StageAnchorAnim04, K::Path34, -4.92f, 7.38f, true},
                       Case{"ActionSet062", M::StageAnchorAnim01, K::Path32, 0.0f, 0.0f, false}}) {
    SCOPED_TRACE(c.type);
    // MakeUnit creates the children named by the declaration before it adds the set, so the path
    // lookup below finds an object.
    Kit::Unit unit = Kit::MakeUnit(world, c.type);
    auto target = unit.object->GetTransform()->Find(c.path)->GetGameObject();
    // Switched off first, so that an active target afterwards can only come from the staging call.
    target->SetActive(false);
    ASSERT_TRUE(unit.set->CallMember(c.member));
    EXPECT_EQ(target->GetTransform()->Parent(), stageObject->GetTransform());
    EXPECT_FLOAT_EQ(target->GetTransform()->LocalPosition().x, c.x);
    EXPECT_FLOAT_EQ(target->GetTransform()->LocalPosition().y, c.y);
    EXPECT_EQ(target->ActiveSelf(), c.activates);
  }
}

TEST_F(ActionSetStagingTest, EveryBindingAddsRecordsAndTheLaterOneDecidesTheRestore) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet062");
  // The set has already bound once while MakeUnit added it, which accounts for these two records.
  // The explicit BindAnchors below appends two more instead of replacing them.
  ASSERT_EQ(unit.set->SavedPlacements().size(), 2u);
  auto target = unit.object->GetTransform()->Find(K::Path32);
  // Moved between the two bindings so that their records differ: the first holds the position the
  // child was created with, the second x = 1. The check for 1.0 after the restore therefore shows
  // which record won.
  target->SetLocalPosition({1.0f, 1.0f, 0.0f});
  unit.set->BindAnchors();
  ASSERT_EQ(unit.set->SavedPlacements().size(), 4u);

  ASSERT_TRUE(unit.set->CallMember(M::StageAtAnchor, std::string(K::Anim01)));
  EXPECT_EQ(target->Parent(), stageObject->GetTransform());
  ASSERT_TRUE(unit.set->CallMember(M::RestoreAnchorTargets));
  EXPECT_EQ(target->Parent(), unit.object->GetTransform());
  EXPECT_FLOAT_EQ(target->LocalPosition().x, 1.0f);
  // The text member wants its text.
  EXPECT_THROW(unit.set->CallMember(M::StageAtAnchor), Engine::ArgumentError);
  // An unknown key moves nothing.
  EXPECT_THROW(unit.set->StageAtAnchor("unknown"), Engine::NullReferenceError);
}

TEST_F(ActionSetStagingTest, RestoringBeforeAnyBindingDoesNothing) {
  // Without children the anchor paths resolve to nothing, so the set saves no placement on waking
  // although both registries are there, and the restore has an empty list to work on.
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet061", true, /*withChildren=*/false);
  EXPECT_TRUE(unit.set->SavedPlacements().empty());
  EXPECT_NO_THROW(unit.set->RestoreAnchorTargets());
}

}  // namespace
