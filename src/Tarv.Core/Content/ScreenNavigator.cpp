/*
 * Opens screens in one of two ways: a content scene, whose content is prepared before it loads, or
 * a built-in scene, which loads directly. Both wait briefly for the transition art, show the
 * overlay, give it a frame and then replace the open scenes. Content names on the routed list go
 * to SceneLoader instead when one is live. The busy flag, the pending built-in name and the
 * handler for missing scenes are static, so they are shared beyond one navigator object, and a
 * content opening must clear the busy flag however it ends.
 */
#include "Tarv.Core/Content/ScreenNavigator.h"

#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/ContentSceneKeys.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/SpriteProvider.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

struct NavigatorStatics {
  bool contentTransitionBusy = false;
  std::optional<std::string> pendingBuiltInName;
  ScreenNavigator::UnavailableSceneHandler unavailableScene;
};

// Built on first use, so it exists even when another static initializer reaches it first.
NavigatorStatics& NavState() {
  static NavigatorStatics statics;
  return statics;
}

ENGINE_STATIC_RESET("Tarv::Core::ScreenNavigator",
                    { Tarv::Core::ScreenNavigator::ResetNavigatorStatics(); })

std::string FailureText(Engine::Task<std::int32_t>& task) {
  try {
    (void)task.Result();
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
  return {};
}

void ShowOverlay() { LoadingOverlay::ShowShared(); }

// Clears the busy state of a content opening whose routine ends before it handed the scene
// load over (it was stopped, say, because its object went with a scene).
class OpeningGuard {
 public:
  explicit OpeningGuard(std::shared_ptr<ContentBusyToken> token) : token_(std::move(token)) {}
  OpeningGuard(const OpeningGuard&) = delete;
  OpeningGuard& operator=(const OpeningGuard&) = delete;
  ~OpeningGuard() {
    if (!handedOver_) ScreenNavigator::EndTransition(token_, false);
  }
  void HandOver() { handedOver_ = true; }
  const std::shared_ptr<ContentBusyToken>& Token() const { return token_; }

 private:
  std::shared_ptr<ContentBusyToken> token_;
  bool handedOver_ = false;
};

// Runs a step when the routine's frame goes, however it ends.
template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F step) : step_(std::move(step)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  // The step runs inside a destructor, so it must not throw.
  ~ScopeExit() { step_(); }

 private:
  F step_;
};

}  // namespace

// ---- Entry points ------------------------------------------------------------------------------

#define TARV_NAVIGATOR_DEFINE(entry, way, before, scene) \
  void ScreenNavigator::entry() { OpenWith(Way::way, Before::before, scene); }
// The entry list expands here to one method per row and, in EntryPoints below, to one table row
// each, so a new row in the list gives both.
TARV_NAVIGATOR_ENTRIES(TARV_NAVIGATOR_DEFINE)
#undef TARV_NAVIGATOR_DEFINE

