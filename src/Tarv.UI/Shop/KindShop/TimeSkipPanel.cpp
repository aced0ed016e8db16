/*
 * Runs the time skip popup from load to spend to reload. An open fetches the timed entries,
 * resolves the boosters found in the inventory into cells, then loads the first entry's definition
 * and starts its countdown. Choosing a count, or a kind measured in minutes, ends in
 * UpdateUseState, which also runs on countdown ticks and weighs the chosen time against the time
 * left. UseAsync posts the skip, writes the outcome to the inventory, publishes it and loads again
 * in place. A load takes a new generation_ number, and its continuations stop once that number has
 * moved on, so a late answer cannot overwrite a newer load.
 */
#include "Tarv.UI/Shop/KindShop/TimeSkipPanel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Config/TimeFormat.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/OverlayDetailApi.h"
#include "Tarv.Http/Endpoints/OverlayViewApi.h"
#include "Tarv.Libs/TimeFormat.h"
#include "Tarv.Managers/PlayerState/TimerItemDefinition.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/KindShop/OverlayMessages.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace Texts = OverlayPanelTexts;
using Getters = Services::ContentGetters;

namespace {

// An unassigned text is skipped, so a layout may leave a label out; SetActive below treats objects
// the same way.
void SetText(const Engine::Ref<Engine::Text>& text, std::string_view value) {
  if (text) text->SetText(std::string(value));
}
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Rethrows the stored exception, since that is how its message can be reached. A null pointer, or
// something thrown that is not a std::exception, gives an empty string.
std::string ErrorText(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return {};
}

// The key a timed entry's definition keeps its kind busy under: a timer item's linked id,
// else the definition's kind key (what a purchase links).
std::string LinkKeyOf(const Engine::Ref<Data::DataDefinition>& definition) {
  // The empty result means there is nothing to free; UseAsync tests for it before it calls
  // RemovePending.
  if (!definition) return {};
  if (auto timer = definition.As<Managers::TimerItemDefinition>(); timer && timer->LinkedId)
    return *timer->LinkedId;
  return definition->KindKey.value_or(std::string());
}

}  // namespace

// ---- TimeSkipView

void TimeSkipView::SetTitle(std::string_view text) { SetText(titleText_, text); }
void TimeSkipView::SetTimer(std::string_view text) { SetText(timerText_, text); }
void TimeSkipView::SetSkip(std::string_view text) { SetText(skipText_, text); }
// Since false writes nothing, going back from the finish text to a skip length takes a new SetSkip
// call, which SetCount makes.
void TimeSkipView::ShowFinish(bool finishes) {
  if (finishes) SetText(skipText_, Texts::kSkipFinishText);
}
void TimeSkipView::ShowSingleUseMarker(bool shown) { SetActive(singleUseMarker_, shown); }
void TimeSkipView::ShowSkipText(bool shown) {
  if (skipText_) skipText_->GetGameObject()->SetActive(shown);
}
// The action is stored even when there is no button. Old listeners are removed first, so a second
// call replaces the action and one click does not run it twice; listeners added to this button
// elsewhere go too.
void TimeSkipView::SetUseAction(std::function<void()> action) {
  useAction_ = std::move(action);
  if (!useButton_) return;
  useButton_->OnClick().RemoveAllListeners();
  useButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &TimeSkipView::InvokeUse));
}
void TimeSkipView::InvokeUse() {
  if (useAction_) useAction_();
}
void TimeSkipView::ShowContent(bool shown) { SetActive(contentRoot_, shown); }
void TimeSkipView::ShowEmpty(bool shown) { SetActive(emptyRoot_, shown); }
// Busy here only means that the button cannot be pressed: the panel also uses it while no booster
// is chosen.
void TimeSkipView::SetBusy(bool busy) {
  if (useButton_) useButton_->SetInteractable(!busy);
}

// ---- TimeSkipCountdown

void TimeSkipCountdown::Start(std::string endText, Engine::Ref<TimeSkipView> view,
                              std::function<void()> ticked) {
  endText_ = std::move(endText);
  view_ = std::move(view);
  ticked_ = std::move(ticked);
  // Arm takes an end instant, built here as now plus the remaining time. endText_ must be set
  // before this line, because the remaining time is worked out from it.
  Arm(Engine::Clock::UtcNow() + Config::TimeFormat::GetRemaining(endText_));
  RestartTick();
}

