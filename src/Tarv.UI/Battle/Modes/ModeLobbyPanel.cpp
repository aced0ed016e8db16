/*
 * Runs the lobby screen of a mode in one of two variants, told apart by modeKey_. Open wires the
 * buttons, picks the key and starts two separate loads, status and ranking, plus a loop that
 * repeats only the ranking. Answers from the status load, an instant run or a bought attempt
 * replace status_, and the display methods that read it return early while it is empty. Backend
 * calls go through ScreenAction, whose callbacks test a self reference before touching the panel.
 * Starting a run and an instant run both check the cooldown first, then the remaining attempts.
 */
#include "Tarv.UI/Battle/Modes/ModeLobbyPanel.h"

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/MenuPanelApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyPanelTexts.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Battle/Modes/AttemptPurchasePopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

namespace Texts = ModeLobbyPanelTexts;
namespace Keys = Config::KeyTexts;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void ShowOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
}

void HideOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

// Whole units of a span, truncated toward zero.
std::int64_t Whole(double value) { return static_cast<std::int64_t>(std::trunc(value)); }

}  // namespace

// ---- records

ModeStatus ModeStatus::From(const Dto::MenuPanelRecord502& record) {
  // CooldownEnd stays unset when the text is absent, empty or unreadable, and IsLocked reads an
  // unset end as not locked.
  ModeStatus status;
  status.Name = record.name.value_or(std::string());
  status.Reference = record.reference;
  status.Score = record.score;
  status.RemainingAttempts = record.remaining;
  status.CounterB = record.counterB;
  status.Position = record.position;
  status.CounterA = record.counterA;
  const std::string cooldown = record.cooldownEnd.value_or(std::string());
  if (!cooldown.empty()) {
    if (std::optional<Engine::DateTime> end = Engine::DateTime::TryParse(cooldown)) {
      // The end is later compared with Clock::Now() and subtracted from it, so both have to be on
      // the same clock.
      status.CooldownEnd = end->ToLocalTime();
    } else {
      // A cooldown the lobby cannot read does not lock the player out.
      Engine::Debug::LogWarningFormat(Texts::kCooldownParseWarning, cooldown);
    }
  }
  return status;
}

ModeRankRow ModeRankRow::From(const Dto::ModeRankEntry503& entry) {
  return ModeRankRow{entry.position, entry.name.value_or(std::string()), entry.score};
}

void ModeRankRowView::Setup(std::int32_t position, const std::string& name, std::int32_t score) {
  SetText(positionLabel_, std::to_string(position));
  SetText(nameLabel_, name);
  SetText(scoreLabel_, std::to_string(score));
}

// ---- lifecycle

void ModeLobbyPanel::ShowLoading() { ShowOverlay(); }

// Does nothing before Open has run, because the loads send modeKey_, which Open chooses. After
// that, every enable reloads both parts and restarts the loop.
void ModeLobbyPanel::OnEnable() {
  // Coming back to an opened lobby: the standing may have changed meanwhile.
  if (opened_) Refresh();
}

