/*
 * Works out rectangles in screen pixels and the offset that moves one inside another. Element
 * corners or the corners of a local rect are projected to the screen and reduced to an upright
 * bounding box. ClampOffset then compares such a box with an area, for example one from
 * AvailableArea, one axis at a time. Nothing is stored between calls.
 */
#include "Tarv.UI/Live/ScreenRectMath.h"

#include <algorithm>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarv::UI {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

Rect ScreenRectMath::AvailableArea(const Rect& area, const Engine::Ref<Engine::Camera>& camera,
                                   float maximumMargin) {
  // Edges are compared rather than sizes, so right and top are taken from the uncut x and width
  // before x and y move. Changing x first would shift the right edge.
  float x = area.X();
  float y = area.Y();
  float width = area.Width();
  float height = area.Height();
  if (camera) {
    const Rect pixels = camera->PixelRect();
    const float right = std::min(x + width, pixels.X() + pixels.Width());
    const float top = std::min(y + height, pixels.Y() + pixels.Height());
    x = std::max(x, pixels.X());
    y = std::max(y, pixels.Y());
    width = right - x;
    height = top - y;
  }
  // With a maximumMargin of 20, a 1000 by 600 area gets min(20, 150) = 20 and becomes 960 by 560;
  // a 1000 by 40 area gets 10 and becomes 980 by 20. The inner max keeps a negative side, left
  // when area and camera do not overlap, from giving a negative margin.
  const float margin = std::min(maximumMargin, std::max(0.0f, 0.25f * std::min(width, height)));
  return Rect(x + margin, y + margin, width - 2.0f * margin, height - 2.0f * margin);
}

namespace {

// Returns a movement, not a position. In an area from 0 to 100, a span from 90 to 110 has centre
// 100 and highest allowed centre 90, so the result is -10. A span from 0 to 200 is too large and
// is centred: 50 - 100 = -50. A span already inside gives 0.
float ClampAxis(float start, float size, float areaStart, float areaSize) {
  const float centre = start + size / 2.0f;
  float target = centre;
  if (size >= areaSize) {
    target = areaStart + areaSize / 2.0f;
  } else {
    const float low = areaStart + size / 2.0f;
    const float high = areaStart + areaSize - size / 2.0f;
    if (low > centre) {
      target = low;
    } else if (centre > high) {
      target = high;
    }
  }
  return target - centre;
}

// The infinite starting values let the first point replace all four limits. Corner order does not
// matter, so rotated or mirrored elements still give a width and height of zero or more.
Rect BoundsOf(const std::array<Vector2, 4>& points) {
  float minX = std::numeric_limits<float>::infinity();
  float minY = std::numeric_limits<float>::infinity();
  float maxX = -std::numeric_limits<float>::infinity();
  float maxY = -std::numeric_limits<float>::infinity();
  for (const Vector2& p : points) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace

Vector2 ScreenRectMath::ClampOffset(const Rect& rect, const Rect& area) {
  return Vector2(ClampAxis(rect.X(), rect.Width(), area.X(), area.Width()),
                 ClampAxis(rect.Y(), rect.Height(), area.Y(), area.Height()));
}

Rect ScreenRectMath::ScreenRectOf(const Engine::RectTransform& element,
                                  const Engine::Ref<Engine::Camera>& camera,
                                  std::array<Vector3, 4>& buffer) {
  buffer = element.GetWorldCorners();
  std::array<Vector2, 4> points;
  for (std::size_t i = 0; i < 4; ++i) {
    points[i] = Engine::RectTransformUtility::WorldToScreenPoint(camera, buffer[i]);
  }
  return BoundsOf(points);
}

Rect ScreenRectMath::ScreenRectOfLocalRect(const Rect& rect, const Engine::Matrix4x4& matrix,
                                           const Engine::Ref<Engine::Camera>& camera) {
  const float x = rect.X();
  const float y = rect.Y();
  const float right = x + rect.Width();
  const float top = y + rect.Height();
  const std::array<Vector3, 4> corners = {Vector3(x, y, 0.0f), Vector3(right, y, 0.0f),
                                          Vector3(x, top, 0.0f), Vector3(right, top, 0.0f)};
  std::array<Vector2, 4> points;
  for (std::size_t i = 0; i < 4; ++i) {
    points[i] = Engine::RectTransformUtility::WorldToScreenPoint(camera,
                                                                  matrix.MultiplyPoint3x4(corners[i]));
  }
  return BoundsOf(points);
}

// MinMaxRect takes edges, so sizes are added to positions first. An empty rect still counts as a
// point: (0, 0, 0, 0) with (50, 50, 10, 10) gives 60 by 60 from the origin.
Rect ScreenRectMath::Union(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::min(a.X(), b.X()), std::min(a.Y(), b.Y()),
                          std::max(a.X() + a.Width(), b.X() + b.Width()),
                          std::max(a.Y() + a.Height(), b.Y() + b.Height()));
}

}  // namespace Tarv::UI
