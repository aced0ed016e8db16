/*
 * Runs two independent paths on one component. The load path fetches the shop's record, rebuilds
 * entries_ and ownedIds_ and passes both to the list; it starts in Start or through Reload. The
 * focus path runs between OnEnable and OnDisable and turns bus messages into a preview picture,
 * with previewGeneration_ deciding which result may be drawn. Both hold a Ref to the screen and
 * test it after waiting, because the screen can be destroyed in the meantime.
 */
#include "Tarv.UI/Shop/Bundles/ShopListScreen.h"

#include <memory>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord772.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Bundles/MenuScreenTexts.h"
#include "Tarv.UI/Shop/Offers/OfferPictures.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

namespace Texts = MenuScreenTexts;
using FocusHandler = Core::TypeEventBus::Handler<AppearanceOfferSelected>;

}  // namespace

void ShopListScreen::Start() {
  // The overlay goes up before the request starts, which is what OverlayShownByCaller tells the
  // action in LoadAsync.
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
  if (backButton_) backButton_->OnClick().AddListener(Engine::Delegate<>([] { GoHub(); }));
  if (sceneButton_) sceneButton_->OnClick().AddListener(Engine::Delegate<>([] { OpenScene(); }));
  LoadAsync();
}

void ShopListScreen::OnEnable() {
  Core::TypeEventBus::Subscribe<AppearanceOfferSelected>(
      FocusHandler::Bind(this, &ShopListScreen::OnEntryFocused));
}

void ShopListScreen::OnDisable() {
  // A new handler is bound here, so it must name the same object and method as the one in OnEnable
  // to match it.
  Core::TypeEventBus::Unsubscribe<AppearanceOfferSelected>(
      FocusHandler::Bind(this, &ShopListScreen::OnEntryFocused));
}

void ShopListScreen::LoadAsync() {
  Engine::Ref<ShopListScreen> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kShopListActionId))
          .OverlayShownByCaller()
          .FailWithReport(),
      [key = shopKey_] { return Http::PlayerDataApi::Get772(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord772> answer) {
        if (!self) return;
        // Clearing first makes a Reload replace the old content. A null answer or absent lists
        // leave both vectors empty, and the list is still told.
        self->entries_.clear();
        self->ownedIds_.clear();
        if (answer && answer->entries) {
          for (const Dto::AppearanceOfferPart772& part : *answer->entries) {
            self->entries_.push_back(AppearanceOfferOf(part));
          }
        }
        if (answer && answer->ownedIds) self->ownedIds_ = *answer->ownedIds;
        if (self->entryList_) self->entryList_->SetEntries(self->entries_, self->ownedIds_);
      })
      .Forget();
}

void ShopListScreen::OnEntryFocused(const AppearanceOfferSelected& message) {
  // The count rises even for an entry without a preview. If focus 1 is still loading and focus 2
  // has no picture, the default is shown at 2 and the late result of 1 is dropped.
  const std::uint64_t generation = ++previewGeneration_;
  if (!message.offer.PreviewFlag) {
    ShowDefaultPreview();
    return;
  }
  const std::string key = message.offer.Key.value_or(std::string()) + std::string(Texts::kPreviewSuffix);
  Engine::Ref<ShopListScreen> self(this);
  // The values come in as parameters, not captures: parameters are copied into the coroutine
  // frame, while the temporary lambda is gone after this statement.
  [](Engine::Ref<ShopListScreen> self, std::uint64_t generation,
     std::string key) -> Engine::Task<void> {
    Engine::Ref<Engine::Sprite> sprite = co_await OfferPictures::GetFolderAsset3948Async(key);
    // Only the newest focus writes the image.
    if (!self || self->previewGeneration_ != generation) co_return;
    if (sprite) {
      if (self->previewImage_) self->previewImage_->SetSprite(sprite);
    } else {
      self->ShowDefaultPreview();
    }
  }(self, generation, key)
                                  .Forget();
}

void ShopListScreen::ShowDefaultPreview() {
  if (defaultPreview_ && previewImage_) previewImage_->SetSprite(defaultPreview_);
}

void ShopListScreen::GoHub() { Core::ScreenNavigator::OpenHomeScene(); }

void ShopListScreen::OpenScene() { Core::ScreenNavigator::OpenLinkOnlyScene1(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ShopListScreen)