// Call it once per panel: listeners are added and none removed, so a second call would run each
// handler twice per click. modeKey_ has to be set before the labels, the wallet choice and the
// loads, which all depend on it.
void ModeLobbyPanel::Open() {
  using Engine::Delegate;
  if (buyAttemptButton_) {
    buyAttemptButton_->OnClick().AddListener(
        Delegate<>::Bind(this, &ModeLobbyPanel::OnBuyAttemptClicked));
  }
  if (linkButton_) linkButton_->OnClick().AddListener(Delegate<>::Bind(this, &ModeLobbyPanel::OpenLink));
  if (startButton_) {
    startButton_->OnClick().AddListener(Delegate<>::Bind(this, &ModeLobbyPanel::StartRun));
  }
  if (instantRunButton_) {
    instantRunButton_->OnClick().AddListener(Delegate<>::Bind(this, &ModeLobbyPanel::InstantRun));
  }
  if (backButton_) backButton_->OnClick().AddListener(Delegate<>([] { GoBack(); }));

  // The hub's lobby button stores no variant: it is the first one then.
  modeKey_ = Managers::ScreenStateStore::ModeText.value_or(std::string(Keys::kModeKeyFirst));
  SetText(titleLabel_, std::string(IsFirst() ? Texts::kLobbyTitleFirst : Texts::kLobbyTitleSecond));
  SetText(captionLabel_,
          std::string(IsFirst() ? Texts::kLobbyCaptionFirst : Texts::kLobbyCaptionSecond));
  SetText(infoLabel_, std::string());
  // Hidden until a status with a CounterA above zero arrives; ShowCounters draws that counter for
  // the first variant only.
  SetActive(counterAGroup_, false);

  Engine::Ref<ModeLobbyPanel> self(this);
  // ConfirmAction is assigned, not added to, so the panel opened last receives the confirmation.
  // The popup comes from a registry and may outlive this panel, hence the test of self inside the
  // callback.
  if (Engine::Ref<AttemptPurchasePopup> popup = PurchasePopup()) {
    popup->ConfirmAction = [self] {
      if (self) self->BuyAttemptAsync();
    };
  }
  if (IsSecond()) {
    ShowWalletB();
  } else {
    ShowBalance();
  }
  opened_ = true;
  LoadStatusAsync();
  LoadRankingAsync();
  StartRefreshLoop();
}

// Restarting the loop also moves its next ranking request a full interval away from the one just
// sent here.
void ModeLobbyPanel::Refresh() {
  LoadStatusAsync();
  LoadRankingAsync();
  StartRefreshLoop();
}

// May be called with no loop running; the handle is cleared either way, so it does not keep
// pointing at a finished coroutine.
void ModeLobbyPanel::StopRefresh() {
  if (refreshLoop_.IsRunning()) StopCoroutine(refreshLoop_);
  refreshLoop_ = {};
}

void ModeLobbyPanel::StartRefreshLoop() {
  // One loop at a time: a second one would double the ranking requests.
  StopRefresh();
  // An inactive panel gets no loop; once the lobby has been opened, OnEnable starts one through
  // Refresh.
  if (!IsActiveAndEnabled()) return;
  refreshLoop_ = StartCoroutine(RefreshLoop());
}

Engine::Coroutine ModeLobbyPanel::RefreshLoop() {
  // Open and Refresh have just asked for the ranking: the loop's first request waits one
  // interval, instead of asking the same thing twice in one frame.
  for (;;) {
    co_yield Engine::WaitForSeconds(refreshInterval_);
    LoadRankingAsync();
  }
}

// infoLabel_ serves both variants: the first has the countdown rewritten here on each tick, the
// second keeps its counter B text there. Without the IsFirst test the countdown would overwrite
// that counter.
void ModeLobbyPanel::Tick() {
  if (GetGameObject()->ActiveSelf() && IsFirst()) ShowHalfHourCountdown();
}

// These two tests are not complements: a key equal to neither constant fails both, so a branch on
// !IsFirst() is not the same as one on IsSecond().
bool ModeLobbyPanel::IsFirst() const { return modeKey_ == Keys::kModeKeyFirst; }
bool ModeLobbyPanel::IsSecond() const { return modeKey_ == Keys::kModeKeySecond; }

// ---- loads

