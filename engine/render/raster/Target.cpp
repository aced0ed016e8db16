#include "engine/render/raster/Target.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/TextureVersions.h"
#include "engine/render/raster/Recording.h"
#include "engine/runtime/Numeric.h"

namespace Engine::Raster {
namespace {

// The first pixel whose centre c + 0.5 is at or beyond the edge: ceil(edge - 0.5).
std::int32_t FirstCentreAtOrAfter(float edge) {
  return SaturatingCast<std::int32_t>(std::ceil(static_cast<double>(edge) - 0.5));
}

// count pixels of one colour from first on. The colour is made into one 32-bit word and
// stored sixteen bytes at a time: std::fill over Color32 assembled each pixel's four bytes in
// a register and stored them one pixel at a time, which made a whole frame's clear cost about
// five times a copy of the frame.
void FillPixels(Color32* first, std::size_t count, Color32 colour) {
  std::uint32_t word;
  static_assert(sizeof(word) == sizeof(Color32));
  std::memcpy(&word, &colour, sizeof(word));
  auto* bytes = reinterpret_cast<unsigned char*>(first);
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<std::int32_t>(word));
  for (; i + 16 <= count; i += 16) {
    auto* at = reinterpret_cast<__m128i*>(bytes + 4 * i);
    _mm_storeu_si128(at, four);
    _mm_storeu_si128(at + 1, four);
    _mm_storeu_si128(at + 2, four);
    _mm_storeu_si128(at + 3, four);
  }
  for (; i + 4 <= count; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 4 * i), four);
#endif
  for (; i < count; ++i) std::memcpy(bytes + 4 * i, &word, sizeof(word));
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
              Color32(0, 0, 0, 0)),
      version_(TextureVersions::Next()) {}

void Target::Reshape(std::int32_t width, std::int32_t height) {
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
  if (mask_.empty()) mask_.assign(pixels_.size(), 0);
}

void Target::DirectFill(const PixelRect& area, Color32 colour) {
  const PixelRect inside = area.Intersect(Bounds());
  if (inside.IsEmpty()) return;
  if (inside.x == 0 && inside.width == width_) {
    // Whole rows are one run of memory (a clear); four equal bytes are a byte fill.
    Color32* first = DirectRow(inside.y);
    const std::size_t count = RowStart(inside.height);
    if (colour.r == colour.g && colour.g == colour.b && colour.b == colour.a) {
      std::memset(static_cast<void*>(first), colour.r, count * sizeof(Color32));
    } else {
      FillPixels(first, count, colour);
    }
    return;
  }
  for (std::int32_t y = inside.y; y < inside.YMax(); ++y)
    FillPixels(DirectRow(y) + inside.x, static_cast<std::size_t>(inside.width), colour);
}

void Target::DirectFillMask(const PixelRect& area, std::uint8_t value) {
  const PixelRect inside = area.Intersect(Bounds());
  if (inside.IsEmpty() || (mask_.empty() && value == 0)) return;
  for (std::int32_t y = inside.y; y < inside.YMax(); ++y) {
    std::uint8_t* row = DirectMaskRow(y);
    std::fill(row + inside.x, row + inside.XMax(), value);
  }
}

}  // namespace Engine::Raster
