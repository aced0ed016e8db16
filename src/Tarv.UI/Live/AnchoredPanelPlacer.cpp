/*
 * Keeps a panel beside an anchor element in screen pixels and runs the sprite visuals in the
 * panel's slots. Attach checks the canvas, stores the anchor, shows the panel and places it;
 * LateUpdate then repeats the placement while the panel root is active. A placement passes two
 * gates, a cheap key and a full snapshot, before it scales, moves and clamps the panel and stores
 * both for the next frame. Slot visuals are spawned on first use, refitted from LateUpdate when
 * their sprite or slot changes, and reused after hiding until they are cleared.
 */
#include "Tarv.UI/Live/AnchoredPanelPlacer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Tarv.Core/Registry/ShowHideRegistry.h"
#include "Tarv.UI/Live/ScreenRectMath.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace Tarv::UI {

using Engine::Matrix4x4;
using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Shared by the snapshot and the quick key, so a NaN in any compared rect defeats both gates and
// the layout runs on every pass.
bool SameRect(const Rect& a, const Rect& b) {
  // Exact on purpose: the layout depends on every bit, and a NaN must never look settled.
  return a.X() == b.X() && a.Y() == b.Y() && a.Width() == b.Width() && a.Height() == b.Height();
}

// World to clip space: the view matrix applies first, then the projection. A missing camera gives
// the zero matrix, so a camera that appears or goes away shows up as a changed snapshot.
Matrix4x4 ViewProjection(const Ref<Engine::Camera>& camera) {
  if (!camera) return Matrix4x4::Zero();
  return camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
}

Rect PixelRectOf(const Ref<Engine::Camera>& camera) {
  return camera ? camera->PixelRect() : Rect();
}

float SquaredDistance(Vector2 a, Vector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy;
}

float SquaredDistance(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

// Empty both for a null transform and for one that is not a RectTransform; callers decide whether
// that is an error.
Ref<Engine::RectTransform> AsRectTransform(const Ref<Engine::Transform>& transform) {
  return transform ? transform.As<Engine::RectTransform>() : Ref<Engine::RectTransform>();
}

}  // namespace

// The camera rects are compared as well as the view-projections because a pixel position depends
// on both: the same projection drawn into another pixel rect lands elsewhere.
bool ViewStateSnapshot::Equals(const ViewStateSnapshot& other) const {
  return SameRect(safeArea, other.safeArea) && SameRect(panelCameraRect, other.panelCameraRect) &&
         SameRect(anchorCameraRect, other.anchorCameraRect) &&
         SameRect(panelRect, other.panelRect) && SameRect(anchorRect, other.anchorRect) &&
         SameRect(extraRect, other.extraRect) && panelMatrix == other.panelMatrix &&
         anchorMatrix == other.anchorMatrix && extraMatrix == other.extraMatrix &&
         panelViewProjection == other.panelViewProjection &&
         anchorViewProjection == other.anchorViewProjection &&
         canvasScaleFactor == other.canvasScaleFactor && horizontalGap == other.horizontalGap &&
         verticalOffset == other.verticalOffset && baseScaleFactor == other.baseScaleFactor;
}

// The gap, offset and scale factor belong here because their setters only store a value and do not
// reset the stored snapshot. The anchor is compared by address and not followed.
bool PlacementQuickKey::operator==(const PlacementQuickKey& other) const {
  return sceneGeneration == other.sceneGeneration && screenWidth == other.screenWidth &&
         screenHeight == other.screenHeight && SameRect(safeArea, other.safeArea) &&
         anchor == other.anchor && horizontalGap == other.horizontalGap &&
         verticalOffset == other.verticalOffset && baseScaleFactor == other.baseScaleFactor;
}

