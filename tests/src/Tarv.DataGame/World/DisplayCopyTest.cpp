/*
 * Drives display copy sources and their host in a test world. Activating a source hides its target
 * and puts a clone of it under the host's copy root, inside a wrapper object that takes the
 * source's name and local pose. The host lists the wrappers and the source refers to its own, so
 * replacing or disabling has to bring both up to date. A removed copy leaves the list at once,
 * while the tests step the world before they expect the object itself to be gone.
 */
#include "Tarv.DataGame/World/DisplayCopyHost.h"

#include <gtest/gtest.h>

#include "Tarv.Core/Rendering/CopySettings.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/World/DisplayCopySource.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// A world with one host and a separate copy root. Both exist before a test activates a source,
// since activation makes the copy straight away.
class DisplayCopyTest : public testing::Test {
 protected:
  DisplayCopyTest() {
    host_ = world_.CreateWith<DisplayCopyHost>("Host");
    copyRoot_ = world_.CreateObject("CopyRoot");
    host_->SetCopyRoot(copyRoot_->GetTransform());
  }

  // A source object with the given children, built inactive so that its set-up runs when the
  // test activates it.
  Ref<DisplayCopySource> MakeSource(std::initializer_list<const char*> children,
                                    Ref<GameObject> parent = nullptr) {
    Ref<GameObject> object = world_.CreateObject("Source");
    object->SetActive(false);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    // Children are attached in list order, so the first name becomes the target when a test sets
    // none.
    for (const char* name : children) {
      Ref<GameObject> child = world_.CreateObject(name);
      child->GetTransform()->SetParent(object->GetTransform(), false);
    }
    // The source is returned while its object is still inactive; a test sets target and pose first
    // and then activates it.
    return object->AddComponent<DisplayCopySource>();
  }

  Orlith::Testing::TestWorld world_;
  Ref<DisplayCopyHost> host_;
  Ref<GameObject> copyRoot_;
};

// With neither a target nor a child there is nothing to clone, and the root must not receive an
// empty wrapper either.
TEST_F(DisplayCopyTest, ASourceWithoutTargetOrChildrenGetsNoCopy) {
  Ref<DisplayCopySource> source = MakeSource({});
  source->GetGameObject()->SetActive(true);
  EXPECT_FALSE(source->Copy());
  EXPECT_TRUE(host_->Copies().empty());
  EXPECT_EQ(copyRoot_->GetTransform()->ChildCount(), 0);
}

TEST_F(DisplayCopyTest, EnablingHidesTheFirstChildAndCopiesItUnderTheRootInItsPose) {
  Ref<DisplayCopySource> source = MakeSource({"Art", "Other"});
  Ref<Engine::Transform> art = source->GetTransform()->GetChild(0);
  // The pose is spread over two levels. The wrapper takes the source's 5, 0 and the clone keeps
  // the child's 1, 2, so the clone ends up at 6, 2 relative to the root, as the child does
  // relative to the source's parent.
  art->SetLocalPosition(Vector3(1.0f, 2.0f, 0.0f));
  art->SetLocalScale(Vector3(3.0f, 3.0f, 1.0f));
  source->GetTransform()->SetLocalPosition(Vector3(5.0f, 0.0f, 0.0f));
  source->GetGameObject()->SetActive(true);

  EXPECT_FALSE(art->GetGameObject()->ActiveSelf());
  Ref<GameObject> copy = source->Copy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name(), "Source");
  EXPECT_EQ(copy->GetTransform()->Parent(), copyRoot_->GetTransform());
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(5.0f, 0.0f, 0.0f));
  EXPECT_TRUE(copy->ActiveSelf());
  ASSERT_EQ(copy->GetTransform()->ChildCount(), 1);
  Ref<Engine::Transform> clone = copy->GetTransform()->GetChild(0);
  EXPECT_EQ(clone->Name(), "Art");  // no clone suffix
  // The original has just been hidden, so the clone has to be active in its own right or nothing
  // would show.
  EXPECT_TRUE(clone->GetGameObject()->ActiveSelf());
  EXPECT_EQ(clone->LocalPosition(), Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(clone->LocalScale(), Vector3(3.0f, 3.0f, 1.0f));
  ASSERT_EQ(host_->Copies().size(), 1u);
  EXPECT_EQ(host_->Copies()[0], copy);
}

