/*
 * Start asks the scene loader whether this scene answers its current request, keeps the request id
 * and launches LoadAsync without waiting for it. LoadAsync awaits the catalogue and then the shop
 * screen, reporting to the loader in between, and MarkReady closes the request two frames after
 * success. isCurrentRequest_ gates these reports, so a scene started without a loader loads
 * silently, as does a Reload after readiness was reported.
 */
#include "Tarv.UI/Shop/Store/ShopSceneEntry.h"

#include <exception>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Shop/Store/ShopCatalogue.h"
#include "Tarv.UI/Shop/Store/ShopScreen.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace S = ShopTexts;

// One shared listener for every back button.
const Engine::Delegate<>& BackListener() {
  static const Engine::Delegate<> listener(&ShopSceneEntry::GoBack);
  return listener;
}

}  // namespace

void ShopSceneEntry::Start() {
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    const Core::LoaderRequest request = loader->IsCurrentRequest(S::kShopSceneName);
    isCurrentRequest_ = request.isCurrent;
    requestId_ = request.requestId;
  } else {
    isCurrentRequest_ = false;
  }
  LoadAsync(Engine::Ref<ShopSceneEntry>(this)).Forget();
  PresenceHelper::SetTexts(S::kPresenceDetails, S::kPresenceState);
  if (backButton_) backButton_->OnClick().AddListener(BackListener());
}

void ShopSceneEntry::Reload() { LoadAsync(Engine::Ref<ShopSceneEntry>(this)).Forget(); }

void ShopSceneEntry::GoBack() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

void ShopSceneEntry::ReportProgress(bool done) {
  if (!isCurrentRequest_) return;
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    loader->ReportStatus(S::kShopSceneName, requestId_, done);
  }
}

// readySignalled_ keeps a second successful load, such as a Reload during the two-frame wait, from
// starting another ReadyRoutine.
void ShopSceneEntry::MarkReady() {
  if (!isCurrentRequest_ || readySignalled_) return;
  readySignalled_ = true;
  StartCoroutine(ReadyRoutine());
}

Engine::Coroutine ShopSceneEntry::ReadyRoutine() {
  co_yield nullptr;
  co_yield nullptr;
  if (!isCurrentRequest_) co_return;
  isCurrentRequest_ = false;
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    loader->ReportReady(S::kShopSceneName, requestId_);
  }
}

// The coroutine holds its own reference and tests it after the awaits, since the component can go
// away while a load is pending.
Engine::Task<void> ShopSceneEntry::LoadAsync(Engine::Ref<ShopSceneEntry> self) {
  bool succeeded = false;
  self->ReportProgress(false);
  std::exception_ptr failure;
  try {
    co_await ShopCatalogue::Instance()->LoadAllAsync();
    if (self) {
      self->ReportProgress(true);
      co_await ShopScreen::Instance()->StartAsync();
    }
    if (self) succeeded = true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Engine::Debug::LogError(S::kLogStartFailed);
    Engine::Debug::LogException(failure, self ? self.Get() : nullptr);
    if (self && self->isCurrentRequest_) {
      if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
        loader->ReportFailure(S::kShopSceneName, self->requestId_);
      }
    }
  }
  // A failed load gets here too: the overlay is hidden so that the screen is not left covered, but
  // MarkReady is skipped.
  if (!self) co_return;
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
  if (succeeded) self->MarkReady();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ShopSceneEntry)
