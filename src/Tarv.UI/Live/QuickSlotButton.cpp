/*
 * Runs the button that toggles the quick slot panel and keeps that button within the usable screen
 * area. Awake records the button's home position and its canvas sorting, and the later methods
 * work from these records: SetAvailable writes the sorting back, PlaceBelow overrides it for a
 * while, and UpdatePlacement measures from the home position. A click opens the panel at the
 * button, or hides it if it is already showing. Losing availability or being disabled also closes
 * the panel.
 */
#include "Tarv.UI/Live/QuickSlotButton.h"

#include <exception>
#include <optional>
#include <string>

#include "Tarv.UI/Live/QuickSlotTexts.h"
#include "Tarv.UI/Live/ScreenRectMath.h"
#include "engine/render/SortingLayer.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarv::UI {

void QuickSlotButton::Awake() {
  if (!button_ || !panel_) {
    Engine::Debug::LogError(QuickSlotTexts::kMissingReference, this);
    // Without both references buttonRect_ stays null, which UpdatePlacement also checks before it
    // does anything.
    SetEnabled(false);
    return;
  }
  buttonRect_ = button_->GetTransform().As<Engine::RectTransform>();
  if (!buttonRect_) throw Engine::InvalidCastError("the quick slot button is not a RectTransform");
  ownCanvas_ = button_->GetComponentInParent<Engine::Canvas>(true);
  if (ownCanvas_) {
    // Must be read before the SetAvailable call at the end of Awake, which writes these three
    // values back to the canvas; otherwise the defaults would overwrite the real sorting.
    savedSortingLayer_ = ownCanvas_->SortingLayerID();
    savedSortingOrder_ = ownCanvas_->SortingOrder();
    savedOverride_ = ownCanvas_->OverrideSorting();
  }
  homePosition_ = buttonRect_->AnchoredPosition();
  if (panel_->Placer()) panel_->Placer()->CaptureAnchorPose(buttonRect_.As<Engine::Transform>());
  panel_->Hide();
  SetAvailable(false);
}

void QuickSlotButton::OnEnable() {
  if (!button_ || !panel_) return;
  const auto handler = Engine::Delegate<>::Bind(this, &QuickSlotButton::OnClick);
  // Removing first keeps a single subscription however often the component is enabled. With two,
  // one click would open the panel and close it again.
  button_->OnClick().RemoveListener(handler);
  button_->OnClick().AddListener(handler);
}

void QuickSlotButton::OnDisable() {
  SetAvailable(false);
  // Forgets the last placement inputs, so the first pass after enabling places the button again
  // even if the screen has not changed.
  stored_ = false;
  if (button_) button_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &QuickSlotButton::OnClick));
  if (panel_) panel_->Hide();
}

void QuickSlotButton::SetAvailable(bool available) {
  available_ = available;
  if (ownCanvas_) {
    // Undoes the temporary sorting of PlaceBelow. This runs for both values of available, so
    // PlaceBelow has to apply its own sorting after calling here.
    ownCanvas_->SetOverrideSorting(savedOverride_);
    ownCanvas_->SetSortingLayerID(savedSortingLayer_);
    ownCanvas_->SetSortingOrder(savedSortingOrder_);
  }
  if (button_) {
    button_->SetInteractable(available);
    button_->GetGameObject()->SetActive(available);
  }
  if (!available && panel_) panel_->Hide();
}

void QuickSlotButton::PlaceBelow(const Engine::Ref<Engine::Canvas>& other) {
  SetAvailable(false);
  if (!ownCanvas_ || !other || !button_) return;
  Engine::Ref<Engine::Canvas> below = other;
  // A canvas that does not override sorting is drawn with its root, so the root's layer and order
  // are the ones to compare against.
  if (!below->OverrideSorting() && below->RootCanvas()) below = below->RootCanvas();
  const std::int32_t layer = below->SortingLayerID();
  const std::int32_t order = below->SortingOrder();
  const bool lowerLayer =
      Engine::SortingLayer::GetLayerValueFromID(savedSortingLayer_) < Engine::SortingLayer::GetLayerValueFromID(layer);
  // Raises the saved sorting when it would not already be above the other canvas, so a later
  // SetAvailable(true) lands on top. With both on one layer, a saved order of 5 and another of 8,
  // the button is drawn at 7 now and the saved order becomes 9. A saved order of 12 would stay as
  // it is.
  if (lowerLayer || (savedSortingLayer_ == layer && order >= savedSortingOrder_)) {
    savedSortingLayer_ = layer;
    savedSortingOrder_ = order + 1;
    savedOverride_ = true;
  }
  ownCanvas_->SetOverrideSorting(true);
  ownCanvas_->SetSortingLayerID(layer);
  ownCanvas_->SetSortingOrder(order - 1);
  // SetAvailable(false) above switched the object off. It is shown again here but stays
  // non-interactable, and available_ is still false, so OnClick ignores it.
  button_->GetGameObject()->SetActive(true);
}

