/*
 * Holds a target's pixels and mask and keeps direct access in order with draws that are only
 * recorded so far. The public accessors settle recordings before they touch memory, and the
 * writable ones also take a new version. Fills are offered to the recording first and are drawn at
 * once only when it declines. The Direct functions skip both the settling and the version, so
 * their caller answers for the order.
 */
#include "engine/render/raster/Target.h"

#include <cmath>
#include <cstring>

#include "engine/render/TextureVersions.h"
#include "engine/render/raster/Recording.h"
#include "engine/runtime/Numeric.h"

namespace Engine::Raster {
namespace {

// The first pixel whose centre c + 0.5 is at or beyond the edge: ceil(edge - 0.5).
std::int32_t FirstCentreAtOrAfter(float edge) {
  // An edge at 2.5 gives 2, one at 2.6 gives 3. The subtraction is done in double because a float
  // near 8388609 cannot hold the half and would round to the pixel before.
  return SaturatingCast<std::int32_t>(std::ceil(static_cast<double>(edge) - 0.5));
}

// A colour's four bytes as one word, in memory order.
std::uint32_t WordOf(Color32 colour) {
  std::uint32_t word;
  static_assert(sizeof(word) == sizeof(Color32));
  std::memcpy(&word, &colour, sizeof(word));
  return word;
}

}  // namespace

// Both ends round by the same rule, so rectangles sharing an edge neither overlap nor leave a gap:
// 0.5 to 2.5 covers pixels 0 and 1, and the next one starts at 2.
PixelRect PixelRect::Covering(const Rect& rect) {
  const std::int32_t x0 = FirstCentreAtOrAfter(rect.XMin());
  const std::int32_t y0 = FirstCentreAtOrAfter(rect.YMin());
  const std::int32_t x1 = FirstCentreAtOrAfter(rect.XMax());
  const std::int32_t y1 = FirstCentreAtOrAfter(rect.YMax());
  // Saturated ends can lie further apart than 32 bits hold, so the difference is taken in 64; an
  // inverted rectangle ends up with size 0.
  const std::int64_t width = static_cast<std::int64_t>(x1) - x0;
  const std::int64_t height = static_cast<std::int64_t>(y1) - y0;
  return {x0, y0, SaturatingCast<std::int32_t>(static_cast<double>(width > 0 ? width : 0)),
          SaturatingCast<std::int32_t>(static_cast<double>(height > 0 ? height : 0))};
}

Target::Target(std::int32_t width, std::int32_t height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              Color32(0, 0, 0, 0)),
      version_(TextureVersions::Next()) {}

void Target::Reshape(std::int32_t width, std::int32_t height) {
  // Comes first, while the size and storage still match what was recorded.
  ForgetRecordings(*this);
  width_ = width;
  height_ = height;
  // assign and clear keep the capacity: the pages of the largest size stay mapped.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                 Color32(0, 0, 0, 0));
  mask_.clear();
  Touch();
}

void Target::Touch() { version_ = TextureVersions::Next(); }

Target::~Target() { ForgetRecordings(*this); }

// The version changes once, at this call: writes through a pointer kept for later need their own
// Touch.
Color32* Target::Row(std::int32_t y) {
  SettleRecordings();
  Touch();
  return DirectRow(y);
}

const Color32* Target::Row(std::int32_t y) const {
  SettleRecordings();
  return pixels_.data() + RowStart(y);
}

std::vector<Color32>& Target::Pixels() {
  SettleRecordings();
  Touch();
  return pixels_;
}

const std::vector<Color32>& Target::Pixels() const {
  SettleRecordings();
  return pixels_;
}

std::uint8_t* Target::MaskRow(std::int32_t y) {
  SettleRecordings();
  Touch();
  return DirectMaskRow(y);
}

bool Target::HasMask() const {
  SettleRecordings();
  return !mask_.empty();
}

std::uint8_t Target::MaskAt(std::int32_t x, std::int32_t y) const {
  SettleRecordings();
  if (mask_.empty()) return 0;
  return mask_[RowStart(y) + static_cast<std::size_t>(x)];
}

void Target::Fill(const PixelRect& area, Color32 colour) {
  Touch();
  // A declined fill must land on top of the draws recorded before it, hence the settling first.
  if (RecordFill(*this, area, colour)) return;
  SettleRecordings();
  DirectFill(area, colour);
}

void Target::FillMask(const PixelRect& area, std::uint8_t value) {
  Touch();
  if (RecordFillMask(*this, area, value)) return;
  SettleRecordings();
  DirectFillMask(area, value);
}

std::uint8_t* Target::DirectMaskRow(std::int32_t y) {
  MakeMask();
  return mask_.data() + RowStart(y);
}

void Target::MakeMask() {
  // An empty vector means no mask, which reads as 0 everywhere.
  if (mask_.empty()) mask_.assign(pixels_.size(), 0);
}

void Target::DirectFill(const PixelRect& area, Color32 colour) {
  const PixelRect inside = area.Intersect(Bounds());
  if (inside.IsEmpty()) return;
  if (inside.x == 0 && inside.width == width_) {
    // Whole rows are one run of memory (a clear); four equal bytes are a byte fill.
    Color32* first = DirectRow(inside.y);
    // The start of row `height` is also the pixel count of that many rows: 3 rows of 4 pixels give
    // 12.
    const std::size_t count = RowStart(inside.height);
    if (colour.r == colour.g && colour.g == colour.b && colour.b == colour.a) {
      std::memset(static_cast<void*>(first), colour.r, count * sizeof(Color32));
    } else {
      FillWord(first, count, WordOf(colour));
    }
    return;
  }
  for (std::int32_t y = inside.y; y < inside.YMax(); ++y)
    FillWord(DirectRow(y) + inside.x, static_cast<std::size_t>(inside.width), WordOf(colour));
}

void Target::DirectFillMask(const PixelRect& area, std::uint8_t value) {
  const PixelRect inside = area.Intersect(Bounds());
  // Zeros written to a mask not yet made would change nothing, so it stays unmade.
  if (inside.IsEmpty() || (mask_.empty() && value == 0)) return;
  for (std::int32_t y = inside.y; y < inside.YMax(); ++y) {
    std::uint8_t* row = DirectMaskRow(y);
    std::fill(row + inside.x, row + inside.XMax(), value);
  }
}

}  // namespace Engine::Raster
