/*
 * Shows a caller's boost as a preview and runs it when the player confirms. Show keeps the
 * caller's action and gauge selector and has the view fill its texts, bar and button state. A
 * click travels from the view's button through the stored callbacks to OnConfirm, which hands the
 * action to ScreenAction. A successful outcome hides the dialog and leaves a toast text for the
 * clean-up step to show; a failed one leaves the dialog open. The wiring between dialog and view
 * has to exist before either is used, so the dialog's entries that need it call EnsureWired first.
 */
#include "Tarv.UI/Maps/BoostDialog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Lists/SpecialIcon.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {

namespace BoostTexts = SpotTexts;

// ---- BoostDialogView

void BoostDialogView::OnEnable() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &BoostDialogView::Close));
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &BoostDialogView::Confirm));
  }
}

// Each removal names the same target and method as the matching AddListener in OnEnable, so change
// the two together; otherwise a dialog that is disabled and enabled again would react twice to one
// click.
void BoostDialogView::OnDisable() {
  if (closeButton_) {
    closeButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &BoostDialogView::Close));
  }
  if (confirmButton_) {
    confirmButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &BoostDialogView::Confirm));
  }
}

void BoostDialogView::Close() {
  if (close_) close_();
}

void BoostDialogView::Confirm() {
  if (confirm_) confirm_();
}

void BoostDialogView::SetCallbacks(std::function<void()> close, std::function<void()> confirm) {
  close_ = std::move(close);
  confirm_ = std::move(confirm);
}

std::int64_t BoostDialogView::After(std::int32_t current, std::int32_t maximum, std::int32_t step) {
  // The sum is widened before adding, so a current value near the 32-bit limit cannot overflow.
  // With current 95, maximum 100 and step 10, 105 is cut to 100.
  return std::min<std::int64_t>(static_cast<std::int64_t>(current) + step, maximum);
}

bool BoostDialogView::CanConfirm(std::int32_t current, std::int32_t maximum,
                                 std::int32_t itemCount) {
  return current < maximum && itemCount > 0;
}

void BoostDialogView::SetItemIcon(Engine::Ref<Engine::Sprite> sprite) {
  SpecialIcon::SetIcon(itemIcon_, std::move(sprite));
}

void BoostDialogView::Bind(bool second, std::int32_t current, std::int32_t maximum,
                           std::int32_t step, std::int32_t itemCount) {
  const std::int64_t after = After(current, maximum, step);
  const std::string_view unit = second ? BoostTexts::kBoostUnitSecond : BoostTexts::kBoostUnitFirst;
  ListSteps::SetTextOf(titleText_, second ? BoostTexts::kBoostTitleSecond : BoostTexts::kBoostTitleFirst);
  ListSteps::SetTextOf(stepText_, Engine::Format(BoostTexts::kBoostStepFormat, step, std::string(unit)));
  if (valueIcon_) valueIcon_->SetSprite(second ? secondIcon_ : firstIcon_);
  if (fillImage_) {
    fillImage_->SetSprite(second ? secondFill_ : firstFill_);
    // A maximum below 1 gives an empty bar instead of a division by zero. 30 of 120 fills 0.25,
    // and a value above its maximum stays at a full bar.
    fillImage_->SetFillAmount(
        maximum < 1 ? 0.0f
                    : std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f, 1.0f));
  }
  ListSteps::SetTextOf(rangeText_, Engine::Format(PooledListTexts::kAmountFormat, current) +
                                       std::string(PooledListTexts::kBarSeparator) +
                                       Engine::Format(PooledListTexts::kAmountFormat, after));
  // The gain is taken from the capped value, so it can be smaller than the step text above: 95 of
  // 100 with step 10 shows a step of 10 but a gain of 5.
  ListSteps::SetTextOf(gainText_,
                       std::string(BoostTexts::kBoostGainPrefix) +
                           Engine::Format(PooledListTexts::kAmountFormat, after - current));
  ListSteps::SetTextOf(itemCountText_, Engine::Format(BoostTexts::kBoostItemCountFormat, itemCount));
  if (confirmButton_) confirmButton_->SetInteractable(CanConfirm(current, maximum, itemCount));
  // The icon is started but not awaited: Bind returns with texts, bar and button set, whether or
  // not the icon is there yet.
  SpecialIcon::ApplyAsync(Engine::Ref<Engine::Behaviour>(this), iconGeneration_, itemIcon_,
                          BoostTexts::kBoostIconLog)
      .Forget();
}

