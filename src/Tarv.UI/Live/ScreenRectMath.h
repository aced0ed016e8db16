#pragma once
// ScreenRectMath: screen-pixel rectangles of interface elements and the usable screen area,
// shared by the views that keep an element beside another or inside the screen.
// Owned by: nothing (static functions). Thread: main thread only.

#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Tarv::UI {

class ScreenRectMath {
 public:
  ScreenRectMath() = delete;

  // The area cut to the camera's pixel rect (when there is a camera) and shrunk on every
  // side by a margin: a quarter of the smaller side, at most maximumMargin, never negative.
  static Engine::Rect AvailableArea(const Engine::Rect& area, const Engine::Ref<Engine::Camera>& camera,
                                    float maximumMargin);
  // The offset that brings rect inside area; an axis on which rect is at least as large as
  // the area is centred on it.
  static Engine::Vector2 ClampOffset(const Engine::Rect& rect, const Engine::Rect& area);
  // The screen bounding box of the element's four world corners (the buffer receives them).
  static Engine::Rect ScreenRectOf(const Engine::RectTransform& element,
                                   const Engine::Ref<Engine::Camera>& camera,
                                   std::array<Engine::Vector3, 4>& buffer);
  // The screen bounding box of a local rect placed by the matrix (the projective row is
  // ignored).
  static Engine::Rect ScreenRectOfLocalRect(const Engine::Rect& rect, const Engine::Matrix4x4& matrix,
                                            const Engine::Ref<Engine::Camera>& camera);
  // The smallest rect holding both.
  static Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b);
};

}  // namespace Tarv::UI