void ModeLobbyPanel::LoadStatusAsync() {
  // The answer can come after the panel is destroyed, so the callback holds a reference it can
  // test instead of relying on this.
  Engine::Ref<ModeLobbyPanel> self(this);
  ScreenAction::Run(
      this,
      // The overlay Awake raised goes 0.3 s after the answer is shown, or at once on a
      // failure; the runner's own hide at the end would take it down with the answer.
      ScreenActionOptions()
          .Id(std::string(Texts::kLobbyStatusId))
          .NoOverlay()
          .FailWith(
              [](std::exception_ptr error) {
                Game::ApiErrorHandler::ReportAndShow(error);
                HideOverlay();
              }),
      [key = modeKey_] { return Http::MenuPanelApi::Post502(key); },
      [self](std::shared_ptr<Dto::MenuPanelRecord502> answer) {
        if (!self) {
          // The overlay is shared and this action runs with NoOverlay, so it has to come down here
          // even though the panel is gone; otherwise it would stay over the next screen.
          HideOverlay();
          return;
        }
        // status_ is replaced before any drawing because the calls below read it. A null answer
        // counts as a default record, so the screen shows that record's values and not the
        // previous ones.
        self->status_ = ModeStatus::From(answer ? *answer : Dto::MenuPanelRecord502{});
        self->ShowCounters();
        self->ShowPips();
        self->ShowOwnRow();
        self->SetPlayable(!self->IsLocked());
        // IsLocked returns true only when CooldownEnd holds a value, which is what permits the
        // dereference. The delayed hide below runs on the CoroutineHost and not on this panel, so
        // it does not depend on the panel staying active for those 0.3 s.
        if (self->IsLocked()) self->ShowCooldownAlert(*self->status_->CooldownEnd);
        // The first answer stays under the overlay a moment, so the screen settles unseen.
        Core::CoroutineHost::RunAfter(HideOverlay, 0.3f);
      })
      .Forget();
}

// The refresh loop calls this too, so it runs without the overlay, which would otherwise cover the
// lobby at every interval.
void ModeLobbyPanel::LoadRankingAsync() {
  Engine::Ref<ModeLobbyPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kLobbyRankingId))
          .NoOverlay()
          .FailWith(
              [self](std::exception_ptr error) {
                // A lobby that was left meanwhile has nobody to tell.
                if (self) Game::ApiErrorHandler::ReportAndShow(error);
              }),
      [key = modeKey_] { return Http::MenuPanelApi::Post503(key, 1); },
      [self](std::shared_ptr<Dto::MenuPanelRecord503> answer) {
        if (!self) return;
        // An answer that is null or has no rows leaves this empty, and RebuildRows then clears the
        // table.
        std::vector<ModeRankRow> rows;
        if (answer && answer->rows) {
          for (const Dto::ModeRankEntry503& entry : *answer->rows) rows.push_back(ModeRankRow::From(entry));
        }
        self->RebuildRows(rows);
      })
      .Forget();
}

// Replaces all rows instead of matching old ones to new. Both references are checked before
// anything is destroyed, so a panel lacking either keeps what it shows.
void ModeLobbyPanel::RebuildRows(const std::vector<ModeRankRow>& rows) {
  if (!rowsContainer_ || !rowPrefab_) return;
  Engine::Ref<Engine::Transform> container = rowsContainer_->GetTransform();
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the container
  // at once.
  for (std::int32_t i = container->ChildCount() - 1; i >= 0; --i) {
    Engine::Object::Destroy(Engine::Ref<Engine::Object>(container->GetChild(i)->GetGameObject()));
  }
  for (const ModeRankRow& row : rows) {
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(rowPrefab_, container);
    // Activated explicitly, so that a prefab kept inactive as a template still gives visible rows.
    made->SetActive(true);
    if (Engine::Ref<ModeRankRowView> view = made->GetComponent<ModeRankRowView>()) view->Setup(row);
  }
}

// ---- display

void ModeLobbyPanel::ShowCounters() {
  if (IsSecond()) {
    ShowCounterB();
  } else if (IsFirst()) {
    ShowCounterA();
  }
}

void ModeLobbyPanel::ShowOwnRow() {
  if (!status_ || !ownRow_) return;
  ownRow_->Setup(status_->Position, status_->Name, status_->Score);
}

