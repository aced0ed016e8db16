/*
 * Runs one scene change at a time as a coroutine made of phases: cover, preparation, additive
 * load, activation, wait for the ready report, unload and closing. The phases talk through shared
 * members, above all hasFailed_, which the outer routine reads to go on or to roll back. Scenes,
 * load handle, lease and busy token sit in members too, so that the rollback and EndRequest can
 * find them wherever the run broke off. Setup fills this state, EndRequest clears it, and EndGuard
 * ties EndRequest to the life of the routine's frame.
 */
#include "Tarv.Core/Content/SceneLoader.h"

#include <algorithm>
#include <sstream>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/ContentSceneKeys.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/SceneFadeCover.h"
#include "Tarv.Core/Content/SpriteProvider.h"
#include "engine/content/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

using Engine::AsyncOperationStatus;
using Engine::SceneManager;

bool IsUsable(const Engine::Scene& scene) { return scene.IsValid() && scene.IsLoaded(); }

// The loaded built-in scene of a requested name: by its last path segment, else by the name.
Engine::Scene FindBuiltInScene(const std::string& name) {
  Engine::Scene scene = SceneManager::GetSceneByName(ContentSceneKeys::LastSegment(name));
  if (!IsUsable(scene)) scene = SceneManager::GetSceneByName(name);
  return scene;
}

// Result() rethrows the exception of a failed task, and catching it here is how the text is had.
// The cast is there because Result() is called on a non-const task. A task that holds a result
// gives an empty text.
std::string FailureText(const Engine::Task<std::int32_t>& task) {
  try {
    (void)const_cast<Engine::Task<std::int32_t>&>(task).Result();
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
  return {};
}

}  // namespace

// Runs EndRequest however the transition routine ends: normally (Finish), on an exception
// that ends the routine, or when the routine is stopped and its frame dropped.
class SceneLoader::EndGuard {
 public:
  explicit EndGuard(SceneLoader& loader) : loader_(loader) {}
  EndGuard(const EndGuard&) = delete;
  EndGuard& operator=(const EndGuard&) = delete;
  // An unfinished request counts as failed, and the flag is set first because EndRequest reads it
  // to decide whether the old scene's behaviours come back. The catch is needed because an
  // exception that leaves a destructor ends the program.
  ~EndGuard() {
    if (finished_) return;
    loader_.hasFailed_ = true;
    try {
      loader_.EndRequest();
    } catch (...) {
      Engine::Debug::LogException(std::current_exception(), &loader_);
    }
  }
  // The flag is set before the call, so that an exception out of EndRequest does not make the
  // destructor run it a second time.
  void Finish() {
    finished_ = true;
    loader_.EndRequest();
  }

 private:
  SceneLoader& loader_;
  bool finished_ = false;
};

double SceneLoader::Now() { return Engine::Time::RealtimeSinceStartupAsDouble(); }

void SceneLoader::Status(std::string_view status) { statusChanged_.Invoke(std::string(status)); }

void SceneLoader::Progress(float fraction) { progressChanged_.Invoke(fraction); }

// ---- Life ---------------------------------------------------------------------------------

void SceneLoader::Awake() {
  SingletonBehaviour<SceneLoader>::Awake();
  isLoading_ = false;
  isReady_ = false;
  requestedName_.clear();
  oldSceneName_.clear();
  requestId_ = 0;
}

void SceneLoader::OnDisable() {
  // Disabling only this component keeps the lease; it ends here when the object itself is
  // inactive.
  if (!GetGameObject()->ActiveInHierarchy()) EndLeaseWithoutHandOver();
}

void SceneLoader::OnDestroy() {
  EndLeaseWithoutHandOver();
  SingletonBehaviour<SceneLoader>::OnDestroy();
}