void TimeSkipCountdown::Stop() {
  // Cleared before Arm moves the end to now: OnEnded writes the placeholder only while ticked_ is
  // set, so a deliberate stop leaves the timer text as it was.
  ticked_ = nullptr;
  endText_.clear();
  Arm(Engine::Clock::UtcNow());
}

void TimeSkipCountdown::WriteValue(std::string_view text) {
  (void)text;  // the panel shows hours, minutes and seconds of the landed remaining time
  const Engine::TimeSpan remaining = Config::TimeFormat::GetRemaining(endText_);
  // With no time left the last text stays and ticked_ is not run; OnEnded puts the placeholder in.
  if (remaining.TotalSeconds() <= 0.0) return;
  if (view_) view_->SetTimer(Config::TimeFormat::FormatHms(remaining));
  if (ticked_) ticked_();
}

void TimeSkipCountdown::OnEnded() {
  if (view_ && ticked_) view_->SetTimer(Texts::kSkipPlaceholder);
}

// ---- TimeSkipPanel

TimeSkipPanel::TimeSkipPanel()
    : boosterKeys_{std::string(Texts::kBoosterKindA), std::string(Texts::kBoosterKindB),
                   std::string(Texts::kBoosterKindC)} {}

// Kind B and unknown keys give 0, so kind B never counts as a length of time and its callers test
// for its key instead.
std::int32_t TimeSkipPanel::MinutesOf(std::string_view boosterKey) {
  if (boosterKey == Texts::kBoosterKindA) return kMinutesA;
  if (boosterKey == Texts::kBoosterKindC) return kMinutesC;
  return 0;
}

std::string TimeSkipPanel::SelectedKey() const {
  return selected_ && selected_->Id ? *selected_->Id : std::string();
}

// Two units of kind C give 240 * 2 * 60 = 28800 seconds. The first factor is made a double, so the
// product is not computed in 32-bit integers.
double TimeSkipPanel::GetSelectedSeconds() const {
  if (!selected_) return 0.0;
  return static_cast<double>(MinutesOf(SelectedKey())) * count_ * 60.0;
}

void TimeSkipPanel::Start() {
  // The callbacks hold a Ref and test it when they run, as the panel may be gone by then.
  Engine::Ref<TimeSkipPanel> self(this);
  if (view_) view_->SetUseAction([self] {
    if (self) self->UseAsync();
  });
  if (stepper_) stepper_->changed = [self](std::int32_t value) {
    if (self) self->SetCount(value);
  };
}

// Enabling the panel does not resume the countdown; the next load does, through ShowTimer.
void TimeSkipPanel::OnDisable() {
  if (countdown_) countdown_->Stop();
}

void TimeSkipPanel::SetUseInteractable(bool interactable) {
  if (view_) view_->SetBusy(!interactable);
}

// A missing manager, inventory or entry counts as owning none.
std::int64_t TimeSkipPanel::OwnedOf(const std::string& key) const {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state || !state->Inventory) return 0;
  auto entry = state->Inventory->FindEntry(key, Texts::kBoosterCategory);
  return entry ? entry->Amount : 0;
}

// False makes ShowLoadedAsync run the show step; the reload after a skip passes true because the
// panel is already up.
void TimeSkipPanel::Open() {
  ResetView();
  OpenAsync(false);
}

void TimeSkipPanel::ResetView() {
  for (const auto& cell : boosterCells_)
    if (cell) cell->GetGameObject()->SetActive(false);
  entries_.clear();
  resolved_.clear();
  targetIndex_ = 0;
  selected_ = nullptr;
  count_ = 1;
  if (stepper_) {
    stepper_->SetCount(1);
    stepper_->HideParts();
  }
  if (view_) view_->SetSkip(Texts::kSkipPlaceholder);
  SetUseInteractable(false);
}