const std::vector<ScreenNavigator::EntryPoint>& ScreenNavigator::EntryPoints() {
#define TARV_NAVIGATOR_ROW(entry, way, before, scene) \
  {#entry, Way::way, Before::before, scene, &ScreenNavigator::entry},
  static const std::vector<EntryPoint> entries = {TARV_NAVIGATOR_ENTRIES(TARV_NAVIGATOR_ROW)};
#undef TARV_NAVIGATOR_ROW
  return entries;
}

void ScreenNavigator::OpenKeyedContentScene(std::vector<std::string> extraKeys) {
  OpenContentScene(std::string(kKeyedContentScene), std::move(extraKeys));
}

void ScreenNavigator::OpenSceneByKind(std::int32_t kind) {
  // Kinds count from 1 and the table from 0: kind 3 opens kKindScenes[2]. Values outside 1 to 5 do
  // nothing.
  if (kind < 1 || kind > 5) return;
  LoadBuiltInScene(std::string(kKindScenes[kind - 1]));
}

void ScreenNavigator::OpenWith(Way way, Before before, std::string_view scene) {
  const std::string name(scene);
  if (before == Before::OverlayNextFrame) {
    ShowOverlay();
    // The name is captured as a copy because the call runs a frame later, after this method has
    // returned. The way is not read on this path: it opens a built-in scene.
    CoroutineHost::RunNextFrame([name] { LoadBuiltInScene(name); });
    return;
  }
  if (before == Before::Overlay) ShowOverlay();
  if (way == Way::Content) {
    OpenContentScene(name);
  } else {
    LoadBuiltInScene(name);
  }
}

// ---- Content scenes
// ------------------------------------------------------------------------------

void ScreenNavigator::OpenContentScene(const std::string& name,
                                       std::optional<std::vector<std::string>> extraKeys) {
  Engine::Ref<ScreenNavigator> navigator = Instance();
  if (navigator && !name.empty()) {
    // The routed check comes before the busy check, so a routed name reaches the loader even while
    // a content scene is opening here; the loader has its own test for a running transition.
    for (const std::string& routed : navigator->routedNames_) {
      if (routed.empty() || routed != name) continue;
      if (Engine::Ref<SceneLoader> loader = SceneLoader::TryGetInstance()) {
        loader->Request(name);
        return;
      }
      break;  // no live loader: opened as an ordinary content scene
    }
  }
  NavigatorStatics& statics = NavState();
  if (statics.contentTransitionBusy) {
    Engine::Debug::LogWarning("ScreenNavigator: a content scene is opening; the request for '" +
                              name + "' is dropped");
    return;
  }
  if (!navigator) return;  // quitting
  // Set before the routine starts, so that a second call in the same frame is already dropped.
  // From then on the routine's guard or the end of the load has to clear it.
  statics.contentTransitionBusy = true;
  navigator->StartCoroutine(navigator->OpenContentRoutine(name, std::move(extraKeys)));
}

Engine::Coroutine ScreenNavigator::OpenContentRoutine(
    std::string name, std::optional<std::vector<std::string>> extraKeys) {
  OpeningGuard guard(ContentPreparer::BeginBusy(true));
  co_yield WaitForTransitionArt(name);
  if (Engine::Ref<LoadingOverlay> overlay = LoadingOverlay::Instance())
    overlay->ShowWithImage(name);
  co_yield nullptr;
  const std::string key = ContentSceneKeys::KeyOf(name);
  std::vector<std::string> keys{key};
  if (extraKeys) keys.insert(keys.end(), extraKeys->begin(), extraKeys->end());
  Engine::Task<std::int32_t> preparation =
      ContentPreparer::PrepareListAsync(std::move(keys), {}, ContentSceneKeys::LabelOf(name), true);
  while (!preparation.IsCompleted()) co_yield nullptr;
  // From here the paths below clear the busy state themselves. Without the hand-over the guard
  // would clear it when this routine returns, which on success is just after the load was started
  // and while it may still run.
  guard.HandOver();
  if (preparation.IsFaulted() || preparation.IsCanceled()) {
    Engine::Debug::LogError("ScreenNavigator: preparing the content of '" + name +
                            "' failed: " + FailureText(preparation));
    EndTransition(guard.Token(), true);
    co_return;
  }
  if (preparation.Result() == ContentPreparer::kNothingToPrepare) {
    Engine::Debug::LogError("ScreenNavigator: the content key '" + key + "' of '" + name +
                            "' is not in the content catalogue");
    EndTransition(guard.Token(), true);
    co_return;
  }
  Engine::AsyncOperationHandle<Engine::SceneInstance> handle;
  try {
    handle = Engine::Addressables::LoadSceneAsync(key, Engine::LoadSceneMode::Single, true, 100);
  } catch (const std::exception& error) {
    Engine::Debug::LogError("ScreenNavigator: loading the content scene '" + name +
                            "' failed: " + error.what());
    EndTransition(guard.Token(), true);
    co_return;
  }
  std::shared_ptr<ContentBusyToken> token = guard.Token();
  // The result comes through a callback and not a wait, so it is handled after this routine has
  // ended. The callback holds its own copies of the name and the token for the same reason.
  handle.OnCompleted(
      [name, token](const Engine::AsyncOperationHandle<Engine::SceneInstance>& done) {
        OnContentSceneLoaded(done, name, token);
      });
}

void ScreenNavigator::OnContentSceneLoaded(
    const Engine::AsyncOperationHandle<Engine::SceneInstance>& handle, const std::string& name,
    const std::shared_ptr<ContentBusyToken>& token) {
  if (handle.IsValid() && handle.Status() == Engine::AsyncOperationStatus::Succeeded) {
    // The overlay stays: the new scene hides it when it is ready to be seen.
    if (token) token->Dispose();
    NavState().contentTransitionBusy = false;
    return;
  }
  Engine::Debug::LogError(
      "ScreenNavigator: the content scene '" + name + "' did not load: " +
      (handle.IsValid() ? handle.OperationExceptionText() : std::string("released")));
  // Released only after its error text was read above; an invalid handle has no text to read and
  // nothing to release.
  if (handle.IsValid()) Engine::Addressables::Release(handle);
  EndTransition(token, true);
}

void ScreenNavigator::EndTransition(const std::shared_ptr<ContentBusyToken>& token,
                                    bool hideOverlay) {
  if (token) token->Dispose();
  NavState().contentTransitionBusy = false;
  // A failed opening uncovers the screen again; the guard passes false and leaves the overlay as
  // it is.
  if (!hideOverlay) return;
  if (Engine::Ref<LoadingOverlay> overlay = LoadingOverlay::TryGetInstance()) overlay->Hide();
}

// ---- Built-in scenes
// ------------------------------------------------------------------------------

void ScreenNavigator::LoadBuiltInScene(const std::string& name) {
  Engine::Ref<ScreenNavigator> navigator = Instance();
  if (!navigator) return;
  navigator->StartCoroutine(navigator->LoadBuiltInRoutine(name));
}

Engine::Coroutine ScreenNavigator::LoadBuiltInRoutine(std::string name) {
  NavigatorStatics& statics = NavState();
  // A repeat of the same name is dropped while the first call still waits for its art; a different
  // name goes on.
  if (statics.pendingBuiltInName && *statics.pendingBuiltInName == name) co_return;
  statics.pendingBuiltInName = name;
  {
    // Cleared after the art wait, also when the routine is stopped during it.
    ScopeExit clear([] { NavState().pendingBuiltInName.reset(); });
    co_yield WaitForTransitionArt(name);
  }
  if (Engine::Ref<LoadingOverlay> overlay = LoadingOverlay::Instance())
    overlay->ShowWithImage(name);
  co_yield nullptr;
  std::shared_ptr<Engine::AsyncOperation> load =
      Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Single);
  if (!load) {
    // The scene is not in the build (the load logged why): the screen stays, and must not
    // stay covered.
    if (Engine::Ref<LoadingOverlay> overlay = LoadingOverlay::TryGetInstance()) overlay->Hide();
    // The handler is copied before the call, so it may replace itself through
    // SetUnavailableSceneHandler while it runs.
    if (const UnavailableSceneHandler handler = NavState().unavailableScene) handler(name);
    co_return;
  }
  while (!load->IsDone()) co_yield nullptr;
}

