/*
 * Shows the details of a menu entry in two popups: one starts the entry under a chosen key and
 * refills its counter, the other only displays. Open stores the three records, then either draws
 * the panel or shows the closed message. A key click passes through the counter check, leaves the
 * key in PanelHolder and runs the primary or the fallback action. A refill changes status_ locally
 * after the answer and hands it to statusSink_, so the opener's copy can follow. Between openings,
 * Update only keeps the countdown moving.
 */
#include "Tarv.UI/Rewards/Activities/EntryDetailPanel.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Rewards/Activities/AttemptHub.h"
#include "Tarv.UI/Rewards/Activities/MenuPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {
namespace {

namespace Texts = MenuPanelTexts;
namespace Hub = ActivityTexts;

// Only a closed entry without a standing is refused. A closed entry with a standing still opens,
// and in any other state the standing does not matter.
bool ShowsPanel(const OptionalEntry& entry, const OptionalStanding& standing) {
  const std::string state = entry ? entry->State : std::string();
  return state != Config::KeyTexts::kMenuClosedState || standing.has_value();
}

void ShowClosedMessage() {
  if (auto dialog =
          PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
    dialog->ShowReset(std::string(Texts::kDetailClosedTitle),
                      std::string(Texts::kDetailClosedMessage));
  }
}

}  // namespace

// ---- EntryDetailPanel

void EntryDetailPanel::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  Engine::Ref<EntryDetailPanel> self(this);
  // Bounded by both sizes: a scene with fewer buttons than keys works, and a button beyond kKeys
  // gets no listener because it has no key.
  for (std::size_t i = 0; i < keyButtons_.size() && i < kKeys; ++i) {
    if (!keyButtons_[i]) continue;
    keyButtons_[i]->OnClick().AddListener(Engine::Delegate<>([self, i] {
      // The index is captured and the key is looked up on the click, so a SetPrefix call made
      // after Awake still takes effect.
      if (self) self->UseKey(self->keys_[i]);
    }));
  }
  if (refillButton_) {
    refillButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &EntryDetailPanel::OnRefillClicked));
  }
  if (linkButton_) {
    linkButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &EntryDetailPanel::OpenLink));
    // OpenLink tests the same flag again, so a call that does not come from this button is held
    // back too.
    if (!BuildConfig::LinksEnabled()) linkButton_->GetGameObject()->SetActive(false);
  }
}

void EntryDetailPanel::Update() {
  // For an inactive entry the timer text is left alone, so the blank that Open wrote stays.
  if (GetGameObject()->ActiveInHierarchy() && entry_ && entry_->Active) UpdateCountdown();
}

void EntryDetailPanel::SetPrefix(std::string prefix) {
  for (std::size_t i = 0; i < kKeys; ++i) keys_[i] = prefix + std::string(Hub::kPrefixSuffixes[i]);
}

void EntryDetailPanel::Open(const OptionalEntry& entry, const OptionalStatus& status,
                            const OptionalStanding& standing) {
  // Stored ahead of the check, so the records are replaced even when only the closed message
  // appears.
  status_ = status;
  entry_ = entry;
  standing_ = standing;
  if (!ShowsPanel(entry_, standing_)) {
    ShowClosedMessage();
    return;
  }
  ShowCounters();
  ShowBalance();
  // One flag drives the key buttons and the countdown. A closed entry that opens because of its
  // standing, with Active false, shows its counters and balance but no key buttons and no
  // countdown.
  const bool open = entry_ && entry_->Active;
  for (const Engine::Ref<Engine::Button>& button : keyButtons_) {
    if (button) button->GetGameObject()->SetActive(open);
  }
  if (countdownText_) {
    // Written here as well as in Update, so the panel does not appear with the text of an earlier
    // opening.
    countdownText_->SetText(open ? AttemptHubBase::TimerText(Engine::Clock::Now()) : std::string());
  }
  // The object is activated before popup_ is tested, since the first activation runs Awake and its
  // popup setup.
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

void EntryDetailPanel::ShowCounters() {
  const std::int32_t count = status_ ? status_->CounterA : 0;
  // With CounterA at 3 and five icons, icons 0 to 2 are on and 3 and 4 off. An absent status
  // counts as 0 and turns them all off.
  for (std::size_t i = 0; i < counterIcons_.size(); ++i) {
    if (counterIcons_[i]) counterIcons_[i]->SetActive(static_cast<std::int64_t>(i) < count);
  }
}

void EntryDetailPanel::ShowBalance() {
  if (balanceText_) {
    balanceText_->SetText(std::to_string(Managers::AccountManager::Instance()->Balance));
  }
}

// Tests the counter without lowering it, and raises the alert itself when the answer is false, so
// callers just return.
bool EntryDetailPanel::HasCounter() {
  if (status_ && status_->CounterA > 0) return true;
  if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(Hub::kNoAttemptsTitle), std::string(Hub::kNoAttemptsMessage));
  }
  return false;
}