void SceneLoader::EndLeaseWithoutHandOver() {
  if (!transitionLease_) return;
  // The member is emptied before End runs, so a call that comes in meanwhile, or OnDestroy after
  // OnDisable, finds no lease and returns.
  std::shared_ptr<TransitionLease> lease = std::move(transitionLease_);
  transitionLease_.reset();
  lease->End();
}

// ---- Requests and reports ---------------------------------------------------------------------

void SceneLoader::Request(const std::string& name) {
  if (AcceptRequest("SceneLoader.Request", name)) {
    StartCoroutine(ContentTransition(name, requestId_));
  }
}

void SceneLoader::RequestBuiltIn(const std::string& name) {
  if (AcceptRequest("SceneLoader.RequestBuiltIn", name)) {
    StartCoroutine(BuiltInTransition(name, requestId_));
  }
}

bool SceneLoader::AcceptRequest(std::string_view caller, const std::string& name) {
  if (name.empty()) {
    Engine::Debug::LogError(std::string(caller) + ": no scene name given", this);
    return false;
  }
  // The running transition wins: a second request is not queued, does not replace the first, and
  // leaves requestId_ as it was.
  if (isLoading_) {
    Engine::Debug::LogWarning(std::string(caller) + ": a transition to '" + requestedName_ +
                                  "' is running; '" + name + "' is dropped",
                              this);
    return false;
  }
  ++requestId_;
  return true;
}

LoaderRequest SceneLoader::IsCurrentRequest(std::string_view sceneName) const {
  return {isLoading_ && sceneName == ContentSceneKeys::LastSegment(requestedName_), requestId_};
}

void SceneLoader::ReportStatus(std::string_view sceneName, std::int32_t requestId, bool prepared) {
  // The id tells two requests for the same scene apart: after request 4 ended and request 5 began,
  // a late report with id 4 is ignored. Once the scene is ready, further status texts are ignored
  // too.
  if (!IsCurrentRequest(sceneName).isCurrent || requestId != requestId_ || isReady_) return;
  Status(prepared ? ContentTexts::kStatusPrepared : ContentTexts::kStatusPreparing);
}

void SceneLoader::ReportReady(std::string_view sceneName, std::int32_t requestId) {
  // Only a flag is set; WaitPhase picks it up. Setup clears it before the load starts, so a scene
  // may report during its own activation, before WaitPhase runs, and the report is kept.
  if (isLoading_ && sceneName == ContentSceneKeys::LastSegment(requestedName_) &&
      requestId == requestId_) {
    isReady_ = true;
  }
}

void SceneLoader::ReportFailure(std::string_view sceneName, std::int32_t requestId) {
  if (!IsCurrentRequest(sceneName).isCurrent || requestId != requestId_) return;
  Engine::Debug::LogError("SceneLoader: scene '" + std::string(sceneName) +
                              "' reported a failure of request " + std::to_string(requestId),
                          this);
  // The phase under way is not cut short by this: the flag is read by WaitPhase and between
  // phases, and the rollback starts from there.
  hasFailed_ = true;
}

bool SceneLoader::IsSceneLoaded(std::string_view name) {
  for (std::int32_t i = 0; i < SceneManager::SceneCount(); ++i) {
    const Engine::Scene scene = SceneManager::GetSceneAt(i);
    if (IsUsable(scene) && scene.Name() == name) return true;
  }
  return false;
}

// ---- The routines ------------------------------------------------------------------------------

void SceneLoader::Setup(const std::string& name, bool content) {
  isLoading_ = true;
  transitionLease_ = AssetCache::BeginTransitionLease();
  isReady_ = false;
  hasFailed_ = false;
  requestedName_ = name;
  oldScene_ = SceneManager::GetActiveScene();
  oldSceneName_ = oldScene_.Name();
  if (Engine::Ref<SpriteProvider> provider = SpriteProvider::TryGetInstance())
    provider->Prepare(name);
  if (content) busyToken_ = ContentPreparer::BeginBusy(true);
  LogVerbose("transition to '" + name + "' begins");
}

