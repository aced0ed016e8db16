/*
 * Fetches the event's entries, binds them to the view as cards and takes the view's clicks back
 * through its enter and refill callbacks. Screen and view hold the same status record, so a
 * counter written by one is seen by the other, and EntryCountChanged tells an enabled view to
 * redraw its label. The callbacks are installed by the load's reply, so entering and refilling
 * work only after a first successful load. Entering an entry hands its keys to the next scene
 * through ScreenStateStore.
 */
#include "Tarv.UI/Rewards/Events/EntryCounterScreen.h"

#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Ui/UiTime.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ListViews.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/PooledRows.h"
#include "Tarv.UI/Rewards/Events/EventTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {

namespace {

namespace Texts = EventTexts;
using CountHandler = Core::TypeEventBus::Handler<EntryCountChanged>;

std::vector<EntryCardRecord> CardsOf(
    const std::optional<std::vector<std::shared_ptr<Dto::PooledListRecord1208>>>& list) {
  std::vector<EntryCardRecord> cards;
  if (!list) return cards;
  for (const std::shared_ptr<Dto::PooledListRecord1208>& record : *list) {
    if (!record) continue;
    // The values are positional, and Third is passed ahead of Second; changing this order would
    // put them in each other's field.
    cards.push_back(EntryCardRecord{record->Title.value_or(std::string()), record->Id.value_or(std::string()),
                                    record->First, record->Third, record->Second});
  }
  return cards;
}

}  // namespace

// ---- view

void EntryCounterView::OnEnable() {
  if (refillButton_) {
    // Cleared first so that enabling the view again does not leave two listeners and open the
    // refill prompt twice.
    refillButton_->OnClick().RemoveAllListeners();
    refillButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &EntryCounterView::OnRefillClicked));
  }
  Core::TypeEventBus::Subscribe<EntryCountChanged>(CountHandler::Bind(this, &EntryCounterView::OnCountChanged));
}

void EntryCounterView::OnDisable() {
  if (refillButton_) refillButton_->OnClick().RemoveAllListeners();
  // The handler is built anew from the same object and method as in OnEnable; the two must stay
  // alike for the subscription to be found.
  Core::TypeEventBus::Unsubscribe<EntryCountChanged>(CountHandler::Bind(this, &EntryCounterView::OnCountChanged));
}

void EntryCounterView::Update() {
  // Limits the label's refresh to the given interval instead of formatting text every frame;
  // nextCountdown_ carries the timing between calls.
  if (!Core::UiTime::Throttle(nextCountdown_, 1.0f)) return;
  if (event_ && event_->Countdown) UpdateCountdown();
}

void EntryCounterView::ShowCounter() {
  // Without a status the labels keep their current text.
  if (!status_) return;
  if (maximumText_) maximumText_->SetText(std::to_string(status_->CounterMaximum));
  if (counterText_) counterText_->SetText(std::to_string(status_->Counter));
}

void EntryCounterView::Bind(std::shared_ptr<PooledEventRecord> event, std::shared_ptr<PooledModeFlag> mode,
                            std::shared_ptr<PooledEventStatus> status, const std::vector<EntryCardRecord>& entries) {
  // The event and status are kept for the countdown and later clicks, whereas the mode is only
  // read below and not stored.
  event_ = std::move(event);
  status_ = std::move(status);
  ShowCounter();
  Engine::Ref<EntryCounterView> self(this);
  RebuildChildren<EntryCard>(
      entryContainer_, entryCardPrefab_, entries,
      [self](EntryCard& card, const EntryCardRecord& record, std::size_t) {
        card.Set(&record);
        card.clicked = [self](const std::string& id) {
          if (self) self->OnEntryClicked(id);
        };
      },
      std::string(Texts::kCounterCardFormat));
  // A missing mode counts as off, so exactly one of the two states is chosen.
  const bool flag = mode && mode->Flag;
  if (flagOffObject_) flagOffObject_->SetActive(!flag);
  if (flagOnObject_) flagOnObject_->SetActive(flag);
}

void EntryCounterView::OnEntryClicked(const std::string& entryId) {
  // A missing status is treated like an empty counter and leads to the popup. The counter is only
  // tested here, not lowered.
  if (status_ && status_->Counter > 0) {
    if (enter) enter(entryId);
    return;
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>()) {
    info->ShowFor(GetTransform(), std::string(Texts::kCounterEmptyTitle), std::string(Texts::kCounterEmptyMessage));
  }
}

void EntryCounterView::OnRefillClicked() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  // Without an account the balance counts as 0. The price itself is enough: with a price of 30, a
  // balance of 30 gets the confirmation and 29 the link popup.
  const std::int64_t balance = account ? account->Balance : 0;
  if (balance < Texts::kCounterRefillPrice) {
    if (Engine::Ref<LinkPopup> link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Show();
    return;
  }
  Engine::Ref<EntryCounterView> self(this);
  if (Engine::Ref<NoticePopup> notice = registry->Get<NoticePopup>()) {
    // Nothing is charged at this point; the refill starts only from the notice's callback, by
    // which time the view may be gone, hence the check on self.
    notice->ShowWithCallback(
        std::string(Texts::kCounterRefillLead) +
            Engine::Format(PooledListTexts::kAmountFormat, Texts::kCounterRefillPrice) +
            std::string(Texts::kCounterRefillTail),
        [self] {
          if (self) self->InvokeRefill();
        });
  }
}

