// The preview stage: the anchor handler slot it takes and gives back, where each kind key sends
// attached objects, the timed move towards the target holder, the scaled attach and the unit it
// spawns on its unit root.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Kit/Popups/PreviewStage.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

class PreviewStageTest : public ::testing::Test {
 protected:
  struct Built {
    Ref<PreviewStage> stage;
    Ref<GameObject> holderA, holderB, holderC, unitRoot, unitParent, appearance;
  };

  Ref<GameObject> Child(const Ref<GameObject>& parent, std::string name) {
    Ref<GameObject> child = world_.CreateObject(std::move(name));
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  // A stage as its prefab lays it out; the unit root sits under an inactive parent.
  Built MakeStage(std::string name = "Stage") {
    Built b;
    Ref<GameObject> root = world_.CreateObject(std::move(name));
    b.holderA = Child(root, "HolderA");
    b.holderB = Child(root, "HolderB");
    b.holderC = Child(root, "HolderC");
    b.unitParent = Child(root, "UnitParent");
    b.unitRoot = Child(b.unitParent, "UnitRoot");
    b.unitParent->SetActive(false);
    b.unitRoot->SetActive(false);
    b.appearance = Child(root, "Appearance");
    auto appearance = b.appearance->AddComponent<DataGame::CharacterAppearance>();
    b.stage = root->AddComponent<PreviewStage>();
    b.stage->SetObjects(b.holderA, b.holderB, b.holderC, b.unitRoot, appearance);
    return b;
  }

  static bool IsChildOf(const Ref<GameObject>& object, const Ref<GameObject>& parent) {
    return object->GetTransform()->Parent() == parent->GetTransform();
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(PreviewStageTest, HostsStackThroughTheSlotAndOnlyTheCurrentOneGivesItBack) {
  Built a = MakeStage("A");  // registers itself when it becomes active
  ASSERT_TRUE(Core::SceneReferenceRegistry::GetSlot3().Holds(a.stage.Get()));
  a.stage->Register();  // twice: the link to the earlier host (none) is kept
  Built b = MakeStage("B");
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot3().Holds(b.stage.Get()));

  a.stage->Unregister();  // not the current host: the slot stays with B
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot3().Holds(b.stage.Get()));
  b.stage->Unregister();
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot3().Holds(a.stage.Get()));
  b.stage->Register();
  b.stage->Register();
  b.stage->Unregister();
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot3().Holds(a.stage.Get()))
      << "a second Register did not overwrite the earlier host with the stage itself";
  a.stage->Unregister();
  EXPECT_FALSE(Core::SceneReferenceRegistry::GetSlot3());

  // Disabling a registered stage gives the slot back.
  a.stage->Register();
  a.stage->SetEnabled(false);
  EXPECT_FALSE(Core::SceneReferenceRegistry::GetSlot3());
}

TEST_F(PreviewStageTest, TheKindKeyChoosesTheHoldersOfEachPlacement) {
  enum Where { kA, kB, kC, kStays };
  struct Case {
    std::string kind;
    Where target;       // where AttachAtOrigin puts an item
    bool useItem;       // PlaceByKind's flag
    Where placedItem;   // where PlaceByKind puts the item
    Where currentMoves; // where PlaceByKind puts holder C (the current object)
  };
  const std::vector<Case> cases = {
      {std::string(PreviewStage::kPrimaryKind), kA, true, kA, kStays},
      {std::string(PreviewStage::kPrimaryKind), kA, false, kStays, kA},
      {std::string(PreviewStage::kSecondKind), kA, true, kC, kStays},
      {std::string(PreviewStage::kThirdKind), kB, false, kC, kStays},
      {std::string(PreviewStage::kFourthKind), kB, true, kC, kStays},
      {std::string(PreviewStage::kFifthKind), kB, true, kC, kStays},
      {"unknown", kB, true, kStays, kStays},
      {std::string(PreviewStage::kPrimaryKind) + " ", kB, true, kStays, kStays},  // exact compare
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + (c.useItem ? " using the item" : " moving the current object"));
    Built s = MakeStage();
    const auto holder = [&s](Where w) {
      return w == kA ? s.holderA : w == kB ? s.holderB : s.holderC;
    };
    s.stage->SetKind(c.kind);
    EXPECT_EQ(s.stage->TargetHolder(), holder(c.target));
    EXPECT_EQ(s.stage->CurrentObject(), s.holderC);

    Ref<GameObject> attached = world_.CreateObject("Attached");
    attached->GetTransform()->SetPosition({3, 4, 0});
    s.stage->AttachAtOrigin(attached);
    EXPECT_TRUE(IsChildOf(attached, holder(c.target)));
    EXPECT_EQ(attached->GetTransform()->LocalPosition(), Vector3::Zero());

    Ref<GameObject> item = world_.CreateObject("Item");
    s.stage->PlaceByKind(item, c.useItem);
    if (c.placedItem == kStays) {
      EXPECT_FALSE(item->GetTransform()->Parent());
    } else {
      EXPECT_TRUE(IsChildOf(item, holder(c.placedItem)));
      EXPECT_EQ(item->GetTransform()->LocalPosition(), Vector3::Zero());
    }
    if (c.currentMoves == kStays) {
      EXPECT_TRUE(IsChildOf(s.holderC, s.stage->GetGameObject()));
    } else {
      EXPECT_TRUE(IsChildOf(s.holderC, holder(c.currentMoves)));
    }
  }
}

