#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/SceneFadeCover.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "engine/content/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::Ref;
using Tarv::Core::SceneLoader;
namespace Texts = Tarv::Core::ContentTexts;

// How the test scene's main screen answers the loader.
enum class ReportMode { ReadyAfterTwoFrames, ReadyAtStart, Fail, Never };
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
    if (reportMode == ReportMode::ReadyAtStart) {
      // Ready before the loader waits; status reports after the ready one go unheard.
      loader->ReportReady(Name(), id_);
      loader->ReportStatus(Name(), id_, true);
      return;
    }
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

// A transition scene without a fader.
constexpr std::string_view kPlainTransition = "PlainTransition";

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
          root->AddComponent<Engine::CanvasGroup>();
          root->AddComponent<Tarv::Core::SceneFadeCover>();
          Ref<Engine::GameObject> art = Engine::GameObject::Create("Art");
          art->GetTransform()->SetParent(root->GetTransform());
          art->AddComponent<Engine::SpriteRenderer>();
        });
    // A built-in scene with a screen that follows the protocol, and a transition scene
    // without a fader.
    Engine::SceneManager::RegisterBuiltInScene("Arena", [](Engine::Scene) {
      Engine::GameObject::Create("Arena")->AddComponent<ReportingScreen>();
    });
    Engine::SceneManager::RegisterBuiltInScene(std::string(kPlainTransition), [](Engine::Scene) {
      Engine::GameObject::Create("PlainArt");
    });
    EXPECT_TRUE(world_.LoadScene("Main"));
    main_ = Engine::SceneManager::GetActiveScene();
    worker_ = Engine::Object::FindAnyObjectByType<OldSceneWorker>();
    Ref<Engine::GameObject> host = world_.CreateObject("Loader");
    Engine::Object::DontDestroyOnLoad(host);
    loader_ = host->AddComponent<SceneLoader>();
    loader_->SetMinTransitionSeconds(0.5f);
    loader_->StatusChanged().Add([this](std::string status) {
      events_.push_back({true, status, 0.0f, Engine::Time::FrameCount(),
                         Engine::Time::RealtimeSinceStartupAsDouble()});
      statuses_.push_back(std::move(status));
    });
    loader_->ProgressChanged().Add([this](float progress) {
      events_.push_back({false,
                         {},
                         progress,
                         Engine::Time::FrameCount(),
                         Engine::Time::RealtimeSinceStartupAsDouble()});
      progress_.push_back(progress);
    });
  }

  // A status or a progress report, with the frame and the real time it came in.
  struct Event {
    bool isStatus;
    std::string status;
    float progress;
    std::int32_t frame;
    double time;
  };

  // The first status event with that text (none: the end of the list).
  std::vector<Event>::const_iterator FindStatus(std::string_view status) const {
    return std::find_if(events_.begin(), events_.end(),
                        [&](const Event& e) { return e.isStatus && e.status == status; });
  }
  bool HadStatus(std::string_view status) const { return FindStatus(status) != events_.end(); }

  // Runs the transition, watching the transition scene before every frame: how many frames
  // it was loaded, its fader's alpha then, and when it was first gone after the closing.
  bool RunTransitionWatchingTheTransitionScene(double seconds = 20.0) {
    return world_.RunUntil(
        [&] {
          const bool loaded = !loader_->TransitionSceneName().empty() &&
                              SceneLoader::IsSceneLoaded(loader_->TransitionSceneName());
          if (loaded) {
            ++transitionFrames_;
            if (auto fader = Engine::Object::FindAnyObjectByType<Tarv::Core::SceneFadeCover>())
              faderAlphas_.push_back(fader->Group()->Alpha());
          } else if (HadStatus(Texts::kStatusClosing) && transitionGoneAt_ < 0.0) {
            transitionGoneAt_ = Engine::Time::RealtimeSinceStartupAsDouble();
          }
          return !loader_->IsLoading();
        },
        seconds);
  }

  void ExpectHandedOverTo(std::string_view scene) {
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), scene);
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(loader_->TransitionSceneName()));
    EXPECT_EQ(statuses_.back(), Texts::kStatusEnded);
    EXPECT_EQ(world_.FailureCount(), 0u);
  }

  // The handlers write into this fixture, which goes before the world: a transition still
  // running is ended by the world's reset, and must not reach them.
  ~SceneLoaderTest() override {
    if (!loader_) return;
    loader_->StatusChanged().Clear();
    loader_->ProgressChanged().Clear();
  }

  // The statuses so far, for failure messages.
  std::string StatusTrail() const {
    std::string trail;
    for (const std::string& status : statuses_) trail += "[" + status + "] ";
    return trail;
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
  std::vector<Event> events_;
  int transitionFrames_ = 0;
  std::vector<float> faderAlphas_;
  double transitionGoneAt_ = -1.0;
};