void TimeSkipPanel::OpenAsync(bool keepShown) {
  // An open during a load is refused before it touches the generation: raised here, it would
  // keep the running load's clean-up from clearing the flag, and the panel would refuse every
  // later open.
  if (loading_) return;
  const std::int64_t generation = ++generation_;
  count_ = 1;
  selected_ = nullptr;
  if (stepper_) {
    stepper_->SetCount(1);
    stepper_->SetMaxShown(1);
    stepper_->HideParts();
  }
  if (view_) {
    view_->ShowSingleUseMarker(false);
    view_->ShowSkipText(true);
    view_->SetSkip(Texts::kSkipPlaceholder);
  }
  SetUseInteractable(false);
  Engine::Ref<TimeSkipPanel> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kSkipActionId))
          .Busy(loading_, generation_)
          .FailWith([self](std::exception_ptr error) {
            // Logging and the shared error handler do not need the panel, so they run even if it
            // is gone.
            Engine::Debug::LogError(std::string(Texts::kSkipLoadLog) + ErrorText(error));
            if (self && self->view_) self->view_->ShowEmpty(true);
            Game::ApiErrorHandler::Handle(error);
          }),
      [] { return Http::OverlayDetailApi::Get551(); },
      [self, keepShown, generation](auto answer) -> Engine::Task<void> {
        if (!self || self->generation_ != generation) return Engine::CompletedTask();
        // A missing answer is replaced by a default record, so ShowLoadedAsync needs no null case.
        return ShowLoadedAsync(self, answer ? *answer : Dto::OverlayDetailRecord551{}, keepShown,
                               generation);
      })
      .Forget();
}

// Static, with the panel passed as a Ref by value: the coroutine keeps its own copy and can test
// it after a wait, which a plain this would not allow.
Engine::Task<void> TimeSkipPanel::ShowLoadedAsync(Engine::Ref<TimeSkipPanel> self,
                                                  Dto::OverlayDetailRecord551 answer,
                                                  bool keepShown, std::int64_t generation) {
  self->entries_ = answer.entries.value_or(std::vector<TimedEntry>());
  if (self->entries_.empty()) {
    if (self->view_) {
      self->view_->ShowEmpty(true);
      self->view_->ShowContent(false);
    }
    co_return;
  }
  if (self->view_) {
    self->view_->ShowContent(true);
    self->view_->ShowEmpty(false);
  }
  // The owned kinds, in kind order, resolved together.
  std::vector<std::string> owned;
  std::vector<std::int64_t> counts;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  for (const std::string& key : self->boosterKeys_) {
    auto entry = state && state->Inventory
                     ? state->Inventory->FindEntry(key, Texts::kBoosterCategory)
                     : nullptr;
    // owned and counts grow together, so one index serves both and the definitions loaded from
    // owned. With 4 of kind A and 2 of kind C, index 1 is kind C in all three.
    if (!entry) continue;
    owned.push_back(key);
    counts.push_back(entry->Amount);
  }
  std::vector<Engine::Task<Engine::Ref<Getters::StackableDefinition>>> loads;
  for (const std::string& key : owned) loads.push_back(Getters::GetStackableDefinitionAsync(key));
  std::vector<Engine::Ref<Getters::StackableDefinition>> definitions =
      co_await Engine::WhenAll(std::move(loads));
  if (!self || self->generation_ != generation) co_return;
  self->resolved_.clear();
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    // A kind without a definition is left out of resolved_, so the cells fill without a gap: if
    // kind B fails, kinds A and C take cells 0 and 1.
    if (!definitions[i]) {
      Engine::Debug::LogWarning("time skip: no definition for the booster " + owned[i],
                                self.Get());
      continue;
    }
    self->resolved_.push_back({definitions[i], nullptr, counts[i]});
  }
  // Bounded by both lists: spare cells are hidden below, and boosters beyond the last cell are not
  // shown.
  const std::size_t n = std::min(self->resolved_.size(), self->boosterCells_.size());
  for (std::size_t i = 0; i < self->boosterCells_.size(); ++i) {
    const auto& cell = self->boosterCells_[i];
    if (!cell) continue;
    cell->SetSelected(false);
    cell->GetGameObject()->SetActive(i < n);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const auto cell = self->boosterCells_[i];
    if (!cell) continue;
    const auto definition = self->resolved_[i].definition;
    cell->Show(definition, Texts::kBoosterCategory, self->resolved_[i].owned);
    // Cells are reused by each load; without this a click would also run the handlers of earlier
    // loads, with their old definitions.
    cell->OnClick().RemoveAllListeners();
    cell->OnClick().AddListener(Engine::Delegate<>([self, cell, definition] {
      if (self) self->Select(cell, definition);
    }));
  }
  self->targetIndex_ = 0;
  // Shown first, so the target's countdown starts on an active panel.
  if (!keepShown && self->showHide_) self->showHide_->Show();
  // Not awaited: this method finishes while the target's definition may still be loading. The
  // generation passed along lets that load notice it has been overtaken.
  ShowTargetAsync(self, generation).Forget();
  self->SetUseInteractable(false);
}

