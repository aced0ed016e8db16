/*
 * Draws one item slot with its frame, amount, count, markers and selection, and turns pointer
 * events into its own events. Setup and SetupKind follow one path: Reset hides what the last entry
 * left, ShowFrame sets the frame, the icon gets its insets, and the ItemVisualView on the same
 * object receives the sprite or prefab. The selected flag, changed by SetSelected, Reset and
 * clicks, holds back both the click event and the hover look.
 */
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"

#include <string>
#include <utility>

#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "Tarv.UI/Kit/Visuals/ItemVisualView.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {
namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  object->SetActive(shown);
}

}  // namespace

void ItemSlotView::Start() {
  backgroundImage_->SetSprite(normalBackground_);
  iconImage_->SetPreserveAspect(true);
  // Passes the frame its own sprite again, which keeps a frame set before Start and makes an empty
  // one clear.
  ShowFrame(frameImage_->Sprite());
}

// The alpha is remembered on the first call, before this method can overwrite it. With 0.8 at
// first, a call without a sprite sets 0 and the next one with a sprite brings back 0.8, not the 0
// it would read from the image.
void ItemSlotView::ShowFrame(Engine::Ref<Engine::Sprite> sprite) {
  // An image without a sprite draws its colour as a filled square: a slot whose entry has no
  // frame would show a white block over its background. The frame keeps its document colour
  // for a sprite and is clear without one.
  if (!frameAlpha_) frameAlpha_ = frameImage_->Color().a;
  Engine::Color colour = frameImage_->Color();
  colour.a = sprite ? *frameAlpha_ : 0.0f;
  frameImage_->SetSprite(std::move(sprite));
  frameImage_->SetColor(colour);
}

void ItemSlotView::Reset() {
  // Looks the visual up without adding one, so resetting a slot that never had a visual creates
  // nothing.
  if (Engine::Ref<ItemVisualView> visual = GetComponent<ItemVisualView>()) visual->Reset();
  selected_ = false;
  SetShown(hoverObject_, false);
  SetShown(iconImage_->GetGameObject(), false);
  SetShown(selectionObject_, false);
  SetShown(anchor_, false);
  SetShown(markerA_, false);
  SetShown(markerB_, false);
  SetShown(markerC_, false);
  SetShown(countText_->GetGameObject(), false);
  ShowFrame(nullptr);
}

void ItemSlotView::Clear() {
  Reset();
  iconImage_->SetSprite(nullptr);
  SetShown(amountText_->GetGameObject(), false);
}

void ItemSlotView::Setup(Engine::Ref<Engine::Sprite> sprite, Engine::Ref<Engine::GameObject> prefab,
                         Engine::Ref<Engine::Sprite> frameSprite, std::optional<std::string> key) {
  // Has to come first: it clears the frame and hides the icon and the anchor, which would undo the
  // steps below.
  Reset();
  ShowFrame(std::move(frameSprite));
  SetShown(amountText_->GetGameObject(), false);
  ApplySmallInsets();
  ItemVisualView::GetOrAdd(GetGameObject())
      ->Setup(iconImage_, anchor_, std::move(sprite), std::move(prefab), std::move(key),
              statusObject_, frameImage_);
}

void ItemSlotView::SetupKind(std::string kind, Engine::Ref<Engine::Sprite> sprite,
                             Engine::Ref<Engine::GameObject> prefab, std::int64_t count,
                             Engine::Ref<Engine::Sprite> frameSprite,
                             std::optional<std::string> key) {
  Reset();
  ShowFrame(std::move(frameSprite));
  kind_ = std::move(kind);
  // Uses the same limit as ShowAmount: a count of 1 shows no amount and gets the large insets,
  // while 2 gets the layout that leaves room for the text.
  if (count > 1) {
    ApplyCountLayout();
  } else {
    ApplyLargeInsets();
  }
  // A sprite wins: the prefab is shown only for entries that have no icon.
  Engine::Ref<Engine::GameObject> shownPrefab = sprite ? Engine::Ref<Engine::GameObject>() : prefab;
  ItemVisualView::GetOrAdd(GetGameObject())
      ->Setup(iconImage_, anchor_, std::move(sprite), std::move(shownPrefab), std::move(key),
              statusObject_, frameImage_);
  // Needs the kind stored above, since it picks the colour and the suffix from it.
  ShowAmount(count);
}

// Swaps the visual alone: without a Reset, the frame, amount, markers and selection stay.
void ItemSlotView::SetPrefab(Engine::Ref<Engine::GameObject> prefab) {
  ItemVisualView::GetOrAdd(GetGameObject())
      ->Setup(iconImage_, anchor_, nullptr, std::move(prefab), std::nullopt, statusObject_,
              frameImage_);
}

