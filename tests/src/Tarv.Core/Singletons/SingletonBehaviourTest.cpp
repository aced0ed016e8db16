#include <gtest/gtest.h>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::GameObject;
using Engine::Ref;

class SingletonProbe final : public SingletonBehaviour<SingletonProbe> {
  ENGINE_COMPONENT(SingletonProbe, SingletonBehaviour<SingletonProbe>)

 public:
  int registrations = 0;
  void SendQuit() { OnApplicationQuit(); }

 protected:
  void OnRegistered() override { ++registrations; }
};

class ReplacingProbe final : public SingletonBehaviour<ReplacingProbe> {
  ENGINE_COMPONENT(ReplacingProbe, SingletonBehaviour<ReplacingProbe>)

 public:
  int registrations = 0;

 protected:
  bool ShouldReplace(const Ref<ReplacingProbe>&) override { return true; }
  void OnRegistered() override { ++registrations; }
};

class SingletonBehaviourTest : public testing::Test {
 protected:
  // A probe whose Awake has not run: on an inactive object.
  Ref<SingletonProbe> DormantProbe(bool persistent = false) {
    Ref<GameObject> object = world_.CreateObject("Dormant");
    object->SetActive(false);
    Ref<SingletonProbe> probe = object->AddComponent<SingletonProbe>();
    probe->SetPersistent(persistent);
    return probe;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(SingletonBehaviourTest, TheFirstAccessCreatesOneNamedObjectAndLaterOnesAnswerIt) {
  EXPECT_FALSE(SingletonProbe::HasInstance());
  Ref<SingletonProbe> first = SingletonProbe::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetGameObject()->Name(), "[Singleton] SingletonProbe");
  EXPECT_EQ(first->registrations, 1);
  EXPECT_TRUE(SingletonProbe::Instance() == first);
  EXPECT_EQ(Engine::Object::FindObjectsByType<SingletonProbe>(Engine::FindObjectsInactive::Include)
                .size(),
            1u);
}

TEST_F(SingletonBehaviourTest, AnInactiveInstanceIsFoundByBothAccessesButRegisteredOnlyByInstance) {
  Ref<SingletonProbe> dormant = DormantProbe();
  EXPECT_TRUE(SingletonProbe::TryGetInstance() == dormant);
  EXPECT_FALSE(SingletonProbe::HasInstance());
  EXPECT_EQ(dormant->registrations, 0);

  EXPECT_TRUE(SingletonProbe::Instance() == dormant);
  EXPECT_TRUE(SingletonProbe::HasInstance());
  // Set up on the path that registered it, before its first use...
  EXPECT_EQ(dormant->registrations, 1);
  // ...and not again when it finally awakens.
  dormant->GetGameObject()->SetActive(true);
  EXPECT_EQ(dormant->registrations, 1);
  EXPECT_TRUE(SingletonProbe::Instance() == dormant);
}

TEST_F(SingletonBehaviourTest, OfTwoAwakeningInstancesTheSecondGoesAtTheEndOfTheFrame) {
  Ref<SingletonProbe> first = world_.CreateWith<SingletonProbe>("First");
  Ref<SingletonProbe> second = world_.CreateWith<SingletonProbe>("Second");
  EXPECT_TRUE(second);  // deferred
  EXPECT_EQ(second->registrations, 0);
  world_.Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
  EXPECT_TRUE(SingletonProbe::Instance() == first);
}

TEST_F(SingletonBehaviourTest, ANewcomerThatShouldReplaceTakesOverAndTheOldObjectGoes) {
  Ref<ReplacingProbe> first = world_.CreateWith<ReplacingProbe>("First");
  Ref<ReplacingProbe> second = world_.CreateWith<ReplacingProbe>("Second");
  EXPECT_TRUE(ReplacingProbe::Instance() == second);
  EXPECT_EQ(second->registrations, 1);
  world_.Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(SingletonBehaviourTest, AfterTheQuitMessageNothingIsHandedOutThoughTheObjectLives) {
  Ref<SingletonProbe> probe = SingletonProbe::Instance();
  Ref<ReplacingProbe> other = ReplacingProbe::Instance();
  probe->SendQuit();
  EXPECT_FALSE(SingletonProbe::Instance());
  EXPECT_TRUE(SingletonProbe::HasInstance());
  EXPECT_TRUE(ReplacingProbe::Instance() == other);  // quitting is per type

  Engine::Object::DestroyImmediate(probe->GetGameObject());
  EXPECT_FALSE(SingletonProbe::Instance());  // not even created anew
  EXPECT_EQ(Engine::Object::FindObjectsByType<SingletonProbe>().size(), 0u);
}

TEST_F(SingletonBehaviourTest, ADestroyedInstanceIsAbsentAndTheNextAccessMakesAnother) {
  Ref<SingletonProbe> first = SingletonProbe::Instance();
  Engine::Object::Destroy(first->GetGameObject());
  world_.Step();
  EXPECT_FALSE(SingletonProbe::HasInstance());
  Ref<SingletonProbe> second = SingletonProbe::Instance();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second == first);
}

TEST_F(SingletonBehaviourTest, APersistentInstanceGoesUnderOneRootInTheSurvivingScene) {
  Ref<SingletonProbe> probe = DormantProbe(/*persistent=*/true);
  probe->GetGameObject()->SetActive(true);
  Ref<GameObject> root = GameObject::Find("[Persistent Singletons]");
  ASSERT_TRUE(root);
  EXPECT_TRUE(probe->GetTransform()->Parent() == root->GetTransform());
  EXPECT_EQ(root->GetScene().Name(), Engine::SceneManager::kSurvivingSceneName);
}

TEST(SingletonPersistentRootTest,
     AnExistingRootIsAdoptedAndMarkedOnlyWhenItIsNotInTheSurvivingScene) {
  struct Case {
    const char* name;
    bool survivingAlready;
    bool contentScene;
  };
  for (const Case& c : std::vector<Case>{{"surviving", true, false},
                                         {"ordinary scene", false, false},
                                         {"content scene (build index -1 too)", false, true}}) {
    Engine::StaticReset::ResetAll();  // each case starts as a test does
    Orlith::Testing::TestWorld world;
    if (c.contentScene) {
      auto load = Engine::SceneManager::LoadSceneAsync(
          "Content", [](Engine::Scene) {}, Engine::LoadSceneMode::Single);
      ASSERT_TRUE(world.RunUntil([&] { return load->IsDone(); }, 1.0)) << c.name;
      ASSERT_EQ(Engine::SceneManager::GetActiveScene().BuildIndex(), -1) << c.name;
    }
    Ref<GameObject> root = world.CreateObject("[Persistent Singletons]");
    if (c.survivingAlready) Engine::Object::DontDestroyOnLoad(root);
    Ref<GameObject> object = world.CreateObject("Dormant");
    object->SetActive(false);
    object->AddComponent<SingletonProbe>()->SetPersistent(true);
    object->SetActive(true);
    EXPECT_TRUE(object->GetTransform()->Parent() == root->GetTransform()) << c.name;
    EXPECT_EQ(root->GetScene().Name(), Engine::SceneManager::kSurvivingSceneName) << c.name;
    EXPECT_EQ(world.LogCount(Engine::LogType::Warning), 0u) << c.name;
  }
}

TEST_F(SingletonBehaviourTest, TheResetRegistryResetsEveryTypeThatRegistered) {
  Ref<SingletonProbe> probe = SingletonProbe::Instance();
  Ref<ReplacingProbe> other = ReplacingProbe::Instance();
  // Each type registers once, at its first use (in this process, or an earlier test's).
  const std::size_t registered = StaticResetRegistry::Count();
  EXPECT_GE(registered, 2u);
  EXPECT_TRUE(SingletonProbe::Instance() == probe);
  EXPECT_TRUE(ReplacingProbe::Instance() == other);
  probe->SendQuit();
  EXPECT_EQ(StaticResetRegistry::Count(), registered);
  StaticResetRegistry::ResetAll();
  EXPECT_FALSE(SingletonProbe::HasInstance());
  EXPECT_FALSE(ReplacingProbe::HasInstance());
  EXPECT_TRUE(SingletonProbe::Instance() == probe);  // found again; quitting was cleared
}

}  // namespace
}  // namespace Tarv::Core
