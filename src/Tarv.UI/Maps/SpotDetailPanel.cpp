/*
 * Loads one spot into record_ and redraws the view from that record after each change, whichever
 * way the change came: a load, a pushed update or an answered action. Show, Hide and OnDisable
 * raise generation_, and the load checks it before touching the panel. gaugeRunning_ and
 * visitorRunning_ mark an action in flight and keep pushed updates out meanwhile. Gauge actions
 * and visits end in ApplyActionResult, purchases in ApplyCounts, and failures of all three in
 * HandleActionError. The countdown is driven by Update while endTime_ is set.
 */
#include "Tarv.UI/Maps/SpotDetailPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Lists/PooledListEvents.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Utf8.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace {

namespace Texts = SpotTexts;
namespace Keys = Config::KeyTexts;
using Record = SpotDetailPanel::Record;

std::string NewRequestId() { return Engine::Guid::NewGuid().ToString(); }

std::string TextOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// The spot and the own id, requested together; the first failure of either ends the load.
Engine::Task<void> StoreSpot(Engine::Task<std::shared_ptr<Record>> request, std::shared_ptr<std::shared_ptr<Record>> into) {
  *into = co_await std::move(request);
}
Engine::Task<void> AwaitOwnId(Engine::Task<std::string> request) { co_await std::move(request); }

// The tasks handed to WhenAll return nothing, so the record travels through a shared slot that
// StoreSpot fills. The slot sits on the heap because both StoreSpot and this coroutine hold it
// across suspensions. It can still hold null after a successful wait, which LoadAndShow turns into
// an error.
Engine::Task<std::shared_ptr<Record>> LoadSpotAndOwnId(Engine::Ref<SpotDetailPanel> self, std::int32_t spotId) {
  auto record = std::make_shared<std::shared_ptr<Record>>();
  std::vector<Engine::Task<void>> both;
  both.push_back(StoreSpot(Http::MessageLinkApi::Get885(spotId), record));
  both.push_back(AwaitOwnId(self->EnsureOwnIdAsync()));
  Engine::Task<void> all = Engine::WhenAll(std::move(both));
  co_await std::move(all);
  co_return *record;
}

// A popup set by the scene wins over the registry. Without either the result is empty, so callers
// test it before use.
template <class T>
Engine::Ref<T> KitPopup(const Engine::Ref<T>& set, std::string_view name) {
  if (set) return set;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->GetByName<T>(name) : Engine::Ref<T>();
}

// The backend's count of the special items the player holds becomes the inventory's too: the
// map reads the inventory when it opens, and would otherwise show the count from before the
// actions spent or bought any.
void HoldSpecialItems(std::int32_t count) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Inventory) return;
  const std::string id(PooledListTexts::kSpecialItemId);
  // AddStackable takes a difference, not a total: with 7 held and a count of 4 it is given -3. A
  // negative count is treated as 0, and the subtraction runs in 64 bits.
  state->Inventory->AddStackable(id, std::max<std::int64_t>(count, 0) - state->Inventory->GetAmount(id));
}

}  // namespace

// ---- set-up and lifecycle

void SpotDetailPanel::EnsureInit() {
  // view_ doubles as the "already set up" mark. If no view is found it stays empty, so the next
  // call looks again. Public entry points call this themselves because they may run before Awake.
  if (view_) return;
  view_ = GetComponent<SpotDetailView>();
  showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) return;
  Engine::Ref<SpotDetailPanel> self(this);
  view_->SetCallbacks(
      [self] {
        if (self) self->OnActionClicked(0);
      },
      [self] {
        if (self) self->OnActionClicked(1);
      },
      [self] {
        if (self) self->OnBuyClicked();
      },
      [self] {
        if (self) self->OnVisitorActionClicked();
      });
}

void SpotDetailPanel::SetCallbacks(RecoveryCallback recovery, SpotChangedCallback spotChanged,
                                   VersionCallback version) {
  recovery_ = std::move(recovery);
  spotChanged_ = std::move(spotChanged);
  version_ = std::move(version);
}

Engine::Ref<BoostDialog> SpotDetailPanel::Dialog() { return KitPopup(boostDialog_, PopupNames::kBoostDialog); }