// For example, 1 hides the text, 25 of currency kind A reads "25" in that kind's colour, and 25 of
// the suffixed kind reads "25" followed by kSuffixText.
void ItemSlotView::ShowAmount(std::int64_t n) {
  if (n <= 1) {
    SetShown(amountText_->GetGameObject(), false);
    return;
  }
  std::string_view colour = CellTexts::kDefaultAmountColour;
  if (kind_ == CellTexts::kCurrencyKindA) {
    colour = CellTexts::kCurrencyAColour;
  } else if (kind_ == CellTexts::kCurrencyKindB) {
    colour = CellTexts::kCurrencyBColour;
  } else if (kind_ == CellTexts::kSuffixedKind) {
    colour = CellTexts::kSuffixedColour;
  }
  SetAmountColour(colour);
  SetShown(amountText_->GetGameObject(), true);
  std::string text = std::to_string(n);
  if (kind_ == CellTexts::kSuffixedKind) text += CellTexts::kSuffixText;
  amountText_->SetText(std::move(text));
}

// A colour text that does not parse gives white.
void ItemSlotView::SetAmountColour(std::string_view colourText) {
  amountText_->SetColor(Engine::ColorUtility::ParseHtmlString(colourText)
                            .value_or(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
}

void ItemSlotView::SetCount(std::int64_t n) {
  // The count has its own text object, apart from the amount; it is hidden for 1 and below, though
  // its text is still written.
  SetShown(countText_->GetGameObject(), n > 1);
  countText_->SetText(std::string(CellTexts::kCountPrefix) + std::to_string(n));
}

// Does not raise the click event; a selected slot ignores clicks until this or Reset clears the
// flag.
void ItemSlotView::SetSelected(bool value) {
  selected_ = value;
  SetShown(selectionObject_, value);
}

void ItemSlotView::SetMarkerA(bool value) { SetShown(markerA_, value); }
void ItemSlotView::SetMarkerB(bool value) { SetShown(markerB_, value); }
void ItemSlotView::SetMarkerC(bool value) { SetShown(markerC_, value); }

// Reaches only the sorting group on the anchor; a slot whose anchor has none is left unchanged.
void ItemSlotView::SetSorting(std::string_view layerName, std::int32_t order) {
  Engine::Ref<Engine::SortingGroup> group = anchor_->GetComponent<Engine::SortingGroup>();
  if (!group) return;
  group->SetSortingLayerName(std::string(layerName));
  group->SetSortingOrder(order);
}

void ItemSlotView::ShowNormalBackground() { backgroundImage_->SetSprite(normalBackground_); }
void ItemSlotView::ShowAlternateBackground() { backgroundImage_->SetSprite(alternateBackground_); }

// Offsets count from the rect's anchors, so positive low and negative high values pull the icon
// inwards.
void ItemSlotView::SetIconOffsets(float lowX, float lowY, float highX, float highY) {
  Engine::Ref<Engine::RectTransform> rect = iconImage_->RectTransform();
  rect->SetOffsetMin(Engine::Vector2(lowX, lowY));
  rect->SetOffsetMax(Engine::Vector2(highX, highY));
}

void ItemSlotView::ApplySmallInsets() { SetIconOffsets(8.0f, 8.0f, -8.0f, -8.0f); }
void ItemSlotView::ApplyLargeInsets() { SetIconOffsets(16.0f, 16.0f, -16.0f, -16.0f); }
// With stretched anchors in a slot 160 high, 57 stay free below and 6 above, which leaves 97 for
// the icon.
void ItemSlotView::ApplyCountLayout() { SetIconOffsets(0.0f, 57.0f, 0.0f, -6.0f); }

void ItemSlotView::OnPointerClick(Engine::PointerEventData&) {
  // A failed visual reloads on any click, interactive or not.
  if (Engine::Ref<ItemVisualView> visual = GetComponent<ItemVisualView>()) {
    if (visual->Failed() && visual->IsActiveAndEnabled()) visual->Retry();
  }
  if (!interactive_ || selected_) return;
  if (selectOnClick_) {
    // Set before the event, so a listener already finds the slot selected and can still deselect
    // it.
    selected_ = true;
    SetShown(selectionObject_, true);
  }
  SetShown(hoverObject_, false);
  // Raised last, so nothing here overwrites what a listener does to the slot, such as clearing or
  // refilling it.
  onClick_.Invoke();
}

void ItemSlotView::OnPointerEnter(Engine::PointerEventData&) {
  // Raised for every slot, even one that is not interactive; the conditions below govern the hover
  // look alone.
  onEnter_.Invoke();
  if (interactive_ && !selected_ && hoverEnabled_) SetShown(hoverObject_, true);
}

void ItemSlotView::OnPointerExit(Engine::PointerEventData&) {
  onExit_.Invoke();
  if (interactive_ && !selected_ && hoverEnabled_) SetShown(hoverObject_, false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ItemSlotView)