Engine::Coroutine SceneLoader::ContentTransition(std::string name, std::int32_t id) {
  EndGuard end(*this);
  Setup(name, true);
  co_yield TransitionScenePhase();
  // The old scene has not been touched yet, so there is nothing to roll back and the guard alone
  // ends the request.
  if (hasFailed_) co_return;
  co_yield PreparationPhase(name);
  if (hasFailed_) {
    // The old scene's behaviours are still on at this point and no new scene exists, so giving up
    // the lease and closing the cover is enough.
    ReleaseTransitionLease();
    co_yield ClosingPhase();
    co_return;
  }
  // Done only once the content is prepared, so a failed preparation leaves the old scene's
  // behaviours running without a break.
  DisableOldSceneBehaviours();
  co_yield ContentScenePhase(name);
  if (!hasFailed_) co_yield ActivationPhase();
  if (!hasFailed_) co_yield WaitPhase(id);
  if (!hasFailed_) {
    // The wait spans frames in which the scene or its handle can go away, so both are tested again
    // before the old scene is given up.
    const bool handleOk = pendingSceneHandle_ && pendingSceneHandle_->IsValid();
    if (!handleOk || !IsUsable(newScene_)) {
      Engine::Debug::LogError(
          "SceneLoader: the scene of '" + requestedName_ + "' is gone after its ready report",
          this);
      hasFailed_ = true;
    } else {
      // The scene's own unload releases its handle from now on.
      pendingSceneHandle_.reset();
      // The preparer is free again before the unload and the closing. The token stays in its
      // member, so EndRequest disposes it once more and Dispose has to allow that.
      if (busyToken_) busyToken_->Dispose();
    }
  }
  if (hasFailed_) {
    co_yield RollbackPhase();
    co_yield ClosingPhase();
    co_return;
  }
  co_yield UnloadPhase();
  co_yield ClosingPhase();
  end.Finish();
}

Engine::Coroutine SceneLoader::BuiltInTransition(std::string name, std::int32_t id) {
  EndGuard end(*this);
  Setup(name, false);
  co_yield TransitionScenePhase();
  if (hasFailed_) co_return;
  DisableOldSceneBehaviours();
  co_yield BuiltInScenePhase(name);
  if (!hasFailed_) co_yield ActivationPhase();
  if (!hasFailed_) co_yield WaitPhase(id);
  if (hasFailed_) {
    co_yield RollbackPhase();
    co_yield ClosingPhase();
    co_return;
  }
  co_yield UnloadPhase();
  co_yield ClosingPhase();
  end.Finish();
}

// C++ allows no co_yield inside a catch block, so a guarded phase cannot roll back on the spot. It
// records the failure here and returns, and the outer routine decides what has to be undone.
void SceneLoader::GuardFailure(std::exception_ptr error) {
  hasFailed_ = true;
  ReleaseTransitionLease();
  Engine::Debug::LogException(error, this);
}

// ---- Guarded phases
// ------------------------------------------------------------------------------

Engine::Coroutine SceneLoader::TransitionScenePhase() {
  try {
    if (transitionSceneName_.empty()) co_return;
    if (IsSceneLoaded(transitionSceneName_)) {
      transitionShownAt_ = Now();
      co_return;
    }
    Status(ContentTexts::kStatusTransitionLoading);
    Progress(0.0f);
    std::shared_ptr<Engine::AsyncOperation> load =
        SceneManager::LoadSceneAsync(transitionSceneName_, Engine::LoadSceneMode::Additive);
    if (!load) {
      hasFailed_ = true;
      co_return;
    }
    while (!load->IsDone()) {
      // The cover's load fills the first 15 percent of the bar: half loaded gives 0.5 * 0.15 =
      // 0.075.
      Progress(std::clamp(load->Progress() * 0.15f, 0.0f, 1.0f));
      co_yield nullptr;
    }
    co_yield nullptr;
    transitionShownAt_ = Now();
  } catch (...) {
    GuardFailure(std::current_exception());
  }
}