// Reads live values, so the moment of the call matters: UpdatePlacement stores the key after its
// last write to the panel.
PlacementQuickKey AnchoredPanelPlacer::CurrentQuickKey() const {
  PlacementQuickKey key;
  key.sceneGeneration = Engine::SceneChanges::Generation();
  key.screenWidth = Engine::Screen::Width();
  key.screenHeight = Engine::Screen::Height();
  key.safeArea = Engine::Screen::SafeArea();
  key.anchor = anchor_.Get();
  key.horizontalGap = horizontalGap_;
  key.verticalOffset = verticalOffset_;
  key.baseScaleFactor = baseScaleFactor_;
  return key;
}

// Starts hidden until Attach. It switches the root directly, so neither the show/hide registry nor
// an override of SetVisible is involved.
void AnchoredPanelPlacer::Awake() {
  if (panelRoot_) panelRoot_->SetActive(false);
}

void AnchoredPanelPlacer::Attach(const Ref<Engine::RectTransform>& anchor) {
  // Attaching again to the same anchor in an unchanged scene must still lay out the panel, so the
  // earlier result is dropped first.
  storedSnapshotValid_ = false;
  WireSlotButtons();
  ownCanvas_ = GetComponent<Engine::Canvas>();
  // Both canvas checks come before the anchor is stored and the panel shown, so a failed Attach
  // leaves the visible state as it was.
  if (!ownCanvas_) throw Engine::NullReferenceError("the anchored panel needs a Canvas on its object");
  if (ownCanvas_->RenderMode() == Engine::RenderMode::ScreenSpaceOverlay) {
    throw Engine::InvalidOperationError(
        "the anchored panel is placed through its canvas camera; an overlay canvas has none");
  }
  anchor_ = anchor;
  // Must precede UpdatePlacement, whose anchor matrix uses the captured scale and rotation. A null
  // anchor leaves the earlier capture in place.
  CaptureAnchorPose(anchor ? anchor.As<Engine::Transform>() : Ref<Engine::Transform>());
  anchorCanvas_ = anchor ? anchor->GetComponentInParent<Engine::Canvas>(true) : Ref<Engine::Canvas>();
  SetVisible(true);
  // The panel has just been activated, so pending canvas layout is flushed before UpdatePlacement
  // measures any rect.
  Engine::Canvas::ForceUpdateCanvases();
  UpdatePlacement();
}

void AnchoredPanelPlacer::SetVisible(bool visible) {
  const Ref<Engine::Object> self(this);
  if (visible) {
    Core::ShowHideRegistry::Register(self);
  } else {
    Core::ShowHideRegistry::Unregister(self);
  }
  if (panelRoot_) panelRoot_->SetActive(visible);
  // Hiding lets go of the anchor, so showing the panel beside it again takes a new Attach. The
  // captured pose stays, and the slot visuals are stopped but kept for reuse.
  if (!visible) {
    anchor_ = nullptr;
    anchorCanvas_ = nullptr;
    HideSlotVisuals();
  }
}

void AnchoredPanelPlacer::CaptureAnchorPose(const Ref<Engine::Transform>& anchor) {
  // The pose is taken when the anchor differs from the last one captured. An anchor first seen at
  // scale 1 and later animated to 1.1 is still measured at scale 1, so the panel does not jitter
  // with the animation.
  if (!anchor || anchor.Get() == capturedAnchor_.Get()) return;
  capturedAnchor_ = anchor;
  storedSnapshotValid_ = false;  // the anchor's matrix is built from the captured pose
  capturedAnchorScale_ = anchor->LocalScale();
  capturedAnchorRotation_ = anchor->LocalRotation();
}

Ref<Engine::Camera> AnchoredPanelPlacer::PanelCamera() const {
  // The canvas answers its root's camera.
  return ownCanvas_ ? ownCanvas_->WorldCamera() : Ref<Engine::Camera>();
}

// Null stands both for no canvas and for an overlay canvas, which is drawn without a camera. The
// snapshot then holds an empty rect and a zero matrix for it.
Ref<Engine::Camera> AnchoredPanelPlacer::AnchorCamera() const {
  if (!anchorCanvas_) return nullptr;
  if (anchorCanvas_->RenderMode() == Engine::RenderMode::ScreenSpaceOverlay) return nullptr;
  return anchorCanvas_->WorldCamera();
}

