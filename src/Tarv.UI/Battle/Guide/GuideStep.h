#pragma once
// GuideStep: one step of the in-game guide as the spotlight shows it (its texts, the side of
// the target the pointer should prefer, the outline shape and whether it is a confirm step),
// and RectProvider, a target given as a function answering a rectangle in screen pixels (a
// world object through its marker projector).
// Owned by: a value. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Math/Rect.h"

namespace Tarv::UI::Panels {

using RectProvider = std::function<Engine::Rect()>;

struct GuideStep {
  // Kind 1: the bubble shows the confirm button, the pointer is hidden and the outline is
  // steady in the soft colours; any other kind waits for an action on the target.
  static constexpr std::int32_t kConfirmKind = 1;

  GuideStep() = default;
  GuideStep(std::int32_t index, std::string title, std::string body, std::int32_t preferredSide,
            std::int32_t shape, std::int32_t kind)
      : Index(index),
        Title(std::move(title)),
        Body(std::move(body)),
        PreferredSide(preferredSide),
        Shape(shape),
        Kind(kind) {}

  GuideStep WithPreferredSide(std::int32_t side) const {
    GuideStep copy = *this;
    copy.PreferredSide = side;
    return copy;
  }

  std::int32_t Index = 0;
  std::string Title;
  std::string Body;
  std::int32_t PreferredSide = 0;  // 0 above, 1 below, 2 left, 3 right
  std::int32_t Shape = 0;          // 0 frame of bars, 1 rounded rectangle, 2 circle
  std::int32_t Kind = 0;
};

}  // namespace Tarv::UI::Panels