Engine::Coroutine SceneLoader::PreparationPhase(std::string name) {
  try {
    Status(ContentTexts::kStatusPreparing);
    const std::string key = ContentSceneKeys::KeyOf(name);
    Engine::Task<std::int32_t> preparation =
        ContentPreparer::PrepareListAsync({key}, {}, ContentSceneKeys::LabelOf(name), true);
    while (!preparation.IsCompleted()) co_yield nullptr;
    if (preparation.IsFaulted() || preparation.IsCanceled()) {
      Engine::Debug::LogError("SceneLoader: preparing '" + key + "' for '" + name +
                                  "' failed: " + FailureText(preparation),
                              this);
      hasFailed_ = true;
    } else if (preparation.Result() == ContentPreparer::kNothingToPrepare) {
      Engine::Debug::LogError("SceneLoader: the content key '" + key + "' of '" + name +
                                  "' is not in the content catalogue",
                              this);
      hasFailed_ = true;
    }
  } catch (...) {
    GuardFailure(std::current_exception());
  }
}

Engine::Coroutine SceneLoader::ContentScenePhase(std::string name) {
  try {
    Status(ContentTexts::kStatusSceneLoading);
    const std::string key = ContentSceneKeys::KeyOf(name);
    Engine::AsyncOperationHandle<Engine::SceneInstance> handle;
    try {
      // The third argument holds the activation back: the handle is done when the scene is loaded,
      // and the scene comes up only with ActivateAsync below.
      handle =
          Engine::Addressables::LoadSceneAsync(key, Engine::LoadSceneMode::Additive, false, 100);
    } catch (const std::exception& error) {
      Engine::Debug::LogError(
          "SceneLoader: loading the scene '" + key + "' of '" + name + "' failed: " + error.what(),
          this);
      hasFailed_ = true;
      co_return;
    }
    // Kept in the member at once, so that the rollback finds the load if this phase breaks off
    // during the loop.
    pendingSceneHandle_ = handle;
    while (!handle.IsDone()) {
      // The load takes the bar from 0.15 to 0.80: at half, 0.15 + 0.65 * 0.5 = 0.475.
      Progress(0.15f + 0.65f * std::clamp(handle.PercentComplete(), 0.0f, 1.0f));
      co_yield nullptr;
    }
    if (handle.Status() == AsyncOperationStatus::Succeeded) {
      newScene_ = handle.Result().Scene();
      std::shared_ptr<Engine::AsyncOperation> activation = handle.Result().ActivateAsync();
      if (activation) co_yield activation;
      newScene_ = handle.IsValid() ? handle.Result().Scene() : Engine::Scene();
      if (!IsUsable(newScene_)) {
        Engine::Debug::LogError(
            "SceneLoader: the scene '" + key + "' of '" + name + "' did not come up", this);
        hasFailed_ = true;
      }
    } else {
      Engine::Debug::LogError("SceneLoader: the scene '" + key + "' of '" + name +
                                  "' did not load: " + handle.OperationExceptionText(),
                              this);
      // A failed load leaves no scene to unload. The error text is read above, before the release,
      // and the emptied member keeps the rollback from using the released handle.
      Engine::Addressables::Release(handle);
      pendingSceneHandle_.reset();
      hasFailed_ = true;
    }
  } catch (...) {
    GuardFailure(std::current_exception());
  }
}

