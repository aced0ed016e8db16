#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }

void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }

void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace Engine