void EntryCounterView::InvokeRefill() {
  if (refill) refill();
}

void EntryCounterView::OnCountChanged(const EntryCountChanged& changed) {
  if (!status_) return;
  // The record is shared with the screen, so this changes the screen's counter too. After a refill
  // it writes the value that Refill has already set.
  status_->Counter = changed.counter;
  if (counterText_) counterText_->SetText(std::to_string(status_->Counter));
}

// Takes the distance to minute 30 or 60 in seconds, then splits it. At 10:12:20 that is (30 - 12)
// * 60 - 20 = 1060, giving 17 and 40. At 10:30:00 the target is already 60, giving 30 and 0, so
// the result runs from 1 second to 30 minutes and does not reach zero.
std::pair<std::int64_t, std::int64_t> EntryCounterView::UntilNextHalfHour(const Engine::DateTime& now) {
  const std::int64_t minute = now.Minute();
  const std::int64_t target = minute > 29 ? 60 : 30;
  const std::int64_t seconds = (target - minute) * 60 - now.Second();
  return {seconds / 60, seconds % 60};
}

void EntryCounterView::UpdateCountdown() {
  if (!countdownText_) return;
  const auto [minutes, seconds] = UntilNextHalfHour(Engine::Clock::Now());
  countdownText_->SetText(Engine::Format(Texts::kCounterCountdownFormat, minutes, seconds));
}

// ---- screen

void EntryCounterScreen::EnsureParts() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) view_ = GetComponent<EntryCounterView>();
}

void EntryCounterScreen::Open(std::shared_ptr<PooledEventRecord> event, std::shared_ptr<PooledEventStatus> status,
                              std::shared_ptr<PooledModeFlag> mode) {
  event_ = std::move(event);
  status_ = std::move(status);
  mode_ = std::move(mode);
  // Must come after the three assignments, because the reply reads them from the screen.
  Reload();
}

void EntryCounterScreen::Close() {
  EnsureParts();
  if (showHide_) showHide_->Hide();
}

void EntryCounterScreen::Reload() {
  EnsureParts();
  Engine::Ref<EntryCounterScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kCounterLoadAction)).FailWithReport().HideInline(),
      [] { return Http::PooledListApi::Get1208(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::PooledListRecord1208>>> list, ScreenActionScope& scope) {
        if (self && self->view_) {
          // The members are read when the reply arrives, so a newer Open's event and status are
          // used. A missing list binds no cards, and the screen is still shown.
          self->view_->Bind(self->event_, self->mode_, self->status_, CardsOf(list));
          self->view_->enter = [self](const std::string& id) {
            if (self) self->EnterEntry(id);
          };
          self->view_->refill = [self] {
            if (self) self->Refill();
          };
        }
        if (self && self->showHide_) self->showHide_->Show();
        scope.HideOverlay();
      })
      .Forget();
}

// The backend takes the event's key where its path names the player (the path the client has
// always sent). The refill shows no overlay of its own, but a failure still takes down one that
// is up, so the screen is not left covered after the report.
void EntryCounterScreen::Refill() {
  Engine::Ref<EntryCounterScreen> self(this);
  // The key is copied before the request starts, so opening another event meanwhile does not
  // change where this refill goes.
  const std::string key = event_ ? event_->Key : std::string();
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kCounterRefillAction)).NoOverlay().FailWithReport().HideOverlayAfterFailure(),
      [key] { return Http::PlayerDataApi::Post732(key); },
      [self] {
        if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance()) {
          // The local balance drops only after the request has succeeded. The cast comes before
          // the minus, so the negation is done in signed 64 bits.
          account->AddBalance(-static_cast<std::int64_t>(Texts::kCounterRefillPrice));
        }
        // Written directly as well as published, since a disabled view has unsubscribed and would
        // miss the event; its next bind then reads the right counter.
        if (self && self->status_) self->status_->Counter = Texts::kCounterRefillValue;
        Core::TypeEventBus::Publish(EntryCountChanged{Texts::kCounterRefillValue});
      })
      .Forget();
}

void EntryCounterScreen::EnterEntry(const std::string& entryId) {
  // All three texts must be stored before the navigator call, because the opened scene takes its
  // input from this store.
  Managers::ScreenStateStore::ListPair->TextA = event_ ? event_->Key : std::string();
  Managers::ScreenStateStore::ListPair->TextB = entryId;
  Managers::ScreenStateStore::SharedHolder->Text = contentKey_;
  Core::ScreenNavigator::OpenSessionTabScene4();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EntryCounterView)
