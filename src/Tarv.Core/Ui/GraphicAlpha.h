#pragma once
// The interface's fades: a graphic's alpha changed with its other colour channels left as they
// are. Nothing for no graphic.
// Owned by: stateless. Thread: main thread.

#include "engine/ui/Graphic.h"

namespace Tarv::Core {

inline void SetGraphicAlpha(const Engine::Ref<Engine::Graphic>& graphic, float alpha) {
  if (!graphic) return;
  Engine::Color colour = graphic->Color();
  colour.a = alpha;
  graphic->SetColor(colour);
}

}  // namespace Tarv::Core
