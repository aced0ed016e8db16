#pragma once
// Raster::Target: what the rasteriser draws into: RGBA8 pixels (straight colour, linear, rows
// bottom-up like Texture2D) and an 8-bit mask of the same size, made on first use (zeros).
// PixelRect: a rectangle of whole pixels. While a DrawRecording (raster/Draw.h) holds draws
// not yet drawn, every access to any target's pixels or mask through the public accessors
// draws them first, and a fill of the recorded target joins the recording in order: callers
// never see a half-drawn list.
// Owned by: the render texture (or the screen) it belongs to. Thread: main thread; the
// Direct* accessors also on the drawing threads of one recording (each on its own rows).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Rect.h"

namespace Engine::Raster {

struct PixelRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;

  std::int32_t XMax() const { return x + width; }
  std::int32_t YMax() const { return y + height; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PixelRect Intersect(const PixelRect& other) const {
    const std::int32_t x0 = std::max(x, other.x);
    const std::int32_t y0 = std::max(y, other.y);
    const std::int32_t x1 = std::min(XMax(), other.XMax());
    const std::int32_t y1 = std::min(YMax(), other.YMax());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  // The pixels whose centres lie inside a rectangle of float pixel coordinates (the minimum
  // edges included, the maximum ones excluded).
  static PixelRect Covering(const Rect& rect);
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// count pixels of one colour, given as its four bytes in one word, from first on (a whole
// frame's clear, an opaque span's one colour). Sixteen bytes a store: std::fill over Color32
// assembled each pixel's four bytes in a register and stored them one pixel at a time, which
// made a whole frame's clear cost about five times a copy of the frame.
inline void FillWord(Color32* first, std::size_t count, std::uint32_t word) {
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

class Target {
 public:
  // Transparent black; width and height at least 1 (the callers check their limits).
  Target(std::int32_t width, std::int32_t height);
  // A recording of this target still open or pending is dropped with it.
  ~Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  // Another size, transparent black and without a mask, as a new target of that size would
  // be, in the storage already held where it is large enough (a window dragged through many
  // sizes then does not fault in a new frame at each). What was recorded or kept for it is
  // dropped, as when a target goes away.
  void Reshape(std::int32_t width, std::int32_t height);

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  PixelRect Bounds() const { return {0, 0, width_, height_}; }

  Color32* Row(std::int32_t y);
  const Color32* Row(std::int32_t y) const;
  std::vector<Color32>& Pixels();
  const std::vector<Color32>& Pixels() const;

  // The mask's row, made (zeros) on first use.
  std::uint8_t* MaskRow(std::int32_t y);
  bool HasMask() const;
  // The mask value at a pixel; 0 before the mask was made.
  std::uint8_t MaskAt(std::int32_t x, std::int32_t y) const;

  // Fills the part of the area inside the target; recorded when this target is recording.
  void Fill(const PixelRect& area, Color32 colour);
  void FillMask(const PixelRect& area, std::uint8_t value);

  // ---- The rasteriser's own access: nothing recorded is drawn first ----
  Color32* DirectRow(std::int32_t y) { return pixels_.data() + RowStart(y); }
  // Makes the mask on first use: threads drawing bands need MakeMask called before they start.
  std::uint8_t* DirectMaskRow(std::int32_t y);
  void MakeMask();
  void DirectFill(const PixelRect& area, Color32 colour);
  void DirectFillMask(const PixelRect& area, std::uint8_t value);
  bool DirectHasMask() const { return !mask_.empty(); }

  // A number for what the target holds: every draw, fill and writable access gives it a new
  // one (render textures sampled by the screen and the screen's kept frame compare them).
  std::uint64_t Version() const { return version_; }
  void Touch();

 private:
  std::size_t RowStart(std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }

  std::int32_t width_;
  std::int32_t height_;
  std::vector<Color32> pixels_;
  std::vector<std::uint8_t> mask_;
  std::uint64_t version_ = 0;
};

}  // namespace Engine::Raster
