#pragma once
// The window's touch translation: one SDL finger event (its position a fraction of the window,
// from the top-left) fed to Input as a touch in the engine's pixels from the bottom-left, with
// the device's pressure. SDL reports no contact radius, so a window's touches carry radius 0.
// Kept apart from Window.cpp so that it can be checked without a window.
// Owned by: stateless. Thread: main thread (it feeds Input).

#include <cstdint>

#include "engine/scene/Input.h"

namespace Engine::PlatformInternal {

struct SdlFinger {
  std::int64_t fingerId = 0;
  float x = 0.0f;  // 0..1 of the window's width, from the left
  float y = 0.0f;  // 0..1 of the window's height, from the top
  float pressure = 0.0f;
};

void FeedSdlFinger(const SdlFinger& finger, TouchPhase phase, std::int32_t windowWidth,
                   std::int32_t windowHeight);

}  // namespace Engine::PlatformInternal
