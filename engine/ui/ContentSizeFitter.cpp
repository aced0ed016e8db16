/*
 * Gives a rect the min or preferred size reported by its object's layout elements, one axis at a
 * time. Setters and callbacks only mark the layout dirty; the size is written later, when the
 * layout pass calls SetLayoutHorizontal and SetLayoutVertical, which both go through Fit. The
 * FittedSize queries compute the same number without changing the rect.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <string>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// The setters call this before they compare or store anything, so a rejected value leaves the old
// mode in place and marks nothing.
void CheckMode(ContentSizeFitter::FitMode mode, const char* step) {
  const auto value = static_cast<std::int32_t>(mode);
  if (value < 0 || value > 2) {
    throw ArgumentOutOfRangeError(std::string("ContentSizeFitter::") + step + ": " +
                                  std::to_string(value) +
                                  " is not a fit mode (0 unconstrained, 1 min, 2 preferred)");
  }
}

}  // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
  CheckMode(value, "SetHorizontalFit");
  if (value == horizontalFit_) return;
  horizontalFit_ = value;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
  CheckMode(value, "SetVerticalFit");
  if (value == verticalFit_) return;
  verticalFit_ = value;
  SetDirty();
}

std::optional<float> ContentSizeFitter::FittedSize(int axis) const {
  const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  // An unconstrained axis leaves here, before the layout elements are measured.
  if (mode != FitMode::MinSize && mode != FitMode::PreferredSize) return std::nullopt;
  const Ref<RectTransform> rect = GetTransform().As<RectTransform>();
  if (!rect) return std::nullopt;
  return FittedSize(axis, LayoutUtility::GetSizes(*rect, static_cast<RectTransform::Axis>(axis)));
}

std::optional<float> ContentSizeFitter::FittedSize(int axis,
                                                   const LayoutUtility::Sizes& sizes) const {
  const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (mode == FitMode::MinSize) return sizes.min;
  if (mode == FitMode::PreferredSize) return sizes.preferred;
  // Any other value, even one outside the enum, leaves the axis alone.
  return std::nullopt;
}

std::optional<float> ContentSizeFitter::FittedSizeOf(const RectTransform& rect, int axis) {
  detail::LayoutScan scan;
  detail::ScanLayout(*rect.GetGameObject(), scan);
  return scan.fitter ? scan.fitter->FittedSize(axis) : std::nullopt;
}

void ContentSizeFitter::Fit(int axis) {
  const std::optional<float> size = FittedSize(axis);
  if (!size) return;
  // SetSizeWithCurrentAnchors, taken with the pass's other driven values.
  const Ref<RectTransform> rect = GetTransform().As<RectTransform>();
  // The rect needs no null check: FittedSize returned a size only because the same cast succeeded
  // there.
  const Ref<RectTransform> parent = rect->Parent().As<RectTransform>();
  const float parentSize = parent ? parent->Rect().Size()[axis] : 0.0f;
  Vector2 sizeDelta = rect->SizeDelta();
  // A rect's size is the parent's share between its anchors plus sizeDelta. To reach 300 in a
  // parent of 400 with anchors at 0.25 and 0.75, the anchors supply 200 and sizeDelta becomes 100.
  // Without a parent the share is 0, so sizeDelta is the whole size.
  sizeDelta[axis] = *size - parentSize * (rect->AnchorMax()[axis] - rect->AnchorMin()[axis]);
  LayoutRebuilder::DriveRect(*rect, rect->AnchorMin(), rect->AnchorMax(), sizeDelta,
                             rect->AnchoredPosition());
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }

void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

// ---- Marking ----

void ContentSizeFitter::SetDirty() {
  if (!IsActiveAndEnabled()) return;  // enabling marks again
  LayoutRebuilder::MarkLayoutForRebuild(GetTransform().As<RectTransform>());
}

void ContentSizeFitter::OnEnable() { SetDirty(); }

void ContentSizeFitter::OnDisable() {
  // Marks directly, because SetDirty drops the mark whenever the fitter does not count as active
  // and enabled.
  LayoutRebuilder::MarkLayoutForRebuild(GetTransform().As<RectTransform>());
}

// Resized from outside (code, a parent's stretch): fit again at the next update.
void ContentSizeFitter::OnRectTransformDimensionsChange() {
  if (!IsActiveAndEnabled()) return;
  LayoutRebuilder::MarkLayoutForRebuildFromLayoutChange(GetTransform().As<RectTransform>());
}

void ContentSizeFitter::OnDidApplyAnimationProperties() { SetDirty(); }

void ContentSizeFitter::OnFieldsChanged() { SetDirty(); }

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::ContentSizeFitter)
