#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Tarv.Core/Content/ContentSceneKeys.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Content/SpriteProvider.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneManager;
using Tarv::Core::LoadingOverlay;
using Tarv::Core::ScreenNavigator;

class ScreenNavigatorTest : public ContentFixtures::ContentTest {
 protected:
  ScreenNavigatorTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("scenes");
    std::set<std::string> content;
    for (const auto& entry : ScreenNavigator::EntryPoints()) {
      const std::string scene(entry.scene);
      if (entry.way == ScreenNavigator::Way::BuiltIn) {
        SceneManager::RegisterBuiltInScene(scene, [](Engine::Scene) {});
      } else {
        content.insert(scene);
      }
    }
    content.insert(std::string(ScreenNavigator::kKeyedContentScene));
    for (std::string_view kind : ScreenNavigator::kKindScenes) {
      SceneManager::RegisterBuiltInScene(std::string(kind), [](Engine::Scene) {});
    }
    for (const std::string& scene : content) {
      packager.AddTextFile("scenes", scene + ".scene.json", R"({"objects":[{"name":"Root"}]})",
                           Tarv::Core::ContentSceneKeys::KeyOf(scene));
    }
    packager.AddTextFile("scenes", "extra.txt", "x", "Extra/Key");
    Serve(packager);
    SceneManager::RegisterBuiltInScene("Start", [](Engine::Scene) {});
    EXPECT_TRUE(world_.LoadScene("Start"));
  }

  bool ActiveIs(std::string_view scene) { return SceneManager::GetActiveScene().Name() == scene; }

  bool Opens(std::string_view scene) {
    return world_.RunUntil(
        [&] { return ActiveIs(scene) && !ScreenNavigator::ContentTransitionBusy(); }, 5.0);
  }

  static bool OverlayOpen() {
    auto overlay = LoadingOverlay::TryGetInstance();
    return overlay && overlay->IsOpen();
  }
  static void HideOverlay() {
    if (auto overlay = LoadingOverlay::TryGetInstance()) overlay->Hide();
  }
};

// Every entry point without an argument opens its own scene, the way and with the overlay
// the table gives.
TEST_F(ScreenNavigatorTest, EveryEntryPointOpensItsSceneTheWayTheTableSays) {
  // The numbered names' 73 entries, the team battle lobby's, which only the hub opens, the
  // two-variant mode's battle, which only its lobby opens, the player detail, which the
  // candidate rows open, and the data crafting screen's, which only the hub's crafting button
  // opens.
  ASSERT_EQ(ScreenNavigator::EntryPoints().size(), 77u);
  std::set<std::string_view> scenes;
  for (const auto& entry : ScreenNavigator::EntryPoints()) {
    SCOPED_TRACE(std::string(entry.entry));
    EXPECT_TRUE(scenes.insert(entry.scene).second) << "a scene of two entries";
    HideOverlay();
    entry.open();
    // Without a sprite provider there is no art to wait for: every way shows the overlay in
    // the call; the next-frame entries start their opening only on the next frame.
    EXPECT_TRUE(OverlayOpen());
    if (entry.before == ScreenNavigator::Before::OverlayNextFrame) {
      world_.StepFrames(0);
      EXPECT_FALSE(SceneManager::GetSceneByName(entry.scene).IsValid());
    }
    EXPECT_EQ(ScreenNavigator::ContentTransitionBusy(), entry.way == ScreenNavigator::Way::Content);
    ASSERT_TRUE(Opens(entry.scene));
    EXPECT_TRUE(OverlayOpen()) << "after a load the overlay stays for the new scene to hide";
  }
  ScreenNavigator::OpenKeyedContentScene({"Extra/Key"});
  EXPECT_TRUE(Opens(ScreenNavigator::kKeyedContentScene));
  for (int kind = 1; kind <= 5; ++kind) {
    ScreenNavigator::OpenSceneByKind(kind);
    EXPECT_TRUE(Opens(ScreenNavigator::kKindScenes[kind - 1])) << kind;
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(ScreenNavigatorTest, OneContentOpeningRunsAtATimeAndKindsOutsideOneToFiveDoNothing) {
  ScreenNavigator::OpenReloadTargetScene();
  ScreenNavigator::OpenReloadTargetScene();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "is dropped"));
  ASSERT_TRUE(Opens("ReloadTarget"));
  world_.ClearLog();
  ScreenNavigator::OpenListDetailScene();
  EXPECT_TRUE(Opens("ListDetail"));
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, "is dropped"));

  ScreenNavigator::OpenSceneByKind(0);
  ScreenNavigator::OpenSceneByKind(6);
  world_.StepFrames(10);
  EXPECT_TRUE(ActiveIs("ListDetail"));
}