void EntryDetailPanel::UseKey(const std::string& key) {
  if (!HasCounter()) return;
  // The key is stored before the action runs, so the action and whatever it opens can read it.
  Managers::ScreenStateStore::PanelHolder->Text = key;
  // The fallback runs only when no primary action is set.
  const std::function<void()>& action = primary_ ? primary_ : fallback_;
  // The overlay covers the move the action starts; without an action nothing would take it
  // down again.
  if (!action) return;
  Core::LoadingOverlay::ShowShared();
  action();
}

// The direct way in: no counter check, no overlay and neither of the two actions, just the key and
// the scene change.
void EntryDetailPanel::OpenWithKey(const std::string& key) {
  Managers::ScreenStateStore::PanelHolder->Text = key;
  Core::ScreenNavigator::OpenHubLinkScene3();
}

void EntryDetailPanel::OnRefillClicked() {
  Engine::Ref<EntryDetailPanel> self(this);
  AttemptHubBase::AskToRefill(Hub::kRefillPrice, refillDialog_, std::string(Hub::kRefillTitle),
                              std::string(Hub::kRefillPrefix) + std::to_string(Hub::kRefillPrice) +
                                  std::string(Hub::kRefillSuffix),
                              [self] {
                                // The confirmation may come after the panel is gone; then no
                                // request is sent.
                                if (self) self->RefillAsync();
                              });
}

void EntryDetailPanel::RefillAsync() {
  Engine::Ref<EntryDetailPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kDetailRefillId))
          .HideInline()
          .FailWithBareReport(),
      [id = entry_ ? entry_->Id : std::string()] { return Http::PlayerDataApi::Post741(id); },
      [self](ScreenActionScope& scope) {
        // The refill answers nothing: the price and the counter are taken locally.
        Managers::AccountManager::Instance()->AddBalance(-Hub::kRefillPrice);
        if (self) {
          // Open accepts an absent status, so one is created here to hold the new count.
          if (!self->status_) self->status_ = Models::EntryStatus();
          // Set to the full count and not added to what was left. It must precede the redraw and
          // the sink, which both read status_.
          self->status_->CounterA = Hub::kRefilledCount;
          self->ShowCounters();
          self->ShowBalance();
          // The bar's record too: reopened before the bar reloads, the panel shows the
          // attempts just paid for.
          if (self->statusSink_) self->statusSink_(*self->status_);
        }
        scope.HideOverlay();
      })
      .Forget();
}

void EntryDetailPanel::OpenLink() {
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(Hub::kLinkAddress);
}

// Borrows the attempt hub's timer, so both count to the same half-hour marks: at 14:10 the target
// is 14:30, at 14:40 it is 15:00.
void EntryDetailPanel::UpdateCountdown() {
  if (countdownText_) countdownText_->SetText(AttemptHubBase::TimerText(Engine::Clock::Now()));
}

// ---- EntryDetailPopup

void EntryDetailPopup::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
}

// Takes the status before the entry, the reverse of EntryDetailPanel::Open, and has no closed
// check: it opens for any entry. An absent status shows 0, and an absent entry turns activeObject_
// off.
void EntryDetailPopup::Show(const OptionalStatus& status, const OptionalEntry& entry) {
  status_ = status;
  entry_ = entry;
  if (counterText_) counterText_->SetText(std::to_string(status_ ? status_->CounterA : 0));
  if (activeObject_) activeObject_->SetActive(entry_ && entry_->Active);
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EntryDetailPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::EntryDetailPopup)
