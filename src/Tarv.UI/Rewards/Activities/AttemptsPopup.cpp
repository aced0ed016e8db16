/*
 * Gates entry into a game mode on a shared attempt count and sells refills of it. Awake wires the
 * buttons; Show then takes the record and draws indicators and balance from it. Entering only
 * tests the count, leaves the key in ScreenStateStore and changes scene; nothing here lowers the
 * count. A refill runs from the confirmation to a request, and balance and count change only in
 * its success handler. As the record is shared, an opener holding it sees the refilled count.
 */
#include "Tarv.UI/Rewards/Activities/AttemptsPopup.h"

#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Activities/AttemptHub.h"
#include "Tarv.UI/Rewards/Activities/AttemptsPopupTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Application.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = AttemptsPopupTexts;

}  // namespace

void AttemptsPopup::Awake() {
  PopupScreen::Awake();
  // Closing the window hides the whole popup.
  popup_ = PopupWindow::HostWindow(*this);
  HookPopupClose();
  if (enterButton_) {
    // The listener keeps a Ref and tests it on each click, so a click that arrives after the popup
    // is gone does nothing.
    Engine::Ref<AttemptsPopup> self(this);
    enterButton_->OnClick().AddListener(Engine::Delegate<>([self] {
      if (self) self->Enter(Texts::kAttemptsModeKey);
    }));
  }
  if (refillButton_) {
    refillButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &AttemptsPopup::OnRefill));
  }
  if (pageButton_) {
    pageButton_->OnClick().AddListener(Engine::Delegate<>([] { AttemptsPopup::OpenExternalPage(); }));
    if (!BuildConfig::LinksEnabled()) pageButton_->GetGameObject()->SetActive(false);
  }
}

void AttemptsPopup::Show(std::shared_ptr<AttemptRecord> attempts, AttemptOptions options) {
  // A null record becomes a fresh one with 0 attempts: no indicator lights and Enter ends in the
  // alert.
  attempts_ = attempts ? std::move(attempts) : std::make_shared<AttemptRecord>();
  options_ = options;
  RefreshIndicators();
  RefreshBalance();
  if (enterButton_) enterButton_->GetGameObject()->SetActive(options_.EnterAllowed);
  // Activation comes before the popup_ test because the first activation runs Awake, which sets
  // popup_.
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

void AttemptsPopup::Open() {
  // Awake takes the window when the object first becomes active.
  GetGameObject()->SetActive(true);
  // Created once and then kept, so a refill made on it survives reopening: the first opening shows
  // 2, one after a refill shows 8.
  if (!launcherAttempts_) {
    launcherAttempts_ = std::make_shared<AttemptRecord>();
    launcherAttempts_->Remaining = Texts::kLauncherAttempts;
  }
  Show(launcherAttempts_, AttemptOptions{true});
}

void AttemptsPopup::RefreshIndicators() {
  const std::int32_t remaining = attempts_ ? attempts_->Remaining : 0;
  // With 2 remaining, indicators 0 and 1 are on and the rest off. The signed cast keeps a negative
  // count from comparing as a huge unsigned number.
  for (std::size_t i = 0; i < indicators_.size(); ++i) {
    if (indicators_[i]) indicators_[i]->SetActive(static_cast<std::int64_t>(i) < remaining);
  }
}

void AttemptsPopup::RefreshBalance() {
  if (balanceText_) {
    balanceText_->SetText(std::to_string(Managers::AccountManager::Instance()->Balance));
  }
}

void AttemptsPopup::ShowNoAttempts() {
  if (Engine::Ref<AlertPopup> alert =
          PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(Texts::kNoAttemptsTitle), std::string(Texts::kNoAttemptsMessage));
  }
}

void AttemptsPopup::Enter(std::string_view key) {
  if (!HasAttempts()) return;
  Core::LoadingOverlay::Instance()->Show();
  // The mode's battle scene (StatePanel's encounter battle) starts the encounter this key
  // names.
  Managers::ScreenStateStore::EncounterKey = std::string(key);
  Core::ScreenNavigator::OpenStatePanelScene();
}

// Not a plain query: a false answer also raises the alert, so call it only in reply to a player's
// action.
bool AttemptsPopup::HasAttempts() {
  if (attempts_ && attempts_->Remaining > 0) return true;
  ShowNoAttempts();
  return false;
}

void AttemptsPopup::OnRefill() {
  Engine::Ref<AttemptsPopup> self(this);
  AttemptHubBase::AskToRefill(Texts::kRefillPrice, {}, std::string(Texts::kRefillTitle),
                              std::string(Texts::kRefillR1) + std::to_string(Texts::kRefillPrice) +
                                  std::string(Texts::kRefillR2),
                              [self] {
                                if (self) self->RefillAsync();
                              });
}

void AttemptsPopup::RefillAsync() {
  Engine::Ref<AttemptsPopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kRefillId)).HideInline().FailWithReport(),
      [] { return Http::PlayerScreenApi::Post1006(); },
      [self](ScreenActionScope& scope) {
        // The request returns no new balance, so the price is taken off here, ahead of the self
        // test, and the account stays right even if the popup is gone by then.
        Managers::AccountManager::Instance()->AddBalance(-Texts::kRefillPrice);
        if (self) {
          // The count is set, not added to: 3 left becomes 8, not 11.
          if (self->attempts_) self->attempts_->Remaining = Texts::kRefillCount;
          self->RefreshIndicators();
          self->RefreshBalance();
        }
        scope.HideOverlay();
      })
      .Forget();
}

void AttemptsPopup::OpenExternalPage() {
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(Texts::kAttemptsPageAddress);
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::AttemptsPopup)
