/*
 * Runs a pick from loading to the next row. Opening the screen requests the counts, fills the
 * counters and slots, and only then shows the window. A slot reports its click through a callback
 * to the screen, which locks the row, checks that the pick can be paid and asks the backend. The
 * answer is booked locally, revealed in the slot, kept in lastReward_ and applied after a delay;
 * closing the dialog sets up the next row. freeCount_ ties these steps together, so it must be
 * loaded before slots, tickets or payment read it.
 */
#include "Tarv.UI/Rewards/Picks/PickSlotScreen.h"

#include <exception>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Cells/UiHierarchy.h"
#include "Tarv.UI/Kit/Scenes/HubSceneLink.h"
#include "Tarv.UI/Rewards/Picks/PickIcons.h"
#include "Tarv.UI/Rewards/Picks/PickPoolPopup.h"
#include "Tarv.UI/Rewards/Picks/PickTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/anim/Ease.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = PickTexts;

// These kinds are drawn from the record alone; for other kinds ShowRecordAsync has to load a
// definition first.
bool DrawnByKind(std::string_view kind) {
  return kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB || kind == Keys::kGrantStatusA;
}

// Kind A, B or D by kind with the record's icon and picture; any other kind as its item (count
// 1), or the error line when the content has no definition for it.
Engine::Task<void> ShowRecordAsync(Engine::Ref<RewardCellView> view,
                                   Services::RewardDisplayEntry record) {
  // The view arrives as a Ref held by the coroutine, so a missing view ends the work here without
  // an error.
  if (!view) co_return;
  if (DrawnByKind(record.Kind)) {
    view->ShowByKind(record.Kind, PickIcons::ForKind(record.Kind, record.Icon), {}, record.Amount,
                     record.Overlay, std::nullopt);
    co_return;
  }
  std::shared_ptr<Data::DataDefinition> item =
      co_await Services::ContentGetters::GetItemAsync(record.Kind, record.Id);
  if (!item) {
    Engine::Debug::LogError(std::string(Texts::kMissingItemLog1) + record.Kind +
                            std::string(Texts::kMissingItemLog2) + record.Id);
    co_return;
  }
  // The view may have been destroyed while the definition loaded, so the check at the top no
  // longer counts.
  if (!view) co_return;
  view->Show(Engine::Ref<Data::DataDefinition>(item.get()), record.Kind, 1);
  // A reward shows what it is, not what it is worth.
  view->HideValue();
}

// Gives an empty Ref for a missing object, so callers need one check on the result instead of two.
Engine::Ref<Engine::RectTransform> RectOf(const Engine::Ref<Engine::GameObject>& object) {
  return object ? object->GetTransform().As<Engine::RectTransform>()
                : Engine::Ref<Engine::RectTransform>();
}

}  // namespace

// ---- PickStepView --------------------------------------------------------------------------

void PickStepView::SetStep(std::int32_t value, std::int32_t progress) {
  // Steps count from 1 and one is reached when its value is at most the progress. With progress 2,
  // steps 1 and 2 show the reached marker and their connector, and step 3 shows the open marker.
  // With progress 3, step 3 is reached too, but its connector stays off because 3 < 3 is false.
  const std::string number = std::to_string(value);
  if (labelText_) labelText_->SetText(std::string(Texts::kCountPrefix) + number);
  if (valueTextA_) valueTextA_->SetText(number);
  if (valueTextB_) valueTextB_->SetText(number);
  const bool reached = value <= progress;
  // The last step has no connector after it.
  if (connector_) connector_->SetActive(reached && value < Texts::kStepCount);
  if (reachedMarker_) reachedMarker_->SetActive(reached);
  if (openMarker_) openMarker_->SetActive(!reached);
}

// ---- PickSlotCell --------------------------------------------------------------------------

void PickSlotCell::Awake() {
  WireButton();
  AddHoverTriggers();
}