// An extra element that is missing or inactive counts as none and adds nothing to the bounds. Its
// type is checked only once it is active.
Ref<Engine::RectTransform> AnchoredPanelPlacer::ActiveExtraRect() const {
  if (!extraElement_) return nullptr;
  const Ref<Engine::GameObject> object = extraElement_->GetGameObject();
  if (!object || !object->ActiveInHierarchy()) return nullptr;
  Ref<Engine::RectTransform> rect = AsRectTransform(extraElement_->GetTransform());
  if (!rect) throw Engine::InvalidCastError("the anchored panel's extra element is not a RectTransform");
  return rect;
}

Matrix4x4 AnchoredPanelPlacer::GetAnchorMatrix() const {
  if (!anchor_) return Matrix4x4::Zero();
  const Ref<Engine::Transform> parent = anchor_->Parent();
  const Matrix4x4 parentMatrix = parent ? parent->LocalToWorldMatrix() : Matrix4x4::Identity();
  // Position and parent are live while rotation and scale come from the capture, so the panel
  // follows a moving anchor but ignores the anchor's own scaling and turning.
  return parentMatrix *
         Matrix4x4::TRS(anchor_->LocalPosition(), capturedAnchorRotation_, capturedAnchorScale_);
}

// It includes the panel's own matrix, which the placement writes. The stored copy must therefore
// be taken after the last move, or the next comparison would see the placement itself as a change.
ViewStateSnapshot AnchoredPanelPlacer::CaptureSnapshot(const Engine::RectTransform& panel,
                                                       const Ref<Engine::Camera>& panelCamera) const {
  const Ref<Engine::Camera> anchorCamera = AnchorCamera();
  const Ref<Engine::RectTransform> extra = ActiveExtraRect();
  ViewStateSnapshot snapshot;
  snapshot.safeArea = Engine::Screen::SafeArea();
  snapshot.panelCameraRect = PixelRectOf(panelCamera);
  snapshot.anchorCameraRect = PixelRectOf(anchorCamera);
  snapshot.panelRect = panel.Rect();
  snapshot.anchorRect = anchor_ ? anchor_->Rect() : Rect();
  snapshot.extraRect = extra ? extra->Rect() : Rect();
  snapshot.panelMatrix = panel.LocalToWorldMatrix();
  snapshot.anchorMatrix = GetAnchorMatrix();
  snapshot.extraMatrix = extra ? extra->LocalToWorldMatrix() : Matrix4x4::Zero();
  snapshot.panelViewProjection = ViewProjection(panelCamera);
  snapshot.anchorViewProjection = ViewProjection(anchorCamera);
  snapshot.canvasScaleFactor = ownCanvas_ ? ownCanvas_->ScaleFactor() : 0.0f;
  snapshot.horizontalGap = horizontalGap_;
  snapshot.verticalOffset = verticalOffset_;
  snapshot.baseScaleFactor = baseScaleFactor_;
  return snapshot;
}

Rect AnchoredPanelPlacer::GetPanelScreenBounds(const Engine::RectTransform& panel,
                                               const Ref<Engine::Camera>& camera) {
  // The corner buffer is shared by both measurements; the first result is already a finished Rect
  // when the second call reuses the buffer.
  const Rect own = ScreenRectMath::ScreenRectOf(panel, camera, cornerBuffer_);
  const Ref<Engine::RectTransform> extra = ActiveExtraRect();
  if (!extra) return own;
  return ScreenRectMath::Union(own, ScreenRectMath::ScreenRectOf(*extra, camera, cornerBuffer_));
}