void ScreenNavigator::SetUnavailableSceneHandler(UnavailableSceneHandler handler) {
  NavState().unavailableScene = std::move(handler);
}

// ---- Art
// ------------------------------------------------------------------------------------------

Engine::Coroutine ScreenNavigator::WaitForTransitionArt(std::string name) {
  Engine::Ref<SpriteProvider> provider = SpriteProvider::TryGetInstance();
  if (!provider) co_return;
  provider->Prepare(name);
  // The wait is bounded, so art that does not finish loading holds the scene change up for about
  // kArtWaitSeconds and no longer.
  const float deadline = Engine::Time::RealtimeSinceStartup() + kArtWaitSeconds;
  while (true) {
    // The provider is tested on each pass because it can be destroyed between frames.
    if (name.empty() || !provider || !provider->IsLoading(name)) co_return;
    // Written as a negated less-than, so a time that does not compare, such as NaN, ends the wait
    // as well.
    if (!(Engine::Time::RealtimeSinceStartup() < deadline)) co_return;
    co_yield nullptr;
  }
}

// ---- Routed names and statics
// ------------------------------------------------------------------------

void ScreenNavigator::OnRegistered() { AddDefaultRoutedNames(); }

bool ScreenNavigator::IsRoutedName(std::string_view name) const {
  if (name.empty()) return false;
  for (const std::string& routed : routedNames_) {
    // Empty entries count for nothing, here and in OpenContentScene, since AddRoutedName does not
    // refuse them.
    if (!routed.empty() && routed == name) return true;
  }
  return false;
}

void ScreenNavigator::AddRoutedName(const std::string& name) {
  for (const std::string& routed : routedNames_) {
    if (routed == name) return;
  }
  routedNames_.push_back(name);
}

void ScreenNavigator::AddDefaultRoutedNames() {
  // Each name goes through AddRoutedName, so one that is already in the list is not added twice.
  for (std::string_view name : kDefaultRoutedNames) AddRoutedName(std::string(name));
}

bool ScreenNavigator::ContentTransitionBusy() { return NavState().contentTransitionBusy; }

const std::optional<std::string>& ScreenNavigator::PendingBuiltInName() {
  return NavState().pendingBuiltInName;
}

// Replacing the whole struct also drops the handler for missing scenes, which has to be set again
// afterwards.
void ScreenNavigator::ResetNavigatorStatics() { NavState() = NavigatorStatics(); }

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::ScreenNavigator)
