/*
 * Turns clicks and pointer moves into state changes of a choice cell, a two-way toggle and a
 * cyclic stepper. Each user action follows one path: change the stored value, redraw, then raise
 * the event, so a listener reads state that is already up to date. The setters and resets stop
 * after the redraw and raise nothing, which lets an owner call them from inside a listener without
 * setting off another round. The cells share one static event, while the toggle and the stepper
 * each hold their own.
 */
#include "Tarv.UI/Start/Creation/CreationWidgets.h"

#include <utility>

#include "Tarv.UI/Start/Creation/CreationTexts.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::UI {
namespace {

namespace Texts = CreationTexts;

Engine::Event<Engine::Ref<ChoiceSelectCell>>& SelectedEvent() {
  static Engine::Event<Engine::Ref<ChoiceSelectCell>> event;
  return event;
}

}  // namespace

// The event belongs to no cell and outlives them all, so its listeners are dropped here.
ENGINE_STATIC_RESET("Tarv::UI::ChoiceSelectCell", { SelectedEvent().Clear(); })

// ---- ChoiceSelectCell --------------------------------------------------------------------------

Engine::Event<Engine::Ref<ChoiceSelectCell>>& ChoiceSelectCell::Selected() {
  return SelectedEvent();
}

void ChoiceSelectCell::SetSprites(Engine::Ref<Engine::Sprite> normal,
                                  Engine::Ref<Engine::Sprite> hover,
                                  Engine::Ref<Engine::Sprite> selected) {
  // Only stores the sprites; the image changes at the next click, hover, exit or deselect.
  normalSprite_ = std::move(normal);
  hoverSprite_ = std::move(hover);
  selectedSprite_ = std::move(selected);
}

void ChoiceSelectCell::OnClick() {
  if (selected_) return;
  // Set before the event is raised, so a repeated click from within a listener returns at once.
  selected_ = true;
  if (selectedMark_) selectedMark_->SetActive(true);
  Show(selectedSprite_, Texts::kSelectedScale);
  SelectedEvent().Invoke(Engine::Ref<ChoiceSelectCell>(this));
}

void ChoiceSelectCell::Deselect() {
  selected_ = false;
  if (selectedMark_) selectedMark_->SetActive(false);
  Show(normalSprite_, 1.0f);
}

void ChoiceSelectCell::OnPointerClick(Engine::PointerEventData&) { OnClick(); }

void ChoiceSelectCell::OnPointerEnter(Engine::PointerEventData&) {
  if (selected_) return;
  Show(hoverSprite_, Texts::kHoverScale);
}

void ChoiceSelectCell::OnPointerExit(Engine::PointerEventData&) {
  if (selected_) return;
  Show(normalSprite_, 1.0f);
}

void ChoiceSelectCell::Show(const Engine::Ref<Engine::Sprite>& sprite, float scale) {
  // A cell drawn without sprites (a built-in document names none) keeps its own image.
  if (Engine::Ref<Engine::Image> image = GetComponent<Engine::Image>(); image && sprite) {
    image->SetSprite(sprite);
  }
  // Runs even when no sprite was set, so such a cell still shows its state by size: 0.9 selected,
  // 1.12 hovered, 1 at rest.
  GetTransform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
}

// ---- VariantToggle -----------------------------------------------------------------------------

VariantToggle::VariantToggle() : variant_(Texts::kVariantB) {}

void VariantToggle::Toggle() {
  // Anything that is not variant A (an unknown text included) becomes A.
  variant_ = std::string(variant_ == Texts::kVariantA ? Texts::kVariantB : Texts::kVariantA);
  Refresh();
  onChanged_.Invoke(variant_);
}

void VariantToggle::SetVariant(std::string variant) {
  variant_ = std::move(variant);
  Refresh();
}

void VariantToggle::Refresh() {
  if (!label_) return;
  // Any text other than variant B gets label A.
  label_->SetText(
      std::string(variant_ == Texts::kVariantB ? Texts::kVariantLabelB : Texts::kVariantLabelA));
}

// ---- IndexStepper ------------------------------------------------------------------------------

std::string IndexStepper::LabelText(std::int32_t index, std::int32_t count) {
  // Widened before adding 1, so the largest index cannot overflow. Index 8 of 16 gives "09 / 16",
  // index 9 gives "10 / 16".
  const std::int64_t position = static_cast<std::int64_t>(index) + 1;
  std::string text = position >= 0 && position < 10 ? "0" : "";
  text += std::to_string(position);
  text += Texts::kStepperSeparator;
  text += std::to_string(count);
  return text;
}

void IndexStepper::Next() {
  // With 16 entries, index 15 steps to 0.
  index_ = index_ + 1 == count_ ? 0 : index_ + 1;
  Refresh();
  onChanged_.Invoke(index_);
}

void IndexStepper::Previous() {
  // With 16 entries, index 0 steps back to 15.
  index_ = index_ == 0 ? count_ - 1 : index_ - 1;
  Refresh();
  onChanged_.Invoke(index_);
}

void IndexStepper::ResetIndex() {
  // The change is not reported, so the caller applies entry 0 itself.
  index_ = 0;
  Refresh();
}

void IndexStepper::SetCount(std::int32_t count) {
  count_ = count;
  Refresh();
}

void IndexStepper::Refresh() {
  if (label_) label_->SetText(LabelText(index_, count_));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ChoiceSelectCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::VariantToggle)
ENGINE_DEFINE_FIELDS(Tarv::UI::IndexStepper)