void AnchoredPanelPlacer::MoveByScreenOffset(Engine::Transform& panel,
                                             const Engine::RectTransform& parent,
                                             const Ref<Engine::Camera>& camera, Vector2 offset) {
  // The offset is added to the pivot's screen point and the sum is projected back onto the
  // parent's plane, so a pixel distance becomes the right world distance at that depth.
  const Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, panel.Position());
  const std::optional<Vector3> world = Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
      parent, Vector2(screen.x + offset.x, screen.y + offset.y), camera);
  // When the screen point has no hit on the parent's plane, the panel stays where it is.
  if (world) panel.SetPosition(*world);
}

void AnchoredPanelPlacer::UpdatePlacement() {
  if (!ownCanvas_ || !panelRoot_) return;
  const Ref<Engine::RectTransform> panel = AsRectTransform(panelRoot_->GetTransform());
  if (!panel) throw Engine::InvalidCastError("the anchored panel's root is not a RectTransform");
  // The parent's plane is what the moves project onto; without a RectTransform parent there is
  // nothing to place against.
  const Ref<Engine::RectTransform> parent = AsRectTransform(panel->Parent());
  if (!parent) return;
  // Read once, before the first write to the scale. Reading it on each pass would compound the
  // factor: 1 becomes 0.8, then 0.64, then 0.512.
  if (!panelBaseScaleKnown_) {
    panelBaseScale_ = panel->LocalScale();
    panelBaseScaleKnown_ = true;
  }
  // A still scene: nothing the snapshot reads can have changed since it was taken.
  if (storedSnapshotValid_ && storedQuickKey_ == CurrentQuickKey()) return;
  const Ref<Engine::Camera> camera = PanelCamera();
  // The scene's change count moved but no input of this panel did. Storing the new key lets the
  // next still frame stop at the cheap test again.
  if (storedSnapshotValid_ && storedSnapshot_.Equals(CaptureSnapshot(*panel, camera))) {
    storedQuickKey_ = CurrentQuickKey();
    return;
  }

  const Rect area = ScreenRectMath::AvailableArea(Engine::Screen::SafeArea(), camera, kAreaMargin);
  // Measured at the unshrunk scale first, so a panel that was reduced for a small screen can grow
  // back when there is room.
  panel->SetLocalScale(panelBaseScale_ * baseScaleFactor_);
  const Rect bounds = GetPanelScreenBounds(*panel, camera);
  // Never above 1, so the panel is shrunk but not enlarged; the lower bound of 1 pixel keeps an
  // empty panel from dividing by zero. An area of 1000x600 and bounds of 1250x500 give min(1, 0.8,
  // 1.2) = 0.8, and with a base factor of 0.8 the final factor is 0.64.
  const float fit = std::min({1.0f, area.Width() / std::max(bounds.Width(), 1.0f),
                              area.Height() / std::max(bounds.Height(), 1.0f)});
  panel->SetLocalScale(panelBaseScale_ * (fit * baseScaleFactor_));

  // Measured again at the final scale and without the extra element: the panel's own edges line up
  // with the anchor, while the extra counts for the fit and the final clamp.
  const Rect panelRect = ScreenRectMath::ScreenRectOf(*panel, camera, cornerBuffer_);
  if (anchor_) {
    const Rect anchorRect =
        ScreenRectMath::ScreenRectOfLocalRect(anchor_->Rect(), GetAnchorMatrix(), AnchorCamera());
    // Gap and offset are in canvas units; a canvas scale of 2 turns a gap of 12 into 24 pixels.
    const float scale = ownCanvas_->ScaleFactor();
    const float gap = scale * horizontalGap_;
    const float offset = scale * verticalOffset_;
    const float halfWidth = panelRect.Width() / 2.0f;
    // With the anchor at x 800 and 100 wide, a gap of 24, a half width of 150 and an area ending
    // at 1000, the right side gives centre 1074 and edge 1224, which is too far. The left side
    // gives 800 - 24 - 150 = 626, so the panel spans 476 to 776. Room on the left is not tested
    // here; the clamp below deals with it.
    float centreX = anchorRect.X() + anchorRect.Width() + gap + halfWidth;
    if (centreX + halfWidth > area.X() + area.Width()) {
      centreX = anchorRect.X() - gap - halfWidth;
    }
    // Y plus height is the top edge. An anchor at y 400 and 60 high has its top at 460, so a panel
    // 200 high gets centre 360 and spans 260 to 460 before the offset.
    const float centreY = anchorRect.Y() + anchorRect.Height() - panelRect.Height() / 2.0f + offset;
    // Passes the distance between the present and the wanted rect centre, not a target point, so
    // the panel's pivot may lie anywhere.
    MoveByScreenOffset(*panel, *parent, camera,
                       Vector2(centreX - (panelRect.X() + halfWidth),
                               centreY - (panelRect.Y() + panelRect.Height() / 2.0f)));
  }
  // The bounds are taken anew after the move, now with the extra element. Clamping comes last, so
  // staying inside the area wins over staying beside the anchor.
  const Rect placed = GetPanelScreenBounds(*panel, camera);
  MoveByScreenOffset(*panel, *parent, camera, ScreenRectMath::ClampOffset(placed, area));

  storedSnapshot_ = CaptureSnapshot(*panel, camera);
  storedSnapshotValid_ = true;
  // Taken after the placement's own writes, which moved the change count.
  storedQuickKey_ = CurrentQuickKey();
}