void PickSlotCell::WireButton() {
  // A second listener would run OnClick twice for one press. The flag is set only once a button
  // exists, so a cell without one is not marked as wired.
  if (wired_ || !button_) return;
  wired_ = true;
  button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PickSlotCell::OnClick));
}

// Hover events come from the button's own object, not the cell's, so the pointer must be over the
// button. A trigger component already there is reused and its other entries are kept.
void PickSlotCell::AddHoverTriggers() {
  if (!button_) return;
  Engine::Ref<Engine::GameObject> target = button_->GetGameObject();
  Engine::Ref<Engine::EventTrigger> trigger = target->GetComponent<Engine::EventTrigger>();
  if (!trigger) trigger = target->AddComponent<Engine::EventTrigger>();
  Engine::EventTrigger::Entry enter;
  enter.eventID = Engine::EventTriggerType::PointerEnter;
  enter.callback.AddListener(Engine::Delegate<>::Bind(this, &PickSlotCell::OnPointerEnter));
  Engine::EventTrigger::Entry exit;
  exit.eventID = Engine::EventTriggerType::PointerExit;
  exit.callback.AddListener(Engine::Delegate<>::Bind(this, &PickSlotCell::OnPointerExit));
  trigger->Triggers().push_back(std::move(enter));
  trigger->Triggers().push_back(std::move(exit));
}

// hoverEnabled_ follows the lock: while the row waits for a pick's result, moving the pointer
// changes neither this cell nor the dimming of its neighbours.
void PickSlotCell::OnPointerEnter() {
  if (hoverEnabled_) SetHover(true);
}

void PickSlotCell::OnPointerExit() {
  if (hoverEnabled_) SetHover(false);
}

// Brings a used slot back to its covered state, undoing what RevealAsync switched on: the animator
// and the revealed object. It runs for the first row and again for each later one, so whatever a
// reveal changes has to be reset here. The free flag selects the decoration and frame, and
// SetDimmed reads it later.
void PickSlotCell::Setup(std::int32_t index, bool free) {
  if (animator_) animator_->SetEnabled(false);
  if (revealedObject_) revealedObject_->SetActive(false);
  if (slotImage_) {
    slotImage_->SetSprite({});
    slotImage_->GetGameObject()->SetActive(true);
    if (Engine::Ref<Engine::Transform> mark =
            slotImage_->GetTransform()->Find(Texts::kSlotImageChild)) {
      mark->GetGameObject()->SetActive(true);
    }
  }
  if (frameImage_) frameImage_->SetColor(Engine::Color::White());
  // Setting up a slot also unlocks it, which is how a row locked by a click becomes usable again
  // when SetupSlots runs.
  SetClickable(true);
  index_ = index;
  free_ = free;
  if (freeDecoration_) freeDecoration_->SetActive(free);
  if (paidDecoration_) paidDecoration_->SetActive(!free);
  if (frameImage_) frameImage_->SetSprite(free ? freeFrameSprite_ : paidFrameSprite_);
}

// Updates the cell's own highlight and then tells the screen, which dims the others. The callback
// gets the slot's index on entering and -1 on leaving, since 0 is a real slot. The cell is also
// moved to the end of the sibling order in both cases.
void PickSlotCell::SetHover(bool on) {
  if (hoverHighlight_) hoverHighlight_->SetActive(on);
  if (frameImage_) frameImage_->GetGameObject()->SetActive(on);
  if (hoverCallback) hoverCallback(on ? index_ : -1);
  GetTransform()->SetAsLastSibling();
}

// Only the decoration that matches free_ is touched. Switching both would bring up the free and
// the paid decoration together once the dimming ends.
void PickSlotCell::SetDimmed(bool dimmed) {
  const Engine::Ref<Engine::GameObject>& rowDecoration = free_ ? freeDecoration_ : paidDecoration_;
  if (rowDecoration) rowDecoration->SetActive(!dimmed);
  if (decoration_) decoration_->SetActive(!dimmed);
}

// Click and hover are locked and unlocked together; code that sets only one of the two flags would
// break the row lock.
void PickSlotCell::SetClickable(bool value) {
  clickable_ = value;
  hoverEnabled_ = value;
  // A locked slot does not look pressable either.
  if (button_) button_->SetInteractable(value);
}

