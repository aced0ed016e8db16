#pragma once
// Engine::RectMask2D: clips the maskable graphics on its object and below it to its rect
// minus the padding. Nested rect masks intersect; a graphic with maskable off ignores them;
// they act within one sorting canvas (a nested canvas with override sorting below starts
// unclipped). The clip is a rect in the root canvas's local space (the canvas plane): the
// box around the padded rect's corners there. It is worked out again in the canvas
// update's Clipping stage after the padding, the rect's size, the mask's place (moving it
// or anything above it counts: each update compares the enabled masks' rects with the last
// ones) or its enabled state changed. Pointers (MaskUtilities) test the padded rect itself,
// at once.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector4.h"

namespace Engine {

class RectTransform;

class RectMask2D final : public Behaviour {
  ENGINE_COMPONENT(RectMask2D, Behaviour)
  ENGINE_FIELDS(padding_)

 public:
  RectMask2D() = default;

  // Insets of the clip from the rect's edges: x left, y bottom, z right, w top.
  Vector4 Padding() const { return padding_; }
  void SetPadding(Vector4 value);

  Ref<Engine::RectTransform> RectTransform() const;
  // The rect minus the padding, in the object's local space.
  Engine::Rect PaddedRect() const;
  // The padded rect in the root canvas's local space (computed now); the padded rect itself
  // without a canvas.
  Engine::Rect CanvasRect() const;
  // Whether a screen point lies inside the padded rect (minimum edges included, maximum
  // ones not). True while the mask is not enabled on an active object.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) const;

  // The graphics below take their clip from this mask (and the ones above it) again at the
  // next Clipping stage.
  void MarkClippingDirty();

  // The Clipping stage's check of every enabled rect mask (CanvasUpdateRegistry stage hook).
  static void CheckMovedMasks();
  // How many times masks had their graphics' clips worked out again (tests).
  static std::int64_t ClipUpdateCount();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnRectTransformDimensionsChange() override;
  void OnDidApplyAnimationProperties() override;
  void OnFieldsChanged() override;

 private:
  Vector4 padding_;

  // The canvas rect as last checked, to tell a moved mask.
  Engine::Rect lastCanvasRect_;
  bool checked_ = false;
};

}  // namespace Engine
