#pragma once
// AnchoredPanelPlacer: shows a panel beside an anchor element and keeps it there while the
// screen, the cameras, the canvases, the anchor or the panel change. It works in screen
// pixels: the panel goes right of the anchor (left when the right has no room), top edges
// level, is shrunk until it fits the usable screen area and is pushed inside it. The layout
// runs again only when a snapshot of all its inputs differs from the one taken after the
// last placement, so a still screen costs one comparison per frame.
// The panel also carries nine slots that show spawned sprite visuals, a label, and a click
// event for slots whose visual is showing.
// Owned by: its GameObject, which must carry a camera or world Canvas. Thread: main thread.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Every input of one placement. Rects and floats compare exactly (a NaN never equals),
// matrices column by column within the engine's tolerance.
struct ViewStateSnapshot {
  Engine::Rect safeArea;
  Engine::Rect panelCameraRect;
  Engine::Rect anchorCameraRect;
  Engine::Rect panelRect;
  Engine::Rect anchorRect;
  Engine::Rect extraRect;
  Engine::Matrix4x4 panelMatrix;
  Engine::Matrix4x4 anchorMatrix;
  Engine::Matrix4x4 extraMatrix;
  Engine::Matrix4x4 panelViewProjection;
  Engine::Matrix4x4 anchorViewProjection;
  float canvasScaleFactor = 0.0f;
  float horizontalGap = 0.0f;
  float verticalOffset = 0.0f;
  float baseScaleFactor = 0.0f;

  bool Equals(const ViewStateSnapshot& other) const;
};

// What a still frame compares before it takes a snapshot: the scene's change count (every
// transform, camera, canvas and activation change moves it), the screen, which changes
// without moving it, and the placer's own settings. While all of it holds, every input of the
// snapshot holds too.
struct PlacementQuickKey {
  std::uint64_t sceneGeneration = 0;
  std::int32_t screenWidth = 0;
  std::int32_t screenHeight = 0;
  Engine::Rect safeArea;
  const void* anchor = nullptr;
  float horizontalGap = 0.0f;
  float verticalOffset = 0.0f;
  float baseScaleFactor = 0.0f;

  bool operator==(const PlacementQuickKey& other) const;
};

// What a slot's visual was last fitted for; all empty means not fitted.
struct SlotFitCache {
  Engine::Ref<Engine::Sprite> sprite;
  Engine::Vector2 slotSize;
  Engine::Vector3 slotScale;
  float fillFactor = 0.0f;
  float edgeSize = 0.0f;
};

class AnchoredPanelPlacer : public Engine::Behaviour {
  ENGINE_COMPONENT(AnchoredPanelPlacer, Engine::Behaviour)
  ENGINE_FIELDS(panelRoot_, extraElement_, slots_, labelRoot_, label_, visualMaterial_,
                fillFactor_, edgeSize_, horizontalGap_, baseScaleFactor_, verticalOffset_)

 public:
  static constexpr std::size_t kSlotCount = 9;
  static constexpr float kAreaMargin = 16.0f;

  AnchoredPanelPlacer() = default;

  // ---- Settings (set in the prefab) ----
  const Engine::Ref<Engine::GameObject>& PanelRoot() const { return panelRoot_; }
  void SetPanelRoot(Engine::Ref<Engine::GameObject> value) { panelRoot_ = std::move(value); }
  const Engine::Ref<Engine::Component>& ExtraElement() const { return extraElement_; }
  void SetExtraElement(Engine::Ref<Engine::Component> value) { extraElement_ = std::move(value); }
  const std::vector<Engine::Ref<Engine::RectTransform>>& Slots() const { return slots_; }
  void SetSlots(std::vector<Engine::Ref<Engine::RectTransform>> value) { slots_ = std::move(value); }
  void SetLabelRoot(Engine::Ref<Engine::GameObject> value) { labelRoot_ = std::move(value); }
  void SetLabelText(Engine::Ref<Engine::Text> value) { label_ = std::move(value); }
  const Engine::Ref<Engine::Text>& LabelText() const { return label_; }
  void SetVisualMaterial(Engine::Ref<Engine::Material> value) { visualMaterial_ = std::move(value); }
  float FillFactor() const { return fillFactor_; }
  void SetFillFactor(float value) { fillFactor_ = value; }
  float EdgeSize() const { return edgeSize_; }
  void SetEdgeSize(float value) { edgeSize_ = value; }
  float HorizontalGap() const { return horizontalGap_; }
  void SetHorizontalGap(float value) { horizontalGap_ = value; }
  float BaseScaleFactor() const { return baseScaleFactor_; }
  void SetBaseScaleFactor(float value) { baseScaleFactor_ = value; }
  float VerticalOffset() const { return verticalOffset_; }
  void SetVerticalOffset(float value) { verticalOffset_ = value; }