void PickSlotCell::OnClick() {
  // The flag is checked here as well as on the button because OnClick is public and can be called
  // without a press. An empty callback is skipped, since calling an empty std::function throws.
  if (clickable_ && clickCallback) clickCallback(index_);
}

// Static with the cell as a Ref, so the coroutine can notice that the cell was destroyed while the
// reward loaded; a member function would have only a raw this.
Engine::Task<void> PickSlotCell::RevealAsync(Engine::Ref<PickSlotCell> cell,
                                             Services::RewardDisplayEntry record) {
  if (!cell) co_return;
  cell->GetTransform()->SetAsLastSibling();
  Engine::Task<void> shown = ShowRecordAsync(cell->rewardView_, std::move(record));
  // The reward is drawn before the revealed object is switched on, so the player does not see the
  // previous content. A missing definition returns normally from ShowRecordAsync, so the reveal
  // still goes on in that case.
  co_await std::move(shown);
  if (!cell) co_return;
  if (cell->revealedObject_) cell->revealedObject_->SetActive(true);
  if (cell->animator_) {
    cell->animator_->SetEnabled(true);
    // A built-in document carries no controller: the revealed object alone shows the reward.
    if (cell->animator_->RuntimeAnimatorController())
      cell->animator_->Play(Texts::kRevealState, 0, 0.0f);
  }
}

// ---- PickSlotScreen ------------------------------------------------------------------------

PickSlotScreen::PickSlotScreen() : pickId_(PickTexts::kTrackId), cost_(PickTexts::kPickCost) {}

// The listeners are attached before the optional Open, so the close handler is in place by the
// time the window can appear. The close handler copies the entry text and does not depend on this
// screen still existing.
void PickSlotScreen::Start() {
  if (popupWindow_ && !closeEntry_.empty()) {
    popupWindow_->OnClose().Add([entry = closeEntry_] { HubSceneLink::OpenEntry(entry); });
  }
  if (poolButton_) {
    poolButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PickSlotScreen::OpenPool));
  }
  if (openOnStart_) Open();
}

// The overlay goes up before the request starts, and LoadAsync tells the runner so with
// OverlayShownByCaller. Calling LoadAsync from elsewhere would need the same step first.
void PickSlotScreen::Open() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
  LoadAsync();
}

void PickSlotScreen::LoadAsync() {
  Engine::Ref<PickSlotScreen> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("pick state")
          .OverlayShownByCaller()
          // The runner's error line is all; the screen stays closed.
          .FailWith([](std::exception_ptr) {}),
      [pickId = pickId_] { return Http::PlayerDataApi::Get755(pickId); },
      [self](std::shared_ptr<Dto::PlayerDataRecord755> answer, ScreenActionScope& scope) {
        if (!self) return;
        // A missing answer is treated as a default record, so the screen still opens instead of
        // stopping halfway with the overlay up.
        const Dto::PlayerDataRecord755 state = answer ? *answer : Dto::PlayerDataRecord755();
        self->freeCount_ = state.freeCount;
        self->stepProgress_ = state.stepProgress;
        GrantEntry featured;
        if (state.featured) {
          featured = GrantEntry{state.featured->Kind.value_or(std::string()),
                                state.featured->Id.value_or(std::string()), state.featured->Amount};
        }
        // Not awaited: a slow content load for the featured reward must not hold back the row and
        // the window.
        self->ShowFeaturedAsync(std::move(featured)).Forget();
        // These three read the counts stored above, so they come after them; they also come before
        // the window is shown, so the player does not see old counters or slots.
        self->Refresh();
        self->UpdateSteps();
        self->SetupSlots();
        scope.HideOverlay();
        self->GetGameObject()->SetActive(true);
        if (self->popupWindow_) self->popupWindow_->Show();
      })
      .Forget();
}