TEST_F(ScreenNavigatorTest,
       AContentSceneWithNothingToPrepareLeavesThePreviousSceneWithTheOverlayHidden) {
  ScreenNavigator::OpenContentScene("NotInTheCatalogue");
  EXPECT_TRUE(ScreenNavigator::ContentTransitionBusy());
  ASSERT_TRUE(world_.RunUntil([] { return !ScreenNavigator::ContentTransitionBusy(); }, 5.0));
  EXPECT_TRUE(ActiveIs("Start"));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "Scenes/NotInTheCatalogue.scene"));
}

TEST_F(ScreenNavigatorTest, RoutedNamesGoToALiveSceneLoaderWithoutTouchingTheBusyFlag) {
  Ref<ScreenNavigator> navigator = ScreenNavigator::Instance();
  EXPECT_TRUE(navigator->IsRoutedName("LiveData"));
  EXPECT_FALSE(navigator->IsRoutedName(""));
  navigator->AddRoutedName("LiveData");
  navigator->AddDefaultRoutedNames();
  EXPECT_EQ(navigator->RoutedNames().size(), 4u);

  // No loader: a routed name opens as an ordinary content scene.
  ScreenNavigator::OpenCollectionScene();
  ASSERT_TRUE(Opens("Collection"));

  Ref<Engine::GameObject> host = world_.CreateObject("Loader");
  Engine::Object::DontDestroyOnLoad(host);
  Ref<Tarv::Core::SceneLoader> loader = host->AddComponent<Tarv::Core::SceneLoader>();
  loader->SetTransitionSceneName("");
  ScreenNavigator::OpenReloadTargetScene();  // a content opening runs...
  ScreenNavigator::OpenDataListScene();      // ...and the routed one still goes to the loader
  EXPECT_TRUE(loader->IsLoading());
  EXPECT_EQ(loader->TargetSceneName(), "DataList");
  EXPECT_TRUE(ScreenNavigator::ContentTransitionBusy());
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, "is dropped"));
}

TEST_F(ScreenNavigatorTest, ABuiltInRequestRepeatedDuringItsArtWaitIsIgnoredAndLateArtNeverBlocks) {
  // Art that never finishes loading: the wait ends after 0.4 s of real time.
  Engine::ContentPackager art;
  art.AddBundle("art");
  art.AddBundle("homeart");  // fetched only when the art is asked for
  art.AddFile("homeart", ContentFixtures::Image("home.png", "Art/Home"));
  art.AddTextFile(
      "art", "table.asset.json",
      R"({"type":"SpriteVariantTable","fields":{"rows":[{"name":"Home","references":[{"$ref":")" +
          Engine::ContentPackager::GuidFor("Art/Home") + R"("}]}]}})",
      std::string(Tarv::Core::ContentTexts::kArtTableAddress));
  auto output = art.Build("1.0.0", "art/catalog.json");
  Engine::ContentPackager::PutInto(output, *source_);
  auto catalog = Engine::Addressables::LoadContentCatalogAsync("art/catalog.json");
  ASSERT_TRUE(world_.RunUntil([&] { return catalog.IsDone(); }, 5.0));
  Ref<Tarv::Core::SpriteProvider> provider = Tarv::Core::SpriteProvider::Instance();
  Ref<Tarv::Core::CoroutineHostRunner> runner =
      world_.CreateWith<Tarv::Core::CoroutineHostRunner>("Boot");
  Engine::CoroutineHandle init = runner->StartCoroutine(provider->Initialize());
  ASSERT_TRUE(world_.RunUntil([&] { return !init.IsRunning(); }, 5.0));
  ASSERT_TRUE(provider->HasTable());
  source_->SetFrames(100000);

  ScreenNavigator::OpenHomeScene();
  world_.Step();
  EXPECT_EQ(ScreenNavigator::PendingBuiltInName(), std::optional<std::string>("Home"));
  ScreenNavigator::OpenHomeScene();  // ignored while the first waits for its art
  int loads = 0;
  SceneManager::SceneLoaded().Add([&](Engine::Scene, Engine::LoadSceneMode) { ++loads; });
  ASSERT_TRUE(Opens("Home"));
  world_.StepFrames(5);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(ScreenNavigator::PendingBuiltInName().has_value());
}

// A built-in scene missing from the build: the load logs why, the screen the player is on
// stays usable instead of staying under the overlay, and the screens' handler is told the name
// once the overlay is down (to tell the player).
TEST_F(ScreenNavigatorTest, ABuiltInSceneMissingFromTheBuildLeavesTheScreenUncovered) {
  std::vector<std::string> told;
  bool overlayDownWhenTold = false;
  ScreenNavigator::SetUnavailableSceneHandler([&](const std::string& name) {
    told.push_back(name);
    overlayDownWhenTold = !OverlayOpen();
  });
  ScreenNavigator::LoadBuiltInScene("NotInTheBuild");
  world_.StepFrames(3);
  EXPECT_TRUE(ActiveIs("Start"));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "NotInTheBuild"));
  EXPECT_EQ(told, (std::vector<std::string>{"NotInTheBuild"}));
  EXPECT_TRUE(overlayDownWhenTold);
  ScreenNavigator::SetUnavailableSceneHandler(nullptr);
}

}  // namespace
