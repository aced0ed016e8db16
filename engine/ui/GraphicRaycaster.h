#pragma once
// Engine::GraphicRaycaster: marks a canvas as one that receives pointers (a canvas without
// one is never hit), and finds what a screen point hits across every such canvas.
// A raycaster on a canvas covers that canvas and the nested canvases drawn with it (those
// without override sorting); a nested canvas with override sorting sorts and is hit on its
// own, and receives pointers only with a raycaster of its own.
// What is hit (Raycast): sorting canvases in order, topmost first: overlay canvases above
// camera and world canvases, then the higher sorting layer value, then the higher sorting
// order, then the later canvas in hierarchy order; within one, the draw order from the top
// (a later sibling is on top). The first graphic that is a candidate wins: active and
// enabled, raycastTarget set, its rect containing the point seen through its canvas's event
// camera, its own hit test passing (Graphic::Raycast: an image's alpha test), every
// RectMask2D and Mask acting on it containing the point, and no enabled canvas group at or
// above it with blocksRaycasts off. A camera or world canvas is hit only while the point
// lies in its event camera's pixel rect.
// Owned by: its GameObject (beside the Canvas). Thread: main thread only.

#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {

class Graphic;
class GraphicRaycaster;

// What a screen point hit: the topmost candidate graphic, or nothing.
struct RaycastResult {
  // The hit graphic's object; empty when nothing was hit.
  Ref<GameObject> gameObject;
  Ref<Engine::Graphic> graphic;
  // The raycaster whose canvas received the point, and that canvas's event camera (empty
  // for an overlay canvas).
  Ref<GraphicRaycaster> module;
  Ref<Camera> eventCamera;
  Vector2 screenPosition;
  // Where the point's ray met the graphic's rect, in world space.
  Vector3 worldPosition;
  // The sorting canvas's layer value and order, and the graphic's place in its draw order.
  std::int32_t sortingLayer = 0;
  std::int32_t sortingOrder = 0;
  std::int32_t depth = -1;

  bool IsValid() const { return static_cast<bool>(gameObject); }
};

class GraphicRaycaster final : public Behaviour {
  ENGINE_COMPONENT(GraphicRaycaster, Behaviour)

 public:
  GraphicRaycaster() = default;

  // The camera pointer positions are taken through: none for an overlay canvas (or a camera
  // canvas without a camera, or no canvas), else the canvas's camera, else Camera::Main().
  Ref<Camera> EventCamera() const;

  // The topmost candidate at a screen point (pixels from the bottom-left) across every
  // enabled raycaster, by the rules above; an invalid result when nothing is hit. Computed
  // from the hierarchy now. A graphic whose own hit test throws is logged (with the graphic
  // as context) and is not a candidate.
  static RaycastResult Raycast(Vector2 screenPoint);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