// The target may lie outside the source's own hierarchy.
TEST_F(DisplayCopyTest, AnExplicitTargetIsCopiedInsteadOfTheFirstChild) {
  Ref<DisplayCopySource> source = MakeSource({"Child"});
  Ref<GameObject> target = world_.CreateObject("Elsewhere");
  source->SetTarget(target);
  source->GetGameObject()->SetActive(true);
  EXPECT_FALSE(target->ActiveSelf());
  ASSERT_TRUE(source->Copy());
  EXPECT_EQ(source->Copy()->GetTransform()->GetChild(0)->Name(), "Elsewhere");
  // Only the target is hidden; the first child, which would have been the default, stays shown.
  EXPECT_TRUE(source->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
}

TEST_F(DisplayCopyTest, ShowingTwiceReplacesTheFirstCopy) {
  Ref<DisplayCopySource> source = MakeSource({"Art"});
  source->GetGameObject()->SetActive(true);
  Ref<GameObject> first = source->Copy();
  // Activation has already shown the source once, so this is the second showing.
  source->Show();
  Ref<GameObject> second = source->Copy();
  ASSERT_TRUE(second);
  EXPECT_NE(first.Identity(), second.Identity());
  // The list must hold one entry and not two: the replaced copy is taken off before the step that
  // sees its object gone.
  ASSERT_EQ(host_->Copies().size(), 1u);
  EXPECT_EQ(host_->Copies()[0], second);
  world_.Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(DisplayCopyTest, DisablingTheSourceRemovesItsCopy) {
  Ref<DisplayCopySource> source = MakeSource({"Art"});
  source->GetGameObject()->SetActive(true);
  Ref<GameObject> copy = source->Copy();
  source->SetEnabled(false);
  // Checked before the step, so the source has to drop the reference itself rather than see it die
  // with the object.
  EXPECT_FALSE(source->Copy().IsAssigned());
  EXPECT_TRUE(host_->Copies().empty());
  world_.Step();
  EXPECT_FALSE(copy);
}

TEST_F(DisplayCopyTest, TheNearestCopySettingsAboveTheSourceTravelWithTheCopy) {
  Ref<GameObject> holder = world_.CreateObject("Holder");
  auto settings = holder->AddComponent<Tarv::Core::CopySettings>();
  settings->SetValueA(3);
  settings->SetValueB(-9);
  holder->SetActive(false);  // inactive ancestors count
  Ref<DisplayCopySource> source = MakeSource({"Art"}, holder);
  // Taken out of the holder and put back, so the settings are found through the parent the source
  // has when the copy is made.
  source->GetTransform()->SetParent(nullptr, true);
  source->GetTransform()->SetParent(holder->GetTransform(), true);
  // The source is never activated here and makes no copy by itself, so the host is asked directly.
  Ref<GameObject> copy = host_->CreateCopy(source);
  ASSERT_TRUE(copy);
  auto copied = copy->GetComponent<Tarv::Core::CopySettings>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->ValueA(), 3);
  EXPECT_EQ(copied->ValueB(), -9);

  // Without settings above the source, the copy gets no settings component at all, rather than one
  // with default values.
  Ref<DisplayCopySource> plain = MakeSource({"Art"});
  EXPECT_FALSE(host_->CreateCopy(plain)->GetComponent<Tarv::Core::CopySettings>());
}

TEST_F(DisplayCopyTest, TheHostRemovesOnlyCopiesItListsAndClearsThemAll) {
  Ref<GameObject> stranger = world_.CreateObject("Stranger");
  // Removing an unlisted object or null does nothing. That the stranger survives the later step
  // shows it was not marked for destruction.
  host_->RemoveCopy(stranger);
  host_->RemoveCopy(nullptr);
  Ref<DisplayCopySource> a = MakeSource({"A"});
  Ref<DisplayCopySource> b = MakeSource({"B"});
  Ref<GameObject> copyA = host_->CreateCopy(a);
  Ref<GameObject> copyB = host_->CreateCopy(b);
  host_->ClearCopies();
  EXPECT_TRUE(host_->Copies().empty());
  world_.Step();
  EXPECT_TRUE(stranger);
  EXPECT_FALSE(copyA);
  EXPECT_FALSE(copyB);
}

TEST_F(DisplayCopyTest, WithoutACopyRootTheHostsOwnTransformHoldsTheCopies) {
  // The fixture has already given the host a root, so clearing it has to bring the fallback back.
  host_->SetCopyRoot(nullptr);
  EXPECT_EQ(host_->GetRoot(), host_->GetTransform());
  Ref<GameObject> copy = host_->CreateCopy(MakeSource({"Art"}));
  EXPECT_EQ(copy->GetTransform()->Parent(), host_->GetTransform());
}

// The instance belongs to the first host that registers. A later one logs a warning and lives on
// without taking its place.
TEST_F(DisplayCopyTest, ASecondHostWarnsAndStaysOutUntilTheFirstGoes) {
  ASSERT_EQ(DisplayCopyHost::Instance(), host_);
  Ref<DisplayCopyHost> second = world_.CreateWith<DisplayCopyHost>("Second");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, DataGameTexts::kProxyHostDuplicate));
  EXPECT_EQ(DisplayCopyHost::Instance(), host_);
  EXPECT_TRUE(second);  // not destroyed

  // Destroyed immediately, so the instance is already empty on the next line.
  Engine::Object::DestroyImmediate(host_->GetGameObject());
  EXPECT_FALSE(DisplayCopyHost::Instance());
  // The waiting host does not step in by itself; it has to register again once the place is free.
  second->Register();
  EXPECT_EQ(DisplayCopyHost::Instance(), second);
}

