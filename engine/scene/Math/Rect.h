#pragma once
// An axis-aligned 2D rectangle by position (its minimum corner) and size. Width and
// height may be negative; xMax is x + width. Contains includes the minimum edges and
// excludes the maximum ones.
// Owned by: a plain value. Thread: any.

#include <iosfwd>
#include <string>

#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {

class Rect {
 public:
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x_(x), y_(y), width_(width), height_(height) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

  static constexpr Rect Zero() { return {}; }
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  // ---- Properties -------------------------------------------------------------------
  constexpr float X() const { return x_; }
  constexpr float Y() const { return y_; }
  constexpr float Width() const { return width_; }
  constexpr float Height() const { return height_; }
  void SetX(float value) { x_ = value; }
  void SetY(float value) { y_ = value; }
  void SetWidth(float value) { width_ = value; }
  void SetHeight(float value) { height_ = value; }

  constexpr Vector2 Position() const { return {x_, y_}; }
  void SetPosition(Vector2 value) {
    x_ = value.x;
    y_ = value.y;
  }
  constexpr Vector2 Size() const { return {width_, height_}; }
  void SetSize(Vector2 value) {
    width_ = value.x;
    height_ = value.y;
  }
  constexpr Vector2 Center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }
  // Moves the rectangle; the size stays.
  void SetCenter(Vector2 value) {
    x_ = value.x - width_ / 2.0f;
    y_ = value.y - height_ / 2.0f;
  }

  // The edges: xMin is x and xMax is x + width, even when width is negative.
  constexpr float XMin() const { return x_; }
  constexpr float YMin() const { return y_; }
  constexpr float XMax() const { return x_ + width_; }
  constexpr float YMax() const { return y_ + height_; }
  // Setting an edge keeps the opposite edge where it is.
  void SetXMin(float value) {
    const float oldXMax = x_ + width_;
    x_ = value;
    width_ = oldXMax - x_;
  }
  void SetYMin(float value) {
    const float oldYMax = y_ + height_;
    y_ = value;
    height_ = oldYMax - y_;
  }
  void SetXMax(float value) { width_ = value - x_; }
  void SetYMax(float value) { height_ = value - y_; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  void SetMin(Vector2 value) {
    SetXMin(value.x);
    SetYMin(value.y);
  }
  void SetMax(Vector2 value) {
    SetXMax(value.x);
    SetYMax(value.y);
  }
  void Set(float x, float y, float width, float height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
  }

  // ---- Queries ----------------------------------------------------------------------
  // x + width > point.x >= x (and likewise for y); a negative-size rectangle contains
  // nothing unless allowInverse.
  bool Contains(Vector2 point) const;
  bool Contains(Vector3 point) const { return Contains(Vector2{point.x, point.y}); }
  bool Contains(Vector3 point, bool allowInverse) const;
  // True when the two share interior area (touching edges do not overlap).
  bool Overlaps(const Rect& other) const;
  bool Overlaps(const Rect& other, bool allowInverse) const;
  // "(x:.., y:.., width:.., height:..)" with two decimals.
  std::string ToString() const;

  // Exact comparison, component by component.
  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x_ == b.x_ && a.y_ == b.y_ && a.width_ == b.width_ && a.height_ == b.height_;
  }
  friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

 private:
  // The same rectangle with non-negative width and height.
  Rect OrderMinMax() const;

  float x_ = 0.0f;
  float y_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
};

std::ostream& operator<<(std::ostream& out, const Rect& value);

}  // namespace Engine