Engine::Ref<SpecialItemPurchasePopup> SpotDetailPanel::PurchasePopup() {
  return KitPopup(purchasePopup_, PopupNames::kSpecialItemPurchasePopup);
}

// The generation is raised before the load starts, so an answer still on its way for an earlier
// spot no longer counts as current. The background is set at once, but the panel itself becomes
// visible only when LoadAndShow has a record.
void SpotDetailPanel::Show(std::int32_t spotId, const Engine::Ref<Engine::Sprite>& picture) {
  EnsureInit();
  const std::int64_t generation = generation_.Raise();
  spotId_ = spotId;
  if (view_) view_->SetBackground(picture);
  LoadAndShow(spotId, generation);
}

void SpotDetailPanel::Hide() {
  EnsureInit();
  // Raised even if nothing is visible yet: a load still running would otherwise open the panel
  // after it was told to hide.
  generation_.Raise();
  if (showHide_) showHide_->Hide();
}

void SpotDetailPanel::HideImmediate() {
  EnsureInit();
  generation_.Raise();
  if (showHide_) showHide_->StopAndReset();
}

// Stops the countdown and drops pending loads. The -1 means "nothing known to be on screen", so
// the next TickCountdown writes the view whatever it showed before.
void SpotDetailPanel::OnDisable() {
  endTime_.reset();
  generation_.Raise();
  lastShownSeconds_ = -1;
}

void SpotDetailPanel::OnDestroy() { generation_.Raise(); }

void SpotDetailPanel::Update() {
  if (endTime_) TickCountdown();
}

void SpotDetailPanel::SetCount(std::int32_t count) {
  count_ = count < 0 ? 0 : count;
  if (view_) view_->SetCount(count_);
}

// Takes over an entry of the map's pushed list for the spot on display. An update is ignored
// without a loaded record, while the panel is inactive, or for another spot.
void SpotDetailPanel::OnSpotUpdated(std::int32_t spotId, const std::optional<SpotUpdate>& update) {
  if (!update || !record_ || !IsActiveAndEnabled() || !GetGameObject()->ActiveInHierarchy()) return;
  // While an action runs, its own answer brings the new values, so a push in between is dropped,
  // not queued. ShowVisitorResult also compares the second gauge before and after the visit, which
  // a push would disturb.
  if (spotId != spotId_ || visitorRunning_ || gaugeRunning_) return;
  record_->RefC = update->OwnerId;
  record_->OwnerName = update->OwnerName;
  record_->FirstValue = update->FirstValue;
  record_->FirstMaximum = update->FirstMaximum;
  record_->SecondValue = update->SecondValue;
  record_->SecondMaximum = update->SecondMaximum;
  record_->EndTime = update->EndTime;
  Refresh();
}

bool SpotDetailPanel::IsOwnSpot() const {
  // An empty own id never matches. Without that test a spot with no owner would count as the
  // player's own until the id is known.
  return record_ && !ownId_.empty() && TextOf(record_->RefC) == ownId_;
}

// Asks the backend only while no id is held, then answers from ownId_. An answer without an id
// leaves it empty, so the next load asks again. The name is stored alongside for the visit result.
Engine::Task<std::string> SpotDetailPanel::EnsureOwnIdAsync() {
  if (!ownId_.empty()) co_return ownId_;
  Engine::Ref<SpotDetailPanel> self(this);
  std::shared_ptr<Dto::MessageLinkRecord882> own = co_await Http::MessageLinkApi::Get882();
  // The panel may be destroyed during the wait, so members are reached only through self from here
  // on.
  if (!self) co_return std::string();
  self->ownId_ = own ? TextOf(own->Id) : std::string();
  self->ownName_ = own ? TextOf(own->Name) : std::string();
  co_return self->ownId_;
}

// ---- load, reload and redraw

