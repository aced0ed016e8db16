#include "engine/platform/internal/SdlTouch.h"

namespace Engine::PlatformInternal {

void FeedSdlFinger(const SdlFinger& finger, TouchPhase phase, std::int32_t windowWidth,
                   std::int32_t windowHeight) {
  // The same pixels as the mouse: SDL's rows count down from the top, the engine's up from the
  // bottom.
  const Vector2 position{finger.x * static_cast<float>(windowWidth),
                         static_cast<float>(windowHeight - 1) -
                             finger.y * static_cast<float>(windowHeight)};
  // SDL's finger ids are 64-bit; a device numbers its fingers in a small range.
  Input::FeedTouch(static_cast<std::int32_t>(finger.fingerId), position, phase, finger.pressure,
                   0.0f);
}

}  // namespace Engine::PlatformInternal