// An empty kind means there is no featured reward, and the view is left as it is. The view is
// copied out before the first wait, so no member is used afterwards and the screen itself needs no
// check.
Engine::Task<void> PickSlotScreen::ShowFeaturedAsync(GrantEntry entry) {
  if (entry.Kind.empty()) co_return;
  Engine::Ref<RewardCellView> view = featuredView_;
  Services::RewardDisplayEntry record = co_await Services::ContentGetters::GetRewardItemAsync(
      entry.Kind, entry.Id, static_cast<std::int32_t>(entry.Amount));
  Engine::Task<void> shown = ShowRecordAsync(view, std::move(record));
  co_await std::move(shown);
}

// Each slot's index is its place in slots_, and a gap keeps its number: with the middle one of
// three missing, the others are still 0 and 2. The callbacks are assigned, not added, so repeated
// setups do not pile up. One free count decides the look of the whole row.
void PickSlotScreen::SetupSlots() {
  Engine::Ref<PickSlotScreen> self(this);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Engine::Ref<PickSlotCell>& slot = slots_[i];
    if (!slot) continue;
    slot->Setup(static_cast<std::int32_t>(i), freeCount_ > 0);
    slot->hoverCallback = [self](std::int32_t index) {
      if (self) self->OnSlotHover(index);
    };
    slot->clickCallback = [self](std::int32_t index) {
      if (self) self->OnSlotClicked(index);
    };
  }
}

// The hovered slot is skipped and keeps its look. Index 1 in a row of three dims slots 0 and 2; -1
// matches no slot, so the whole row is lit again.
void PickSlotScreen::OnSlotHover(std::int32_t index) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i] || static_cast<std::int32_t>(i) == index) continue;
    slots_[i]->SetDimmed(index != -1);
  }
}

void PickSlotScreen::SetSlotsLocked(bool locked) {
  for (const Engine::Ref<PickSlotCell>& slot : slots_) {
    if (slot) slot->SetClickable(!locked);
  }
}

void PickSlotScreen::OnSlotClicked(std::int32_t index) {
  // The lock comes before any other work, so a second click cannot start another pick while the
  // first is with the backend.
  SetSlotsLocked(true);
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  // Without an account the balance counts as 0, so at the default price only a free pick can go
  // through.
  const std::int64_t balance = account ? account->Balance : 0;
  // A free pick skips the balance check. At a price of 10 with no free pick, a balance of 9 opens
  // the link popup and 10 goes on to the roll.
  if (freeCount_ < 1 && balance < cost_) {
    Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
    if (auto link = registry ? registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)
                             : Engine::Ref<LinkPopup>()) {
      link->Show();
    }
    // The row waits for the player again once the link popup is up: nothing was spent.
    SetSlotsLocked(false);
    return;
  }
  RollAsync(index, freeCount_ > 0);
}

// The free flag is fixed at the click and passed along to ApplyRollAsync, so the mode sent to the
// backend and the local charge cannot disagree. The request holds copies of the id and mode and
// needs nothing from the screen while it runs.
void PickSlotScreen::RollAsync(std::int32_t index, bool free) {
  Engine::Ref<PickSlotScreen> self(this);
  const std::string mode(free ? Texts::kFreePickMode : Keys::kGrantBalance);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("pick").NoOverlay().FailWith([self](std::exception_ptr error) {
        // A refused pick (or a reward the content cannot show) unlocks the row and says why.
        if (self) self->SetSlotsLocked(false);
        Game::ApiErrorHandler::Handle(error);
      }),
      [pickId = pickId_, mode] { return Http::PlayerDataApi::Post757(pickId, mode); },
      [self, index, free](std::shared_ptr<Dto::PlayerDataRecord751> granted) -> Engine::Task<void> {
        if (!self || !granted) co_return;
        GrantEntry entry{granted->Kind.value_or(std::string()), granted->Id.value_or(std::string()),
                         granted->Amount};
        // Awaited, not forgotten, so an exception while applying the answer also ends this action
        // instead of getting lost.
        Engine::Task<void> applied = self->ApplyRollAsync(index, std::move(entry), free);
        co_await std::move(applied);
      })
      .Forget();
}

