#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

using Lines = std::vector<std::string>;

class SceneManagerTest : public testing::Test {
 protected:
  SceneManagerTest() {
    Journal::Clear();
    // Each built-in scene holds one object named after it, with a recorder labelled alike.
    for (const char* name : {"Boot", "Hub", "Battle", "Menus/Shop"}) {
      SceneManager::RegisterBuiltInScene(name, [](Scene scene) {
        Ref<GameObject> object = GameObject::Create(scene.Name() + " Object");
        Recorder::NextLabel() = scene.Name();
        object->AddComponent<Recorder>();
        Recorder::NextLabel() = "R";
      });
    }
    SceneManager::SceneLoaded().Add([](Scene scene, LoadSceneMode mode) {
      Journal::Note("loaded " + scene.Name() +
                    (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneManager::SceneUnloaded().Add(
        [](Scene scene) { Journal::Note("unloaded " + scene.Name()); });
    SceneManager::ActiveSceneChanged().Add([](Scene previous, Scene next) {
      Journal::Note("active " + previous.Name() + " -> " + next.Name());
    });
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(SceneManagerTest, TheFirstSceneIsBuildIndexZeroAndWakesBeforeAfterSceneLoadHooks) {
  world_.StartPlayer();
  Scene active = SceneManager::GetActiveScene();
  EXPECT_EQ(active.Name(), "Boot");
  EXPECT_EQ(active.BuildIndex(), 0);
  EXPECT_TRUE(active.IsLoaded());
  EXPECT_EQ(Journal::Lines(),
            (Lines{"Boot.Awake", "Boot.OnEnable", "active  -> Boot", "loaded Boot single"}));
}

TEST_F(SceneManagerTest, ASingleLoadCompletesOnALaterFrameAndReplacesTheOtherScenes) {
  world_.StartPlayer();
  Journal::Clear();
  std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync("Hub");
  ASSERT_TRUE(load);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(load->Progress(), 0.0f);
  world_.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(Journal::Lines(),
            (Lines{"Boot.OnDisable", "Boot.OnDestroy", "unloaded Boot", "Hub.Awake", "Hub.OnEnable",
                   "active Boot -> Hub", "loaded Hub single", "Hub.Start", "Hub.Update",
                   "Hub.LateUpdate"}));
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_FALSE(GameObject::Find("Boot Object"));
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsTheActiveSceneAndAnUnloadRemovesItsObjects) {
  world_.StartPlayer();
  ASSERT_TRUE(world_.LoadScene("Battle", LoadSceneMode::Additive));
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Boot");
  Scene battle = SceneManager::GetSceneByName("Battle");
  EXPECT_EQ(battle.BuildIndex(), 2);
  EXPECT_EQ(battle.RootCount(), 1);
  EXPECT_TRUE(SceneManager::SetActiveScene(battle));
  EXPECT_EQ(Journal::Of("active").back(), "active Boot -> Battle");

  Journal::Clear();
  std::shared_ptr<AsyncOperation> unload = SceneManager::UnloadSceneAsync(battle);
  ASSERT_TRUE(unload);
  world_.RunUntil([&] { return unload->IsDone(); }, 1.0);
  EXPECT_FALSE(battle.IsValid());
  EXPECT_EQ(Journal::Lines().front(), "Battle.OnDisable");
  EXPECT_EQ(Journal::Of("active"), (Lines{"active Battle -> Boot"}));
  EXPECT_EQ(Journal::Of("unloaded"), (Lines{"unloaded Battle"}));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Boot");
}

TEST_F(SceneManagerTest, TheSurvivingSceneKeepsItsObjectsAcrossASingleLoad) {
  world_.StartPlayer();
  Ref<GameObject> keeper = world_.CreateObject("Keeper");
  Ref<GameObject> child = world_.CreateObject("Keeper Child");
  child->GetTransform()->SetParent(keeper->GetTransform());
  Object::DontDestroyOnLoad(keeper);
  Ref<GameObject> lost = world_.CreateObject("Lost");

  ASSERT_TRUE(world_.LoadScene("Hub"));
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(child);
  EXPECT_FALSE(lost);
  EXPECT_EQ(keeper->GetScene().BuildIndex(), -1);
  EXPECT_EQ(child->GetScene(), keeper->GetScene());
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(SceneManager::SceneCount(), 1);  // the surviving scene is not counted
  EXPECT_THROW(SceneManager::UnloadSceneAsync(keeper->GetScene()), ArgumentError);
}

TEST_F(SceneManagerTest, ALoadWaitingForActivationHoldsAtNinetyPercentAndHoldsTheQueue) {
  world_.StartPlayer();
  std::shared_ptr<AsyncOperation> hub =
      SceneManager::LoadSceneAsync("Hub", LoadSceneMode::Additive);
  hub->SetAllowSceneActivation(false);
  std::shared_ptr<AsyncOperation> battle =
      SceneManager::LoadSceneAsync("Battle", LoadSceneMode::Additive);
  world_.StepFrames(3);
  EXPECT_FALSE(hub->IsDone());
  EXPECT_FLOAT_EQ(hub->Progress(), 0.9f);
  EXPECT_FALSE(battle->IsDone());
  EXPECT_FALSE(GameObject::Find("Hub Object"));  // built but asleep: not found
  EXPECT_TRUE(Journal::Of("Hub.").empty());

  hub->SetAllowSceneActivation(true);
  world_.Step();
  EXPECT_TRUE(hub->IsDone());
  EXPECT_TRUE(battle->IsDone());
  EXPECT_EQ(Journal::Of("loaded"),
            (Lines{"loaded Boot single", "loaded Hub additive", "loaded Battle additive"}));
}

TEST_F(SceneManagerTest, UnknownScenesGiveNoOperationAndTheLastSceneCannotBeUnloaded) {
  world_.StartPlayer();
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(world_.Logged(LogType::Error, "Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync(17), nullptr);
  EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);
  EXPECT_TRUE(world_.Logged(LogType::Warning, "last loaded scene"));
  EXPECT_THROW(SceneManager::UnloadSceneAsync(Scene()), ArgumentError);
  EXPECT_THROW(SceneManager::RegisterBuiltInScene("Hub", [](Scene) {}), ArgumentError);
}

TEST_F(SceneManagerTest, AScenePathLoadsByItsLastSegmentAndIsFoundByNameOrPath) {
  world_.StartPlayer();
  ASSERT_TRUE(world_.LoadScene("Shop"));
  EXPECT_TRUE(SceneManager::GetSceneByName("Shop").IsValid());
  EXPECT_TRUE(SceneManager::GetSceneByName("Menus/Shop").IsValid());
  EXPECT_EQ(SceneManager::GetActiveScene().Path(), "Menus/Shop");
  ASSERT_TRUE(world_.LoadScene("Other/Path/Hub"));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Hub");
}

TEST_F(SceneManagerTest, FindByNameMissesInactiveObjects) {
  world_.StartPlayer();
  Ref<GameObject> root = world_.CreateObject("Root");
  Ref<GameObject> panel = world_.CreateObject("Panel");
  panel->GetTransform()->SetParent(root->GetTransform());
  EXPECT_EQ(GameObject::Find("Panel"), panel);
  EXPECT_EQ(GameObject::Find("Root/Panel"), panel);
  EXPECT_EQ(GameObject::Find("/Root/Panel"), panel);
  EXPECT_FALSE(GameObject::Find("/Panel"));
  panel->SetActive(false);
  EXPECT_FALSE(GameObject::Find("Panel"));
  panel->SetActive(true);
  root->SetActive(false);
  EXPECT_FALSE(GameObject::Find("Panel"));
  EXPECT_FALSE(GameObject::Find("Root"));
}

TEST_F(SceneManagerTest, AContentSceneFromABuilderHasNoBuildIndex) {
  world_.StartPlayer();
  auto load = SceneManager::LoadSceneAsync(
      "Content/Arena", [](Scene) { GameObject::Create("Arena Floor"); }, LoadSceneMode::Additive);
  world_.RunUntil([&] { return load->IsDone(); }, 1.0);
  Scene arena = SceneManager::GetSceneByName("Arena");
  EXPECT_TRUE(arena.IsLoaded());
  EXPECT_EQ(arena.BuildIndex(), -1);
  ASSERT_EQ(arena.GetRootGameObjects().size(), 1u);
  EXPECT_EQ(arena.GetRootGameObjects()[0]->Name(), "Arena Floor");
}

TEST_F(SceneManagerTest, ABuilderThatThrowsLeavesNoSceneAndTheErrorIsLogged) {
  world_.StartPlayer();
  auto load = SceneManager::LoadSceneAsync(
      "Broken",
      [](Scene) {
        GameObject::Create("Half Built");
        throw FormatError("the scene data is broken");
      },
      LoadSceneMode::Additive);
  world_.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(SceneManager::GetSceneByName("Broken").IsValid());
  EXPECT_FALSE(GameObject::Find("Half Built"));
  EXPECT_TRUE(world_.Logged(LogType::Error, "the scene data is broken"));
}

}  // namespace
}  // namespace Engine::SceneTests