void QuickSlotButton::OnClick() {
  if (!available_ || !panel_ || !button_) return;
  const auto& placer = panel_->Placer();
  if (placer && placer->PanelRoot() && placer->PanelRoot()->ActiveSelf()) {
    panel_->Hide();
    return;
  }
  panel_->GetGameObject()->SetActive(true);
  panel_->OpenFor(buttonRect_).Forget();
}

Engine::Task<void> QuickSlotButton::Preload() {
  if (!panel_) co_return;
  // The component may be destroyed during the await, so the reference is tested before it is used
  // for logging.
  const Engine::Ref<QuickSlotButton> self(this);
  const Engine::Ref<QuickSlotPanel> panel = panel_;
  try {
    co_await panel->PreloadAsync(QuickSlotPanel::PlayerSlotIds());
  } catch (const Engine::OperationCanceledError&) {
  } catch (const Engine::InvalidOperationError&) {
    // The load session was disposed under the preload.
  } catch (const std::exception& error) {
    if (self) Engine::Debug::LogWarning(std::string(QuickSlotTexts::kPreloadFailed) + error.what(), self.Get());
  }
}

void QuickSlotButton::LateUpdate() { UpdatePlacement(); }

void QuickSlotButton::UpdatePlacement() {
  if (!buttonRect_ || !ownCanvas_) return;
  const Engine::Ref<Engine::Canvas> root = ownCanvas_->RootCanvas() ? ownCanvas_->RootCanvas() : ownCanvas_;
  const Engine::Ref<Engine::Camera> camera =
      root->RenderMode() == Engine::RenderMode::ScreenSpaceOverlay ? Engine::Ref<Engine::Camera>() : root->WorldCamera();
  const Engine::Rect area = ScreenRectMath::AvailableArea(Engine::Screen::SafeArea(), camera, edgeMargin_);
  const Engine::Ref<Engine::RectTransform> rootRect = root->GetTransform().As<Engine::RectTransform>();
  const Engine::Rect rootBox = rootRect ? rootRect->Rect() : Engine::Rect();
  const Engine::Vector2 rootSize(rootBox.Width(), rootBox.Height());
  const float scale = root->ScaleFactor();
  // Exact float comparison is enough, since unchanged inputs give identical values and any
  // difference should cause a new placement.
  if (stored_ && area.X() == storedArea_.X() && area.Y() == storedArea_.Y() &&
      area.Width() == storedArea_.Width() && area.Height() == storedArea_.Height() &&
      rootSize == storedRootSize_ && scale == storedScale_) {
    return;
  }
  storedArea_ = area;
  storedRootSize_ = rootSize;
  storedScale_ = scale;
  stored_ = true;

  // Measure from home, not from the last clamped spot. Otherwise a button once pushed inwards
  // would stay there after the area grew back.
  buttonRect_->SetAnchoredPosition(homePosition_);
  const Engine::Rect rect = ScreenRectMath::ScreenRectOf(*buttonRect_, camera, cornerBuffer_);
  const Engine::Vector2 offset = ScreenRectMath::ClampOffset(rect, area);
  const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, buttonRect_->Position());
  const Engine::Ref<Engine::RectTransform> parent = buttonRect_->Parent().As<Engine::RectTransform>();
  if (!parent) return;
  // The offset is in screen pixels, so it is added to the screen point and the sum is converted
  // back to a world position: a point at x 1890 with an offset of -26 becomes 1864. If the
  // conversion gives nothing, the button stays at home.
  const std::optional<Engine::Vector3> world = Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
      *parent, Engine::Vector2(screen.x + offset.x, screen.y + offset.y), camera);
  if (world) buttonRect_->SetPosition(*world);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::QuickSlotButton)
