#pragma once
// LayoutGuide: a component that only carries the settings of a layout guide (a frame of
// width x height at a scale and pivot, a step, a reference frame and their colours). The
// program's run-time code does not read them; content authors' tools do.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::Core {

class LayoutGuide final : public Engine::Behaviour {
  ENGINE_COMPONENT(LayoutGuide, Engine::Behaviour)
  ENGINE_FIELDS(width, height, scale, pivotX, pivotY, firstFlag, step, firstColor, secondFlag,
                referenceWidth, referenceHeight, secondColor, thirdColor, fourthColor, thirdFlag,
                fourthFlag, fifthFlag, sixthFlag)

 public:
  std::int32_t width = 2400;
  std::int32_t height = 1600;
  float scale = 100.0f;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  bool firstFlag = true;
  std::int32_t step = 640;
  Engine::Color firstColor{1.0f, 0.55f, 0.1f, 1.0f};
  bool secondFlag = true;
  std::int32_t referenceWidth = 1920;
  std::int32_t referenceHeight = 1080;
  Engine::Color secondColor{0.1f, 0.75f, 1.0f, 1.0f};
  Engine::Color thirdColor{0.2f, 1.0f, 0.4f, 1.0f};
  Engine::Color fourthColor{0.2f, 1.0f, 0.4f, 0.08f};
  bool thirdFlag = true;
  bool fourthFlag = true;
  bool fifthFlag = true;
  bool sixthFlag = true;
};

}  // namespace Tarv::Core
