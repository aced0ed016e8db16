#include "Tarv.UI/Shop/Lists/EntryChoiceScreen.h"

#include <memory>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord772.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Lists/ShopsTexts.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {

void EntryChoiceScreen::Start() {
  Core::LoadingOverlay::ShowShared();
  // A built-in document names no other prefab: the list's card comes from the built-in
  // resources when it has none (the screen shows no indicators).
  if (entryList_ && !entryList_->HasCardPrefab()) {
    entryList_->SetCardPrefab(
        Engine::Resources::Load<Engine::GameObject>(ShopsTexts::kEntryChoiceCardPrefab));
  }

  if (backButton_) {
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &EntryChoiceScreen::Back));
  }
  if (continueButton_) {
    continueButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &EntryChoiceScreen::Continue));
  }
  Load();
}

void EntryChoiceScreen::Back() { Core::ScreenNavigator::OpenHomeScene(); }

void EntryChoiceScreen::Continue() {
  if (sceneName_.empty()) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  Core::ScreenNavigator::LoadBuiltInScene(sceneName_);
}

// The overlay Start raised comes down after the list is filled, or on a failure.
void EntryChoiceScreen::Load() {
  Engine::Ref<EntryChoiceScreen> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(ShopsTexts::kEntryChoiceLoadAction))
          .OverlayShownByCaller()
          .HideInline()
          .FailWithReport(),
      [id = listId_] { return Http::PlayerDataApi::Get772(id); },
      [self](std::shared_ptr<Dto::PlayerDataRecord772> answer, ScreenActionScope& scope) {
        // An answer without its entry list is a failed load, reported like the call's own.
        if (!answer || !answer->entries) {
          throw Engine::InvalidOperationError(std::string(ShopsTexts::kEntryChoiceNoList));
        }
        if (self) {
          self->entries_.clear();
          self->selectedIds_.clear();
          for (const Dto::AppearanceOfferPart772& part : *answer->entries) {
            self->entries_.push_back(AppearanceOfferOf(part));
          }
          if (answer->ownedIds) self->selectedIds_ = *answer->ownedIds;
          if (self->entryList_) self->entryList_->SetEntries(self->entries_, self->selectedIds_);
        }
        scope.HideOverlay();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EntryChoiceScreen)