  // ---- Placement ----
  // Shows the panel beside the anchor (null: kept where it is, fitted and clamped). An own
  // canvas drawn as a screen overlay is an InvalidOperationError and nothing is shown.
  void Attach(const Engine::Ref<Engine::RectTransform>& anchor);
  virtual void SetVisible(bool visible);
  // Remembers the anchor's scale and rotation the first time it is seen.
  void CaptureAnchorPose(const Engine::Ref<Engine::Transform>& anchor);
  // One pass: nothing while the inputs equal those after the last placement.
  void UpdatePlacement();
  ViewStateSnapshot CaptureSnapshot(const Engine::RectTransform& panel,
                                    const Engine::Ref<Engine::Camera>& panelCamera) const;
  // The anchor's parent placement with its live position and its captured pose.
  Engine::Matrix4x4 GetAnchorMatrix() const;
  Engine::Rect GetPanelScreenBounds(const Engine::RectTransform& panel,
                                    const Engine::Ref<Engine::Camera>& camera);
  static void MoveByScreenOffset(Engine::Transform& panel, const Engine::RectTransform& parent,
                                 const Engine::Ref<Engine::Camera>& camera, Engine::Vector2 offset);
  const Engine::Ref<Engine::RectTransform>& Anchor() const { return anchor_; }

  // ---- Slots ----
  void WireSlotButtons();
  // Spawns the slot's visual from the prefab the first time (later calls reuse it) and
  // plays the entry, held until stopped. A prefab without SpriteFlipbook is an
  // InvalidOperationError and the slot stays empty. Indices outside the slots are ignored.
  void ShowSlotVisual(std::int32_t slot, const Engine::Ref<Engine::GameObject>& prefab,
                      const Game::FlipbookEntry& entry);
  void FitSlotVisual(std::int32_t slot);
  // Destroys the slot's visual; true when it had none.
  bool ClearSlotVisual(std::int32_t slot);
  void HideSlotVisuals();
  void DestroySlotVisuals();
  void SetLabel(const std::string* text);
  void SetLabel(const std::string& text) { SetLabel(&text); }
  std::int32_t VisibleVisualCount() const;
  const Engine::Ref<Game::SpriteFlipbook>& SlotVisual(std::size_t slot) const {
    return slotVisuals_.at(slot);
  }
  // Raised with the slot index by a click on a slot whose visual is showing.
  Engine::Event<std::int32_t>& SlotClicked() { return slotClicked_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Camera> PanelCamera() const;
  Engine::Ref<Engine::Camera> AnchorCamera() const;
  Engine::Ref<Engine::RectTransform> ActiveExtraRect() const;
  void OnSlotClicked(std::int32_t slot);

  Engine::Ref<Engine::GameObject> panelRoot_;
  Engine::Ref<Engine::Component> extraElement_;
  std::vector<Engine::Ref<Engine::RectTransform>> slots_;
  Engine::Ref<Engine::GameObject> labelRoot_;
  Engine::Ref<Engine::Text> label_;
  Engine::Ref<Engine::Material> visualMaterial_;
  float fillFactor_ = 0.9f;
  float edgeSize_ = 0.1f;
  float horizontalGap_ = 12.0f;
  float baseScaleFactor_ = 0.8f;
  float verticalOffset_ = 0.0f;

  Engine::Ref<Engine::Transform> capturedAnchor_;
  Engine::Vector3 capturedAnchorScale_ = Engine::Vector3(1.0f, 1.0f, 1.0f);
  Engine::Quaternion capturedAnchorRotation_ = Engine::Quaternion::Identity();
  Engine::Vector3 panelBaseScale_ = Engine::Vector3(1.0f, 1.0f, 1.0f);
  bool panelBaseScaleKnown_ = false;
  std::array<Engine::Ref<Game::SpriteFlipbook>, kSlotCount> slotVisuals_;
  std::array<Engine::Vector3, 4> cornerBuffer_;
  Engine::Ref<Engine::RectTransform> anchor_;
  Engine::Ref<Engine::Canvas> ownCanvas_;
  Engine::Ref<Engine::Canvas> anchorCanvas_;
  bool slotButtonsWired_ = false;
  PlacementQuickKey CurrentQuickKey() const;

  ViewStateSnapshot storedSnapshot_;
  bool storedSnapshotValid_ = false;
  PlacementQuickKey storedQuickKey_;
  std::array<SlotFitCache, kSlotCount> slotFitCaches_;
  std::array<Engine::Ref<Engine::SortingGroup>, kSlotCount> slotSortingGroups_;
  bool sortingDirty_ = false;
  Engine::Event<std::int32_t> slotClicked_;
};

}  // namespace Tarv::UI
