#include <gtest/gtest.h>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/TransitionFader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::Ref;
using Tarv::Core::SceneLoader;
namespace Texts = Tarv::Core::ContentTexts;

// How the test scene's main screen answers the loader.
enum class ReportMode { ReadyAfterTwoFrames, Fail, Never };
ReportMode reportMode = ReportMode::ReadyAfterTwoFrames;

// The main screen of the content scene, following the loader's report protocol.
class ReportingScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(ReportingScreen, Engine::Behaviour)

 protected:
  void Start() override {
    auto loader = SceneLoader::TryGetInstance();
    if (!loader) return;
    const auto request = loader->IsCurrentRequest(Name());
    if (!request.isCurrent) return;
    id_ = request.requestId;
    loader->ReportStatus(Name(), id_, false);
    loader->ReportStatus(Name(), id_, true);
    if (reportMode == ReportMode::Fail) loader->ReportFailure(Name(), id_);
    if (reportMode == ReportMode::ReadyAfterTwoFrames) StartCoroutine(ReadySoon());
  }

 private:
  Engine::Coroutine ReadySoon() {
    co_yield nullptr;
    co_yield nullptr;
    SceneLoader::TryGetInstance()->ReportReady(Name(), id_);
  }
  std::int32_t id_ = 0;
};

// A behaviour of the previous scene: the loader switches it off and, on rollback, on again.
class OldSceneWorker final : public Engine::Behaviour {
  ENGINE_COMPONENT(OldSceneWorker, Engine::Behaviour)
};

class SceneLoaderTest : public ContentFixtures::ContentTest {
 protected:
  SceneLoaderTest() {
    reportMode = ReportMode::ReadyAfterTwoFrames;
    Engine::ContentPackager packager;
    packager.AddBundle("scenes");
    packager.AddTextFile(
        "scenes", "Home.scene.json",
        R"({"objects":[{"name":"Home","components":[{"type":"ReportingScreen"}]}]})",
        "Scenes/Home.scene");
    Serve(packager);
    Engine::SceneManager::RegisterBuiltInScene("Main", [](Engine::Scene) {
      Engine::GameObject::Create("Worker")->AddComponent<OldSceneWorker>();
    });
    Engine::SceneManager::RegisterBuiltInScene(
        std::string(Texts::kTransitionSceneName), [](Engine::Scene) {
          Ref<Engine::GameObject> root = Engine::GameObject::Create("TransitionRoot");
          root->AddComponent<Tarv::Core::TransitionFader>();
          Ref<Engine::GameObject> art = Engine::GameObject::Create("Art");
          art->GetTransform()->SetParent(root->GetTransform());
          art->AddComponent<Engine::SpriteRenderer>();
        });
    EXPECT_TRUE(world_.LoadScene("Main"));
    main_ = Engine::SceneManager::GetActiveScene();
    worker_ = Engine::Object::FindAnyObjectByType<OldSceneWorker>();
    Ref<Engine::GameObject> host = world_.CreateObject("Loader");
    Engine::Object::DontDestroyOnLoad(host);
    loader_ = host->AddComponent<SceneLoader>();
    loader_->SetMinTransitionSeconds(0.5f);
    loader_->StatusChanged().Add(
        [this](std::string status) { statuses_.push_back(std::move(status)); });
    loader_->ProgressChanged().Add([this](float progress) { progress_.push_back(progress); });
  }

  bool RunTransition(double seconds = 20.0) {
    return world_.RunUntil([&] { return !loader_->IsLoading(); }, seconds);
  }

  void ExpectRolledBack() {
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), main_);
    EXPECT_TRUE(worker_->Enabled());
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("Home"));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(Texts::kTransitionSceneName));
    EXPECT_EQ(statuses_.back(), Texts::kStatusEnded);
    EXPECT_EQ(Engine::Addressables::LoadedAssetCount(), 0);  // the scene's content went with it
  }

  Engine::Scene main_;
  Ref<OldSceneWorker> worker_;
  Ref<SceneLoader> loader_;
  std::vector<std::string> statuses_;
  std::vector<float> progress_;
};