// Runs after the frame's Update calls, so moves made there are already in place. Sorting groups
// are refreshed once here, however many visuals were shown since the last pass.
void AnchoredPanelPlacer::LateUpdate() {
  if (!panelRoot_ || !panelRoot_->ActiveSelf()) return;
  UpdatePlacement();
  for (std::size_t i = 0; i < kSlotCount; ++i) FitSlotVisual(static_cast<std::int32_t>(i));
  if (sortingDirty_) {
    Engine::SortingGroup::UpdateAllSortingGroups();
    sortingDirty_ = false;
  }
}

// ---- Slots ----

void AnchoredPanelPlacer::WireSlotButtons() {
  // A second wiring would add another listener to each button, and one click would then be raised
  // twice.
  if (slotButtonsWired_) return;
  const Ref<AnchoredPanelPlacer> self(this);
  for (std::size_t i = 0; i < slots_.size() && i < kSlotCount; ++i) {
    const Ref<Engine::RectTransform>& slot = slots_[i];
    if (!slot) continue;
    const Ref<Engine::GameObject> object = slot->GetGameObject();
    Ref<Engine::Graphic> graphic = object->GetComponent<Engine::Graphic>();
    // A slot needs a graphic to receive clicks; a fully transparent image gives it a hit area
    // without changing its look.
    if (!graphic) {
      Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
      image->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
      graphic = image;
    }
    graphic->SetRaycastTarget(true);
    Ref<Engine::Button> button = object->GetComponent<Engine::Button>();
    if (!button) button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(graphic);
    button->SetTransition(Engine::SelectableTransition::None);
    const auto index = static_cast<std::int32_t>(i);
    // The listener keeps its own index copy and tests the reference, so a click that outlives the
    // placer does nothing.
    button->OnClick().AddListener(Engine::Delegate<>([self, index] {
      if (self) self->OnSlotClicked(index);
    }));
  }
  slotButtonsWired_ = true;
}

// The index comes from WireSlotButtons and is therefore below kSlotCount. Clicks on a slot without
// a showing visual raise nothing.
void AnchoredPanelPlacer::OnSlotClicked(std::int32_t slot) {
  if (!panelRoot_ || !panelRoot_->ActiveInHierarchy()) return;
  const Ref<Game::SpriteFlipbook>& visual = slotVisuals_[static_cast<std::size_t>(slot)];
  if (!visual || !visual->IsShowing()) return;
  slotClicked_.Invoke(slot);
}