TEST_F(PreviewStageTest, TheWorldObjectCodeReachesTheStageThroughTheSlot) {
  Built s = MakeStage();
  s.stage->SetKind(std::string(PreviewStage::kThirdKind));
  auto host = Core::SceneReferenceRegistry::GetSlot3();
  ASSERT_TRUE(host);

  Ref<GameObject> scaled = world_.CreateObject("Scaled");
  scaled->GetTransform()->SetPosition({7, 7, 7});
  host->Attach(scaled, {2, 3});
  EXPECT_TRUE(IsChildOf(scaled, s.holderB));
  EXPECT_EQ(scaled->GetTransform()->LocalScale(), Vector3(2, 3, 1));
  EXPECT_EQ(scaled->GetTransform()->LocalPosition(), Vector3::Zero());

  Ref<GameObject> ordered = world_.CreateObject("Ordered");
  host->AddLayer(ordered, {0.5f, 4}, 9);  // the order is ignored, the scale applies
  EXPECT_EQ(ordered->GetTransform()->LocalScale(), Vector3(0.5f, 4, 1));

  Ref<GameObject> detached = world_.CreateObject("Detached");
  s.stage->AttachAtOrigin(detached);
  host->Leave(detached);  // the stage leaves detached objects where they are
  EXPECT_TRUE(IsChildOf(detached, s.holderB));

  Ref<GameObject> presented = world_.CreateObject("Presented");
  EXPECT_TRUE(host->Present(presented));
  EXPECT_TRUE(IsChildOf(presented, s.holderB));

  Ref<GameObject> placed = world_.CreateObject("Placed");
  host->Register(placed, true);
  EXPECT_TRUE(IsChildOf(placed, s.holderC));
}

TEST_F(PreviewStageTest, AMoveCoversTheDistanceAtAnEvenSpeedAndEndsOnTheTarget) {
  Built s = MakeStage();
  s.stage->SetKind(std::string(PreviewStage::kPrimaryKind));
  s.holderA->GetTransform()->SetPosition({10, 0, 0});
  world_.Step();  // a frame of 1/60 s, so the move's first step sees a frame length

  Ref<GameObject> item = world_.CreateObject("Mover");
  item->GetTransform()->SetPosition({10, -5, 0});  // 5 units from the target point
  s.stage->MoveToTarget(item, 0.5f, {0, 0, 0});
  EXPECT_TRUE(IsChildOf(item, s.holderA)) << "re-parented keeping its world position";

  // 10 units per second: one frame moves a sixth of a unit.
  const float y0 = item->GetTransform()->Position().y;
  EXPECT_NEAR(y0, -5.0f + 10.0f / 60.0f, 1e-4f);
  world_.StepFrames(14);
  EXPECT_NEAR(item->GetTransform()->Position().y, -5.0f + 15 * 10.0f / 60.0f, 1e-3f);
  EXPECT_NEAR(item->GetTransform()->Position().x, 10.0f, 1e-5f);
  world_.StepFrames(17);
  EXPECT_EQ(item->GetTransform()->Position(), Vector3(10, 0, 0)) << "exactly on the target";

  // An offset moves the target point; a duration of 0 lands at once.
  Ref<GameObject> jumper = world_.CreateObject("Jumper");
  s.stage->MoveToTarget(jumper, 0.0f, {1, 2, 3});
  EXPECT_EQ(jumper->GetTransform()->Position(), Vector3(11, 2, 3));
}

TEST_F(PreviewStageTest, SpawnUnitPlacesAUnitPrefabAndRefusesOthers) {
  Built s = MakeStage();
  EXPECT_THROW(s.stage->SpawnUnit({}), Engine::ArgumentNullError);

  Ref<GameObject> notAUnit = world_.CreateObject("NotAUnit");
  EXPECT_THROW(s.stage->SpawnUnit(notAUnit), Engine::InvalidOperationError);
  world_.Step();
  EXPECT_EQ(s.unitRoot->GetTransform()->ChildCount(), 0) << "the refused instance is destroyed";

  Ref<GameObject> prefab = world_.CreateObject("Unit");
  prefab->AddComponent<DataGame::UnitBehaviour>()->SetDisplayScale(0.8f, 1.2f);
  prefab->GetTransform()->SetLocalPosition({4, 4, 4});
  prefab->SetActive(false);
  s.stage->SpawnUnit(prefab);
  ASSERT_EQ(s.unitRoot->GetTransform()->ChildCount(), 1);
  Ref<GameObject> unit = s.unitRoot->GetTransform()->GetChild(0)->GetGameObject();
  EXPECT_TRUE(unit->ActiveInHierarchy()) << "the unit root and its parents were activated";
  EXPECT_TRUE(s.unitParent->ActiveSelf());
  EXPECT_EQ(unit->GetTransform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(unit->GetTransform()->LocalScale(), Vector3(0.8f, 1.2f, 1));
  EXPECT_EQ(s.stage->GetAppearanceObject(), s.appearance);
}

}  // namespace
}  // namespace Tarv::UI