void ModeLobbyPanel::ShowPips() {
  if (!status_) return;
  for (std::size_t i = 0; i < pips_.size(); ++i) {
    // With 3 attempts left and 5 pips, indices 0 to 2 are on and 3 and 4 off. The index is cast to
    // a signed type so that a negative count turns every pip off; in an unsigned comparison it
    // would become huge and turn them all on.
    SetActive(pips_[i], static_cast<std::int64_t>(i) < status_->RemainingAttempts);
  }
}

void ModeLobbyPanel::ShowCounterB() {
  if (!status_) return;
  SetText(infoLabel_, Engine::Format(Texts::kCounterBFormat, status_->CounterB));
  // The button disappears when CounterB is zero and comes back when a later status brings another
  // value.
  if (buyAttemptButton_) buyAttemptButton_->GetGameObject()->SetActive(status_->CounterB != 0);
}

void ModeLobbyPanel::ShowCounterA() {
  if (!status_) return;
  SetActive(counterAGroup_, status_->CounterA > 0);
  SetText(counterALabel_, Engine::Format(Texts::kCounterAFormat, status_->CounterA));
}

// Counterpart of ShowBalance: each switches its own group on and the other's off, so one amount is
// visible at a time. Without a manager the amount reads 0.
void ModeLobbyPanel::ShowWalletB() {
  SetActive(walletBGroup_, true);
  SetActive(balanceGroup_, false);
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  SetText(walletBLabel_, std::to_string(state ? state->WalletValueB() : 0));
}

void ModeLobbyPanel::ShowBalance() {
  SetActive(walletBGroup_, false);
  SetActive(balanceGroup_, true);
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  SetText(balanceLabel_, std::to_string(account ? account->Balance : 0));
}

void ModeLobbyPanel::ShowHalfHourCountdown() {
  SetText(infoLabel_, HalfHourCountdownText(Engine::Clock::Now()));
}

// Counts down to the next full or half hour. At 14:10:20 the target is 14:30 and the parts are 19
// minutes and 40 seconds; at exactly 14:30:00 the minute is no longer below 30, so the target is
// 15:00 and the count starts again at 30 and 0. At 23:45 adding an hour to 23:00 carries into the
// next day, so the span stays positive.
std::string ModeLobbyPanel::HalfHourCountdownText(Engine::DateTime now) {
  const Engine::DateTime hour = now.Date().AddHours(now.Hour());
  const Engine::DateTime target = now.Minute() < 30 ? hour.AddMinutes(30) : hour.AddHours(1);
  const Engine::TimeSpan span = target - now;
  return Engine::Format(Texts::kCountdownFormat, Whole(span.TotalMinutes()), span.Seconds());
}

// Leaves the buttons as they are until a first status has arrived.
void ModeLobbyPanel::UpdateButtons() {
  if (status_) SetPlayable(!IsLocked());
}

void ModeLobbyPanel::SetPlayable(bool playable) {
  if (startButton_) startButton_->SetInteractable(playable);
  if (instantRunButton_) instantRunButton_->SetInteractable(playable);
}

// ---- checks

bool ModeLobbyPanel::IsLocked() const {
  // No status or no cooldown end means not locked; before the first answer it is CheckAttempts
  // that holds a run back. The comparison below is strict, so the lock is over at the very moment
  // of the end.
  if (!status_ || !status_->CooldownEnd) return false;
  return *status_->CooldownEnd > Engine::Clock::Now();
}

// True means the action is refused and the player has already been told why, so the caller only
// has to return.
bool ModeLobbyPanel::CheckLocked() {
  if (!IsLocked()) return false;
  ShowCooldownAlert(*status_->CooldownEnd);
  return true;
}

// The sense is the reverse of CheckLocked: true means go on. Without a status it refuses silently,
// so a click before the first answer does nothing; the alert is for a known count of zero or less.
bool ModeLobbyPanel::CheckAttempts() {
  if (!status_) return false;
  if (status_->RemainingAttempts > 0) return true;
  ShowAlert(std::string(Texts::kNoAttemptsTitle), std::string(Texts::kNoAttemptsMessage));
  return false;
}

