#include "engine/render/raster/Target.h"

#include <cmath>

#include "engine/runtime/Numeric.h"

namespace Engine::Raster {
namespace {

// The first pixel whose centre c + 0.5 is at or beyond the edge: ceil(edge - 0.5).
std::int32_t FirstCentreAtOrAfter(float edge) {
  return SaturatingCast<std::int32_t>(std::ceil(static_cast<double>(edge) - 0.5));
}

}  // namespace

PixelRect PixelRect::Covering(const Rect& rect) {
  const std::int32_t x0 = FirstCentreAtOrAfter(rect.XMin());
  const std::int32_t y0 = FirstCentreAtOrAfter(rect.YMin());
  const std::int32_t x1 = FirstCentreAtOrAfter(rect.XMax());
  const std::int32_t y1 = FirstCentreAtOrAfter(rect.YMax());
  const std::int64_t width = static_cast<std::int64_t>(x1) - x0;
  const std::int64_t height = static_cast<std::int64_t>(y1) - y0;
  return {x0, y0, SaturatingCast<std::int32_t>(static_cast<double>(width > 0 ? width : 0)),
          SaturatingCast<std::int32_t>(static_cast<double>(height > 0 ? height : 0))};
}

Target::Target(std::int32_t width, std::int32_t height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              Color32(0, 0, 0, 0)) {}

std::uint8_t* Target::MaskRow(std::int32_t y) {
  if (mask_.empty()) mask_.assign(pixels_.size(), 0);
  return mask_.data() + RowStart(y);
}

std::uint8_t Target::MaskAt(std::int32_t x, std::int32_t y) const {
  if (mask_.empty()) return 0;
  return mask_[RowStart(y) + static_cast<std::size_t>(x)];
}

void Target::Fill(const PixelRect& area, Color32 colour) {
  const PixelRect inside = area.Intersect(Bounds());
  for (std::int32_t y = inside.y; y < inside.YMax(); ++y) {
    Color32* row = Row(y);
    std::fill(row + inside.x, row + inside.XMax(), colour);
  }
}

void Target::FillMask(const PixelRect& area, std::uint8_t value) {
  const PixelRect inside = area.Intersect(Bounds());
  if (inside.IsEmpty() || (mask_.empty() && value == 0)) return;
  for (std::int32_t y = inside.y; y < inside.YMax(); ++y) {
    std::uint8_t* row = MaskRow(y);
    std::fill(row + inside.x, row + inside.XMax(), value);
  }
}

}  // namespace Engine::Raster