void SpotDetailPanel::LoadAndShow(std::int32_t spotId, std::int64_t generation) {
  Engine::Ref<SpotDetailPanel> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kSpotLoadAction))
          .HideOnlyWhileCurrent([self, generation] { return self && self->IsCurrent(generation); })
          .FailWithReport(),
      [self, spotId] { return LoadSpotAndOwnId(self, spotId); },
      [self, generation](std::shared_ptr<Record> record, ScreenActionScope& scope) {
        // A late answer must not replace the record of a spot opened since. The null check comes
        // after this one, so a stale empty answer raises no error.
        if (!scope.IsCurrent()) return;
        if (!record) throw Engine::NullReferenceError(std::string(Texts::kSpotNoRecordLog));
        self->record_ = std::move(record);
        // Drawn before Show, so the panel does not appear with the previous spot's contents.
        self->Refresh();
        if (self->showHide_) self->showHide_->Show();
      })
      .Forget();
}

Engine::Task<void> SpotDetailPanel::ReloadAsync() {
  Engine::Ref<SpotDetailPanel> self(this);
  // Reads the current generation without raising it: a reload belongs to the panel as it is now
  // open, and a later Show or Hide makes it outdated.
  const std::int64_t generation = generation_.Current();
  return ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kSpotReloadAction))
          .NoOverlay()
          .HideOnlyWhileCurrent([self, generation] { return self && self->IsCurrent(generation); })
          .FailWithReport(),
      [spotId = spotId_] { return Http::MessageLinkApi::Get885(spotId); },
      [self](std::shared_ptr<Record> record, ScreenActionScope& scope) {
        if (!scope.IsCurrent()) return;
        if (!record) throw Engine::NullReferenceError(std::string(Texts::kSpotNoRecordLog));
        self->record_ = std::move(record);
        self->Refresh();
        // The map is told too, since its own copy of this spot may be as old as the one just
        // replaced.
        if (self->spotChanged_) self->spotChanged_(self->spotId_, self->record_);
      });
}

// Redraws everything from record_ and count_. Ownership is worked out anew here, so a change of
// owner also switches the buttons and starts or ends the countdown.
void SpotDetailPanel::Refresh() {
  if (!record_) throw Engine::NullReferenceError(std::string(Texts::kSpotNoRecordLog));
  if (!view_) return;
  view_->SetTitle(TextOf(record_->RefA));
  view_->SetOwner(TextOf(record_->OwnerName), IsOwnSpot());
  view_->SetFirstBar(record_->FirstValue, record_->FirstMaximum);
  view_->SetSecondBar(record_->SecondValue, record_->SecondMaximum);
  view_->SetCount(count_);
  RefreshEndTime();
}

// Only the owner gets a countdown. Text that cannot be parsed, or a time already past, leaves
// endTime_ empty and the countdown hidden.
void SpotDetailPanel::RefreshEndTime() {
  endTime_.reset();
  // Forgets the last drawn second so that the tick at the end writes the view at once, even if the
  // number is unchanged.
  lastShownSeconds_ = -1;
  if (record_ && IsOwnSpot()) {
    const std::optional<Engine::DateTime> parsed = Engine::DateTime::TryParse(
        TextOf(record_->EndTime),
        Engine::DateTimeStyles::AssumeUniversal | Engine::DateTimeStyles::AdjustToUniversal);
    if (parsed && parsed->Ticks() > Engine::Clock::UtcNow().Ticks()) endTime_ = parsed;
  }
  TickCountdown();
}

std::int64_t SpotDetailPanel::SecondsLeft(std::int64_t remainingTicks) {
  // Rounds up; a second has 10,000,000 ticks. 1 tick gives 1, 10,000,000 give 1 and 10,000,001
  // give 2. TickCountdown passes only values of at least 1, so the result is never 0, which
  // lastShownSeconds_ uses for a hidden countdown.
  return (remainingTicks + 9'999'999) / 10'000'000;
}

// The hour form is used only from one full hour up: 3725 seconds split into 1, 2 and 5, while 125
// seconds use the minute form with 2 and 5.
std::string SpotDetailPanel::CountdownText(std::int64_t seconds) {
  const std::int64_t hours = seconds / 3600;
  const std::int64_t minutes = (seconds % 3600) / 60;
  const std::int64_t rest = seconds % 60;
  return hours > 0 ? Engine::Format(Texts::kSpotHourFormat, hours, minutes, rest)
                   : Engine::Format(Texts::kSpotMinuteFormat, minutes, rest);
}

