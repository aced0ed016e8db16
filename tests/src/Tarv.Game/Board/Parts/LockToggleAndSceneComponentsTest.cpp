/*
 * These tests cover a lockable toggle and four small scene components, each built in a fresh test
 * world. The toggle tests call the pointer handlers directly and watch which objects are active
 * and how often the click event fires. The remaining tests check a material switch, an image hit
 * threshold, lookups of objects by side and of anchors by kind, and the errors raised when a
 * needed component or index is missing. Stepping the world matters where a toggle's starting state
 * is under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tarv.Game/Board/BoardSceneComponents.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/LockToggle.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::Board {
namespace {

using Engine::Ref;

// A lock toggle whose lock objects, hover object and content all start active, as a scene
// might leave them.
class LockToggleTest : public testing::Test {
 protected:
  LockToggleTest() {
    lockA_ = world_.CreateObject("Lock A");
    lockB_ = world_.CreateObject("Lock B");
    hover_ = world_.CreateObject("Hover");
    content_ = world_.CreateObject("Content");
    // The hover object starts hidden, so finding it active later proves that a pointer enter
    // showed it.
    hover_->SetActive(false);
    toggle_ = world_.CreateWith<LockToggle>("Toggle");
    toggle_->SetObjects(lockA_, lockB_, hover_, content_);
    toggle_->Clicked().AddListener(Engine::UiEvent::Listener([this] { ++clicks_; }));
  }

  void Enter() { toggle_->OnPointerEnter(event_); }
  void Exit() { toggle_->OnPointerExit(event_); }
  void Click() { toggle_->OnPointerClick(event_); }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::GameObject> lockA_, lockB_, hover_, content_;
  Ref<LockToggle> toggle_;
  Engine::PointerEventData event_;
  int clicks_ = 0;
};

// Starting unlocked touches nothing, so the locks stay visible after the first step.
// SetLocked(false) then hides them although the value has not changed, so it must not return early
// on an equal value.
TEST_F(LockToggleTest, StartingUnlockedKeepsTheScenesStatesUntilSetLocked) {
  world_.Step();
  EXPECT_TRUE(lockA_->ActiveSelf());
  EXPECT_TRUE(content_->ActiveSelf());
  toggle_->SetLocked(false);
  EXPECT_FALSE(lockA_->ActiveSelf());
  EXPECT_FALSE(lockB_->ActiveSelf());
  EXPECT_TRUE(content_->ActiveSelf());
}

TEST_F(LockToggleTest, StartingLockedShowsTheLocksAndHidesTheContent) {
  toggle_->SetLockedField(true);
  // Hidden after the field is set, so only the start in the next step can bring it back.
  lockA_->SetActive(false);
  world_.Step();
  EXPECT_TRUE(lockA_->ActiveSelf());
  EXPECT_TRUE(lockB_->ActiveSelf());
  EXPECT_FALSE(content_->ActiveSelf());
}

// While locked, the toggle drops enter, exit and click alike, and neither locking nor unlocking
// touches the hover object. A hover shown before locking therefore survives until the first exit
// after unlocking.
TEST_F(LockToggleTest, LockedItIgnoresClicksAndHoverAndLockingWhileHoveredKeepsTheHover) {
  world_.Step();
  Enter();
  EXPECT_TRUE(hover_->ActiveSelf());
  Click();
  EXPECT_EQ(clicks_, 1);

  toggle_->SetLocked(true);
  EXPECT_TRUE(hover_->ActiveSelf());  // locking leaves the hover as it was
  Exit();
  EXPECT_TRUE(hover_->ActiveSelf());  // exits are ignored while locked
  Click();
  EXPECT_EQ(clicks_, 1);

  toggle_->SetLocked(false);
  EXPECT_TRUE(hover_->ActiveSelf());
  Exit();
  EXPECT_FALSE(hover_->ActiveSelf());
  Enter();
  EXPECT_TRUE(hover_->ActiveSelf());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// SetObjects is never called here, so start, unlocking and each pointer handler run with all four
// objects unassigned.
TEST_F(LockToggleTest, MissingObjectsAreSkipped) {
  Ref<LockToggle> bare = world_.CreateWith<LockToggle>("Bare");
  bare->SetLockedField(true);
  world_.Step();
  bare->SetLocked(false);
  bare->OnPointerEnter(event_);
  bare->OnPointerExit(event_);
  bare->OnPointerClick(event_);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

class SceneComponentsTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(SceneComponentsTest, GraphicValueSwitchTogglesWithoutApplyingAndTwoTogglesShowTheCaptured) {
  Ref<Engine::Image> image = world_.CreateWith<Engine::Image>("Image");
  // Both materials use the same shader, so the comparisons below tell them apart by identity.
  auto original = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
  auto alternative = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
  image->SetMaterial(Ref<Engine::Material>(original));
  Ref<GraphicValueSwitch> toggle = image->GetGameObject()->AddComponent<GraphicValueSwitch>();
  toggle->SetTarget(image);
  toggle->SetAlternative(Ref<Engine::Material>(alternative));
  // Initialise captures the material the image has at that moment, so it has to run after the
  // original is set.
  toggle->Initialise();
  EXPECT_EQ(toggle->Captured(), Ref<Engine::Material>(original));
  EXPECT_EQ(image->Material(), Ref<Engine::Material>(original));

  EXPECT_TRUE(toggle->Toggle());
  EXPECT_EQ(image->Material(), Ref<Engine::Material>(original));  // not applied yet
  toggle->Apply();
  EXPECT_EQ(image->Material(), Ref<Engine::Material>(alternative));
  // Toggle returns whether the alternative is now selected. After true and an apply, the calls
  // give false, true, false, and the final apply therefore puts the captured material back.
  EXPECT_FALSE(toggle->Toggle());
  EXPECT_TRUE(toggle->Toggle());
  EXPECT_FALSE(toggle->Toggle());
  toggle->Apply();
  EXPECT_EQ(image->Material(), Ref<Engine::Material>(original));
}

TEST_F(SceneComponentsTest, AlphaHitImageSetsTheThresholdOrLogsAnError) {
  Ref<Engine::GameObject> withImage = world_.CreateObject("With image");
  Ref<Engine::Image> image = withImage->AddComponent<Engine::Image>();
  // The image has to be on the object first, because the threshold is set as the component is
  // added, without waiting for a frame step.
  withImage->AddComponent<AlphaHitImage>();
  EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.001f);
  EXPECT_EQ(world_.FailureCount(), 0u);

  world_.CreateWith<AlphaHitImage>("Without image");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, BoardTexts::kAlphaHitNoImage));
}

TEST_F(SceneComponentsTest, SideObjectListsPickBySideAndUnknownSidesReadTheFirstElement) {
  Ref<SideObjectLists> lists = world_.CreateWith<SideObjectLists>("Lists");
  Ref<Engine::GameObject> a0 = world_.CreateObject("a0"), a1 = world_.CreateObject("a1");
  Ref<Engine::GameObject> b0 = world_.CreateObject("b0"), b1 = world_.CreateObject("b1");
  lists->First() = {a0, a1};
  lists->Second() = {b0, b1};
  const std::string first(BoardTexts::kFirstSideKey), second(BoardTexts::kSecondSideKey);
  EXPECT_EQ(lists->Get(first, 1), a1);
  EXPECT_EQ(lists->Get(second, 0), b0);
  EXPECT_EQ(lists->Get(second, 1), b1);
  // An unknown side ignores the index: 5 would be out of range for either list, yet the first
  // element of the first list comes back. Known sides do check it, so 2 and -1 throw.
  EXPECT_EQ(lists->Get("middle", 5), a0);
  EXPECT_EQ(lists->Get("", 1), a0);
  EXPECT_THROW(lists->Get(first, 2), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(lists->Get(second, -1), Engine::ArgumentOutOfRangeError);
}

TEST_F(SceneComponentsTest, SortingAnchorsGiveTheFirstAnchorForEveryOtherKind) {
  Ref<Engine::GameObject> object = world_.CreateObject("Anchors");
  Ref<Engine::SortingGroup> group = object->AddComponent<Engine::SortingGroup>();
  Ref<SortingAnchors> anchors = object->AddComponent<SortingAnchors>();
  Ref<Engine::GameObject> a = world_.CreateObject("a"), b = world_.CreateObject("b"),
                          c = world_.CreateObject("c");
  anchors->SetAnchors(a, b, c);
  // Only kinds 2 and 3 select the second and third anchor; other values, negative ones included,
  // fall back to the first instead of throwing.
  for (std::int32_t kind : {0, 1, 4, -3}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(anchors->GetAnchor(kind), a);
  }
  EXPECT_EQ(anchors->GetAnchor(2), b);
  EXPECT_EQ(anchors->GetAnchor(3), c);
  anchors->SetSortingOrder(17);
  EXPECT_EQ(group->SortingOrder(), 17);

  // The order is passed on to a sorting group on the same object, and having none is an error, not
  // a silent skip.
  Ref<SortingAnchors> groupless = world_.CreateWith<SortingAnchors>("No group");
  EXPECT_THROW(groupless->SetSortingOrder(1), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Tarv::Game::Board