Engine::Coroutine SceneLoader::BuiltInScenePhase(std::string name) {
  try {
    Status(ContentTexts::kStatusSceneLoading);
    std::shared_ptr<Engine::AsyncOperation> load;
    try {
      load = SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    } catch (const std::exception& error) {
      Engine::Debug::LogError(
          "SceneLoader: loading the built-in scene '" + name + "' failed: " + error.what(), this);
      hasFailed_ = true;
    }
    if (hasFailed_) co_return;
    if (!load) {
      Engine::Debug::LogError("SceneLoader: the built-in scene '" + name + "' cannot be loaded",
                              this);
      hasFailed_ = true;
      co_return;
    }
    pendingBuiltInLoad_ = load;
    while (!load->IsDone()) {
      Progress(0.15f + 0.65f * std::clamp(load->Progress(), 0.0f, 1.0f));
      co_yield nullptr;
    }
    pendingBuiltInLoad_.reset();
    newScene_ = FindBuiltInScene(name);
    if (!IsUsable(newScene_)) {
      Engine::Debug::LogError("SceneLoader: the built-in scene '" + name + "' did not come up",
                              this);
      hasFailed_ = true;
    }
  } catch (...) {
    GuardFailure(std::current_exception());
  }
}

Engine::Coroutine SceneLoader::ActivationPhase() {
  try {
    if (!IsUsable(newScene_)) {
      Engine::Debug::LogError(
          "SceneLoader: no loaded scene to activate for '" + requestedName_ + "'", this);
      hasFailed_ = true;
      co_return;
    }
    Status(ContentTexts::kStatusActivating);
    if (!SceneManager::SetActiveScene(newScene_)) {
      Engine::Debug::LogError(
          "SceneLoader: the scene '" + newScene_.Name() + "' could not become active", this);
      hasFailed_ = true;
      co_return;
    }
    // The lease is handed over only after the new scene became active, and both scenes are passed,
    // because the old one is still loaded and a rollback may return to it. The emptied member
    // makes later releases do nothing.
    if (transitionLease_) {
      std::shared_ptr<TransitionLease> lease = std::move(transitionLease_);
      transitionLease_.reset();
      lease->HandTo(newScene_, oldScene_);
    }
    Progress(0.85f);
    co_yield nullptr;
  } catch (...) {
    GuardFailure(std::current_exception());
  }
}

// ---- Unguarded phases
// -----------------------------------------------------------------------------

Engine::Coroutine SceneLoader::WaitPhase(std::int32_t id) {
  (void)id;  // reports carry it; ReportReady and ReportFailure compare it
  Status(ContentTexts::kStatusWaiting);
  const float start = Engine::Time::RealtimeSinceStartup();
  while (true) {
    // Ready is looked at before failure, but the caller tests hasFailed_ afterwards, so a scene
    // that reported both is still rolled back.
    if (isReady_) {
      Progress(1.0f);
      co_return;
    }
    if (hasFailed_) co_return;
    Progress(0.85f);
    // A time-out of 0 or less waits without limit. Real time is used, so a changed time scale does
    // not stretch the wait.
    if (readyTimeoutSeconds_ > 0.0f &&
        Engine::Time::RealtimeSinceStartup() - start >= readyTimeoutSeconds_) {
      Engine::Debug::LogWarning(
          "SceneLoader: '" + requestedName_ + "' did not report ready in time; rolling back", this);
      hasFailed_ = true;
      co_return;
    }
    co_yield nullptr;
  }
}

Engine::Coroutine SceneLoader::UnloadPhase() {
  if (!unloadPreviousScene_ || !IsUsable(oldScene_) || oldScene_ == newScene_) co_return;
  // An old scene that is itself the transition scene is left to ClosingPhase, which unloads it by
  // name after the fade.
  if (!transitionSceneName_.empty() && transitionSceneName_ == oldScene_.Name()) co_return;
  Status(ContentTexts::kStatusUnloading);
  std::shared_ptr<Engine::AsyncOperation> unload = SceneManager::UnloadSceneAsync(oldScene_);
  if (!unload) co_return;
  while (!unload->IsDone()) co_yield nullptr;
  co_yield Engine::Resources::UnloadUnusedAssets();
}