// Books the price only after the backend has answered, so a refused pick changes nothing locally.
// A free pick takes 2 free picks to 1 and redraws the tickets; a paid one at price 10 takes a
// balance of 25 to 15.
Engine::Task<void> PickSlotScreen::ApplyRollAsync(std::int32_t index, GrantEntry entry, bool free) {
  Engine::Ref<PickSlotScreen> self(this);
  if (free) {
    freeCount_ -= 1;
    Refresh();
  } else if (Engine::Ref<Managers::AccountManager> account =
                 Managers::AccountManager::TryGetInstance()) {
    account->AddBalance(-static_cast<std::int64_t>(cost_));
  }
  Services::RewardDisplayEntry record = co_await Services::ContentGetters::GetRewardItemAsync(
      entry.Kind, entry.Id, static_cast<std::int32_t>(entry.Amount));
  if (!self) co_return;
  // Kept in a member because ShowResultAsync runs later from a timer and takes no arguments.
  lastReward_ = record;
  // The sign is tested before the cast: -1 turned into size_t would be a huge number. An index
  // outside the row skips the reveal, but the result is still shown.
  if (index >= 0 && static_cast<std::size_t>(index) < slots_.size()) {
    PickSlotCell::RevealAsync(slots_[static_cast<std::size_t>(index)], record).Forget();
  }
  // The reveal is not awaited, so the delay runs from its start and not from its end. The 1.6
  // seconds must leave time for both loading the reward and playing the animation.
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->ShowResultAsync().Forget();
      },
      Texts::kResultDelaySeconds);
}