// Runs every frame while endTime_ is set, so it touches the view only when the shown second
// changes. lastShownSeconds_ holds -1 for unknown, 0 for hidden and otherwise the seconds on
// screen.
void SpotDetailPanel::TickCountdown() {
  if (!view_) return;
  if (!endTime_) {
    if (lastShownSeconds_ != 0) {
      lastShownSeconds_ = 0;
      view_->SetCountdown({});
    }
    return;
  }
  const std::int64_t remaining = endTime_->Ticks() - Engine::Clock::UtcNow().Ticks();
  if (remaining < 1) {
    // Clearing the end time also stops Update from calling here again.
    endTime_.reset();
    lastShownSeconds_ = 0;
    view_->SetCountdown({});
    return;
  }
  const std::int64_t seconds = SecondsLeft(remaining);
  if (seconds == lastShownSeconds_) return;
  lastShownSeconds_ = seconds;
  view_->SetCountdown(CountdownText(seconds));
}

// ---- actions

void SpotDetailPanel::OnActionClicked(std::int32_t second) {
  Engine::Ref<BoostDialog> dialog = record_ ? Dialog() : Engine::Ref<BoostDialog>();
  if (!record_ || !dialog) {
    Engine::Debug::LogWarning(Texts::kSpotNoDialogLog, this);
    return;
  }
  const std::int32_t value = second != 0 ? record_->SecondValue : record_->FirstValue;
  const std::int32_t maximum = second != 0 ? record_->SecondMaximum : record_->FirstMaximum;
  if (value >= maximum) {
    const std::string_view name = second != 0 ? Texts::kSpotGaugeSecond : Texts::kSpotGaugeFirst;
    ErrorNotices::ShowInfo(GetTransform(), std::string(name) + std::string(Texts::kSpotGaugeFullTitleSuffix),
                           std::string(Texts::kSpotGaugeFullPrefix) + Engine::Utf8::ToLowerInvariant(name) +
                               std::string(Texts::kSpotGaugeFullSuffix));
    return;
  }
  if (count_ < 1) {
    OnBuyClicked();
    return;
  }
  Engine::Ref<SpotDetailPanel> self(this);
  // The dialog runs the action through this callback, which may outlive the panel; it then answers
  // with a failed outcome.
  dialog->Show(second, value, maximum, Texts::kSpotBoostStep, count_, [self, second]() -> Engine::Task<BoostOutcome> {
    if (!self) return Engine::FromResult(BoostOutcome::Failed());
    return self->RunActionAsync(second);
  });
}

void SpotDetailPanel::OnBuyClicked() {
  Engine::Ref<SpecialItemPurchasePopup> popup = PurchasePopup();
  if (!popup) {
    Engine::Debug::LogWarning(Texts::kSpotNoPurchaseLog, this);
    return;
  }
  Engine::Ref<SpotDetailPanel> self(this);
  popup->Open(count_, Texts::kSpotSpecialItemPrice, [self](std::int32_t amount) -> Engine::Task<bool> {
    if (!self) return Engine::FromResult(false);
    return self->PurchaseAsync(amount);
  });
}

