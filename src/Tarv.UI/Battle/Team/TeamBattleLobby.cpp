/*
 * Runs the lobby of a team battle event: it binds the buttons, loads the event with its attempts,
 * and draws markers, balance, countdown and entry buttons from the records it keeps. Entering a
 * battle writes the chosen key to ScreenStateStore's panel holder, where TeamBattleController
 * later reads it as its pending key. A refill charges the AccountManager balance and sets the
 * attempt counter locally, without loading the event again.
 */
#include "Tarv.UI/Battle/Team/TeamBattleLobby.h"

#include <algorithm>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Activities/AttemptHub.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Battle/Team/TeamBattleTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {
namespace {

namespace Texts = TeamBattleTexts;

}  // namespace

void TeamBattleLobby::Start() {
  // Has to come before LoadAsync, which tells its action that the caller has already shown the
  // overlay.
  Core::LoadingOverlay::ShowShared();
  BindButtons();
  LoadAsync();
}

void TeamBattleLobby::Update() {
  // The record is empty until the load succeeds, so the countdown label is not written before
  // then.
  if (eventRecord_ && eventRecord_->Active) UpdateCountdown();
}

// Runs before the load has answered, so the handlers must cope with empty records. A second call
// would add every listener again, and one click would then act twice.
void TeamBattleLobby::BindButtons() {
  Engine::Ref<TeamBattleLobby> self(this);
  // Buttons and keys are paired by index and the shortest list decides: three buttons with two
  // keys bind at most two entries.
  const std::size_t pairs = std::min({Texts::kEntrySlots, entryButtons_.size(), entryKeys_.size()});
  for (std::size_t i = 0; i < pairs; ++i) {
    const Engine::Ref<Engine::Button>& button = entryButtons_[i];
    // Copied into the listener, so a later change to entryKeys_ does not alter a button that is
    // already bound.
    const std::string key = entryKeys_[i];
    if (!button || key.empty()) continue;
    button->OnClick().AddListener(Engine::Delegate<>([self, key] {
      if (self) self->Enter(key);
    }));
  }
  if (refillButton_) {
    refillButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &TeamBattleLobby::OnRefillClicked));
  }
  if (linkButton_) {
    linkButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &TeamBattleLobby::OpenLink));
    if (!BuildConfig::LinksEnabled()) linkButton_->GetGameObject()->SetActive(false);
  }
  if (exitButton_)
    exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &TeamBattleLobby::Exit));
  if (backButton_)
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &TeamBattleLobby::Back));
}

void TeamBattleLobby::LoadAsync() {
  Engine::Ref<TeamBattleLobby> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kLoadFailedLog))
          .OverlayShownByCaller()
          .HideInline()
          .FailWithReport(),
      [id = eventId_] { return Http::PlayerDataApi::Get733(id); },
      [self](std::shared_ptr<Dto::PlayerDataRecord733> answer, ScreenActionScope& scope) {
        if (!self) return;
        // Event and attempts are both required, while the standing is optional. Throwing before
        // the first assignment leaves the records of an earlier load as they were.
        if (!answer || !answer->info || !answer->state) {
          throw Engine::InvalidOperationError("the event answer has no event or no attempts");
        }
        self->eventRecord_ = Models::MenuEntry(*answer->info);
        self->attemptsRecord_ = Models::EntryStatus(*answer->state);
        if (answer->standing) {
          self->extraRecord_ = Models::StandingRecord(*answer->standing);
        } else {
          // Without the reset, a standing from an earlier load would outlive an answer that has
          // none.
          self->extraRecord_.reset();
        }
        if (self->endTimeLabel_) {
          self->endTimeLabel_->SetEndTimeText(EndTimeText(self->eventRecord_->EndTime));
        }
        // The drawing steps read the records, so they follow the assignments. The overlay goes
        // last, which keeps a half-filled screen out of sight.
        self->UpdateMarkers();
        self->UpdateBalanceLabel();
        self->ShowEntryButtons();
        scope.HideOverlay();
      })
      .Forget();
}

std::string TeamBattleLobby::EndTimeText(const std::optional<Engine::DateTime>& endTime) {
  if (!endTime) return std::string();
  // Converted to UTC first, so the text names the same moment whatever zone the value was held in.
  return endTime->ToUniversalTime().ToString("o");
}

// Draws from the records already held and sends no request; attempts changed on the server show up
// only after another load.
void TeamBattleLobby::Refresh() {
  UpdateMarkers();
  UpdateBalanceLabel();
  ShowEntryButtons();
}