Engine::Coroutine SceneLoader::RollbackPhase() {
  // The lease is dealt with while the new scene is still there, before the unload below. If
  // ActivationPhase has handed it over already, this does nothing.
  ReleaseTransitionLease();
  // The old scene becomes active first, so that the scene unloaded below is not the active one.
  if (IsUsable(oldScene_)) SceneManager::SetActiveScene(oldScene_);
  RestoreOldSceneBehaviours();
  co_yield FinishInterruptedLoad();
  if (pendingSceneHandle_ && pendingSceneHandle_->IsValid()) {
    // A content scene is unloaded through its handle; a built-in scene, which has none, goes
    // through the scene manager further down. The unload operation is told not to release itself,
    // so it is released by hand after the wait.
    auto unload = Engine::Addressables::UnloadSceneAsync(*pendingSceneHandle_, false);
    // By reference: g++ 12 destroys a by-value capture of a yielded wait twice.
    co_yield Engine::WaitUntil([&unload] { return !unload.IsValid() || unload.IsDone(); });
    if (unload.IsValid()) Engine::Addressables::Release(unload);
    pendingSceneHandle_.reset();
    newScene_ = Engine::Scene();
  } else if (IsUsable(newScene_) && !(newScene_ == oldScene_)) {
    std::shared_ptr<Engine::AsyncOperation> unload = SceneManager::UnloadSceneAsync(newScene_);
    if (unload) {
      while (!unload->IsDone()) co_yield nullptr;
    }
  }
}

// A scene load that a failure broke off is still under way: it is let finish so that its scene
// goes with the rollback instead of staying behind. A content scene loaded with its activation
// held back must be activated too: until it is, it holds every later scene operation (the
// rollback's unloads included) in the scene manager's queue.
Engine::Coroutine SceneLoader::FinishInterruptedLoad() {
  if (pendingSceneHandle_ && pendingSceneHandle_->IsValid()) {
    if (!pendingSceneHandle_->IsDone()) {
      co_yield Engine::WaitUntil(
          [this] { return !pendingSceneHandle_->IsValid() || pendingSceneHandle_->IsDone(); });
    }
    if (!pendingSceneHandle_->IsValid()) {
      pendingSceneHandle_.reset();
    } else if (pendingSceneHandle_->Status() != AsyncOperationStatus::Succeeded) {
      Engine::Addressables::Release(*pendingSceneHandle_);
      pendingSceneHandle_.reset();
    } else {
      std::shared_ptr<Engine::AsyncOperation> activation =
          pendingSceneHandle_->Result().ActivateAsync();
      if (activation && !activation->IsDone()) co_yield activation;
      if (pendingSceneHandle_->IsValid()) newScene_ = pendingSceneHandle_->Result().Scene();
    }
  }
  if (pendingBuiltInLoad_) {
    std::shared_ptr<Engine::AsyncOperation> load = std::move(pendingBuiltInLoad_);
    pendingBuiltInLoad_.reset();
    if (!load->IsDone()) co_yield load;
    // A load broken off in its phase has not set newScene_ yet, so the scene is looked up here for
    // the rollback to unload.
    if (!IsUsable(newScene_)) newScene_ = FindBuiltInScene(requestedName_);
  }
}

Engine::Coroutine SceneLoader::ClosingPhase() {
  // Also runs after a failure, so the minimum time holds there too: shown at 10.0 with a minimum
  // of 1.5, a call at 10.4 waits until 11.5.
  if (transitionSceneName_.empty() || !IsSceneLoaded(transitionSceneName_)) co_return;
  while (static_cast<double>(minTransitionSeconds_) > Now() - transitionShownAt_) co_yield nullptr;
  Status(ContentTexts::kStatusClosing);
  if (fadeOutSeconds_ > 0.0f) co_yield FadePhase(fadeOutSeconds_);
  std::shared_ptr<Engine::AsyncOperation> unload =
      SceneManager::UnloadSceneAsync(transitionSceneName_);
  if (!unload) co_return;
  while (!unload->IsDone()) co_yield nullptr;
}

