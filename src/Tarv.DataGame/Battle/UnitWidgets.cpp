/*
 * Forwards a unit's widget calls to engine objects, testing the reference first so that a unit may
 * lack parts of its display. Most calls then do nothing, but reading or setting the sorting order
 * throws. The adapters keep no display state of their own, so what was set lives in the engine
 * widget.
 */
#include "Tarv.DataGame/Battle/UnitWidgets.h"

#include <string>
#include <string_view>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.DataGame/World/SortingUtil.h"
#include "Tarv.DataGame/World/TextFitting.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::DataGame {

UnitWidgets UnitWidgets::Headless() { return UnitWidgets{}; }

// ---- label

void GroupUnitLabel::SetText(const std::string& text) {
  if (text_) text_->SetText(text);
}

void GroupUnitLabel::FitSingleLine() {
  // The namespace is needed: inside this class the plain name finds the member, which takes no
  // argument.
  if (text_) DataGame::FitSingleLine(*text_);
}

void GroupUnitLabel::ApplyColour(const std::optional<std::string>& colourName) {
  if (!text_ || !colourName) return;
  text_->SetColor(Config::ConfigColors::GetNamedColor(std::string_view(*colourName)));
}

// ---- bar, toggles, timer

void GroupUnitBar::SetFill(float amount) {
  if (image_) image_->SetFillAmount(amount);
}

void GroupUnitToggle::SetShown(bool shown) {
  if (object_) object_->SetActive(shown);
}

void GroupUnitTimerDisplay::SetShown(bool shown) {
  if (object_) object_->SetActive(shown);
}

void GroupUnitTimerDisplay::SetSeconds(std::int32_t seconds) {
  if (label_) label_->SetText(std::to_string(seconds));
}

// ---- button

void GroupUnitActionButton::AddClickHandler(std::function<void()> handler) {
  // An empty handler is dropped here, since calling an empty std::function on a click would throw.
  if (!button_ || !handler) return;
  button_->OnClick().AddListener(Engine::UiEvent::Listener(std::move(handler)));
}

void GroupUnitActionButton::Disable() {
  if (!button_) return;
  button_->SetInteractable(false);
  button_->OnClick().RemoveAllListeners();
  // Nothing here undoes this: a handler added later is registered, but the button stays hidden and
  // not interactable.
  button_->GetGameObject()->SetActive(false);
}

// ---- sorting

std::int32_t GroupUnitSorting::Order() const {
  // No made-up order is returned, because a caller could save it and later restore it as real.
  if (!group_) throw Engine::NullReferenceError("UnitSorting.Order: the unit has no sorting group");
  return group_->SortingOrder();
}

void GroupUnitSorting::SetOrder(std::int32_t order) {
  if (!group_)
    throw Engine::NullReferenceError("UnitSorting.SetOrder: the unit has no sorting group");
  group_->SetSortingOrder(order);
}

void GroupUnitSorting::SyncChildCanvases(std::int32_t offset) {
  if (unit_) SortingUtil::SyncChildCanvases(unit_, offset);
}

void GroupUnitSorting::PlaceCanvasAbove(const Engine::Ref<Engine::Transform>& anchor,
                                        std::int32_t offset) {
  // Both are needed: the anchor leads to the canvas, the group gives the order the offset is added
  // to.
  if (!anchor || !group_) return;
  SortingUtil::PlaceCanvasAbove(Engine::Ref<Engine::Component>(anchor), group_, offset);
}

}  // namespace Tarv::DataGame