void TeamBattleLobby::ShowEntryButtons() {
  // Before the load there is no event: its entries stay as the scene set them.
  if (!eventRecord_) return;
  // Only the first kFlaggedEntries buttons follow the event's Active flag; later ones keep the
  // state the scene gave them.
  for (std::size_t i = 0; i < entryButtons_.size() && i < Texts::kFlaggedEntries; ++i) {
    if (entryButtons_[i]) entryButtons_[i]->GetGameObject()->SetActive(eventRecord_->Active);
  }
}

void TeamBattleLobby::UpdateMarkers() {
  const std::int32_t remaining = Remaining();
  for (std::size_t i = 0; i < attemptMarkers_.size(); ++i) {
    // With 2 attempts left and three markers, markers 0 and 1 are on and marker 2 is off. The
    // signed cast matters for a negative count: compared as unsigned it would become huge and
    // light every marker.
    if (attemptMarkers_[i]) attemptMarkers_[i]->SetActive(static_cast<std::int64_t>(i) < remaining);
  }
}

void TeamBattleLobby::UpdateBalanceLabel() {
  if (balanceLabel_)
    balanceLabel_->SetText(std::to_string(Managers::AccountManager::Instance()->Balance));
}

void TeamBattleLobby::UpdateCountdown() {
  if (countdownLabel_) countdownLabel_->SetText(AttemptHubBase::TimerText(Engine::Clock::Now()));
}

bool TeamBattleLobby::HasAttempts() {
  // The check shows the alert itself, so a caller only has to return on false. If the popup is not
  // found the result is still false.
  if (Remaining() > 0) return true;
  if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(Texts::kNoAttemptsTitle), std::string(Texts::kNoAttemptsMessage));
  }
  return false;
}

void TeamBattleLobby::Enter(const std::string& key) {
  // Both checks come before any change, so a refused entry leaves the overlay and the stored key
  // untouched.
  if (!HasAttempts()) return;
  if (battleSceneName_.empty()) return;
  Core::LoadingOverlay::ShowShared();
  // Stored before the scene load, since the battle scene takes its key from this holder.
  Managers::ScreenStateStore::PanelHolder->Text = key;
  Core::ScreenNavigator::LoadBuiltInScene(battleSceneName_);
}

// Stores the key as Enter does but does not look at the attempts; a caller that depends on them
// asks HasAttempts first.
void TeamBattleLobby::OpenWithKey(const std::string& key) {
  Managers::ScreenStateStore::PanelHolder->Text = key;
  Core::ScreenNavigator::OpenHubLinkScene3();
}

void TeamBattleLobby::OnRefillClicked() {
  Engine::Ref<TeamBattleLobby> self(this);
  // Nothing is charged at this point: only the confirm callback starts the refill. The same
  // constant gives the price and its text, so the two agree.
  AttemptHubBase::AskToRefill(Texts::kRefillPrice, confirmDialog_, std::string(Texts::kRefillTitle),
                              std::string(Texts::kRefillTextE) +
                                  std::to_string(Texts::kRefillPrice) +
                                  std::string(Texts::kRefillTextF),
                              [self] {
                                if (self) self->RefillAsync();
                              });
}

// The request's id is captured while the arguments for Run are built, whether or not an event is
// loaded, hence the fallback to an empty string. The When condition is what ties the refill to a
// loaded event.
void TeamBattleLobby::RefillAsync() {
  Engine::Ref<TeamBattleLobby> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("team battle refill")
          .When([self] { return self && self->eventRecord_.has_value(); })
          .HideInline()
          .FailWithBareReport(),
      [id = eventRecord_ ? eventRecord_->Id : std::string()] {
        return Http::PlayerDataApi::Post741(id);
      },
      [self](ScreenActionScope& scope) {
        // Price and count are the client's: the refill answers nothing.
        Managers::AccountManager::Instance()->AddBalance(-Texts::kRefillPrice);
        // The charge above belongs to the account and is made even if the lobby is gone by now;
        // the counter and labels need the lobby and its attempts record.
        if (self && self->attemptsRecord_) {
          // Set, not added: a refill with one attempt left ends at the same count as one with
          // none.
          self->attemptsRecord_->CounterA = Texts::kRefilledAttempts;
          self->UpdateMarkers();
          self->UpdateBalanceLabel();
        }
        scope.HideOverlay();
      })
      .Forget();
}

void TeamBattleLobby::OpenLink() {
  // BindButtons hides the button while links are off; this test also covers a call that does not
  // come from the button.
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(Texts::kLinkAddress);
}

void TeamBattleLobby::Exit() { Core::ScreenNavigator::OpenHomeScene(); }

void TeamBattleLobby::Back() {
  // With no back scene set, Back leads to the same place as Exit.
  if (backSceneName_.empty()) {
    Core::ScreenNavigator::OpenHomeScene();
  } else {
    Core::ScreenNavigator::LoadBuiltInScene(backSceneName_);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TeamBattleLobby)