TEST_F(SceneLoaderTest, ASuccessfulTransitionRunsItsStagesAndHandsOverToTheNewScene) {
  loader_->Request("Home");
  EXPECT_TRUE(loader_->IsLoading());
  EXPECT_EQ(loader_->TargetSceneName(), "Home");
  ASSERT_TRUE(RunTransition());
  // The new scene's screen starts as soon as the scene wakes, before the loader activates it,
  // and reports its own loading in between.
  const std::vector<std::string> expected = {std::string(Texts::kStatusTransitionLoading),
                                             std::string(Texts::kStatusPreparing),
                                             std::string(Texts::kStatusSceneLoading),
                                             std::string(Texts::kStatusPreparing),
                                             std::string(Texts::kStatusPrepared),
                                             std::string(Texts::kStatusActivating),
                                             std::string(Texts::kStatusWaiting),
                                             std::string(Texts::kStatusClosing),
                                             std::string(Texts::kStatusEnded)};
  EXPECT_EQ(statuses_, expected);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Home");
  EXPECT_FLOAT_EQ(*std::max_element(progress_.begin(), progress_.end()), 1.0f);
  EXPECT_TRUE(std::is_sorted(progress_.begin(), progress_.end()));
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(Texts::kTransitionSceneName));
  EXPECT_TRUE(SceneLoader::IsSceneLoaded("Main"));  // not unloaded: unloadPreviousScene is off
  EXPECT_FALSE(worker_->Enabled());                 // ...and its behaviours stay off
  EXPECT_EQ(world_.FailureCount(), 0u);
  // The scene's assets are held by the scene now, not by the lease.
  EXPECT_EQ(Engine::Addressables::LoadedAssetCount(), 1);
}

TEST_F(SceneLoaderTest, AScreenThatNeverReportsIsRolledBackAtTheReadyTimeOut) {
  reportMode = ReportMode::Never;
  loader_->SetReadyTimeoutSeconds(2.0f);
  EXPECT_GT(SceneLoader::kDefaultReadyTimeoutSeconds, 0.0f);  // never unbounded by default
  loader_->Request("Home");
  ASSERT_TRUE(RunTransition());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "did not report ready"));
  ExpectRolledBack();
}

TEST_F(SceneLoaderTest, AReportedFailureRollsBackToThePreviousScene) {
  reportMode = ReportMode::Fail;
  loader_->Request("Home");
  ASSERT_TRUE(RunTransition());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "reported a failure"));
  ExpectRolledBack();
}

TEST_F(SceneLoaderTest, ASceneTheCatalogueDoesNotKnowFailsBeforeTouchingThePreviousScene) {
  loader_->Request("Nowhere");
  ASSERT_TRUE(RunTransition());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "Scenes/Nowhere.scene"));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene(), main_);
  EXPECT_TRUE(worker_->Enabled());
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(Texts::kTransitionSceneName));
}

TEST_F(SceneLoaderTest, RequestsDuringATransitionAreDroppedAndReportsMustMatchTheRequest) {
  const auto idle = loader_->IsCurrentRequest("Home");
  EXPECT_FALSE(idle.isCurrent);
  EXPECT_EQ(idle.requestId, 0);
  loader_->Request("Area/Home");
  loader_->Request("Other");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "'Other' is dropped"));
  EXPECT_EQ(loader_->RequestId(), 1);
  EXPECT_TRUE(loader_->IsCurrentRequest("Home").isCurrent);  // the short name is recognised
  EXPECT_FALSE(loader_->IsCurrentRequest("Area/Home").isCurrent);
  loader_->ReportReady("Home", 0);  // an earlier request's id: ignored
  ASSERT_TRUE(RunTransition());
  EXPECT_FALSE(loader_->IsCurrentRequest("Home").isCurrent);
  EXPECT_EQ(loader_->IsCurrentRequest("Home").requestId, 1);
  loader_->Request("");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "no scene name"));
}

}  // namespace
