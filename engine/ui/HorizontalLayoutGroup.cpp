/*
 * Routes the four layout steps to the shared row-or-column code with isVertical false; the base
 * calculation runs first, before CalcAlongAxis reads the children.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace Engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }

void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }

void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

}  // namespace Engine