Engine::Coroutine SceneLoader::FadePhase(float seconds) {
  const Engine::Scene scene = SceneManager::GetSceneByName(transitionSceneName_);
  if (!IsUsable(scene)) co_return;
  Engine::Ref<SceneFadeCover> fader;
  for (const auto& root : scene.GetRootGameObjects()) {
    if (!root) continue;
    fader = root->GetComponentInChildren<SceneFadeCover>(true);
    if (fader) break;
  }
  if (!fader) co_return;
  co_yield fader->FadeOut(seconds);
  co_yield nullptr;
}

// ---- Steps
// -------------------------------------------------------------------------------------------

void SceneLoader::DisableOldSceneBehaviours() {
  disabledBehaviours_.clear();
  if (!IsUsable(oldScene_)) return;
  for (const auto& root : oldScene_.GetRootGameObjects()) {
    if (!root) continue;
    for (const auto& behaviour : root->GetComponentsInChildren<Engine::Behaviour>(true)) {
      // Only behaviours that were on are switched off and listed, so a restore does not turn on
      // those that were off before.
      if (!behaviour || !behaviour->Enabled()) continue;
      behaviour->SetEnabled(false);
      disabledBehaviours_.push_back(behaviour);
    }
  }
}

void SceneLoader::RestoreOldSceneBehaviours() {
  // The list moves to a local first: a second call, such as EndRequest after RollbackPhase, finds
  // it empty, and code run by SetEnabled cannot change the list being walked.
  std::vector<Engine::Ref<Engine::Behaviour>> listed = std::move(disabledBehaviours_);
  disabledBehaviours_.clear();
  for (const auto& behaviour : listed) {
    if (behaviour) behaviour->SetEnabled(true);
  }
}

void SceneLoader::ReleaseTransitionLease() {
  if (!transitionLease_) return;
  std::shared_ptr<TransitionLease> lease = std::move(transitionLease_);
  transitionLease_.reset();
  // With this object inactive or the old scene gone, the lease is not handed to the old scene and
  // simply ends.
  if (GetGameObject()->ActiveInHierarchy() && IsUsable(oldScene_)) lease->HandTo(oldScene_);
  lease->End();
}

void SceneLoader::EndRequest() {
  ReleaseTransitionLease();
  if (hasFailed_) {
    RestoreOldSceneBehaviours();
  } else {
    // After a success the old scene's behaviours stay off, even when the scene itself stays
    // loaded.
    disabledBehaviours_.clear();
  }
  if (busyToken_) busyToken_->Dispose();
  busyToken_.reset();
  isLoading_ = false;
  isReady_ = false;
  hasFailed_ = false;
  requestedName_.clear();
  oldSceneName_.clear();
  oldScene_ = Engine::Scene();
  newScene_ = Engine::Scene();
  pendingSceneHandle_.reset();
  pendingBuiltInLoad_.reset();
  // Sent after the state is cleared, so a listener can start the next request from this event
  // without it being refused or overwritten.
  Status(ContentTexts::kStatusEnded);
  LogVerbose("transition ended");
}

void SceneLoader::LogVerbose(std::string_view text) const {
  if (!verboseLogging_) return;
  Engine::Debug::Log(std::string(ContentTexts::kLoaderVerbosePrefix) + std::string(text), this);
}

void SceneLoader::LogSceneList(std::string_view label) const {
  if (!verboseLogging_) return;
  std::ostringstream text;
  text << ContentTexts::kLoaderVerbosePrefix << label << ": " << SceneManager::SceneCount()
       << " scenes loaded, active '" << SceneManager::GetActiveScene().Name() << "'";
  for (std::int32_t i = 0; i < SceneManager::SceneCount(); ++i) {
    const Engine::Scene scene = SceneManager::GetSceneAt(i);
    text << "\n  " << i << ": " << scene.Name()
         << (scene.IsLoaded() ? " (loaded)" : " (not loaded)");
  }
  Engine::Debug::Log(text.str(), this);
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SceneLoader)