// ---- BoostDialog

std::string BoostDialog::ToastFor(bool second, std::int32_t gained) {
  // The amount comes from the action's outcome, not from the gain Bind previewed, so the toast can
  // differ from the preview.
  return std::string(BoostTexts::kBoostToastPrefix) +
         Engine::Format(PooledListTexts::kAmountFormat, gained) +
         std::string(BoostTexts::kBoostToastSeparator) +
         std::string(second ? BoostTexts::kBoostUnitSecond : BoostTexts::kBoostUnitFirst);
}

// Runs from Awake and again from Show, Close and HideNow, so it does not matter which comes first.
// Once the view is found, later calls return at once; until then each call looks again.
void BoostDialog::EnsureWired() {
  if (view_) return;
  view_ = GetComponent<BoostDialogView>();
  showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) return;
  Engine::Ref<BoostDialog> self(this);
  // The callbacks hold a Ref and test it, so a click arriving after the dialog is gone does
  // nothing.
  view_->SetCallbacks(
      [self] {
        if (self) self->Close();
      },
      [self] {
        if (self) self->OnConfirm();
      });
}

void BoostDialog::Show(std::int32_t second, std::int32_t current, std::int32_t maximum,
                       std::int32_t step, std::int32_t itemCount, BoostAction action) {
  EnsureWired();
  action_ = std::move(action);
  second_ = second;
  if (view_) view_->Bind(second != 0, current, maximum, step, itemCount);
  if (showHide_) {
    showHide_->Show();
  } else {
    GetGameObject()->SetActive(true);
  }
}

void BoostDialog::Close() {
  EnsureWired();
  if (showHide_) {
    showHide_->Hide();
  } else {
    GetGameObject()->SetActive(false);
  }
}

// Uses StopAndReset where Close uses Hide, so a successful boost does not wait for a closing
// animation.
void BoostDialog::HideNow() {
  EnsureWired();
  if (showHide_) {
    showHide_->StopAndReset();
  } else {
    GetGameObject()->SetActive(false);
  }
}

void BoostDialog::OnConfirm() {
  // While busy_ is set, a second confirm is ignored, so one boost cannot be started twice in
  // parallel. Without an action there is nothing to run.
  if (busy_ || !action_) return;
  // Selector and action are copied before the run starts: a Show during the wait replaces the
  // members, but the running boost keeps its own action and its toast names the gauge that was
  // confirmed.
  const bool second = second_ != 0;
  // The toast is shown after the clean-up, when the dialog may be gone.
  auto toast = std::make_shared<std::string>();
  Engine::Ref<BoostDialog> self(this);
  BoostAction action = action_;
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(BoostTexts::kBoostActionId))
          .Busy(busy_)
          .FailWithReport()
          .AfterExit([toast] {
            // The text is filled on success alone, so an empty string here means there is no gain
            // to announce.
            if (!toast->empty()) ErrorNotices::ShowToast(*toast);
          }),
      [action] { return action(); },
      [self, second, toast](BoostOutcome outcome) {
        if (!outcome.Success || !self) return;  // the dialog stays open
        *toast = ToastFor(second, outcome.Gained);
        self->EnsureWired();
        self->HideNow();
      })
      .Forget();
}

}  // namespace Tarv::UI

// The view is the class here that declares ENGINE_FIELDS; BoostDialog gets its references through
// GetComponent.
ENGINE_DEFINE_FIELDS(Tarv::UI::BoostDialogView)