Engine::Task<void> TimeSkipPanel::ShowTargetAsync(Engine::Ref<TimeSkipPanel> self,
                                                  std::int64_t generation) {
  if (self->entries_.empty()) co_return;
  const std::string id = self->entries_[0].id.value_or(std::string());
  Engine::Ref<Getters::OtherDefinition> loaded = co_await Getters::GetSkillDefinitionAsync(id);
  if (!self || self->generation_ != generation) co_return;
  Engine::Ref<Data::DataDefinition> definition = loaded.As<Data::DataDefinition>();
  if (!definition) {
    Engine::Debug::LogWarning("time skip: no definition for the timed entry " + id, self.Get());
    co_return;
  }
  // Kept for UseAsync, which derives from it the key to free when the skip finishes the timer.
  self->target_ = definition;
  if (self->view_) {
    self->view_->SetTitle(definition->Name.value_or(std::string()));
    self->view_->SetSkip(Texts::kSkipPlaceholder);
  }
  self->ShowTimer(&self->entries_[self->targetIndex_]);
  if (self->targetCell_) self->targetCell_->Show(definition, Texts::kBoosterCategory, 1);
  self->SetUseInteractable(static_cast<bool>(self->selected_));
}

void TimeSkipPanel::ShowTimer(const TimedEntry* entry) {
  // Stopped before any branch, so the previous entry's ticks cannot overwrite the text written
  // below.
  if (countdown_) countdown_->Stop();
  if (!entry) {
    if (view_) view_->SetTimer(Texts::kSkipPlaceholder);
    SetUseInteractable(false);
    return;
  }
  const std::string end = entry->endTime.value_or(std::string());
  // Without an end time the entry's full duration is shown as a fixed text and no countdown
  // starts. A negative duration shows as zero.
  if (end.empty()) {
    if (view_) {
      view_->SetTimer(Config::TimeFormat::FormatHms(
          Engine::TimeSpan::FromSeconds(static_cast<double>(std::max<std::int64_t>(0, entry->duration)))));
    }
  } else {
    const Engine::TimeSpan remaining = Config::TimeFormat::GetRemaining(end);
    if (view_) {
      view_->SetTimer(remaining.TotalSeconds() > 0.0 ? Config::TimeFormat::FormatHms(remaining)
                                                     : std::string(Texts::kSkipPlaceholder));
    }
    if (countdown_ && remaining.TotalSeconds() > 0.0) {
      Engine::Ref<TimeSkipPanel> self(this);
      countdown_->Start(end, view_, [self] {
        if (self) self->UpdateUseState();
      });
    }
  }
  UpdateUseState();
}

void TimeSkipPanel::UpdateUseState() {
  // A tick can still arrive after ResetView has emptied the list, because ResetView does not stop
  // the countdown.
  if (entries_.empty()) return;
  const TimedEntry& entry = entries_[static_cast<std::size_t>(targetIndex_)];
  const double s = GetSelectedSeconds();
  const double r = Config::TimeFormat::GetRemaining(entry.endTime).TotalSeconds();
  // Three units of kind A are 5400 seconds: they finish a timer with 5000 left but not one with
  // 6000. As ticks lower the time left, the finish text can appear without a new choice. A timer
  // already at zero does not count as finished by the skip.
  const bool finishes = s >= r && r > 0.0;
  if (view_) view_->ShowFinish(finishes);
  SetUseInteractable(static_cast<bool>(selected_));
}

void TimeSkipPanel::Select(Engine::Ref<RewardCellView> cell,
                           Engine::Ref<Data::DataDefinition> definition) {
  selected_ = std::move(definition);
  for (const auto& each : boosterCells_)
    if (each) each->SetSelected(each == cell);
  // Needed for kind B: RefreshSelection skips SetCount for it, so UpdateUseState does not run to
  // enable the button.
  SetUseInteractable(true);
  RefreshSelection();
}

void TimeSkipPanel::RefreshSelection() {
  if (view_) {
    view_->ShowSingleUseMarker(false);
    view_->ShowSkipText(false);
  }
  if (!selected_) return;
  const std::string key = SelectedKey();
  std::int64_t owned = OwnedOf(key);
  const bool single = key == Texts::kBoosterKindB;
  if (single) {
    owned = 1;
    if (view_) view_->ShowSingleUseMarker(true);
  } else if (view_) {
    view_->ShowSkipText(true);
  }
  if (stepper_) {
    stepper_->SetCount(1);
    // Capped at the stepper's 99: a larger count must not leave an earlier maximum in place.
    stepper_->SetMaxShown(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(owned, 0, QuantityStepper::kTopLimit)));
    // With none or one owned there is no count to choose, so the stepper's parts are hidden.
    if (owned != 0 && owned != 1) {
      stepper_->ShowParts();
    } else {
      stepper_->HideParts();
    }
  }
  // Set directly because SetCount returns early for kind B, which would otherwise keep the count
  // of the booster chosen before.
  count_ = 1;
  if (!single) SetCount(1);
}

