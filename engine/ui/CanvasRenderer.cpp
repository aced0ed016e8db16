/*
 * Stores a graphic's alpha and, when it changes on a living component, dirties the draw lists
 * below.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasDrawList.h"

namespace Engine {

void CanvasRenderer::SetAlpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  if (IsAlive()) CanvasDrawList::MarkDirtyBelow(*GetGameObject());
}

}  // namespace Engine
