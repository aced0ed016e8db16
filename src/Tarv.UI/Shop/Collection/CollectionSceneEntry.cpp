/*
 * Drives the start of the collection scene, from the loader's request to the ready signal or the
 * retreat to the home scene. Start notes whether the scene loader is waiting for this scene, and
 * that flag gates the later reports to it. LoadSceneAsync then runs the catalogue before the
 * screen and ends in one success or failure path.
 */
#include "Tarv.UI/Shop/Collection/CollectionSceneEntry.h"

#include <exception>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Shop/Collection/CategoryCollectionScreen.h"
#include "Tarv.UI/Shop/Collection/CollectionCatalogue.h"
#include "Tarv.UI/Shop/Collection/CollectionTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace T = CollectionTexts;

// One listener shared by every back button.
const Engine::Delegate<>& BackListener() {
  static const Engine::Delegate<> listener(&CollectionSceneEntry::OnBackClicked);
  return listener;
}

}  // namespace

void CollectionSceneEntry::Start() {
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    // The request must be read before LoadSceneAsync starts, because its first step already
    // reports progress with this flag and id.
    const Core::LoaderRequest request = loader->IsCurrentRequest(T::kSceneName);
    isCurrentRequest_ = request.isCurrent;
    requestId_ = request.requestId;
  }
  LoadSceneAsync(Engine::Ref<CollectionSceneEntry>(this)).Forget();
  PresenceHelper::SetTexts(T::kPresenceDetails, T::kPresenceState);
  if (backButton_) backButton_->OnClick().AddListener(BackListener());
}

void CollectionSceneEntry::OnBackClicked() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

void CollectionSceneEntry::ReportProgress(bool done) {
  if (!isCurrentRequest_) return;
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    loader->ReportStatus(T::kSceneName, requestId_, done);
  }
}

Engine::Coroutine CollectionSceneEntry::ReadyRoutine() {
  co_yield nullptr;
  co_yield nullptr;
  if (!isCurrentRequest_) co_return;
  // Clearing the flag before the report means the loader is answered once for this request.
  isCurrentRequest_ = false;
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    loader->ReportReady(T::kSceneName, requestId_);
  }
}

// The method is static and takes the reference by value, so the coroutine keeps its own copy and
// can test whether the entry still lives after an await.
Engine::Task<void> CollectionSceneEntry::LoadSceneAsync(Engine::Ref<CollectionSceneEntry> self) {
  self->ReportProgress(false);
  std::exception_ptr failure;
  try {
    co_await CollectionCatalogue::Instance()->LoadAllAsync();
    if (self) {
      // Done refers to the catalogue: it is reported before the screen is initialised, and
      // readiness follows separately.
      self->ReportProgress(true);
      co_await CategoryCollectionScreen::Instance()->InitialiseAsync();
    }
  } catch (...) {
    // The exception is carried out of the handler so that success and failure share the test for a
    // vanished scene below.
    failure = std::current_exception();
  }
  // The scene went meanwhile (the player left): nothing to show or hide here.
  if (!self) co_return;
  if (failure) {
    Engine::Debug::LogError(T::kLogStartFailed);
    Engine::Debug::LogException(failure, self.Get());
    if (self->isCurrentRequest_) {
      // The request ends here with a failure, so no progress or ready report may follow it.
      self->isCurrentRequest_ = false;
      if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
        loader->ReportFailure(T::kSceneName, self->requestId_);
      }
    }
    Game::ApiErrorHandler::Handle(failure);
    Core::LoadingOverlay::HideShared();
    Core::ScreenNavigator::OpenHomeScene();
    co_return;
  }
  Core::LoadingOverlay::HideShared();
  if (!self->readySignalled_ && self->isCurrentRequest_) {
    self->readySignalled_ = true;
    self->StartCoroutine(self->ReadyRoutine());
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CollectionSceneEntry)
