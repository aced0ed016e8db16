#include "engine/scene/Math/Rect.h"

#include <fmt/format.h>

#include <ostream>

namespace Engine {

bool Rect::Contains(Vector2 point) const {
  return point.x >= x_ && point.x < x_ + width_ && point.y >= y_ && point.y < y_ + height_;
}

bool Rect::Contains(Vector3 point, bool allowInverse) const {
  if (!allowInverse) return Contains(point);
  return OrderMinMax().Contains(point);
}

bool Rect::Overlaps(const Rect& other) const {
  return other.x_ + other.width_ > x_ && other.x_ < x_ + width_ && other.y_ + other.height_ > y_ &&
         other.y_ < y_ + height_;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  if (!allowInverse) return Overlaps(other);
  return OrderMinMax().Overlaps(other.OrderMinMax());
}

Rect Rect::OrderMinMax() const {
  return MinMaxRect(Mathf::Min(XMin(), XMax()), Mathf::Min(YMin(), YMax()),
                    Mathf::Max(XMin(), XMax()), Mathf::Max(YMin(), YMax()));
}

std::string Rect::ToString() const {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x_, y_, width_, height_);
}

std::ostream& operator<<(std::ostream& out, const Rect& value) { return out << value.ToString(); }

}  // namespace Engine
