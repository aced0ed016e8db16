#pragma once
// Engine::HorizontalLayoutGroup: lays its children out in a row, left to right
// (reverseArrangement: right to left); the rules are
// HorizontalOrVerticalLayoutGroup's.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

 public:
  HorizontalLayoutGroup() = default;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace Engine