// Raises one gauge and tells the dialog how much was gained. Exceptions are kept in failure and
// handled after the try block, so the running flag is cleared on both paths.
Engine::Task<BoostOutcome> SpotDetailPanel::RunActionAsync(std::int32_t second) {
  Engine::Ref<SpotDetailPanel> self(this);
  const std::string requestId = NewRequestId();
  // Stays set until the answer has been applied, which keeps OnSpotUpdated from writing the record
  // in between.
  gaugeRunning_ = true;
  std::exception_ptr failure;
  BoostOutcome outcome;
  try {
    Engine::Task<std::shared_ptr<Dto::MessageLinkRecord891>> request =
        second != 0 ? Http::MessageLinkApi::Call889(spotId_, requestId) : Http::MessageLinkApi::Call888(spotId_, requestId);
    std::shared_ptr<Dto::MessageLinkRecord891> result = co_await std::move(request);
    if (self) {
      auto valueOf = [&self, second]() -> std::int32_t {
        if (!self->record_) return 0;
        return second != 0 ? self->record_->SecondValue : self->record_->FirstValue;
      };
      // Read after the wait, directly before the answer is applied, so the gain covers this answer
      // alone. A gauge going from 40 to 55 gives 15; a drop is reported as 0.
      const std::int32_t before = valueOf();
      self->ApplyActionResult(result);
      const std::int64_t gained = static_cast<std::int64_t>(valueOf()) - before;
      outcome = BoostOutcome{true, gained < 0 ? 0 : static_cast<std::int32_t>(gained)};
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return BoostOutcome::Failed();
  self->gaugeRunning_ = false;
  if (failure) {
    Engine::Ref<BoostDialog> dialog = self->Dialog();
    // The notice opens from the dialog if there is one, since that is where the player pressed the
    // button.
    self->HandleActionError(failure, dialog ? dialog->GetTransform() : Engine::Ref<Engine::Transform>());
    co_return BoostOutcome::Failed();
  }
  co_return outcome;
}

Engine::Task<bool> SpotDetailPanel::PurchaseAsync(std::int32_t amount) {
  Engine::Ref<SpotDetailPanel> self(this);
  const std::string requestId = NewRequestId();
  std::exception_ptr failure;
  try {
    std::shared_ptr<Dto::MessageLinkRecord890> bought = co_await Http::MessageLinkApi::Post890(amount, requestId);
    if (self) self->ApplyCounts(bought ? bought->Counts : nullptr);
  } catch (...) {
    failure = std::current_exception();
  }
  // With the panel gone nothing can be drawn, but the popup still learns whether the purchase went
  // through.
  if (!self) co_return !failure;
  if (failure) {
    Engine::Ref<SpecialItemPurchasePopup> popup = self->PurchasePopup();
    self->HandleActionError(failure, popup ? popup->GetTransform() : Engine::Ref<Engine::Transform>());
    co_return false;
  }
  co_return true;
}

// Brings the inventory, the panel's count and the listeners for remaining attempts to the same
// answer. Without counts all three keep their values.
void SpotDetailPanel::ApplyCounts(const std::shared_ptr<Dto::PlayerCounts890>& counts) {
  if (!counts) return;
  HoldSpecialItems(counts->SpecialItems);
  SetCount(counts->SpecialItems);
  Core::TypeEventBus::Publish(AttemptsChanged{counts->AttemptsLeft});
}

void SpotDetailPanel::ApplyActionResult(const std::shared_ptr<Dto::MessageLinkRecord891>& result) {
  if (!result) return;
  // An answer may carry counts without a change; the record then stays as it is. The record is
  // edited in place, so whoever holds the same pointer sees the new values as well.
  if (result->Change && record_) {
    const Dto::SpotChange891& change = *result->Change;
    record_->RefC = change.OwnerId;
    record_->OwnerName = change.OwnerName;
    record_->FirstValue = change.FirstValue;
    record_->FirstMaximum = change.FirstMaximum;
    record_->SecondValue = change.SecondValue;
    record_->SecondMaximum = change.SecondMaximum;
    record_->EndTime = change.EndTime;
    // The version is reported before the changed spot, so the receiver already knows it when
    // spotChanged_ runs.
    if (version_) version_(spotId_, change.Version);
    if (spotChanged_) spotChanged_(spotId_, record_);
  }
  ApplyCounts(result->Counts);
  if (record_) Refresh();
}

void SpotDetailPanel::OnVisitorActionClicked() {
  // Ignores a second press while a visit is running; the attempts gate is asked only after that.
  if (visitorRunning_) return;
  if (!AttemptsGate::CanEnter(attemptsRecord_, recovery_)) return;
  StartVisit();
}

// The panel vanishes at once; a refusal reopens it on the same spot (reloaded), a result
// redraws it hidden and shows the result popup.
void SpotDetailPanel::StartVisit() {
  const std::string requestId = NewRequestId();
  const std::int32_t spotId = spotId_;
  // Copied before the request because ApplyActionResult overwrites the owner and the gauges, while
  // the result popup shows the spot as it was when the visit began.
  const std::string title = record_ ? TextOf(record_->RefA) : std::string();
  const std::string ownerId = record_ ? TextOf(record_->RefC) : std::string();
  const std::string ownerName = record_ ? TextOf(record_->OwnerName) : std::string();
  const std::int32_t keptSecond = record_ ? record_->SecondValue : 0;
  EnsureInit();
  generation_.Raise();
  if (showHide_) showHide_->StopAndReset();
  Engine::Ref<SpotDetailPanel> self(this);
  // Shared by the failure handler and the exit step, both of which run after this function has
  // returned.
  auto failed = std::make_shared<bool>(false);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kSpotVisitAction))
          .Busy(visitorRunning_)
          .FailWith(
              [self, failed](std::exception_ptr failure) {
                *failed = true;
                if (self) self->HandleActionError(failure, self->GetTransform());
              },
              ActionFailure::ReportAndShow)
          .AfterExit([self, failed, spotId] {
            if (*failed && self) self->ReopenAfterVisit(spotId);
          }),
      [spotId, requestId] { return Http::MessageLinkApi::Call887(spotId, requestId); },
      [self, keptSecond, title, ownerId, ownerName](std::shared_ptr<Dto::MessageLinkRecord891> result) {
        if (!self || !result) return;
        self->ApplyActionResult(result);
        self->ShowVisitorResult(result, keptSecond, title, ownerId, ownerName);
      })
      .Forget();
}