// Switches units at 60 minutes. A span of 1 h 30 min 20 s gives hours 1 and minutes 30, dropping
// the seconds; 59 min 30 s gives minutes 59 and seconds 30. Hours come from the total, so 26 h 5
// min shows 26 and 5 and does not lose the day.
std::string ModeLobbyPanel::CooldownText(Engine::DateTime end, Engine::DateTime now) {
  const Engine::TimeSpan span = end - now;
  if (span.TotalMinutes() >= 60.0) {
    return Engine::Format(Texts::kCooldownHoursFormat, Whole(span.TotalHours()), span.Minutes());
  }
  return Engine::Format(Texts::kCooldownMinutesFormat, Whole(span.TotalMinutes()), span.Seconds());
}

void ModeLobbyPanel::ShowCooldownAlert(Engine::DateTime end) {
  ShowAlert(std::string(Texts::kCooldownTitle),
            std::string(Texts::kCooldownPrefix) + CooldownText(end, Engine::Clock::Now()) +
                std::string(Texts::kCooldownSuffix));
}

// Without a registry, or without the popup in it, the message is dropped and the caller carries
// on.
void ModeLobbyPanel::ShowAlert(std::string title, std::string message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : Engine::Ref<AlertPopup>();
  if (alert) alert->Show(std::move(title), std::move(message));
}

// Only a successful lookup is kept: while the popup is not found the member stays empty, and the
// next call asks the registry again.
Engine::Ref<AttemptPurchasePopup> ModeLobbyPanel::PurchasePopup() {
  if (purchasePopup_) return purchasePopup_;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  if (registry) {
    purchasePopup_ = registry->GetByName<AttemptPurchasePopup>(PopupNames::kAttemptPurchasePopup);
  }
  return purchasePopup_;
}

// ---- actions

void ModeLobbyPanel::StartRun() {
  // The cooldown is checked first, so a locked player without attempts sees one alert, the
  // cooldown's, and not two.
  if (CheckLocked()) return;
  if (!CheckAttempts()) return;
  ShowOverlay();
  Core::ScreenNavigator::OpenModeRunBattleScene();
}

// A gain of zero or less leaves the score alone; 120 and 30 give 150. The sum is formed in 64 bits
// because overflow of a signed 32-bit addition is undefined: 2147483647 plus 1 becomes -2147483648
// here.
std::int32_t ModeLobbyPanel::ScoreAfterInstantRun(std::int32_t previous, std::int32_t gained) {
  if (gained <= 0) return previous;
  // Wide, then wrapped, as the backend's 32-bit score does.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(previous) +
                                                              gained));
}

void ModeLobbyPanel::InstantRun() {
  if (CheckLocked()) return;
  if (!CheckAttempts()) return;
  Engine::Ref<ModeLobbyPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kLobbyInstantId)).FailWithReport(),
      [key = modeKey_] { return Http::MenuPanelApi::Post505(key); },
      [self](std::shared_ptr<Dto::MenuPanelRecord502> answer, ScreenActionScope& scope) {
        if (!self) return;
        // Read before status_ is replaced, because the answer's score is used as the gain of this
        // run and not as the new total. With 120 on screen and 30 in the answer, the own row shows
        // 150 while the reward popup is given 30.
        const std::int32_t previous = self->status_ ? self->status_->Score : 0;
        ModeStatus status = ModeStatus::From(answer ? *answer : Dto::MenuPanelRecord502{});
        const std::int32_t gained = status.Score;
        status.Score = ScoreAfterInstantRun(previous, gained);
        self->status_ = std::move(status);
        self->ShowCounters();
        self->ShowPips();
        self->ShowOwnRow();
        self->UpdateButtons();
        // The overlay is taken down before an alert or the reward popup opens, so that neither
        // starts out underneath it.
        scope.HideOverlay();
        // An answer that carries a cooldown ends here: its alert takes the place of the reward
        // popup.
        if (self->status_->CooldownEnd) {
          self->ShowCooldownAlert(*self->status_->CooldownEnd);
          return;
        }
        Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
        if (!popup) return;
        const RewardResultRecord none;
        popup->Show(std::string(Texts::kRewardIgnoredText), std::string(UiKitTexts::kRewardKindB),
                    &none,
                    [] {
                      // The popup is looked up again when this runs, since it may be gone by then.
                      if (Engine::Ref<RewardPopup> shown = RewardPopup::TryGetInstance()) shown->Hide();
                    },
                    true);
        // Show was given an empty record, so the content comes from this single entry. It carries
        // gained, not the summed score now in status_.
        const std::vector<RewardTupleEntry> tuples = {RewardTupleEntry(0, gained, {})};
        popup->FillFromTuples(&tuples);
      })
      .Forget();
}

