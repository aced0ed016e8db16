/*
 * Drives an attempt hub panel from two records, info_ and counter_, which the load started by
 * Start fills in. Until they arrive the timer stands still and a start click does nothing. A start
 * click checks the counter, stores the chosen id and leaves for the activity scene. A refill
 * passes a balance check and a confirm dialog, then sends its request and updates the balance and
 * counter locally. AttemptHubScreen adds the optional list and an exit to the view scene.
 */
#include "Tarv.UI/Rewards/Activities/AttemptHub.h"

#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = ActivityTexts;

constexpr std::string_view kMissingPartsLog =
    "AttemptHub: the activity answer has no info or no counter part; the panel stays unloaded";
constexpr std::string_view kBadEndTimeLog =
    "AttemptHub: the activity's end time does not read as a date and time: ";

}  // namespace

// Only the first id has a default. WireButtons skips empty ids, so the other start buttons get no
// listener unless their ids are filled in.
AttemptHubBase::AttemptHubBase()
    : idTexts_{std::string(Texts::kDefaultFirstId), std::string(), std::string(), std::string(),
               std::string()} {}

void AttemptHubBase::Start() {
  WireButtons();
  LoadAsync();
}

void AttemptHubBase::Update() {
  if (info_ && info_->open) UpdateTimer();
}

void AttemptHubBase::WireButtons() {
  Engine::Ref<AttemptHubBase> self(this);
  // The smallest of the three bounds keeps both lists from being overrun: 5 ids and 3 buttons give
  // at most 3 pairs.
  const std::size_t pairs = std::min({kStartPairs, startButtons_.size(), idTexts_.size()});
  for (std::size_t k = 0; k < pairs; ++k) {
    const Engine::Ref<Engine::Button>& button = startButtons_[k];
    // Copied into the listener, so a later change to idTexts_ does not reach a button already
    // wired.
    const std::string id = idTexts_[k];
    if (!button || id.empty()) continue;
    button->OnClick().AddListener(Engine::Delegate<>([self, id] {
      if (self) self->StartWithId(id);
    }));
  }
  if (refillButton_) {
    refillButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &AttemptHubBase::OnRefillClicked));
  }
  if (linkButton_) {
    linkButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &AttemptHubBase::OpenLink));
    if (!BuildConfig::LinksEnabled()) linkButton_->GetGameObject()->SetActive(false);
  }
  if (mainSceneButton_) {
    mainSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &AttemptHubBase::OpenMainScene));
  }
  if (secondSceneButton_) {
    secondSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &AttemptHubBase::OpenSecondScene));
  }
}

void AttemptHubBase::LoadAsync() {
  Engine::Ref<AttemptHubBase> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kAttemptLoadLog)).FailWithReport(),
      [key = activityKey_] { return Http::PlayerDataApi::Get733(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord733> answer) {
        if (!self) return;
        // Both parts are checked before either is stored, so an incomplete answer leaves the
        // earlier info_ and counter_ untouched.
        if (!answer || !answer->info || !answer->state) {
          Engine::Debug::LogWarning(kMissingPartsLog, self.Get());
          return;
        }
        self->info_ = ActivityConversion::Info(*answer->info);
        self->counter_ = ActivityConversion::State(*answer->state);
        // Comes before Refresh so that a derived panel's extra data is in place when the panel is
        // redrawn.
        self->KeepExtra(*answer);
        // ParseTime gives none for absent, empty and unreadable texts alike; only the unreadable
        // one deserves a warning, so the raw text is tested again.
        if (!self->info_->endTime && answer->info->endTime && !answer->info->endTime->empty()) {
          Engine::Debug::LogWarning(std::string(kBadEndTimeLog) + *answer->info->endTime,
                                    self.Get());
        }
        if (self->endDateLabel_) {
          // Written in the invariant culture's general form, which the label reads back.
          self->endDateLabel_->SetEndTime(self->info_->endTime ? self->info_->endTime->ToString()
                                                               : std::string());
        }
        self->Refresh();
      })
      .Forget();
}

void AttemptHubBase::Refresh() {
  UpdatePips();
  UpdateBalance();
  ShowStartButtons();
}

void AttemptHubBase::ShowStartButtons() {
  // Info that has not loaded counts as closed. Buttons from kFlaggedStartButtons onward are not
  // switched by this flag.
  const bool open = info_ && info_->open;
  for (std::size_t k = 0; k < startButtons_.size() && k < kFlaggedStartButtons; ++k) {
    if (startButtons_[k]) startButtons_[k]->GetGameObject()->SetActive(open);
  }
}

void AttemptHubBase::UpdatePips() {
  const std::int64_t remaining = counter_ ? counter_->remaining : 0;
  for (std::size_t i = 0; i < pips_.size(); ++i) {
    // Pips light from index 0: with 3 remaining and 5 pips, 0 to 2 are on and 3 and 4 off. The
    // cast keeps the comparison signed, so a negative count lights none instead of turning into a
    // huge unsigned number.
    if (pips_[i]) pips_[i]->SetActive(static_cast<std::int64_t>(i) < remaining);
  }
}

void AttemptHubBase::UpdateBalance() {
  if (balanceText_) {
    balanceText_->SetText(std::to_string(Managers::AccountManager::Instance()->Balance));
  }
}

