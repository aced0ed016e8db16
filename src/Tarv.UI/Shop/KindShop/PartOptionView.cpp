/*
 * Switches an option row between locked and usable and passes its clicks to the row's owner. The
 * view forwards each state to its button component, which sets marker and button together, and
 * Awake connects the click.
 */
#include "Tarv.UI/Shop/KindShop/PartOptionView.h"

#include <utility>

#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"

namespace Tarv::UI {

void PartOptionButton::SetParts(Engine::Ref<Engine::GameObject> lockMarker,
                                Engine::Ref<Engine::Button> button) {
  lockMarker_ = std::move(lockMarker);
  button_ = std::move(button);
}

void PartOptionButton::Apply(bool usable) {
  if (lockMarker_) lockMarker_->SetActive(!usable);
  // The marker is already set here, so a row without a button still shows whether it is locked.
  if (!button_) return;
  button_->SetInteractable(usable);
  button_->GetGameObject()->SetActive(usable);
}

void PartOptionButton::SetLocked() { Apply(false); }
void PartOptionButton::SetUsable() { Apply(true); }

void PartOptionButton::SetAction(std::function<void()> action) {
  OverlayUiUtil::SetButtonAction(button_, std::move(action));
}

void PartOptionView::Awake() {
  if (!optionButton_) return;
  // The handler holds a Ref and tests it on the click, so a click that comes after the view is
  // gone does nothing.
  Engine::Ref<PartOptionView> self(this);
  // The callback is read when the click comes, not now.
  optionButton_->SetAction([self] {
    if (self && self->clicked) self->clicked();
  });
}

void PartOptionView::SetLocked() {
  if (optionButton_) optionButton_->SetLocked();
}

void PartOptionView::SetUsable() {
  if (optionButton_) optionButton_->SetUsable();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PartOptionButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::PartOptionView)