void ModeLobbyPanel::OnBuyAttemptClicked() {
  if (!status_) return;
  const bool second = IsSecond();
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  // The || binds tighter than the ?:, so the maximum is 10 for the second variant or for an
  // account with status A, and 5 otherwise. A missing account counts as having no such status.
  const std::int32_t maximum = second || (account && account->HasStatusA()) ? 10 : 5;
  if (status_->RemainingAttempts == maximum) return;
  if (Engine::Ref<AttemptPurchasePopup> popup = PurchasePopup()) {
    // Only opens the offer. The purchase itself starts when the popup calls the ConfirmAction set
    // in Open, which runs BuyAttemptAsync.
    popup->Open(modeKey_, second ? kSecondPrice : kFirstPrice);
  }
}

// Local amounts change only in the success callback, so a failed purchase leaves wallet, tickets
// and balance as they were. They are adjusted here to follow the purchase, without loading them
// again.
void ModeLobbyPanel::BuyAttemptAsync() {
  Engine::Ref<ModeLobbyPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kLobbyBuyId)).FailWithReport(),
      [key = modeKey_] { return Http::MenuPanelApi::Post504(key); },
      [self](std::shared_ptr<Dto::MenuPanelRecord502> answer) {
        if (!self) return;
        self->status_ = ModeStatus::From(answer ? *answer : Dto::MenuPanelRecord502{});
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        if (self->IsSecond()) {
          // The same constant is passed to the popup in OnBuyAttemptClicked, so the price offered
          // and the amount deducted stay equal.
          state->AddWalletValueB(-kSecondPrice);
          self->ShowWalletB();
          self->ShowCounterB();
        } else {
          // A ticket pays first; both amounts are read before either changes.
          const std::string first(Texts::kTicketFirstId);
          const std::string second(Texts::kTicketSecondId);
          // A missing inventory reads as zero tickets, which also keeps both AddStackable branches
          // from being reached. With amounts 2 and 1 only the first drops, to 1; with 0 and 1 the
          // second is used up; with 0 and 0 the balance falls by kFirstPrice.
          const std::int64_t a = state->Inventory ? state->Inventory->GetAmount(first) : 0;
          const std::int64_t b = state->Inventory ? state->Inventory->GetAmount(second) : 0;
          if (a > 0) {
            state->Inventory->AddStackable(first, -1);
          } else if (b > 0) {
            state->Inventory->AddStackable(second, -1);
          } else {
            Managers::AccountManager::Instance()->AddBalance(-kFirstPrice);
          }
          self->ShowBalance();
        }
        self->ShowPips();
        self->ShowOwnRow();
      })
      .Forget();
}

void ModeLobbyPanel::OpenLink() { Engine::Application::OpenURL(Texts::kLobbyAddress); }

void ModeLobbyPanel::GoBack() { Core::ScreenNavigator::OpenHomeScene(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ModeRankRowView)
ENGINE_DEFINE_FIELDS(Tarv::UI::ModeLobbyPanel)
