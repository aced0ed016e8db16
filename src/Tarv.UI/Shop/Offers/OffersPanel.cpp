#include "Tarv.UI/Shop/Offers/OffersPanel.h"

#include <exception>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Offers/OffersTexts.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

// The one back listener every panel shares.
const Engine::Delegate<>& BackListener() {
  static const Engine::Delegate<> listener(&OffersPanel::GoBack);
  return listener;
}

void HideOverlay() {
  if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
}

}  // namespace

void OffersPanel::Start() {
  Load(true);
  if (backButton_) {
    backButton_->OnClick().AddListener(BackListener());
    listening_ = true;
  }
}

void OffersPanel::OnDestroy() {
  if (listening_ && backButton_) backButton_->OnClick().RemoveListener(BackListener());
}

void OffersPanel::Reload() { Load(false); }

void OffersPanel::SetEmpty(bool empty) {
  if (emptyObject_) emptyObject_->SetActive(empty);
  if (contentObject_) contentObject_->SetActive(!empty);
}

void OffersPanel::GoBack() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

void OffersPanel::Load(bool showOverlay) {
  Engine::Ref<OffersPanel> self(this);
  const std::int32_t listId = listId_;
  ScreenActionOptions options;
  options.Id(std::string(OffersTexts::kLoadAction));
  if (showOverlay) {
    // The runner shows the overlay and hides it when the load ends, whatever became of the
    // panel; a failure goes to the error handler first.
    options.FailWithHandle();
  } else {
    // A reload shows nothing, but hides an overlay someone else showed when it ends.
    options.NoOverlay().FailWith([](std::exception_ptr error) {
      Game::ApiErrorHandler::Handle(error);
      HideOverlay();
    });
  }
  ScreenAction::Run(
      this, std::move(options), [listId] { return Http::MenuListApi::Get528(listId); },
      [self, showOverlay](auto response) {
        if (!showOverlay) HideOverlay();
        if (!self) return;
        const bool empty = !response || !response->Offers || response->Offers->empty();
        if (empty) {
          self->SetEmpty(true);
          return;
        }
        self->SetEmpty(false);
        self->offers_ = *response->Offers;
        self->purchasedKeys_ = response->PurchasedKeys.value_or(std::vector<std::string>());
        if (self->carousel_) self->carousel_->SetOffers(self->offers_, self->purchasedKeys_);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OffersPanel)