std::vector<std::string> Statuses(std::initializer_list<std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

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

// ---- the built-in route

struct BuiltInCase {
  const char* name;
  const char* scene;
  ReportMode mode;
  const char* error;  // empty: the transition succeeds
};

void PrintTo(const BuiltInCase& c, std::ostream* out) { *out << c.name; }

class SceneLoaderBuiltInTest : public SceneLoaderTest,
                               public ::testing::WithParamInterface<BuiltInCase> {};

TEST_P(SceneLoaderBuiltInTest, TheBuiltInRouteLoadsByNameWithoutPreparationAndRollsBackFailures) {
  const BuiltInCase& c = GetParam();
  reportMode = c.mode;
  loader_->RequestBuiltIn(c.scene);
  EXPECT_EQ(Tarv::Core::ContentPreparer::BusyCount(), 0);  // no busy mark for a built-in scene
  ASSERT_TRUE(RunTransition());
  EXPECT_EQ(Tarv::Core::ContentPreparer::BusyCount(), 0);
  if (std::string_view(c.error).empty()) {
    // No preparation phase: the preparing and prepared texts are the screen's own reports.
    EXPECT_EQ(statuses_,
              Statuses({Texts::kStatusTransitionLoading, Texts::kStatusSceneLoading,
                        Texts::kStatusPreparing, Texts::kStatusPrepared, Texts::kStatusActivating,
                        Texts::kStatusWaiting, Texts::kStatusClosing, Texts::kStatusEnded}));
    ExpectHandedOverTo("Arena");
    EXPECT_FALSE(worker_->Enabled());
  } else {
    EXPECT_TRUE(world_.Logged(Engine::LogType::Error, c.error));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), main_);
    EXPECT_TRUE(worker_->Enabled());
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("Arena"));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(Texts::kTransitionSceneName));
    EXPECT_EQ(statuses_.back(), Texts::kStatusEnded);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderBuiltInTest,
    ::testing::Values(
        BuiltInCase{"AScene", "Arena", ReportMode::ReadyAfterTwoFrames, ""},
        BuiltInCase{"APathWhoseSceneReportsByItsShortName", "Built/Arena",
                    ReportMode::ReadyAfterTwoFrames, ""},
        BuiltInCase{"AScreenThatReportsAFailure", "Arena", ReportMode::Fail, "reported a failure"},
        BuiltInCase{"ASceneThatIsNotBuiltIn", "Nowhere", ReportMode::ReadyAfterTwoFrames,
                    "the built-in scene 'Nowhere' cannot be loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the transition scene: none, already there, faded or not

struct TransitionCase {
  const char* name;
  std::string_view transitionScene;
  bool loadedBefore;  // the transition scene is up before the request
  float fadeSeconds;
};

void PrintTo(const TransitionCase& c, std::ostream* out) { *out << c.name; }

class SceneLoaderTransitionTest : public SceneLoaderTest,
                                  public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(SceneLoaderTransitionTest, TheTransitionSceneIsShownHeldFadedAndClosedAsConfigured) {
  const TransitionCase& c = GetParam();
  loader_->SetTransitionSceneName(std::string(c.transitionScene));
  loader_->SetFadeOutSeconds(c.fadeSeconds);
  if (c.loadedBefore) {
    ASSERT_TRUE(world_.LoadScene(c.transitionScene, Engine::LoadSceneMode::Additive));
    ASSERT_TRUE(Engine::SceneManager::SetActiveScene(main_));
  }
  const double requestedAt = Engine::Time::RealtimeSinceStartupAsDouble();
  loader_->Request("Home");
  ASSERT_TRUE(RunTransitionWatchingTheTransitionScene());
  ExpectHandedOverTo("Home");

  const bool shown = !c.transitionScene.empty();
  // Loaded only when there is one and it was not up already.
  EXPECT_EQ(HadStatus(Texts::kStatusTransitionLoading), shown && !c.loadedBefore);
  EXPECT_EQ(HadStatus(Texts::kStatusClosing), shown);
  if (!shown) {
    EXPECT_EQ(transitionFrames_, 0);
    // Progress begins with the scene load.
    EXPECT_GE(*std::min_element(progress_.begin(), progress_.end()), 0.15f);
    return;
  }
  const double closingAt = FindStatus(Texts::kStatusClosing)->time;
  if (c.loadedBefore) {
    // The hold counts from the request: the new scene was ready long before it ran out.
    EXPECT_GE(closingAt - requestedAt, 0.5);
    EXPECT_LT(closingAt - requestedAt, 0.5 + 2 * Orlith::Testing::TestWorld::kFrame);
  }
  ASSERT_GE(transitionGoneAt_, closingAt);
  const bool fades = c.fadeSeconds > 0.0f && c.transitionScene == Texts::kTransitionSceneName;
  const bool faded = std::any_of(faderAlphas_.begin(), faderAlphas_.end(),
                                 [](float alpha) { return alpha > 0.0f && alpha < 1.0f; });
  EXPECT_EQ(faded, fades);
  if (fades) {
    EXPECT_GE(transitionGoneAt_ - closingAt, c.fadeSeconds);
  } else {
    // Unloaded right after the hold.
    EXPECT_LE(transitionGoneAt_ - closingAt, 2 * Orlith::Testing::TestWorld::kFrame);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderTransitionTest,
    ::testing::Values(TransitionCase{"FadedOut", Texts::kTransitionSceneName, false, 0.25f},
                      TransitionCase{"NoTransitionScene", "", false, 0.25f},
                      TransitionCase{"AlreadyLoaded", Texts::kTransitionSceneName, true, 0.25f},
                      TransitionCase{"ZeroFade", Texts::kTransitionSceneName, false, 0.0f},
                      TransitionCase{"NoFaderInTheTransitionScene", kPlainTransition, false,
                                     0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- unloading the previous scene

TEST_F(SceneLoaderTest, WithUnloadPreviousSceneTheOldSceneGoesUnlessItIsTheTransitionScene) {
  struct Case {
    const char* name;
    bool previousIsTransition;
  };
  // The second case starts from where the first left off (Home active, Main gone).
  for (const Case c : {Case{"the previous scene", false},
                       Case{"the transition scene as the previous scene", true}}) {
    SCOPED_TRACE(c.name);
    statuses_.clear();
    events_.clear();
    loader_->SetUnloadPreviousScene(true);
    const int unloadsBefore = Engine::Resources::UnloadUnusedAssetsCalls();
    std::string expectedActive = "Home";
    if (c.previousIsTransition) {
      ASSERT_TRUE(world_.LoadScene(Texts::kTransitionSceneName, Engine::LoadSceneMode::Additive));
      ASSERT_TRUE(Engine::SceneManager::SetActiveScene(
          Engine::SceneManager::GetSceneByName(Texts::kTransitionSceneName)));
      loader_->RequestBuiltIn("Arena");
      expectedActive = "Arena";
    } else {
      loader_->Request("Home");
    }
    ASSERT_TRUE(RunTransition());
    ExpectHandedOverTo(expectedActive);
    if (c.previousIsTransition) {
      EXPECT_FALSE(HadStatus(Texts::kStatusUnloading));
      EXPECT_TRUE(SceneLoader::IsSceneLoaded("Home"));  // not the previous scene
    } else {
      const auto unloading = std::find(statuses_.begin(), statuses_.end(), Texts::kStatusUnloading);
      ASSERT_NE(unloading, statuses_.end());
      EXPECT_LT(
          unloading - statuses_.begin(),
          std::find(statuses_.begin(), statuses_.end(), Texts::kStatusClosing) - statuses_.begin());
      EXPECT_FALSE(SceneLoader::IsSceneLoaded("Main"));
      EXPECT_FALSE(worker_);  // went with its scene
      EXPECT_GT(Engine::Resources::UnloadUnusedAssetsCalls(), unloadsBefore);
    }
  }
}

// ---- reports that come early, and a scene that goes before the end

TEST_F(SceneLoaderTest, AReadyReportBeforeTheWaitEndsTheWaitInItsFirstStep) {
  reportMode = ReportMode::ReadyAtStart;
  loader_->Request("Home");
  ASSERT_TRUE(RunTransition());
  ExpectHandedOverTo("Home");
  // The screen's status report after its ready report raised nothing.
  EXPECT_EQ(statuses_,
            Statuses({Texts::kStatusTransitionLoading, Texts::kStatusPreparing,
                      Texts::kStatusSceneLoading, Texts::kStatusActivating, Texts::kStatusWaiting,
                      Texts::kStatusClosing, Texts::kStatusEnded}));
  auto waiting = FindStatus(Texts::kStatusWaiting);
  ASSERT_NE(waiting, events_.end());
  auto next = std::next(waiting);
  ASSERT_NE(next, events_.end());
  EXPECT_FALSE(next->isStatus);
  EXPECT_FLOAT_EQ(next->progress, 1.0f);
  EXPECT_EQ(next->frame, waiting->frame);
}

TEST_F(SceneLoaderTest, ANewSceneGoneAtItsReadyReportFailsTheFinalCheckAndRollsBack) {
  reportMode = ReportMode::Never;
  loader_->Request("Home");
  ASSERT_TRUE(world_.RunUntil([&] { return HadStatus(Texts::kStatusWaiting); }, 10.0));
  auto unload =
      Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetSceneByName("Home"));
  ASSERT_TRUE(unload);
  ASSERT_TRUE(world_.RunUntil([&] { return unload->IsDone(); }, 2.0));
  ASSERT_TRUE(loader_->IsLoading());
  loader_->ReportReady("Home", loader_->RequestId());
  ASSERT_TRUE(RunTransition());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "is gone after its ready report"));
  ExpectRolledBack();
}

// ---- an exception inside a guarded phase

struct ThrowCase {
  const char* name;
  bool builtIn;
  // The report whose handler throws: a status text, or (empty) the first progress of the
  // scene load, while it is under way.
  std::string_view status;
};

void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }

class SceneLoaderGuardTest : public SceneLoaderTest,
                             public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(SceneLoaderGuardTest, AnExceptionInAGuardedPhaseIsLoggedAndFailsTheTransitionCleanly) {
  const ThrowCase& c = GetParam();
  bool armed = true;
  auto inject = [&armed] {
    armed = false;
    throw std::runtime_error("injected failure");
  };
  if (c.status.empty()) {
    loader_->ProgressChanged().Add([&, inject](float progress) {
      if (armed && progress >= 0.15f && progress < 0.8f) inject();
    });
  } else {
    loader_->StatusChanged().Add([&, inject](const std::string& status) {
      if (armed && status == c.status) inject();
    });
  }
  if (c.builtIn) {
    loader_->RequestBuiltIn("Arena");
  } else {
    loader_->Request("Home");
  }
  ASSERT_TRUE(RunTransition()) << StatusTrail();
  EXPECT_FALSE(armed);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "injected failure"));
  // Nothing of the new scene is left, the previous one is as it was, the loader is idle.
  world_.StepFrames(3);
  EXPECT_FALSE(SceneLoader::IsSceneLoaded("Arena"));
  ExpectRolledBack();
  EXPECT_EQ(Tarv::Core::ContentPreparer::BusyCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, SceneLoaderGuardTest,
    ::testing::Values(ThrowCase{"TransitionScenePhase", false, Texts::kStatusTransitionLoading},
                      ThrowCase{"PreparationPhase", false, Texts::kStatusPreparing},
                      ThrowCase{"ContentScenePhase", false, Texts::kStatusSceneLoading},
                      ThrowCase{"ContentSceneLoadUnderWay", false, ""},
                      ThrowCase{"BuiltInScenePhase", true, Texts::kStatusSceneLoading},
                      ThrowCase{"BuiltInSceneLoadUnderWay", true, ""},
                      ThrowCase{"ActivationPhase", false, Texts::kStatusActivating}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
