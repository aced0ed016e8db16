/*
 * Makes the screen's Target on first use and hands out the same one until a reset empties its
 * slot.
 */
#include "engine/render/raster/Screen.h"

#include <memory>

#include "engine/runtime/StaticReset.h"
#include "engine/scene/Screen.h"

namespace Engine::Raster {
namespace {

std::unique_ptr<Target>& Current() {
  // The slot is never deleted, so no destructor runs at exit.
  static auto* screen = new std::unique_ptr<Target>;
  return *screen;
}

}  // namespace

// Ends references already handed out; the next ScreenTarget call makes a new Target.
ENGINE_STATIC_RESET("Raster::ScreenTarget", { Current().reset(); })

Target& ScreenTarget() {
  std::unique_ptr<Target>& screen = Current();
  // Sizes below 1 become 1: 0 by 600 gives 1 by 600.
  const std::int32_t width = Engine::Screen::Width() > 0 ? Engine::Screen::Width() : 1;
  const std::int32_t height = Engine::Screen::Height() > 0 ? Engine::Screen::Height() : 1;
  if (!screen) {
    screen = std::make_unique<Target>(width, height);
  } else if (screen->Width() != width || screen->Height() != height) {
    screen->Reshape(width, height);
  }
  return *screen;
}

}  // namespace Engine::Raster
