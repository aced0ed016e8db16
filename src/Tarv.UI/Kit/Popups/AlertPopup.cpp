/*
 * Shows a title and a message on a canvas of its own, with an optional extra button. Every show
 * method passes through ShowWithColour, which activates the object, raises its canvas and sets the
 * texts. Close takes back the extra button, hides the object, tells the listeners and restores the
 * sorting read in Awake.
 */
#include "Tarv.UI/Kit/Popups/AlertPopup.h"

#include "Tarv.UI/Kit/Popups/PopupSorting.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

void AlertPopup::Awake() {
  canvas_ = GetComponent<Engine::Canvas>();
  savedSortingOrder_ = canvas_->SortingOrder();
  savedSortingLayerName_ = canvas_->SortingLayerName();
  if (extraButton_) extraButton_->GetGameObject()->SetActive(false);
}

void AlertPopup::ShowWithColour(std::string title, std::string message, std::string_view colour) {
  GetGameObject()->SetActive(true);
  // In front of the screens showing, whatever order they sort at; Close puts the saved sorting back.
  if (canvas_) PopupSorting::KeepAboveShowing(*canvas_);
  titleText_->SetText(std::move(title));
  messageText_->SetText(std::move(message));
  titleText_->SetColor(Engine::ColorUtility::ParseHtmlString(colour).value_or(
      Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
}

void AlertPopup::Show(std::string title, std::string message) {
  ShowWithColour(std::move(title), std::move(message), UiKitTexts::kAlertTitleColourA);
}

void AlertPopup::ShowAnimated(std::string title, std::string message) {
  ShowWithColour(std::move(title), std::move(message), UiKitTexts::kAlertTitleColourB);
  PopIn(panel_);
}

// Changes the height alone; a negative delta takes an earlier growth back.
void AlertPopup::GrowPanel(float delta) {
  Engine::Ref<Engine::RectTransform> rect = panel_->GetTransform().As<Engine::RectTransform>();
  if (!rect) throw Engine::InvalidCastError("AlertPopup: the panel has no RectTransform");
  Engine::Vector2 size = rect->SizeDelta();
  rect->SetSizeDelta({size.x, size.y + delta});
}

void AlertPopup::ShowWithButton(std::string title, std::string message, std::string buttonLabel,
                                std::function<void()> onClick) {
  Show(std::move(title), std::move(message));
  if (!extraButton_) return;
  // Drops the callback and the growth of an earlier call. Two calls in a row go +110, -110, +110,
  // so the panel ends 110 taller and a click runs just the newer callback.
  HideExtraButton();
  extraButtonLabel_->SetText(std::move(buttonLabel));
  // The listener runs the callback and does not close the popup; an empty callback is skipped.
  extraButton_->OnClick().AddListener(Engine::Delegate<>([onClick] {
    if (onClick) onClick();
  }));
  extraButton_->GetGameObject()->SetActive(true);
  GrowPanel(UiKitTexts::kAlertExtraButtonHeight);
  extraButtonShown_ = true;
}

void AlertPopup::HideExtraButton() {
  if (!extraButton_) return;
  extraButton_->OnClick().RemoveAllListeners();
  extraButton_->GetGameObject()->SetActive(false);
  // Without this flag, a Close after a plain Show would shrink a panel that never grew.
  if (extraButtonShown_) {
    GrowPanel(-UiKitTexts::kAlertExtraButtonHeight);
    extraButtonShown_ = false;
  }
}

// Holds until the next Close, which writes back the values from Awake.
void AlertPopup::SetSorting(std::string layerName, std::int32_t order) {
  canvas_->SetSortingLayerName(std::move(layerName));
  canvas_->SetSortingOrder(order);
}

// Replaces the texts alone; the title colour, the sorting and whether the popup shows stay as they
// are.
void AlertPopup::SetTexts(std::string title, std::string message) {
  titleText_->SetText(std::move(title));
  messageText_->SetText(std::move(message));
}

void AlertPopup::Open() { GetGameObject()->SetActive(true); }

void AlertPopup::Close() {
  HideExtraButton();
  GetGameObject()->SetActive(false);
  // Listeners run with the object already inactive and the sorting not yet restored.
  onClosed_.Invoke(true);
  canvas_->SetSortingOrder(savedSortingOrder_);
  canvas_->SetSortingLayerName(savedSortingLayerName_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AlertPopup)
