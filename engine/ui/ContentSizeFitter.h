#pragma once
// Engine::ContentSizeFitter: sizes its own rect from the sizes its object's layout elements
// report (a layout group's totals, a text's preferred size), per axis: Unconstrained leaves
// the axis alone, MinSize gives it the min size, PreferredSize the preferred size (what
// scroll contents use to grow with their children). The size is set with the current
// anchors (SetSizeWithCurrentAnchors), so the pivot stays put and the edges move around it.
// It runs in the layout pass before the groups of its own object, so they lay out within
// the fitted rect. Under a layout group, a fitted axis counts in the group with the fitted
// size, and the group leaves the size to the fitter (docs/ui.md).
// The fitter marks the layout when enabled or disabled, when a setting changes and when its
// rect's size changes from outside a layout pass.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

class RectTransform;

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
  ENGINE_COMPONENT(ContentSizeFitter, Behaviour)
  ENGINE_FIELDS(horizontalFit_, verticalFit_)

 public:
  enum class FitMode : std::int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  ContentSizeFitter() = default;

  // ---- Settings ----
  FitMode HorizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode value);
  FitMode VerticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode value);

  // ---- Queries ----
  // The size this fitter gives its rect along the axis (0 horizontal, 1 vertical) from the
  // elements' current sizes, or none when that axis is unconstrained.
  std::optional<float> FittedSize(int axis) const;
  // The same from sizes already read (the rect's LayoutUtility sizes on that axis).
  std::optional<float> FittedSize(int axis, const LayoutUtility::Sizes& sizes) const;
  // The same for the first active, enabled fitter on the rect's object; none without one.
  static std::optional<float> FittedSizeOf(const RectTransform& rect, int axis);

  // ---- ILayoutController ----
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnDidApplyAnimationProperties() override;
  void OnFieldsChanged() override;

 private:
  void SetDirty();
  void Fit(int axis);

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Engine