void AnchoredPanelPlacer::ShowSlotVisual(std::int32_t slot, const Ref<Engine::GameObject>& prefab,
                                         const Game::FlipbookEntry& entry) {
  // The index must fit both the fixed slot arrays and the configured slot list, which may be
  // shorter.
  if (slot < 0 || static_cast<std::size_t>(slot) >= kSlotCount ||
      static_cast<std::size_t>(slot) >= slots_.size()) {
    return;
  }
  const auto index = static_cast<std::size_t>(slot);
  const Ref<Engine::RectTransform>& slotRect = slots_[index];
  if (!slotRect) return;
  // The prefab matters only for the first spawn; a slot that already holds a visual ignores it,
  // even when it is null.
  if (!slotVisuals_[index]) {
    if (!prefab) throw Engine::ArgumentNullError("a slot visual needs a prefab");
    Ref<Engine::GameObject> instance =
        Engine::Object::Instantiate(prefab, slotRect.As<Engine::Transform>(), false);
    const Ref<Engine::Transform> root = instance->GetTransform();
    root->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    root->SetLocalRotation(Engine::Quaternion::Identity());
    root->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    const std::int32_t layer = GetGameObject()->Layer();
    // Inactive children are included, so parts that are switched on later are on the panel's layer
    // too.
    for (const Ref<Engine::Transform>& t : instance->GetComponentsInChildren<Engine::Transform>(true)) {
      t->GetGameObject()->SetLayer(layer);
    }
    Ref<Engine::SortingGroup> group = instance->GetComponent<Engine::SortingGroup>();
    if (!group) group = instance->AddComponent<Engine::SortingGroup>();
    // Nothing is stored until the flipbook is found; a wrong prefab's instance is destroyed first,
    // so the slot stays empty and the next call can try again.
    const Ref<Game::SpriteFlipbook> visual = instance->GetComponent<Game::SpriteFlipbook>();
    if (!visual) {
      Engine::Object::DestroyImmediate(instance);
      throw Engine::InvalidOperationError("a slot visual's prefab must carry a SpriteFlipbook");
    }
    slotSortingGroups_[index] = group;
    slotVisuals_[index] = visual;
  }
  const Ref<Game::SpriteFlipbook>& visual = slotVisuals_[index];
  // HideSlotVisuals switches a kept visual off, so a reused one has to be activated again.
  visual->GetGameObject()->SetActive(true);
  // One above the panel's canvas in the same layer draws the visual over it: canvas order 5 gives
  // the group order 6. It is set on each show because the canvas order may have changed.
  if (const Ref<Engine::SortingGroup>& group = slotSortingGroups_[index]; group && ownCanvas_) {
    group->SetSortingLayerID(ownCanvas_->SortingLayerID());
    group->SetSortingOrder(ownCanvas_->SortingOrder() + 1);
  }
  sortingDirty_ = true;
  if (visualMaterial_ && visual->Renderer()) visual->Renderer()->SetMaterial(visualMaterial_);
  visual->Play(entry, std::numeric_limits<float>::infinity(), true);
  // Showing a visual empties and hides the label, so a caller that wants both sets the label
  // afterwards.
  SetLabel(nullptr);
  // An emptied cache makes the fit below run at once, even if sprite and slot match the last fit.
  slotFitCaches_[index] = SlotFitCache{};
  FitSlotVisual(slot);
}

