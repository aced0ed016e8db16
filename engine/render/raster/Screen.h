#pragma once
// Raster::ScreenTarget: the pixels of the screen, what is drawn where no render texture is
// the target (RenderTexture::Active() empty). It has the screen's size (Screen::Width and
// Height), taken anew when the size changed since the last call (the pixels are then
// transparent black).
// Owned by: static state, freed by the static reset. Thread: main thread only.

#include "engine/render/raster/Target.h"

namespace Engine::Raster {

Target& ScreenTarget();

}  // namespace Engine::Raster
