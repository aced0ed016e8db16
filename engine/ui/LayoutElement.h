#pragma once
// Engine::LayoutElement: sizes set by hand for the layout groups and fitters that read this
// object, overriding what its other layout elements (an image, a text) report. Each size is
// -1 while not set, and then the other elements' value applies; with layoutPriority 1 (the
// default) a set value wins over those of the built-in elements (priority 0). ignoreLayout
// takes the object out of its parent group's layout altogether: the group neither places
// nor sizes it, and it takes no room (only while this component is enabled).
// Every change marks the layout for the next canvas update.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class RectTransform;

class LayoutElement final : public Behaviour, public ILayoutElement {
  ENGINE_COMPONENT(LayoutElement, Behaviour)
  ENGINE_FIELDS(ignoreLayout_, minWidth_, minHeight_, preferredWidth_, preferredHeight_,
                flexibleWidth_, flexibleHeight_, layoutPriority_)

 public:
  LayoutElement() = default;

  // ---- Settings ----
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
  void SetMinWidth(float value) { Set(minWidth_, value); }
  void SetMinHeight(float value) { Set(minHeight_, value); }
  void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
  void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
  void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
  void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
  void SetLayoutPriority(std::int32_t value) { Set(layoutPriority_, value); }

  // ---- ILayoutElement: the values as set (-1: not set) ----
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return minWidth_; }
  float MinHeight() const override { return minHeight_; }
  float PreferredWidth() const override { return preferredWidth_; }
  float PreferredHeight() const override { return preferredHeight_; }
  float FlexibleWidth() const override { return flexibleWidth_; }
  float FlexibleHeight() const override { return flexibleHeight_; }
  std::int32_t LayoutPriority() const override { return layoutPriority_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnDidApplyAnimationProperties() override;
  void OnFieldsChanged() override;

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
  std::int32_t layoutPriority_ = 1;
};

}  // namespace Engine
