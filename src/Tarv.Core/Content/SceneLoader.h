#pragma once
// Staged scene transitions: the previous scene stays loaded while a transition scene shows,
// the new scene loads additively (a content scene after its content was prepared), becomes
// the active scene, and the transition ends only when the new scene reports that it is
// ready, or fails, or its ready time-out passes. Any failure returns to the previous scene
// as it was. While it runs it holds the asset cache's transition lease and hands it to the
// scene that survives. It publishes progress (0..1) and a status text.
// The report protocol of the scenes it opens: IsCurrentRequest with the scene's own name at
// start (keeping the id), ReportStatus while loading, then ReportReady or ReportFailure.
// Owned by: its GameObject (single instance, authored in a scene). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/ContentBusyToken.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/TransitionLease.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/content/Addressables.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Scene.h"

namespace Tarv::Core {

struct LoaderRequest {
  bool isCurrent = false;
  std::int32_t requestId = 0;
};

class SceneLoader final : public SingletonBehaviour<SceneLoader> {
  ENGINE_COMPONENT(SceneLoader, SingletonBehaviour<SceneLoader>)
  ENGINE_FIELDS(transitionSceneName_, unloadPreviousScene_, readyTimeoutSeconds_,
                minTransitionSeconds_, fadeOutSeconds_, verboseLogging_)

 public:
  // A scene that never reports would keep the transition up for ever: the wait is bounded.
  static constexpr float kDefaultReadyTimeoutSeconds = 30.0f;

  // ---- Requests ----
  // A staged transition to the content scene of that name (dropped with a warning while one
  // runs). Its first step runs before the call returns.
  void Request(const std::string& name);
  // The same for a built-in scene.
  void RequestBuiltIn(const std::string& name);

  // ---- The report protocol ----
  // Always the current request id; current when a transition runs for that short name.
  LoaderRequest IsCurrentRequest(std::string_view sceneName) const;
  void ReportStatus(std::string_view sceneName, std::int32_t requestId, bool prepared);
  void ReportReady(std::string_view sceneName, std::int32_t requestId);
  void ReportFailure(std::string_view sceneName, std::int32_t requestId);

  // ---- State ----
  const std::string& TargetSceneName() const { return requestedName_; }
  bool IsLoading() const { return isLoading_; }
  std::int32_t RequestId() const { return requestId_; }
  // A loaded scene has exactly that name.
  static bool IsSceneLoaded(std::string_view name);

  // ---- Events ----
  Engine::Event<float>& ProgressChanged() { return progressChanged_; }
  Engine::Event<std::string>& StatusChanged() { return statusChanged_; }

  // ---- Settings ----
  const std::string& TransitionSceneName() const { return transitionSceneName_; }
  void SetTransitionSceneName(std::string name) { transitionSceneName_ = std::move(name); }
  void SetUnloadPreviousScene(bool value) { unloadPreviousScene_ = value; }
  void SetReadyTimeoutSeconds(float seconds) { readyTimeoutSeconds_ = seconds; }
  float ReadyTimeoutSeconds() const { return readyTimeoutSeconds_; }
  void SetMinTransitionSeconds(float seconds) { minTransitionSeconds_ = seconds; }
  void SetFadeOutSeconds(float seconds) { fadeOutSeconds_ = seconds; }
  void SetVerboseLogging(bool value) { verboseLogging_ = value; }

  // ---- Steps of a transition ----
  void DisableOldSceneBehaviours();
  void RestoreOldSceneBehaviours();
  void ReleaseTransitionLease();
  void EndRequest();
  void LogVerbose(std::string_view text) const;
  void LogSceneList(std::string_view label) const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  class EndGuard;

  // Refuses an empty name or a request during a transition (logged under `caller`);
  // otherwise starts a new request id.
  bool AcceptRequest(std::string_view caller, const std::string& name);
  Engine::Coroutine ContentTransition(std::string name, std::int32_t id);
  Engine::Coroutine BuiltInTransition(std::string name, std::int32_t id);
  void Setup(const std::string& name, bool content);
  Engine::Coroutine TransitionScenePhase();
  Engine::Coroutine PreparationPhase(std::string name);
  Engine::Coroutine ContentScenePhase(std::string name);
  Engine::Coroutine BuiltInScenePhase(std::string name);
  Engine::Coroutine ActivationPhase();
  Engine::Coroutine WaitPhase(std::int32_t id);
  Engine::Coroutine UnloadPhase();
  Engine::Coroutine RollbackPhase();
  Engine::Coroutine FinishInterruptedLoad();
  Engine::Coroutine ClosingPhase();
  Engine::Coroutine FadePhase(float seconds);
  void GuardFailure(std::exception_ptr error);
  void Status(std::string_view status);
  void Progress(float fraction);
  void EndLeaseWithoutHandOver();
  static double Now();

  // Settings.
  std::string transitionSceneName_ = std::string(ContentTexts::kTransitionSceneName);
  bool unloadPreviousScene_ = false;
  float readyTimeoutSeconds_ = kDefaultReadyTimeoutSeconds;
  float minTransitionSeconds_ = 1.5f;
  float fadeOutSeconds_ = 0.25f;
  bool verboseLogging_ = true;

  // Request state.
  bool isLoading_ = false;
  std::int32_t requestId_ = 0;
  std::string requestedName_;
  bool isReady_ = false;
  bool hasFailed_ = false;
  Engine::Scene oldScene_;
  std::string oldSceneName_;
  Engine::Scene newScene_;
  std::optional<Engine::AsyncOperationHandle<Engine::SceneInstance>> pendingSceneHandle_;
  // The built-in scene load under way (none once it is done).
  std::shared_ptr<Engine::AsyncOperation> pendingBuiltInLoad_;
  double transitionShownAt_ = 0.0;
  std::shared_ptr<ContentBusyToken> busyToken_;
  std::shared_ptr<TransitionLease> transitionLease_;
  std::vector<Engine::Ref<Engine::Behaviour>> disabledBehaviours_;

  Engine::Event<float> progressChanged_;
  Engine::Event<std::string> statusChanged_;
};

}  // namespace Tarv::Core