void SpotDetailPanel::ReopenAfterVisit(std::int32_t spotId) {
  EnsureInit();
  const std::int64_t generation = generation_.Raise();
  spotId_ = spotId;
  // The clicked picture is no longer at hand. SetBackground returns early on an empty sprite, so
  // the background chosen by Show stays.
  if (view_) view_->SetBackground({});
  LoadAndShow(spotId, generation);
}

// Expects ApplyActionResult to have run, as it compares the updated record with the value kept
// from before the visit.
void SpotDetailPanel::ShowVisitorResult(const std::shared_ptr<Dto::MessageLinkRecord891>& result,
                                        std::int32_t keptSecond, const std::string& title,
                                        const std::string& ownerId, const std::string& ownerName) {
  if (!resultOpener_) {
    Engine::Debug::LogWarning(Texts::kSpotNoResultLog, this);
    return;
  }
  SpotVisitResult shown;
  shown.Caption = title;
  shown.FirstPictureKey = ownId_;
  shown.Title = ownName_.empty() ? ownId_ : ownName_;
  shown.OwnerId = ownerId;
  shown.OwnerName = ownerName;
  shown.FirstNumber = result->First;
  // True only if the visit lowered the second gauge: 80 before and 65 now sets it, 80 and 80 does
  // not.
  shown.FirstFlag = record_ && record_->SecondValue < keptSecond;
  shown.SecondNumber = result->Second;
  shown.Success = result->Success;
  shown.Rewards = GrantEntriesOf(result->Rewards);
  resultOpener_(shown);
}

// ---- refusals

void SpotDetailPanel::HandleActionError(std::exception_ptr failure, Engine::Ref<Engine::Transform> opener) {
  const std::optional<std::string> code = ErrorNotices::GetErrorCode(failure);
  // Running out of attempts has its own prompt, so this case returns before the general notice.
  if (code && *code == Keys::kPooledErrorNoAttempts) {
    Core::TypeEventBus::Publish(AttemptsChanged{0});
    AttemptsGate::ShowRecoveryPrompt(recovery_);
    return;
  }
  ErrorNotices::HandleError(std::move(opener), failure);
  if (!code) return;
  if (*code == Keys::kPooledErrorSpotGone || *code == Keys::kPooledErrorSpotChanged) {
    ReloadAsync().Forget();
  } else if (*code == Keys::kPooledErrorNoSpecialItems) {
    // The backend says none are left, so the inventory and the label both drop to 0, and the next
    // gauge click leads to the purchase popup.
    HoldSpecialItems(0);
    SetCount(0);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpotDetailPanel)
