#include <gtest/gtest.h>

#include "Tarv.Core/Registry/ObjectExtensions.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;

class ControllerProbe final : public Engine::Behaviour, public IBattleControllerSlot {
  ENGINE_COMPONENT(ControllerProbe, Engine::Behaviour)

 public:
  // The holders' rule: clear the slot only while it still holds this very holder.
  void Teardown() {
    if (SceneReferenceRegistry::GetSlot0().Holds(this)) SceneReferenceRegistry::SetSlot0(nullptr);
  }
};

class PanelProbe final : public Engine::Behaviour, public IAnimatedPanelSlot {
  ENGINE_COMPONENT(PanelProbe, Engine::Behaviour)
};

struct PlainAnchor : IAnchorHandlerSlot {
  bool Present(const Ref<Engine::GameObject>&) override { return false; }
  void AttachWithOffset(const Ref<Engine::GameObject>&, float, Engine::Vector3) override {}
  void Attach(const Ref<Engine::GameObject>&, Engine::Vector2) override {}
  void AddLayer(const Ref<Engine::GameObject>&, Engine::Vector2, std::int32_t) override {}
};

class SceneReferenceRegistryTest : public testing::Test {
 protected:
  SceneReferenceRegistryTest() {
    Engine::SceneManager::RegisterBuiltInScene("Battle", [](Engine::Scene) {});
    Engine::SceneManager::RegisterBuiltInScene("Hub", [](Engine::Scene) {});
  }
  Orlith::Testing::TestWorld world_;
};

TEST_F(SceneReferenceRegistryTest, ADestroyedHolderLeavesItsSlotAtTheNextSceneUnload) {
  SceneReferenceRegistry::Init();
  ASSERT_TRUE(world_.LoadScene("Battle"));
  Ref<ControllerProbe> controller = world_.CreateWith<ControllerProbe>("Controller");
  SceneReferenceRegistry::SetSlot0(controller.Get());
  ASSERT_TRUE(SceneReferenceRegistry::GetSlot0().Get() == controller.Get());

  Engine::Object::DestroyImmediate(controller->GetGameObject());
  // Until the next unload the destroyed holder stays stored, and reads as absent.
  EXPECT_TRUE(SceneReferenceRegistry::GetSlot0().IsAssigned());
  EXPECT_FALSE(SceneReferenceRegistry::GetSlot0());
  EXPECT_THROW((void)SceneReferenceRegistry::GetSlot0().operator->(), Engine::NullReferenceError);

  ASSERT_TRUE(world_.LoadScene("Hub"));  // unloads Battle
  EXPECT_FALSE(SceneReferenceRegistry::GetSlot0().IsAssigned());
}

TEST_F(SceneReferenceRegistryTest, AGoingHolderLeavesItsSuccessorInPlace) {
  Ref<ControllerProbe> old = world_.CreateWith<ControllerProbe>("Old");
  Ref<ControllerProbe> successor = world_.CreateWith<ControllerProbe>("New");
  SceneReferenceRegistry::SetSlot0(old.Get());
  SceneReferenceRegistry::SetSlot0(successor.Get());
  old->Teardown();
  EXPECT_TRUE(SceneReferenceRegistry::GetSlot0().Get() == successor.Get());
  successor->Teardown();
  EXPECT_FALSE(SceneReferenceRegistry::GetSlot0().IsAssigned());
}

TEST_F(SceneReferenceRegistryTest, SlotFiveIsValidatedOnEveryRead) {
  Ref<PanelProbe> panel = world_.CreateWith<PanelProbe>("Panel");
  SceneReferenceRegistry::SetSlot5(panel.Get());
  Engine::Object::DestroyImmediate(panel->GetGameObject());
  EXPECT_FALSE(SceneReferenceRegistry::GetSlot5().IsAssigned());  // emptied by the read itself
}

TEST_F(SceneReferenceRegistryTest, InitTwiceSubscribesOnceAndResetUnsubscribes) {
  const std::size_t before = Engine::SceneManager::SceneUnloaded().Count();
  SceneReferenceRegistry::Init();
  SceneReferenceRegistry::Init();
  EXPECT_EQ(Engine::SceneManager::SceneUnloaded().Count(), before + 1);
  Ref<ControllerProbe> controller = world_.CreateWith<ControllerProbe>("Controller");
  SceneReferenceRegistry::SetSlot0(controller.Get());
  SceneReferenceRegistry::Reset();
  EXPECT_EQ(Engine::SceneManager::SceneUnloaded().Count(), before);
  EXPECT_FALSE(SceneReferenceRegistry::GetSlot0().IsAssigned());
}

TEST_F(SceneReferenceRegistryTest, APlainHolderIsNeverRemovedByTheValidation) {
  SceneReferenceRegistry::Init();
  ASSERT_TRUE(world_.LoadScene("Battle"));
  auto anchor = std::make_shared<PlainAnchor>();
  SceneReferenceRegistry::SetSlot3(anchor);
  ASSERT_TRUE(world_.LoadScene("Hub"));
  EXPECT_TRUE(SceneReferenceRegistry::GetSlot3().Get() == anchor.get());
  EXPECT_FALSE(SceneReferenceRegistry::GetSlot3().IsEngineObject());
}

TEST(ObjectExtensionsTest, NullIfDestroyedEmptiesOnlyDestroyedEngineObjects) {
  Orlith::Testing::TestWorld world;
  Ref<PanelProbe> panel = world.CreateWith<PanelProbe>("Panel");
  auto plain = std::make_shared<PlainAnchor>();
  EXPECT_TRUE(ObjectExtensions::NullIfDestroyed(panel) == panel);
  EXPECT_EQ(ObjectExtensions::NullIfDestroyed(plain), plain);
  EXPECT_EQ(ObjectExtensions::NullIfDestroyed(std::shared_ptr<PlainAnchor>()), nullptr);
  Engine::Object::DestroyImmediate(panel->GetGameObject());
  EXPECT_FALSE(ObjectExtensions::NullIfDestroyed(panel).IsAssigned());
}

}  // namespace
}  // namespace Tarv::Core