void TimeSkipPanel::SetCount(std::int32_t value) {
  if (SelectedKey() == Texts::kBoosterKindB) return;
  count_ = value;
  // The skip length is written before UpdateUseState, which may replace it with the finish text;
  // the other way round the finish text would be lost.
  if (view_) {
    view_->SetSkip(Libs::TimeFormat::FormatSecondsHms(
        static_cast<float>(MinutesOf(SelectedKey())) * static_cast<float>(value) * 60.0f));
  }
  UpdateUseState();
}

void TimeSkipPanel::UseAsync() {
  if (!selected_ || entries_.empty()) return;
  const std::string key = SelectedKey();
  const bool single = key == Texts::kBoosterKindB;
  // Never more than is owned; kind B is always one.
  const std::int64_t owned = OwnedOf(key);
  // A count of 5 with 3 owned sends 3. The upper bound is at least 1 because std::clamp needs it
  // not to be below the lower one; with none owned the count becomes 1 and the check below refuses
  // it.
  const std::int32_t count =
      single ? 1 : static_cast<std::int32_t>(std::clamp<std::int64_t>(count_, 1, std::max<std::int64_t>(owned, 1)));
  if (owned < count) {
    Engine::Debug::LogWarning("time skip: not enough boosters " + key, this);
    return;
  }
  const TimedEntry entry = entries_[static_cast<std::size_t>(targetIndex_)];
  const std::string entryId = entry.id.value_or(std::string());
  Engine::Ref<TimeSkipPanel> self(this);
  // Shared by the answer handler and AfterExit. It stays false unless the handler reaches its last
  // step, so a failed request does not reload the panel.
  auto reload = std::make_shared<bool>(false);
  // The entry id, key and count are captured by value, so what is posted and what is later
  // deducted agree even if the selection changes meanwhile.
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kSkipActionId))
          .Busy(busy_)
          .FailWithHandle()
          .AfterExit([self, reload] {
            // Reloaded after the skip's overlay went, so the reload's own overlay covers it.
            if (self && *reload) self->OpenAsync(true);
          }),
      [entryId, key, count] { return Http::OverlayViewApi::Post360(entryId, key, count); },
      [self, key, count, entryId, reload](auto answer) {
        if (!self) return;
        // A missing answer counts as not finished, with an empty result text.
        const bool finished = answer && answer->finished;
        const std::string result = answer ? answer->text.value_or(std::string()) : std::string();
        Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
        Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : nullptr;
        if (info) {
          info->SetReference(self->GetTransform());
          info->UseSortingLayerA();
          if (finished) {
            info->Show(std::string(Texts::kSkipFinishedTitle),
                       std::string(Texts::kSkipFinishedMessage));
          } else {
            info->Show(std::string(Texts::kSkipReducedTitle),
                       std::string(Texts::kSkipReducedMessage));
          }
        }
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        if (finished && state && state->Inventory) {
          // The finished entry leaves the local timers now, so the screens that read them show
          // it done without waiting for the next full load.
          state->Inventory->MoveToCompleted(entryId);
          const std::string link = LinkKeyOf(self->target_);
          if (!link.empty()) state->Inventory->RemovePending(link);
        }
        // The inventory is changed before the events go out, so a subscriber that reads it finds
        // the lowered amount.
        if (state && state->Inventory) state->Inventory->AddStackable(key, -std::int64_t{count});
        // The boosters were spent: the change is negative.
        Core::TypeEventBus::Publish(InventoryDelta{key, -count});
        Core::TypeEventBus::Publish(TimeSkipAppliedEvent{entryId, result, finished});
        *reload = true;
      })
      .Forget();
}

}  // namespace Tarv::UI

// Pairs with ENGINE_FIELDS in the header; TimeSkipCountdown declares no such fields and so has no
// line here.
ENGINE_DEFINE_FIELDS(Tarv::UI::TimeSkipView)
ENGINE_DEFINE_FIELDS(Tarv::UI::TimeSkipPanel)
