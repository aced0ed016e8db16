#pragma once
// Engine::VerticalLayoutGroup: lays its children out in a column, top to bottom
// (reverseArrangement: bottom to top); the rules are
// HorizontalOrVerticalLayoutGroup's.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

 public:
  VerticalLayoutGroup() = default;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace Engine