TEST_F(DisplayCopyTest, WithoutAHostASourceOnlyHidesItsTarget) {
  // The host has to be gone before the source is activated, as activation would otherwise make a
  // copy.
  Engine::Object::DestroyImmediate(host_->GetGameObject());
  Ref<DisplayCopySource> source = MakeSource({"Art"});
  source->GetGameObject()->SetActive(true);
  EXPECT_FALSE(source->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(source->Copy().IsAssigned());
  // Both calls have to cope with there being no host and no copy.
  source->Rebuild();
  source->RemoveCopy();
  EXPECT_FALSE(source->Copy().IsAssigned());
}

TEST(DisplayCopyPoseTest, CopyLocalPoseNeedsBothTransforms) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> from = world.CreateObject("From");
  Ref<GameObject> to = world.CreateObject("To");
  from->GetTransform()->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
  from->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
  from->GetTransform()->SetLocalScale(Vector3(2.0f, 4.0f, 1.0f));
  // With either side missing the call changes nothing, which the position still at zero shows.
  DisplayCopyHost::CopyLocalPose(from->GetTransform(), nullptr);
  DisplayCopyHost::CopyLocalPose(nullptr, to->GetTransform());
  EXPECT_EQ(to->GetTransform()->LocalPosition(), Vector3::Zero());
  DisplayCopyHost::CopyLocalPose(from->GetTransform(), to->GetTransform());
  EXPECT_EQ(to->GetTransform()->LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
  // Compared with the source's own rotation, so no expected value has to be worked out from the 90
  // degrees.
  EXPECT_EQ(to->GetTransform()->LocalRotation(), from->GetTransform()->LocalRotation());
  EXPECT_EQ(to->GetTransform()->LocalScale(), Vector3(2.0f, 4.0f, 1.0f));
}

}  // namespace
}  // namespace Tarv::DataGame