// Nobody awaits this task, so a failure has to be handled inside it. On success the row stays
// locked until the dialog's close callback calls SlideNext; on failure that callback cannot be
// relied on, so SetupSlots is called directly.
Engine::Task<void> PickSlotScreen::ShowResultAsync() {
  if (!lastReward_) co_return;
  Engine::Ref<PickSlotScreen> self(this);
  const Services::RewardDisplayEntry& last = *lastReward_;
  RoutedGrant form;
  form.creditedOnly = {std::string(Keys::kGrantWalletB), std::string(Keys::kGrantBalance),
                       std::string(Keys::kGrantWalletC)};
  form.sortingLayer = std::string(Texts::kPopupSortingLayer);
  form.onDialogClosed = [self] {
    if (self) self->SlideNext();
  };
  std::exception_ptr failure;
  try {
    // Made first and then awaited: no temporary lives in the await expression.
    GrantEntry granted{last.Kind, last.Id, last.Amount};
    Engine::Task<void> applied = GrantApplier::ApplyRoutedAsync(granted, std::move(form));
    co_await std::move(applied);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // No dialog will close to bring the next row: report it and give the row back.
  Engine::Debug::LogError("PickSlotScreen: showing the reward failed");
  Game::ApiErrorHandler::Handle(failure);
  if (self) self->SetupSlots();
}

// The slots are reset first, so the row is usable again even when there is no panel to slide. The
// same panel serves as old and new row: on a screen 1920 wide it slides to x = -1920, jumps to
// 1920 and slides back to -178, with y unchanged.
void PickSlotScreen::SlideNext() {
  SetupSlots();
  Engine::Ref<Engine::RectTransform> rect = RectOf(slotPanel_);
  if (!rect) return;
  const float y = rect->AnchoredPosition().y;
  const float width = static_cast<float>(Engine::Screen::Width());
  Engine::Ref<PickSlotScreen> self(this);
  Engine::UiTweens::AnchoredPositionTo(rect, {-width, y}, Texts::kSlideSeconds)
      .SetEase(Engine::Ease::OutBack)
      .OnComplete([self, rect, width, y] {
        if (!self || !rect) return;
        Engine::Ref<Engine::GameObject> panel = self->slotPanel_;
        // The panel is off during the jump from the left edge to the right, so it does not show on
        // the way.
        panel->SetActive(false);
        rect->SetAnchoredPosition({width, y});
        rect->SetAsFirstSibling();
        panel->SetActive(true);
        Engine::Ref<Engine::Canvas> canvas =
            self->canvasObject_ ? self->canvasObject_->GetComponent<Engine::Canvas>()
                                : Engine::Ref<Engine::Canvas>();
        // The raised order lasts only for the slide in. The same canvas Ref is handed to the last
        // callback, which puts the resting order and the sibling place back.
        if (canvas) canvas->SetSortingOrder(Texts::kSlideSortingOrder);
        Engine::UiTweens::AnchoredPositionTo(rect, {Texts::kSlideRestX, y}, Texts::kSlideSeconds)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([rect, canvas] {
              if (rect) rect->SetAsLastSibling();
              if (canvas) canvas->SetSortingOrder(Texts::kRestSortingOrder);
            });
      });
}

void PickSlotScreen::Refresh() {
  // Old tickets go first; otherwise each refresh would add a new set to the ones already there.
  ClearTickets();
  if (freeCountText_) {
    freeCountText_->SetText(std::string(Texts::kFreeCountPrefix) + std::to_string(freeCount_) +
                            std::string(Texts::kFreeCountSuffix));
  }
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  const bool status = account && account->HasStatusA();
  // The flag needs both the status and a free pick: it reads x1 with the status and one free pick
  // left, and x0 once that pick is used.
  if (statusText_) {
    statusText_->SetText(std::string(Texts::kCountPrefix) + std::string(status && freeCount_ > 0
                                                                            ? Texts::kStatusOn
                                                                            : Texts::kStatusOff));
  }
  if (!ticketContainer_ || !ticketPrefab_) return;
  // With the status one free pick is shown by the flag instead of a ticket: 3 free picks give 2
  // tickets. With the status and no picks left the number is -1, and the loop does not run.
  const std::int32_t tickets = status ? freeCount_ - 1 : freeCount_;
  for (std::int32_t i = 0; i < tickets; ++i) {
    Engine::Ref<Engine::GameObject> ticket =
        Engine::Object::Instantiate(ticketPrefab_, ticketContainer_->GetTransform());
    // Switched on explicitly, so a template kept inactive still gives visible tickets.
    ticket->SetActive(true);
  }
}

// Stops at the shorter of the view list and the step count, so extra views are left alone and
// missing ones do no harm. Place 0 holds step 1.
void PickSlotScreen::UpdateSteps() {
  for (std::size_t i = 0; i < stepViews_.size() && i < static_cast<std::size_t>(Texts::kStepCount);
       ++i) {
    if (stepViews_[i]) stepViews_[i]->SetStep(static_cast<std::int32_t>(i) + 1, stepProgress_);
  }
}

void PickSlotScreen::ClearTickets() {
  if (ticketContainer_) UiHierarchy::DestroyChildrenByPrefix(ticketContainer_->GetTransform(), "");
}

// Does nothing when the registry or the popup is missing. The sorting is set before showing, so
// the popup does not first appear at another layer or order.
void PickSlotScreen::OpenPool() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<PickPoolPopup> pool =
      registry ? registry->GetByName<PickPoolPopup>(PopupNames::kPickPoolPopup)
               : Engine::Ref<PickPoolPopup>();
  if (!pool) return;
  pool->SetSorting(std::string(Texts::kPopupSortingLayer), Texts::kPopupSortingOrder);
  pool->ShowAsync();
}

// The event has no fields: subscribers learn only that it happened, from its type.
void PickSlotScreen::PublishNotice() { Core::TypeEventBus::Publish(PickScreenNotice{}); }

}  // namespace Tarv::UI

// These go with the ENGINE_FIELDS lists in the header. Run-time state such as wired_, index_ and
// freeCount_ is not in those lists.
ENGINE_DEFINE_FIELDS(Tarv::UI::PickStepView)
ENGINE_DEFINE_FIELDS(Tarv::UI::PickSlotCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::PickSlotScreen)