void AnchoredPanelPlacer::FitSlotVisual(std::int32_t slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= kSlotCount ||
      static_cast<std::size_t>(slot) >= slots_.size()) {
    return;
  }
  const auto index = static_cast<std::size_t>(slot);
  const Ref<Game::SpriteFlipbook>& visual = slotVisuals_[index];
  if (!visual || !visual->Renderer()) return;
  const Ref<Engine::Sprite> sprite = visual->Renderer()->Sprite();
  if (!sprite || !slots_[index]) return;
  const Rect rect = slots_[index]->Rect();
  const Vector2 size(rect.Width(), rect.Height());
  const Vector3 scale = slots_[index]->LossyScale();
  SlotFitCache& cache = slotFitCaches_[index];
  // The distances are squared, so 1e-10 means a difference under 0.00001; smaller float noise does
  // not cause a refit. A new sprite does, which matters as the flipbook changes frames.
  if (cache.sprite.Get() == sprite.Get() && SquaredDistance(cache.slotSize, size) < 1e-10f &&
      SquaredDistance(cache.slotScale, scale) < 1e-10f && cache.fillFactor == fillFactor_ &&
      cache.edgeSize == edgeSize_) {
    return;
  }
  cache = SlotFitCache{sprite, size, scale, fillFactor_, edgeSize_};

  const Engine::Bounds bounds = sprite->Bounds();
  const Vector3 extent = bounds.Size();
  // One factor for all axes keeps the sprite's proportions, and the smaller ratio makes it fit
  // both ways. A 100x50 slot with fill 0.9 and a 2x2 sprite gives min(45, 22.5) = 22.5. The 0.001
  // floor guards against a sprite without extent.
  const float k = std::min(size.x * fillFactor_ / std::max(0.001f, extent.x),
                           size.y * fillFactor_ / std::max(0.001f, extent.y));
  visual->GetTransform()->SetLocalScale(Vector3(k, k, k));
  const Vector3 centre = bounds.Center();
  // Shifts the sprite by its own centre, so it sits in the middle even when its pivot does not.
  visual->Renderer()->GetTransform()->SetLocalPosition(Vector3(-centre.x, -centre.y, -centre.z));
  // The cache compares the unclamped setting, while the styles get the clamped one.
  const float edge = std::clamp(edgeSize_, 0.001f, 0.5f);
  for (std::int32_t style = 0; style < 4; ++style) visual->Style(style).margin = edge;
  // The rise follows the slot's size: a slot 100 high gives 2.5.
  visual->SetRiseDistance(size.y * 0.025f);
  if (visual->MeshBuilder()) visual->MeshBuilder()->SetResolution(128);
}

bool AnchoredPanelPlacer::ClearSlotVisual(std::int32_t slot) {
  const auto index = static_cast<std::size_t>(slot);
  // A reference copy, because the array entry is emptied below. An index outside the array,
  // including a negative one after the cast, throws std::out_of_range.
  const Ref<Game::SpriteFlipbook> visual = slotVisuals_.at(index);
  if (!visual) return true;
  visual->Stop();
  const Ref<Engine::GameObject> object = visual->GetGameObject();
  // Switched off first, so the visual is gone from view whenever the destruction itself takes
  // effect.
  object->SetActive(false);
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(object);
  } else {
    Engine::Object::DestroyImmediate(object);
  }
  // All three per-slot entries are reset together, so the next ShowSlotVisual spawns a new
  // instance and fits it from scratch.
  slotVisuals_[index] = nullptr;
  slotSortingGroups_[index] = nullptr;
  slotFitCaches_[index] = SlotFitCache{};
  return false;
}

void AnchoredPanelPlacer::DestroySlotVisuals() {
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (slotVisuals_[i]) ClearSlotVisual(static_cast<std::int32_t>(i));
  }
}

// Unlike ClearSlotVisual it keeps the instances, so a later show costs no new spawn.
void AnchoredPanelPlacer::HideSlotVisuals() {
  for (const Ref<Game::SpriteFlipbook>& visual : slotVisuals_) {
    if (!visual) continue;
    visual->Stop();
    visual->GetGameObject()->SetActive(false);
  }
}

// Null and empty text both hide the label's root; the text is written either way, so no old label
// comes back.
void AnchoredPanelPlacer::SetLabel(const std::string* text) {
  if (label_) label_->SetText(text ? *text : std::string());
  if (labelRoot_) labelRoot_->SetActive(text != nullptr && !text->empty());
}

// Counts visuals that are showing, not spawned ones: a hidden visual kept for reuse does not
// count.
std::int32_t AnchoredPanelPlacer::VisibleVisualCount() const {
  std::int32_t count = 0;
  for (const Ref<Game::SpriteFlipbook>& visual : slotVisuals_) {
    if (visual && visual->IsShowing()) ++count;
  }
  return count;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AnchoredPanelPlacer)