// More than a query: when nothing is left it also shows the alert, so call it once per click.
bool AttemptHubBase::HasAttemptsLeft() {
  if (counter_ && counter_->remaining > 0) return true;
  if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(Texts::kNoAttemptsTitle), std::string(Texts::kNoAttemptsMessage));
  }
  return false;
}

void AttemptHubBase::StartWithId(const std::string& id) {
  // Nothing to start from before the activity has loaded.
  if (!counter_) return;
  if (!HasAttemptsLeft()) return;
  Core::LoadingOverlay::ShowShared();
  // The id must be stored before the scene opens, because the opened scene reads it to know which
  // activity to run. The counter is not lowered here.
  LaunchSelection::SetId(id);
  Texts::OpenActivityScene();
}

void AttemptHubBase::OnRefillClicked() {
  Engine::Ref<AttemptHubBase> self(this);
  // With the price of 30 the message reads "Refill all attempts for 30?".
  AskToRefill(Texts::kRefillPrice, refillDialog_, std::string(Texts::kRefillTitle),
              std::string(Texts::kRefillPrefix) + std::to_string(Texts::kRefillPrice) +
                  std::string(Texts::kRefillSuffix),
              [self] {
                if (self) self->RefillAsync();
              });
}

void AttemptHubBase::AskToRefill(std::int64_t price, const Engine::Ref<MessageDialog>& ownDialog,
                                 std::string title, std::string message,
                                 std::function<void()> onConfirm) {
  // A balance equal to the price is enough: 30 goes on to the dialog, while 29 gets the link popup
  // and onConfirm is never called.
  if (Managers::AccountManager::Instance()->Balance < price) {
    if (auto link = PopupRegistry::Instance()->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
      link->Show();
    }
    return;
  }
  if (ownDialog) {
    // The panel's own dialog gets empty strings, so the title and message passed in reach only the
    // shared dialog below.
    ownDialog->ShowWithConfirm(std::string(), std::string(), std::move(onConfirm));
    return;
  }
  if (auto dialog =
          PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
    dialog->ShowWithConfirm(std::move(title), std::move(message), std::move(onConfirm));
  }
}

void AttemptHubBase::RefillAsync() {
  Engine::Ref<AttemptHubBase> self(this);
  // The request's id is captured when the action is built, before the When condition can protect
  // it. That is why the capture has its own fallback: dereferencing an empty optional is undefined
  // behaviour.
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("attempt refill")
          .When([self] { return self && self->info_.has_value(); })
          .FailWithReport(),
      [id = info_ ? info_->id : std::string()] { return Http::PlayerDataApi::Post741(id); },
      [self] {
        // The price is taken locally: the refill answers nothing.
        Managers::AccountManager::Instance()->AddBalance(-Texts::kRefillPrice);
        // The price is taken before this test, so it counts even if the panel went away during the
        // request; only the redraw needs the panel.
        if (!self) return;
        // The count is set, not added to: 2 left becomes 8, not 10.
        if (self->counter_) self->counter_->remaining = Texts::kRefilledCount;
        self->UpdatePips();
        self->UpdateBalance();
      })
      .Forget();
}

void AttemptHubBase::OpenLink() {
  // Tested again here, so a call that does not come through the hidden button opens nothing
  // either.
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(Texts::kLinkAddress);
}

void AttemptHubBase::OpenMainScene() { MenuTexts::OpenMainScene(); }
void AttemptHubBase::OpenSecondScene() { Texts::OpenSecondScene(); }

void AttemptHubBase::UpdateTimer() {
  if (timerText_) timerText_->SetText(TimerText(Engine::Clock::Now()));
}

std::string AttemptHubBase::TimerText(Engine::DateTime now) {
  const int minute = now.Minute();
  // Counts to the next half or full hour. At 14:12:20 the target is 14:12:20 plus 18 minutes less
  // 20 seconds, so 14:30:00, and the text is "17:40". At 14:30:00 sharp the target is already
  // 15:00:00 and the text is "30:00". Using 60 lets AddMinutes carry into the next hour or day.
  const int targetMinute = minute > 29 ? 60 : 30;
  // The fraction of a second stays in both moments, so it cancels in the difference.
  const Engine::DateTime target =
      now.AddMinutes(targetMinute - minute).AddSeconds(-static_cast<double>(now.Second()));
  const Engine::TimeSpan left = target - now;
  // The cast cuts off the part minute, which Seconds() then supplies: 17 minutes 5 seconds shows
  // as "17:05".
  const auto minutes = static_cast<std::int64_t>(left.TotalMinutes());
  return Engine::Format(Texts::kTimerFormat, minutes, left.Seconds());
}

// ---- AttemptHubScreen

void AttemptHubScreen::KeepExtra(const Dto::PlayerDataRecord733& answer) {
  if (answer.list) {
    list_ = ActivityConversion::List(*answer.list);
  } else {
    // Without this, a reload whose answer has no list would keep the earlier one.
    list_.reset();
  }
}

// Unlike StartWithId, this neither checks the attempts nor shows the loading overlay.
void AttemptHubScreen::OpenWithId(const std::string& id) {
  LaunchSelection::SetId(id);
  Texts::OpenActivityViewScene();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AttemptHubBase)
