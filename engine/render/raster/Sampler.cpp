// TextureSampler: point and bilinear reads of a texture's level 0, one at a time and along a
// span. The span path gives the same bits as Sample for every pixel: it runs the same
// operations in the same order and only shares what the pixels have in common (the two rows
// when v is constant along the span, and then each column's blend of those rows), four
// pixels' coordinates at a time.

#include <algorithm>
#include <array>
#include <bit>

#include "engine/render/ShaderProgram.h"
#include "engine/render/raster/Simd.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace Engine {
namespace {

using Raster::F4;
using Raster::TexelLayout;
using I4 = std::int32_t __attribute__((vector_size(16)));

#define ENGINE_SAMPLER_INLINE inline __attribute__((always_inline))

// Coordinates (in texels) are kept within +-2^24, where floats are still whole numbers and
// the floor split is exact; not-a-number goes to the low end.
constexpr float kCoordinateGuard = 16777216.0f;

ENGINE_SAMPLER_INLINE float Guard(float t) {
  if (!(t >= -kCoordinateGuard)) return -kCoordinateGuard;
  if (t > kCoordinateGuard) return kCoordinateGuard;
  return t;
}

ENGINE_SAMPLER_INLINE std::int32_t WrapIndex(std::int32_t i, std::int32_t size,
                                             TextureWrapMode wrap) {
  if (wrap == TextureWrapMode::Repeat) {
    const std::int32_t r = i % size;
    return r < 0 ? r + size : r;
  }
  return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

template <TexelLayout Layout>
ENGINE_SAMPLER_INLINE F4 TexelAt(const std::uint8_t* row, std::int32_t x) {
  if constexpr (Layout == TexelLayout::Rgba8) {
    return Raster::UnpackRgba8(row + static_cast<std::size_t>(x) * 4);
  } else if constexpr (Layout == TexelLayout::Rgb8) {
    const std::uint8_t* p = row + static_cast<std::size_t>(x) * 3;
    const std::uint8_t rgba[4] = {p[0], p[1], p[2], 255};
    return Raster::UnpackRgba8(rgba);
  } else {
    const std::uint8_t rgba[4] = {row[x], 0, 0, 255};
    return Raster::UnpackRgba8(rgba);
  }
}

template <TexelLayout Layout>
ENGINE_SAMPLER_INLINE const std::uint8_t* RowAt(const Raster::TexelView& view, std::int32_t y) {
  return view.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(view.width) *
                         static_cast<std::size_t>(Raster::BytesPerTexel(Layout));
}

// One axis of a bilinear read: the two texels (wrapped), the floor of the texel coordinate
// before wrapping, and the weight of the second texel.
struct Axis {
  std::int32_t first;
  std::int32_t second;
  std::int32_t unwrapped;
  float weight;
};

ENGINE_SAMPLER_INLINE Axis BilinearAxis(float coordinate, std::int32_t size, TextureWrapMode wrap) {
  const float t = Guard(coordinate * static_cast<float>(size) - 0.5f);
  const Raster::FloorSplit split = Raster::SplitFloor(t);
  return {WrapIndex(split.whole, size, wrap), WrapIndex(split.whole + 1, size, wrap), split.whole,
          split.fraction};
}

ENGINE_SAMPLER_INLINE std::int32_t PointIndex(float coordinate, std::int32_t size,
                                              TextureWrapMode wrap) {
  const float t = Guard(coordinate * static_cast<float>(size));
  return WrapIndex(Raster::SplitFloor(t).whole, size, wrap);
}

// The blend of rows first, then columns.
template <TexelLayout Layout>
ENGINE_SAMPLER_INLINE F4 Bilinear(const std::uint8_t* row0, const std::uint8_t* row1,
                                  const Axis& ax, float weightY) {
  const F4 c00 = TexelAt<Layout>(row0, ax.first);
  const F4 c01 = TexelAt<Layout>(row1, ax.first);
  const F4 c10 = TexelAt<Layout>(row0, ax.second);
  const F4 c11 = TexelAt<Layout>(row1, ax.second);
  const F4 a = c00 + (c01 - c00) * Raster::Splat(weightY);
  const F4 b = c10 + (c11 - c10) * Raster::Splat(weightY);
  return a + (b - a) * Raster::Splat(ax.weight);
}

template <TexelLayout Layout>
ENGINE_SAMPLER_INLINE F4 SampleOne(const Raster::TexelView& view, Engine::FilterMode filter,
                                   TextureWrapMode wrap, float u, float v) {
  if (filter == Engine::FilterMode::Point) {
    return TexelAt<Layout>(RowAt<Layout>(view, PointIndex(v, view.height, wrap)),
                           PointIndex(u, view.width, wrap));
  }
  const Axis ax = BilinearAxis(u, view.width, wrap);
  const Axis ay = BilinearAxis(v, view.height, wrap);
  return Bilinear<Layout>(RowAt<Layout>(view, ay.first), RowAt<Layout>(view, ay.second), ax,
                          ay.weight);
}

Engine::Color ToColor(F4 v) {
  Engine::Color colour;
  Raster::Store(colour, v);
  return colour;
}

const Raster::TexelView& FallbackView(DefaultTexture fallback) {
  static const std::uint8_t kTexels[4][4] = {
      {255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 0}, {128, 128, 128, 255}};
  static const std::array<Raster::TexelView, 4> kViews = {
      Raster::TexelView{kTexels[0], 1, 1, TexelLayout::Rgba8},
      Raster::TexelView{kTexels[1], 1, 1, TexelLayout::Rgba8},
      Raster::TexelView{kTexels[2], 1, 1, TexelLayout::Rgba8},
      Raster::TexelView{kTexels[3], 1, 1, TexelLayout::Rgba8}};
  const auto index = static_cast<std::size_t>(fallback);
  return kViews[index < kViews.size() ? index : 0];
}

// Columns blended between the span's two rows, kept for a span that reads at most this many.
constexpr std::int32_t kColumnCache = 512;

// Four pixels' horizontal texel coordinates, split as SplitFloor(Guard(u * width - 0.5))
// splits one: the same operations, lane by lane.
struct Split4 {
  alignas(16) std::int32_t whole[4];
  alignas(16) float fraction[4];
};

ENGINE_SAMPLER_INLINE void SplitFour(float origin, float step, std::int32_t column, float width,
                                     Split4& out) {
  const F4 columns = Raster::Splat(static_cast<float>(column)) + F4{0.0f, 1.0f, 2.0f, 3.0f};
  F4 t = (Raster::Splat(origin) + Raster::Splat(step) * columns) * Raster::Splat(width) -
         Raster::Splat(0.5f);
  // Guard: not-a-number and anything below go to the low end, anything above to the high.
  t = t >= Raster::Splat(-kCoordinateGuard) ? t : Raster::Splat(-kCoordinateGuard);
  t = t > Raster::Splat(kCoordinateGuard) ? Raster::Splat(kCoordinateGuard) : t;
  I4 whole = __builtin_convertvector(t, I4);
  const I4 over = __builtin_convertvector(whole, F4) > t;  // -1 where truncation went up
  whole += over;
  const F4 fraction = t - __builtin_convertvector(whole, F4);
  std::memcpy(out.whole, &whole, sizeof(whole));
  std::memcpy(out.fraction, &fraction, sizeof(fraction));
}

// The texel coordinates of eight pixels from column x on, in the operations and the order
// SplitFour gives its four (each half: the group's first column, then 0..3 added), clamped to
// the guard, with their whole parts rounded down. The float and the fixed-point columns both
// take their coordinates here, so both sample the same texels.
struct WideCoordinates {
  __m256 t;
  __m256i whole;
};

__attribute__((target("avx2"))) inline WideCoordinates CoordinatesWide(std::int32_t x,
                                                                       __m256 start,
                                                                       __m256 slope,
                                                                       __m256 size) {
  const __m256 offsets = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 0.0f, 1.0f, 2.0f, 3.0f);
  const __m256 half = _mm256_set1_ps(0.5f);
  const __m256 lowest = _mm256_set1_ps(-kCoordinateGuard);
  const __m256 highest = _mm256_set1_ps(kCoordinateGuard);
  const __m256 columns = _mm256_add_ps(_mm256_set_m128(_mm_set1_ps(static_cast<float>(x + 4)),
                                                       _mm_set1_ps(static_cast<float>(x))),
                                       offsets);
  __m256 t = _mm256_sub_ps(
      _mm256_mul_ps(_mm256_add_ps(start, _mm256_mul_ps(slope, columns)), size), half);
  t = _mm256_blendv_ps(lowest, t, _mm256_cmp_ps(t, lowest, _CMP_GE_OQ));
  t = _mm256_blendv_ps(t, highest, _mm256_cmp_ps(t, highest, _CMP_GT_OQ));
  __m256i truncated = _mm256_cvttps_epi32(t);
  const __m256 over = _mm256_cmp_ps(_mm256_cvtepi32_ps(truncated), t, _CMP_GT_OQ);
  truncated = _mm256_add_epi32(truncated, _mm256_castps_si256(over));
  return {t, truncated};
}

#if defined(__x86_64__) || defined(__i386__)
#define ENGINE_SAMPLER_WIDE 1
// SampleRow's last step eight pixels at a time, two to a register: each lane runs SplitFour's
// operations and then the pixel's, in the same order (no fused multiply-add: the build turns
// contraction off and this enables no FMA), so every pixel has the bits the four-pixel loop
// gives it. Answers how many pixels it did (a multiple of eight).
template <bool Tinted>
__attribute__((target("avx2"))) std::int32_t PixelsFromColumnsWide(
    const F4* column, std::int32_t low, float origin, float du, std::int32_t x, float width,
    F4 tint, Engine::Color* out, std::int32_t count) {
  const __m256 start = _mm256_set1_ps(origin);
  const __m256 slope = _mm256_set1_ps(du);
  const __m256 size = _mm256_set1_ps(width);
  const __m128 tint4 = static_cast<__m128>(tint);
  const __m256 tints = _mm256_set_m128(tint4, tint4);
  alignas(32) std::int32_t whole[8];
  alignas(32) float fraction[8];
  std::int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const WideCoordinates coordinates = CoordinatesWide(x + i, start, slope, size);
    const __m256 t = coordinates.t;
    const __m256i truncated = coordinates.whole;
    _mm256_store_si256(reinterpret_cast<__m256i*>(whole), truncated);
    _mm256_store_ps(fraction, _mm256_sub_ps(t, _mm256_cvtepi32_ps(truncated)));
    for (int k = 0; k < 8; k += 2) {
      // Each pixel's column and the next in one load; the pair's columns, and their next
      // ones, side by side.
      const __m256 a0 = _mm256_loadu_ps(reinterpret_cast<const float*>(&column[whole[k] - low]));
      const __m256 a1 =
          _mm256_loadu_ps(reinterpret_cast<const float*>(&column[whole[k + 1] - low]));
      const __m256 here = _mm256_permute2f128_ps(a0, a1, 0x20);
      const __m256 slopes = _mm256_sub_ps(_mm256_permute2f128_ps(a0, a1, 0x31), here);
      const __m256 f = _mm256_set_m128(_mm_set1_ps(fraction[k + 1]), _mm_set1_ps(fraction[k]));
      __m256 sample = _mm256_add_ps(here, _mm256_mul_ps(slopes, f));
      if constexpr (Tinted) sample = _mm256_mul_ps(sample, tints);
      _mm256_storeu_ps(&out[i + k].r, sample);
    }
  }
  return i;
}

// SampleRow's columns j.. two at a time while both lie inside the texture: each is blended
// between the rows as the four-lane loop blends it (the bytes as floats times 1 / 255, then
// top + (bottom - top) * weight). Answers the next column to make.
__attribute__((target("avx2"))) std::int32_t ColumnsWide(const std::uint8_t* row0,
                                                         const std::uint8_t* row1, std::int32_t low,
                                                         std::int32_t j, std::int32_t n,
                                                         std::int32_t width, float weight,
                                                         F4* column) {
  const __m256 scale = _mm256_set1_ps(Raster::kByteToFloat);
  const __m256 w = _mm256_set1_ps(weight);
  for (; j + 2 <= n && low + j + 2 <= width; j += 2) {
    const std::size_t at = static_cast<std::size_t>(low + j) * 4;
    const __m256 top = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(
                                         reinterpret_cast<const __m128i*>(row0 + at)))),
                                     scale);
    const __m256 bottom = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(
                                            reinterpret_cast<const __m128i*>(row1 + at)))),
                                        scale);
    _mm256_storeu_ps(reinterpret_cast<float*>(&column[j]),
                     _mm256_add_ps(top, _mm256_mul_ps(_mm256_sub_ps(bottom, top), w)));
  }
  return j;
}
#endif

// Every sample times the tint, or as it is.
template <bool Tinted>
ENGINE_SAMPLER_INLINE F4 Tint(F4 sample, F4 tint) {
  if constexpr (Tinted) {
    return sample * tint;
  } else {
    (void)tint;
    return sample;
  }
}

// Whether the first n blended columns all hold the same finite values (then every difference
// between neighbours is exactly zero).
ENGINE_SAMPLER_INLINE bool SameColumns(const F4* column, std::int32_t n) {
  const F4 first = column[0];
  for (int c = 0; c < 4; ++c) {
    if (!(first[c] - first[c] == 0.0f)) return false;  // not finite
  }
  for (std::int32_t j = 1; j < n; ++j) {
    const auto same = column[j] == first;
    if (!(same[0] && same[1] && same[2] && same[3])) return false;
  }
  return true;
}

// A span along which v is constant, bilinear.
template <TexelLayout Layout, bool Tinted>
bool SampleRow(const Raster::TexelView& view, TextureWrapMode wrap, const FragmentSpan& span,
               int uvSlot, F4 tint, Engine::Color* out, bool fillFlat) {
  const std::int32_t count = span.count;
  const Axis ay = BilinearAxis(span.Varying(uvSlot + 1, 0), view.height, wrap);
  const std::uint8_t* row0 = RowAt<Layout>(view, ay.first);
  const std::uint8_t* row1 = RowAt<Layout>(view, ay.second);
  // u is affine in the column, so the columns read lie between those of the ends.
  const Axis firstX = BilinearAxis(span.Varying(uvSlot, 0), view.width, wrap);
  const Axis lastX = BilinearAxis(span.Varying(uvSlot, count - 1), view.width, wrap);
  const std::int32_t low = std::min(firstX.unwrapped, lastX.unwrapped);
  const std::int32_t high = std::max(firstX.unwrapped, lastX.unwrapped);
  const std::int64_t columns = static_cast<std::int64_t>(high) - low + 2;
  // A blended column costs about what a pixel read from the columns costs, and a pixel read
  // from the texels three or four times that: worth it up to three columns a pixel (a sprite
  // drawn at a third of its size).
  if (columns > kColumnCache || columns > 3 * static_cast<std::int64_t>(count) + 2) {
    for (std::int32_t i = 0; i < count; ++i) {
      const Axis ax = BilinearAxis(span.Varying(uvSlot, i), view.width, wrap);
      Raster::Store(out[i], Tint<Tinted>(Bilinear<Layout>(row0, row1, ax, ay.weight), tint));
    }
    return false;
  }

  // Every texel the span reads the same bytes (the flat middle of a stretched slice): every
  // column would be blended from the same two texels, so every pixel is the first column's
  // colour, as SameColumns below finds, without blending the columns to learn it.
  bool mayBeFlat = true;
  if constexpr (Layout == TexelLayout::Rgba8) {
    if (low >= 0 && low + columns <= view.width) {
      const auto n = static_cast<std::int32_t>(columns);
      const std::uint8_t* top = row0 + static_cast<std::size_t>(low) * 4;
      const std::uint8_t* bottom = row1 + static_cast<std::size_t>(low) * 4;
      std::uint32_t first;
      std::memcpy(&first, top, 4);
      bool flat = true;
      for (std::int32_t k = 0; k < n && flat; ++k) {
        std::uint32_t a;
        std::uint32_t b;
        std::memcpy(&a, top + 4 * k, 4);
        std::memcpy(&b, bottom + 4 * k, 4);
        flat = a == first && b == first;
      }
      if (flat) {
        const F4 c0 = TexelAt<Layout>(top, 0);
        const F4 only = Tint<Tinted>(c0 + (c0 - c0) * Raster::Splat(ay.weight), tint);
        Engine::Color colour;
        Raster::Store(colour, only);
        if (fillFlat) {
          std::fill(out, out + count, colour);
        } else {
          out[0] = colour;
        }
        return true;
      }
      // Texels that differ may still blend to equal columns, but then the per-pixel path
      // below gives every pixel that same colour too: the check for it is left out.
      mayBeFlat = false;
    }
  }

  // column[j]: texel column low + j blended between the two rows. A pixel between columns j
  // and j + 1 takes column[j] + (column[j + 1] - column[j]) * fraction, as Bilinear does; the
  // difference is made where it is used (j + 1 < n always: n = high - low + 2), which costs
  // less than storing it beside the columns and reading it back.
  F4 column[kColumnCache];
  const F4 weightY = Raster::Splat(ay.weight);
  const auto n = static_cast<std::int32_t>(columns);
  const auto blend = [&](std::int32_t j, F4 c0, F4 c1) { column[j] = c0 + (c1 - c0) * weightY; };
  std::int32_t j = 0;
  if constexpr (Layout == TexelLayout::Rgba8) {
    // Where four columns in a row lie inside the texture, their texels come in one load.
    const std::int32_t inside = std::max(0, -low);
    for (; j < inside && j < n; ++j) {
      const std::int32_t x = WrapIndex(low + j, view.width, wrap);
      blend(j, TexelAt<Layout>(row0, x), TexelAt<Layout>(row1, x));
    }
#if defined(ENGINE_SAMPLER_WIDE)
    if (Raster::UseWidePaths())
      j = ColumnsWide(row0, row1, low, j, n, view.width, ay.weight, column);
#endif
    for (; j + 4 <= n && low + j + 4 <= view.width; j += 4) {
      F4 top[4];
      F4 bottom[4];
      Raster::UnpackRgba8x4(row0 + static_cast<std::size_t>(low + j) * 4, top);
      Raster::UnpackRgba8x4(row1 + static_cast<std::size_t>(low + j) * 4, bottom);
      for (int k = 0; k < 4; ++k) blend(j + k, top[k], bottom[k]);
    }
  }
  for (; j < n; ++j) {
    const std::int32_t x = WrapIndex(low + j, view.width, wrap);
    blend(j, TexelAt<Layout>(row0, x), TexelAt<Layout>(row1, x));
  }

  // Every column the same (the flat middle of a stretched slice, a solid run of a glyph page):
  // each pixel's column[j] + (column[j + 1] - column[j]) * fraction adds a zero to that one
  // colour, so every pixel is that colour, bit for bit, without splitting its coordinate.
  if (mayBeFlat && SameColumns(column, n)) {
    const F4 only = Tint<Tinted>(column[0], tint);
    Engine::Color colour;
    Raster::Store(colour, only);
    if (fillFlat) {
      std::fill(out, out + count, colour);
    } else {
      out[0] = colour;
    }
    return true;
  }

  const float width = static_cast<float>(view.width);
  const float origin = span.origin[uvSlot];
  const float du = span.step[uvSlot];
  std::int32_t i = 0;
#if defined(ENGINE_SAMPLER_WIDE)
  if (Raster::UseWidePaths()) {
    i = PixelsFromColumnsWide<Tinted>(column, low, origin, du, span.x, width, tint, out, count);
  }
#endif
  Split4 split;
  for (; i + 4 <= count; i += 4) {
    SplitFour(origin, du, span.x + i, width, split);
    for (int k = 0; k < 4; ++k) {
      const std::int32_t j = split.whole[k] - low;
      Raster::Store(out[i + k], Tint<Tinted>(column[j] + (column[j + 1] - column[j]) *
                                                             Raster::Splat(split.fraction[k]),
                                             tint));
    }
  }
  for (; i < count; ++i) {
    const float u = origin + du * static_cast<float>(span.x + i);
    const Raster::FloorSplit one = Raster::SplitFloor(Guard(u * width - 0.5f));
    const std::int32_t j = one.whole - low;
    Raster::Store(
        out[i],
        Tint<Tinted>(column[j] + (column[j + 1] - column[j]) * Raster::Splat(one.fraction), tint));
  }
  return false;
}

template <TexelLayout Layout, bool Tinted>
bool SampleSpanAs(const Raster::TexelView& view, Engine::FilterMode filter, TextureWrapMode wrap,
                  const FragmentSpan& span, int uvSlot, F4 tint, Engine::Color* out,
                  bool fillFlat) {
  if (filter == Engine::FilterMode::Bilinear && span.IsConstant(uvSlot + 1))
    return SampleRow<Layout, Tinted>(view, wrap, span, uvSlot, tint, out, fillFlat);
  for (std::int32_t i = 0; i < span.count; ++i) {
    Raster::Store(out[i],
                  Tint<Tinted>(SampleOne<Layout>(view, filter, wrap, span.Varying(uvSlot, i),
                                                 span.Varying(uvSlot + 1, i)),
                               tint));
  }
  return false;
}

template <bool Tinted>
bool SampleSpanIn(const Raster::TexelView& view, Engine::FilterMode filter, TextureWrapMode wrap,
                  const FragmentSpan& span, int uvSlot, F4 tint, Engine::Color* out,
                  bool fillFlat = true) {
  if (span.count <= 0) return false;
  switch (view.layout) {
    case TexelLayout::Rgb8:
      return SampleSpanAs<TexelLayout::Rgb8, Tinted>(view, filter, wrap, span, uvSlot, tint, out,
                                                     fillFlat);
    case TexelLayout::R8:
      return SampleSpanAs<TexelLayout::R8, Tinted>(view, filter, wrap, span, uvSlot, tint, out,
                                                   fillFlat);
    case TexelLayout::Rgba8:
      break;
  }
  return SampleSpanAs<TexelLayout::Rgba8, Tinted>(view, filter, wrap, span, uvSlot, tint, out,
                                                  fillFlat);
}

// Where the alphas go: each colour's alpha, or an array of them side by side.
struct ColourAlphas {
  static constexpr bool kWholeGroups = false;
  Engine::Color* out;
  ENGINE_SAMPLER_INLINE void Set(std::int32_t i, float alpha) const { out[i].a = alpha; }
  ENGINE_SAMPLER_INLINE void SetFour(std::int32_t i, F4 alphas) const {
    for (int k = 0; k < 4; ++k) out[i + k].a = alphas[k];
  }
#if defined(ENGINE_SAMPLER_WIDE)
  __attribute__((target("avx2"), always_inline)) inline void SetEight(std::int32_t i,
                                                                      __m256 alphas) const {
    alignas(32) float eight[8];
    _mm256_store_ps(eight, alphas);
    for (int k = 0; k < 8; ++k) out[i + k].a = eight[k];
  }
#endif
};
// alphas has room for whole groups of eight (SampleAlphaSpan's float form).
struct PlainAlphas {
  static constexpr bool kWholeGroups = true;
  float* out;
  ENGINE_SAMPLER_INLINE void Set(std::int32_t i, float alpha) const { out[i] = alpha; }
  ENGINE_SAMPLER_INLINE void SetFour(std::int32_t i, F4 alphas) const {
    std::memcpy(out + i, &alphas, sizeof(alphas));
  }
#if defined(ENGINE_SAMPLER_WIDE)
  __attribute__((target("avx2"), always_inline)) inline void SetEight(std::int32_t i,
                                                                      __m256 alphas) const {
    _mm256_storeu_ps(out + i, alphas);
  }
#endif
};

#if defined(ENGINE_SAMPLER_WIDE)
// SampleAlphaRow's pixels eight at a time: each lane's coordinate split as SplitFour splits it
// (CoordinatesWide), its two columns gathered, and the same blend, so every alpha has the
// four-pixel loop's bits. Answers how many pixels it did (a multiple of eight).
// Where out has room for whole groups of eight (Alphas::kWholeGroups), the last few pixels
// are a group too, its lanes past count kept within the n columns (the span's own lie there
// already) and their alphas written with anything.
template <class Alphas>
__attribute__((target("avx2"))) std::int32_t AlphasFromColumnsWide(
    const float* column, std::int32_t low, std::int32_t n, float origin, float du,
    std::int32_t x, float width, Alphas out, std::int32_t count) {
  const __m256 start = _mm256_set1_ps(origin);
  const __m256 slope = _mm256_set1_ps(du);
  const __m256 size = _mm256_set1_ps(width);
  const __m256i lowest = _mm256_set1_epi32(low);
  const __m256i lastColumn = _mm256_set1_epi32(n - 2);
  const std::int32_t end = Alphas::kWholeGroups ? count : count & ~7;
  std::int32_t i = 0;
  for (; i < end; i += 8) {
    const WideCoordinates coordinates = CoordinatesWide(x + i, start, slope, size);
    __m256i j = _mm256_sub_epi32(coordinates.whole, lowest);
    if constexpr (Alphas::kWholeGroups)
      j = _mm256_min_epi32(_mm256_max_epi32(j, _mm256_setzero_si256()), lastColumn);
    const __m256 fraction = _mm256_sub_ps(coordinates.t, _mm256_cvtepi32_ps(coordinates.whole));
    const __m256 base = _mm256_i32gather_ps(column, j, 4);
    const __m256 next = _mm256_i32gather_ps(column + 1, j, 4);
    out.SetEight(i, _mm256_add_ps(base, _mm256_mul_ps(_mm256_sub_ps(next, base), fraction)));
  }
  return i;
}
#endif

// SampleRow's alpha alone, for Rgba8 texels: each pixel's alpha is the same chain of
// operations on the alpha lane (the rows' blend per column, the difference to the next
// column, the fraction), so it has the same bits; four pixels share one vector instead of
// four channels one.
// Answers false (nothing written) where the column path does not apply.
template <class Alphas>
bool SampleAlphaRow(const Raster::TexelView& view, TextureWrapMode wrap, const FragmentSpan& span,
                    int uvSlot, Alphas out) {
  const std::int32_t count = span.count;
  const Axis ay = BilinearAxis(span.Varying(uvSlot + 1, 0), view.height, wrap);
  // The texel columns of the span's ends, as BilinearAxis finds them (before wrapping); a
  // glyph's rows share them, so each thread keeps the last span's.
  struct Ends {
    std::uint32_t origin;
    std::uint32_t du;
    std::int32_t x;
    std::int32_t count;
    std::int32_t width;
    std::int32_t low;
    std::int32_t high;
  };
  thread_local Ends last = {0, 0, 0, 0, 0, 0, 0};
  const auto originBits = std::bit_cast<std::uint32_t>(span.origin[uvSlot]);
  const auto duBits = std::bit_cast<std::uint32_t>(span.step[uvSlot]);
  if (last.count == 0 || last.origin != originBits || last.du != duBits || last.x != span.x ||
      last.count != count || last.width != view.width) {
    const Axis firstX = BilinearAxis(span.Varying(uvSlot, 0), view.width, wrap);
    const Axis lastX = BilinearAxis(span.Varying(uvSlot, count - 1), view.width, wrap);
    last = {originBits,
            duBits,
            span.x,
            count,
            view.width,
            std::min(firstX.unwrapped, lastX.unwrapped),
            std::max(firstX.unwrapped, lastX.unwrapped)};
  }
  const std::int32_t low = last.low;
  const std::int64_t columns = static_cast<std::int64_t>(last.high) - low + 2;
  if (columns > kColumnCache || columns > 3 * static_cast<std::int64_t>(count) + 2) return false;
  const std::uint8_t* row0 = RowAt<TexelLayout::Rgba8>(view, ay.first);
  const std::uint8_t* row1 = RowAt<TexelLayout::Rgba8>(view, ay.second);
  const auto n = static_cast<std::int32_t>(columns);
  // The alpha lanes of SampleRow's columns.
  alignas(16) float column[kColumnCache];
  const auto blendColumn = [&](std::int32_t j) {
    const std::size_t x = static_cast<std::size_t>(WrapIndex(low + j, view.width, wrap)) * 4 + 3;
    const float c0 = static_cast<float>(row0[x]) * Raster::kByteToFloat;
    const float c1 = static_cast<float>(row1[x]) * Raster::kByteToFloat;
    column[j] = c0 + (c1 - c0) * ay.weight;
  };
  std::int32_t j = 0;
  const std::int32_t inside = std::min(n, std::max(0, -low));
  for (; j < inside; ++j) blendColumn(j);
#if defined(__SSE2__)
  // Four columns inside the texture at a time: their alpha bytes from one load per row.
  const __m128 weightY = _mm_set1_ps(ay.weight);
  const __m128 scale = _mm_set1_ps(Raster::kByteToFloat);
  for (; j + 4 <= n && low + j + 4 <= view.width; j += 4) {
    const std::size_t at = static_cast<std::size_t>(low + j) * 4;
    const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row0 + at));
    const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + at));
    const __m128 c0 = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(top, 24)), scale);
    const __m128 c1 = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(bottom, 24)), scale);
    _mm_storeu_ps(column + j, _mm_add_ps(c0, _mm_mul_ps(_mm_sub_ps(c1, c0), weightY)));
  }
#endif
  for (; j < n; ++j) blendColumn(j);
  bool anyShown = false;
  j = 0;
#if defined(__SSE2__)
  for (; j + 4 <= n; j += 4)
    anyShown |= _mm_movemask_ps(_mm_cmpneq_ps(_mm_load_ps(column + j), _mm_setzero_ps())) != 0;
#endif
  for (; j < n; ++j) anyShown |= column[j] != 0.0f;
  if (!anyShown) {
    // Every column 0 (the gap between glyphs): each pixel adds a zero to 0 (the full read
    // may give -0 there; both are no coverage).
    for (std::int32_t i = 0; i < count; ++i) out.Set(i, 0.0f);
    return true;
  }
  const float width = static_cast<float>(view.width);
  const float origin = span.origin[uvSlot];
  const float du = span.step[uvSlot];
  std::int32_t i = 0;
#if defined(ENGINE_SAMPLER_WIDE)
  if (Raster::UseWidePaths())
    i = std::min(count, AlphasFromColumnsWide(column, low, n, origin, du, span.x, width, out, count));
#endif
  Split4 split;
  for (; i + 4 <= count; i += 4) {
    SplitFour(origin, du, span.x + i, width, split);
    F4 base;
    F4 next;
    for (int k = 0; k < 4; ++k) {
      const std::int32_t j = split.whole[k] - low;
      base[k] = column[j];
      next[k] = column[j + 1];
    }
    F4 fraction;
    std::memcpy(&fraction, split.fraction, sizeof(fraction));
    out.SetFour(i, base + (next - base) * fraction);
  }
  for (; i < count; ++i) {
    const float u = origin + du * static_cast<float>(span.x + i);
    const Raster::FloorSplit one = Raster::SplitFloor(Guard(u * width - 0.5f));
    const std::int32_t j = one.whole - low;
    out.Set(i, column[j] + (column[j + 1] - column[j]) * one.fraction);
  }
  return true;
}

}  // namespace

TextureSampler::TextureSampler(DefaultTexture fallback) : view_(FallbackView(fallback)) {}

TextureSampler::TextureSampler(const Texture& texture)
    : view_(texture.SamplingView()), filter_(texture.FilterMode()), wrap_(texture.WrapMode()) {
  if (view_.data == nullptr || view_.width < 1 || view_.height < 1) {
    view_ = FallbackView(DefaultTexture::Clear);
  }
}

Vector4 TextureSampler::TexelSize() const {
  const auto w = static_cast<float>(view_.width);
  const auto h = static_cast<float>(view_.height);
  return {1.0f / w, 1.0f / h, w, h};
}

Engine::Color TextureSampler::Fetch(std::int32_t x, std::int32_t y) const {
  const std::int32_t column = WrapIndex(x, view_.width, wrap_);
  const std::int32_t row = WrapIndex(y, view_.height, wrap_);
  switch (view_.layout) {
    case TexelLayout::Rgb8:
      return ToColor(TexelAt<TexelLayout::Rgb8>(RowAt<TexelLayout::Rgb8>(view_, row), column));
    case TexelLayout::R8:
      return ToColor(TexelAt<TexelLayout::R8>(RowAt<TexelLayout::R8>(view_, row), column));
    case TexelLayout::Rgba8:
      break;
  }
  return ToColor(TexelAt<TexelLayout::Rgba8>(RowAt<TexelLayout::Rgba8>(view_, row), column));
}

Engine::Color TextureSampler::Sample(Vector2 uv) const {
  switch (view_.layout) {
    case TexelLayout::Rgb8:
      return ToColor(SampleOne<TexelLayout::Rgb8>(view_, filter_, wrap_, uv.x, uv.y));
    case TexelLayout::R8:
      return ToColor(SampleOne<TexelLayout::R8>(view_, filter_, wrap_, uv.x, uv.y));
    case TexelLayout::Rgba8:
      break;
  }
  return ToColor(SampleOne<TexelLayout::Rgba8>(view_, filter_, wrap_, uv.x, uv.y));
}

bool TextureSampler::SampleSpan(const FragmentSpan& span, int uvSlot, Engine::Color* out) const {
  return SampleSpanIn<false>(view_, filter_, wrap_, span, uvSlot, Raster::Splat(1.0f), out);
}

bool TextureSampler::SampleSpan(const FragmentSpan& span, int uvSlot, Engine::Color tint,
                                Engine::Color* out) const {
  return SampleSpanIn<true>(view_, filter_, wrap_, span, uvSlot, Raster::Load(tint), out);
}

bool TextureSampler::SampleSpanOrFlat(const FragmentSpan& span, int uvSlot, Engine::Color tint,
                                      Engine::Color* out) const {
  return SampleSpanIn<true>(view_, filter_, wrap_, span, uvSlot, Raster::Load(tint), out, false);
}

namespace {

// The alpha row where it applies (Rgba8 texels, bilinear, v constant along the span).
template <class Alphas>
bool SampleAlphaRowWhereItApplies(const Raster::TexelView& view, Engine::FilterMode filter,
                                  TextureWrapMode wrap, const FragmentSpan& span, int uvSlot,
                                  Alphas out) {
  return view.layout == TexelLayout::Rgba8 && filter == Engine::FilterMode::Bilinear &&
         span.IsConstant(uvSlot + 1) && SampleAlphaRow(view, wrap, span, uvSlot, out);
}

}  // namespace

void TextureSampler::SampleAlphaSpan(const FragmentSpan& span, int uvSlot,
                                     Engine::Color* out) const {
  if (span.count <= 0) return;
  if (SampleAlphaRowWhereItApplies(view_, filter_, wrap_, span, uvSlot, ColourAlphas{out})) return;
  SampleSpanIn<false>(view_, filter_, wrap_, span, uvSlot, Raster::Splat(1.0f), out);
}

void TextureSampler::SampleAlphaSpan(const FragmentSpan& span, int uvSlot, float* alphas,
                                     Engine::Color* scratch) const {
  if (span.count <= 0) return;
  if (SampleAlphaRowWhereItApplies(view_, filter_, wrap_, span, uvSlot, PlainAlphas{alphas}))
    return;
  SampleSpanIn<false>(view_, filter_, wrap_, span, uvSlot, Raster::Splat(1.0f), scratch);
  for (std::int32_t i = 0; i < span.count; ++i) alphas[i] = scratch[i].a;
}

// ---- Fixed point ------------------------------------------------------------------------------
// The fixed-point pipeline's bilinear read (raster/Simd.h for the 15-bit form): a texel column
// is blended between the rows as a + MulFixed(b - a, weight) per channel, a pixel between two
// columns the same way, then each channel is multiplied by the tint and red, green and blue by
// the alpha. The row path shares the columns along a span, as SampleRow does; every other read
// runs the same operations on the same texels, so a pixel's values do not depend on its span.
namespace {

using FixedTint = std::array<std::int32_t, 4>;

ENGINE_SAMPLER_INLINE std::int32_t FixedLerp(std::int32_t a, std::int32_t b, std::int32_t w) {
  return a + Raster::MulFixed(b - a, w);
}

// Texel column x blended between the two rows, times the tint (a column is tinted before the
// columns are blended: the same for every pixel that reads it).
template <class Channel>
ENGINE_SAMPLER_INLINE void FixedColumn(const std::uint8_t* row0, const std::uint8_t* row1,
                                       std::int32_t x, std::int32_t weightY, const FixedTint& tint,
                                       Channel* out) {
  const std::size_t at = static_cast<std::size_t>(x) * 4;
  for (std::size_t k = 0; k < 4; ++k) {
    out[k] = static_cast<Channel>(Raster::MulFixed(
        FixedLerp(Raster::FixedOfByte(row0[at + k]), Raster::FixedOfByte(row1[at + k]), weightY),
        tint[k]));
  }
}

// A pixel between two columns, premultiplied (its alpha kept as it is).
template <class Channel>
ENGINE_SAMPLER_INLINE void FixedPixel(const Channel* c0, const Channel* c1, std::int32_t weightX,
                                      std::uint16_t* out) {
  std::int32_t p[4];
  for (std::size_t k = 0; k < 4; ++k) p[k] = FixedLerp(c0[k], c1[k], weightX);
  for (std::size_t k = 0; k < 3; ++k)
    out[k] = static_cast<std::uint16_t>(Raster::MulFixed(p[k], p[3]));
  out[3] = static_cast<std::uint16_t>(p[3]);
}

// One pixel read on its own (v not constant along the span, or a span reading too many
// columns to share them).
ENGINE_SAMPLER_INLINE void FixedSampleOne(const Raster::TexelView& view, TextureWrapMode wrap,
                                          float u, float v, const FixedTint& tint,
                                          std::uint16_t* out) {
  const Axis ax = BilinearAxis(u, view.width, wrap);
  const Axis ay = BilinearAxis(v, view.height, wrap);
  const std::uint8_t* row0 = RowAt<TexelLayout::Rgba8>(view, ay.first);
  const std::uint8_t* row1 = RowAt<TexelLayout::Rgba8>(view, ay.second);
  const std::int32_t weightY = Raster::FixedWeight(ay.weight);
  std::int32_t c0[4];
  std::int32_t c1[4];
  FixedColumn(row0, row1, ax.first, weightY, tint, c0);
  FixedColumn(row0, row1, ax.second, weightY, tint, c1);
  FixedPixel(c0, c1, Raster::FixedWeight(ax.weight), out);
}

// The horizontal texel coordinate of a row's pixels, stepped in fixed point. The float
// pipeline splits u * width - 0.5 at every pixel; here the row's coordinate is one line in
// 1 / 2^24 of a texel, start + x * step (from the row's planes, in double, rounded once), so
// a pixel's coordinate is a function of the row and its column only and never goes back
// along the row; its whole part and 15-bit weight are a shift and a mask of it (rounded to
// the weight's 1 / 32768). It lies within about 1e-4 texel of the float one. A row that steps
// 2048 texels or more a pixel, or starts beyond 2^24 texels (or not at a finite number), is
// split at every pixel as the float pipeline splits it.
struct SteppedRow {
  std::int64_t start;  // column 0, plus half a weight's unit
  std::int64_t step;
};

constexpr double kSteppedUnit = 16777216.0;  // 2^24
constexpr int kSteppedToWeight = 9;           // 2^24 / 2^15

// std::llround's answer (halves away from zero) for |v| below 2^52, without the library call
// (two a span): v less its whole part is exact there.
ENGINE_SAMPLER_INLINE std::int64_t RoundHalfAway(double v) {
  const auto whole = static_cast<std::int64_t>(v);
  const double rest = v - static_cast<double>(whole);
  return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

ENGINE_SAMPLER_INLINE bool Stepped(float origin, float du, float width, SteppedRow& row) {
  const double start = static_cast<double>(origin) * static_cast<double>(width) - 0.5;
  const double step = static_cast<double>(du) * static_cast<double>(width);
  if (!(start > -kCoordinateGuard && start < kCoordinateGuard && step > -2048.0 && step < 2048.0))
    return false;
  row.start = RoundHalfAway(start * kSteppedUnit) + (1 << (kSteppedToWeight - 1));
  row.step = RoundHalfAway(step * kSteppedUnit);
  return true;
}

struct SteppedTexel {
  std::int32_t whole;
  std::int32_t weight;  // 15-bit
};

ENGINE_SAMPLER_INLINE SteppedTexel SteppedAt(const SteppedRow& row, std::int32_t x) {
  const std::int64_t v = (row.start + static_cast<std::int64_t>(x) * row.step) >> kSteppedToWeight;
  return {static_cast<std::int32_t>(v >> 15), static_cast<std::int32_t>(v & 0x7FFF)};
}

// One pixel of a row whose coordinate is stepped, read on its own (a span reading too many
// columns to share them): the same texels and operations as the row's columns give it.
ENGINE_SAMPLER_INLINE void FixedSampleStepped(const Raster::TexelView& view, TextureWrapMode wrap,
                                              const SteppedRow& row, std::int32_t x,
                                              const std::uint8_t* row0, const std::uint8_t* row1,
                                              std::int32_t weightY, const FixedTint& tint,
                                              std::uint16_t* out) {
  const SteppedTexel texel = SteppedAt(row, x);
  std::int32_t c0[4];
  std::int32_t c1[4];
  FixedColumn(row0, row1, WrapIndex(texel.whole, view.width, wrap), weightY, tint, c0);
  FixedColumn(row0, row1, WrapIndex(texel.whole + 1, view.width, wrap), weightY, tint, c1);
  FixedPixel(c0, c1, texel.weight, out);
}

#if defined(ENGINE_SAMPLER_WIDE)
// Four texels' bytes as 15-bit channels (FixedOfByte).
__attribute__((target("avx2"))) inline __m256i FixedTexels(const std::uint8_t* bytes) {
  const __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
  return _mm256_srli_epi16(_mm256_or_si256(b, _mm256_slli_epi16(b, 8)), 1);
}

// Four pixels from their columns (here, next), the weights spread over their channels: the
// blend, then red, green and blue times the alpha (words 3 and 7 of each half).
__attribute__((target("avx2"))) inline __m256i FixedShade(__m256i here, __m256i next,
                                                          __m256i weights) {
  const __m256i spreadAlpha =
      _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                       7, 14, 15, 14, 15, 14, 15, 14, 15);
  const __m256i p =
      _mm256_add_epi16(here, _mm256_mulhrs_epi16(_mm256_sub_epi16(next, here), weights));
  return _mm256_blend_epi16(_mm256_mulhrs_epi16(p, _mm256_shuffle_epi8(p, spreadAlpha)), p, 0x88);
}

// The tint's four channels over the sixteen lanes of four pixels.
__attribute__((target("avx2"))) inline __m256i FixedTintLanes(const FixedTint& tint) {
  const auto t16 = [&](std::size_t k) { return static_cast<std::int16_t>(tint[k]); };
  return _mm256_setr_epi16(t16(0), t16(1), t16(2), t16(3), t16(0), t16(1), t16(2), t16(3),
                           t16(0), t16(1), t16(2), t16(3), t16(0), t16(1), t16(2), t16(3));
}

// Four columns as FixedColumn makes them: the two rows' texels blended by the row weight w,
// then tinted.
__attribute__((target("avx2"))) inline __m256i FixedColumns4(const std::uint8_t* top,
                                                             const std::uint8_t* bottom,
                                                             __m256i w, __m256i tints) {
  const __m256i upper = FixedTexels(top);
  const __m256i lower = FixedTexels(bottom);
  const __m256i blended =
      _mm256_add_epi16(upper, _mm256_mulhrs_epi16(_mm256_sub_epi16(lower, upper), w));
  return _mm256_mulhrs_epi16(blended, tints);
}

// Columns j.. four at a time while they lie inside the texture, each as FixedColumn makes it.
// Answers the next column to make.
__attribute__((target("avx2"))) std::int32_t FixedColumnsWide(
    const std::uint8_t* row0, const std::uint8_t* row1, std::int32_t low, std::int32_t j,
    std::int32_t n, std::int32_t width, std::int32_t weightY, const FixedTint& tint,
    std::int16_t* column) {
  const __m256i w = _mm256_set1_epi16(static_cast<std::int16_t>(weightY));
  const __m256i tints = FixedTintLanes(tint);
  // The last four may reach past n (while they lie inside the texture): the array has room,
  // and no pixel reads them.
  for (; j < n && low + j + 4 <= width; j += 4) {
    const std::size_t at = static_cast<std::size_t>(low + j) * 4;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(column + 4 * j),
                        FixedColumns4(row0 + at, row1 + at, w, tints));
  }
  return j;
}

// Columns [from, to) of a row from the four texture columns at..at + 3 (made as
// FixedColumnsWide makes them): column k is lane lane + k - from, lane 3 for every one past it
// (a clamped edge's column repeated).
__attribute__((target("avx2"))) void FixedEdgeColumns(const std::uint8_t* row0,
                                                      const std::uint8_t* row1, std::int32_t at,
                                                      std::int32_t weightY, const FixedTint& tint,
                                                      std::int32_t lane, std::int32_t from,
                                                      std::int32_t to, std::int16_t* column) {
  alignas(32) std::int16_t four[16];
  const std::size_t offset = static_cast<std::size_t>(at) * 4;
  _mm256_store_si256(reinterpret_cast<__m256i*>(four),
                     FixedColumns4(row0 + offset, row1 + offset,
                                   _mm256_set1_epi16(static_cast<std::int16_t>(weightY)),
                                   FixedTintLanes(tint)));
  for (std::int32_t k = from; k < to; ++k) {
    const std::int32_t l = std::min(3, lane + k - from);
    std::memcpy(column + 4 * k, four + 4 * l, 4 * sizeof(std::int16_t));
  }
}

// A row stepping about one texel a pixel (an image drawn at its own size) whose pixel i lies
// between texel columns first + i and first + i + 1 (FixedRow checks it): each pixel as
// FixedPixelsWide shades it, with its own weight from the stepped line, but from the texels'
// columns made four at a time where they lie instead of from a row of shared columns. While
// both columns of four pixels lie inside the texture; at a clamped edge the last column is its
// own next one. Answers how many pixels it did.
__attribute__((target("avx2"))) std::int32_t FixedOwnColumnsWide(
    const std::uint8_t* row0, const std::uint8_t* row1, std::int32_t first, std::int32_t count,
    std::int32_t width, std::int32_t weightY, const SteppedRow& row, std::int32_t x,
    bool clamped, const FixedTint& tint, std::uint16_t* out) {
  const __m256i w = _mm256_set1_epi16(static_cast<std::int16_t>(weightY));
  const __m256i tints = FixedTintLanes(tint);
  const std::int64_t s = row.step;
  const __m256i steps = _mm256_setr_epi64x(0, s, 2 * s, 3 * s);
  const __m256i fractionMask = _mm256_set1_epi64x(0x7FFF);
  // Each 64-bit lane's low word over its pixel's four words.
  const __m256i spread = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9, 0, 1, 0,
                                          1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9);
  std::int32_t i = 0;
  for (; i < count && first + i + 4 <= width; i += 4) {
    const std::size_t at = static_cast<std::size_t>(first + i) * 4;
    const __m256i here = FixedColumns4(row0 + at, row1 + at, w, tints);
    __m256i next;
    if (first + i + 5 <= width) {
      next = FixedColumns4(row0 + at + 4, row1 + at + 4, w, tints);
    } else if (clamped) {
      next = _mm256_permute4x64_epi64(here, _MM_SHUFFLE(3, 3, 2, 1));
    } else {
      break;
    }
    // The pixels' coordinates, all positive from the row's start on (SteppedAt's sum), their
    // 15-bit weights.
    const __m256i base = _mm256_set1_epi64x(row.start + static_cast<std::int64_t>(x + i) * s);
    const __m256i v = _mm256_srli_epi64(_mm256_add_epi64(base, steps), kSteppedToWeight);
    const __m256i weights = _mm256_shuffle_epi8(_mm256_and_si256(v, fractionMask), spread);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * i), FixedShade(here, next, weights));
  }
  return std::min(i, count);
}

// The row's pixels eight at a time, each as FixedSampleStepped makes it. column holds texel
// columns first.. (columnCount of them); a pixel's column is kept within them (only the
// pixels of the last group past the span can reach beyond).
__attribute__((target("avx2"))) void FixedPixelsWide(const std::int16_t* column,
                                                     std::int32_t first, std::int32_t columnCount,
                                                     const SteppedRow& row, std::int32_t x,
                                                     std::uint16_t* out, std::int32_t count) {
  // The coordinates as 64-bit lanes, from the span's first texel column and raised by 2^14
  // texels, so that every lane is positive and a logical shift floors it: the last group's
  // pixels past the span lie at most 7 * 2048 texels on.
  constexpr std::int64_t kRaise = std::int64_t{1} << 14;
  const std::int64_t s = row.step;
  const __m256i stepsLow = _mm256_setr_epi64x(0, s, 2 * s, 3 * s);
  const __m256i stepsHigh = _mm256_setr_epi64x(4 * s, 5 * s, 6 * s, 7 * s);
  const __m256i eightSteps = _mm256_set1_epi64x(8 * s);
  __m256i base = _mm256_set1_epi64x(row.start + static_cast<std::int64_t>(x) * s +
                                    ((kRaise - first) << 24));
  const __m256i fractionMask = _mm256_set1_epi32(0x7FFF);
  const __m256i raise = _mm256_set1_epi32(static_cast<std::int32_t>(kRaise));
  const __m256i lastColumn = _mm256_set1_epi32(columnCount - 2);
  const __m256i zero = _mm256_setzero_si256();
  const auto* bytes = reinterpret_cast<const char*>(column);
  // Words 0 and 1 of each half spread over four words each, and words 2 and 3 the same.
  const __m256i spreadFirst = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 0, 1,
                                               0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3);
  const __m256i spreadSecond = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 4,
                                                5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7);
  alignas(32) std::int32_t offset[8];
  for (std::int32_t i = 0; i < count; i += 8) {
    const __m256i low = _mm256_srli_epi64(_mm256_add_epi64(base, stepsLow), kSteppedToWeight);
    const __m256i high = _mm256_srli_epi64(_mm256_add_epi64(base, stepsHigh), kSteppedToWeight);
    base = _mm256_add_epi64(base, eightSteps);
    // The low words of both, as pixels 0, 1, 4, 5 | 2, 3, 6, 7.
    const __m256i v = _mm256_castps_si256(_mm256_shuffle_ps(
        _mm256_castsi256_ps(low), _mm256_castsi256_ps(high), _MM_SHUFFLE(2, 0, 2, 0)));
    const __m256i at = _mm256_sub_epi32(_mm256_srli_epi32(v, 15), raise);
    _mm256_store_si256(
        reinterpret_cast<__m256i*>(offset),
        _mm256_slli_epi32(_mm256_min_epi32(_mm256_max_epi32(at, zero), lastColumn), 3));
    const __m256i weights = _mm256_and_si256(v, fractionMask);
    const __m256i packed = _mm256_packs_epi32(weights, weights);
    const auto pair = [&](int a, int b, __m128i& here, __m128i& next) {
      const __m128i la = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset[a]));
      const __m128i lb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset[b]));
      here = _mm_unpacklo_epi64(la, lb);
      next = _mm_unpackhi_epi64(la, lb);
    };
    // Pixels 0 to 3 in one register and 4 to 7 in the other: the halves the weights' spread
    // gives from their lane order.
    __m128i h01, n01, h23, n23, h45, n45, h67, n67;
    pair(0, 1, h01, n01);
    pair(4, 5, h23, n23);
    pair(2, 3, h45, n45);
    pair(6, 7, h67, n67);
    const __m256i firstFour = FixedShade(_mm256_set_m128i(h23, h01), _mm256_set_m128i(n23, n01),
                                         _mm256_shuffle_epi8(packed, spreadFirst));
    const __m256i lastFour = FixedShade(_mm256_set_m128i(h67, h45), _mm256_set_m128i(n67, n45),
                                        _mm256_shuffle_epi8(packed, spreadSecond));
    // The last group is stored whole: out has room for it (SampleSpanFixed).
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * i), firstFour);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * i + 16), lastFour);
  }
}
#endif

// Where each pixel of a row's span reads its two columns, and its weight, as FixedPixelsWide
// finds them (the column kept within the shared ones, the 15-bit weight of the stepped line),
// laid out for the rows that share them: the rows of an axis-aligned quad step the same line
// over the same columns, so this is made once for all of them and each row only reads it.
// Groups of four pixels; a group's columns lie within four (pairs: within three for each pair)
// of its first pixel's, so a group reads them as one or two runs of columns from the shared
// ones and moves each pixel's two into place by a lane permute, in place of a load a pixel.
struct PixelTable {
  static constexpr std::int32_t kPixels = 256;  // the rasteriser's widest piece of a row
  static constexpr std::int32_t kGroups = kPixels / 4;
  enum class Form : std::uint8_t {
    None,   // not made (or the row does not fit it: a step below 0 or above two texels)
    Fours,  // a step up to one texel: each group's columns from one run at its first pixel's
    Pairs,  // up to two texels: each pair's from a run at the pair's first pixel's
  };
  Form form = Form::None;
  alignas(32) std::int32_t lanes[kGroups][8];     // the permute: a pixel's column's two words
  alignas(32) std::int16_t weights[kGroups][16];  // each pixel's weight over its four words
  std::int32_t at[kGroups][2];                    // the runs' first columns
};

#if defined(ENGINE_SAMPLER_WIDE)
// Makes the table of count pixels from column x of a row (within kPixels), or leaves it
// None where the step does not fit it.
__attribute__((target("avx2"))) void MakePixelTable(const SteppedRow& row, std::int32_t x,
                                                    std::int32_t count, std::int32_t first,
                                                    std::int32_t columns, PixelTable& table) {
  table.form = PixelTable::Form::None;
  if (count > PixelTable::kPixels || row.step < 0 || row.step > (std::int64_t{2} << 24)) return;
  const bool fours = row.step <= (std::int64_t{1} << 24);
  const std::int32_t groups = (count + 3) / 4;
  // SteppedAt's line, raised by 2^14 texels from the first column as FixedPixelsWide raises
  // it: every lane positive (the step is not below 0), so a logical shift floors it, and the
  // low words hold the whole part less first (plus the raise) and the weight.
  constexpr std::int64_t kRaise = std::int64_t{1} << 14;
  const std::int64_t s = row.step;
  const __m256i steps = _mm256_setr_epi64x(0, s, 2 * s, 3 * s);
  const __m256i fourSteps = _mm256_set1_epi64x(4 * s);
  __m256i base =
      _mm256_set1_epi64x(row.start + static_cast<std::int64_t>(x) * s + ((kRaise - first) << 24));
  const __m256i lowWords = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
  const __m256i pairsOfEach = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
  const __m256i wordOfPair = _mm256_setr_epi32(0, 1, 0, 1, 0, 1, 0, 1);
  const __m128i raise = _mm_set1_epi32(static_cast<std::int32_t>(kRaise));
  const __m128i lastColumn = _mm_set1_epi32(columns - 2);
  for (std::int32_t g = 0; g < groups; ++g) {
    const __m256i v = _mm256_srli_epi64(_mm256_add_epi64(base, steps), kSteppedToWeight);
    base = _mm256_add_epi64(base, fourSteps);
    const __m128i low = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(v, lowWords));
    const __m128i column = _mm_min_epi32(
        _mm_max_epi32(_mm_sub_epi32(_mm_srli_epi32(low, 15), raise), _mm_setzero_si128()),
        lastColumn);
    const __m128i weight = _mm_and_si128(low, _mm_set1_epi32(0x7FFF));
    // Each pixel's weight in both words of two dwords: its four channels.
    const __m256i spread = _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(weight), pairsOfEach);
    _mm256_store_si256(reinterpret_cast<__m256i*>(table.weights[g]),
                       _mm256_or_si256(spread, _mm256_slli_epi32(spread, 16)));
    const __m128i starts = fours ? _mm_shuffle_epi32(column, _MM_SHUFFLE(0, 0, 0, 0))
                                 : _mm_shuffle_epi32(column, _MM_SHUFFLE(2, 2, 0, 0));
    table.at[g][0] = _mm_cvtsi128_si32(column);
    table.at[g][1] = _mm_extract_epi32(starts, 2);
    // A pixel's column's two words: twice its place from the start, and the next.
    const __m128i twice = _mm_slli_epi32(_mm_sub_epi32(column, starts), 1);
    _mm256_store_si256(
        reinterpret_cast<__m256i*>(table.lanes[g]),
        _mm256_add_epi32(_mm256_permutevar8x32_epi32(_mm256_castsi128_si256(twice), pairsOfEach),
                         wordOfPair));
  }
  table.form = fours ? PixelTable::Form::Fours : PixelTable::Form::Pairs;
}

// Four columns from column at on.
__attribute__((target("avx2"))) inline __m256i ColumnRun(const std::int16_t* column,
                                                         std::int32_t at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(column + 4 * at));
}

// The row's pixels four at a time from the shared columns through the table: each pixel the
// same columns, weight and operations as FixedPixelsWide gives it. The last group is stored
// whole (out has room for a group of eight).
__attribute__((target("avx2"))) void FixedPixelsFromTable(const std::int16_t* column,
                                                          const PixelTable& table,
                                                          std::uint16_t* out, std::int32_t count) {
  const std::int32_t groups = (count + 3) / 4;
  if (table.form == PixelTable::Form::Fours) {
    for (std::int32_t g = 0; g < groups; ++g) {
      const __m256i lanes = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.lanes[g]));
      const std::int32_t at = table.at[g][0];
      const __m256i here = _mm256_permutevar8x32_epi32(ColumnRun(column, at), lanes);
      const __m256i next = _mm256_permutevar8x32_epi32(ColumnRun(column, at + 1), lanes);
      const __m256i weights = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.weights[g]));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16 * g),
                          FixedShade(here, next, weights));
    }
    return;
  }
  for (std::int32_t g = 0; g < groups; ++g) {
    const __m256i lanes = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.lanes[g]));
    const std::int32_t low = table.at[g][0];
    const std::int32_t high = table.at[g][1];
    const __m256i here =
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(ColumnRun(column, low), lanes),
                           _mm256_permutevar8x32_epi32(ColumnRun(column, high), lanes), 0xF0);
    const __m256i next =
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(ColumnRun(column, low + 1), lanes),
                           _mm256_permutevar8x32_epi32(ColumnRun(column, high + 1), lanes), 0xF0);
    const __m256i weights = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.weights[g]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16 * g), FixedShade(here, next, weights));
  }
}
#endif

// What a row's set-up takes from the span's u plane, its columns and the texture's width
// alone: the stepped line and the texel columns its pixels read (the coordinate is a line, so
// they lie between those of the ends). The rows of one quad (a sliced image's 8-pixel sides, a
// glyph) share all of it, so each thread keeps the last one and makes it again only when one
// of those inputs differs (compared bit for bit).
struct RowColumns {
  std::uint32_t origin = 0;
  std::uint32_t du = 0;
  std::int32_t x = 0;
  std::int32_t count = 0;
  std::int32_t width = 0;
  bool made = false;
  bool stepped = false;
  SteppedRow row{};
  std::int64_t low = 0;
  std::int64_t columns = 0;
  // Whether a row found this one already made, and the pixels' table, made for the second row
  // that reads it (a row of its own, as a disc's, never pays for it).
  bool again = false;
  bool tableTried = false;
  PixelTable table;
};

// What a row's fixed read takes of its span: the columns, u's origin and step, and v (the
// same along the row).
struct RowOfSpan {
  std::int32_t x;
  std::int32_t count;
  float u;
  float du;
  float v;
};

RowColumns& ColumnsOf(const RowOfSpan& span, std::int32_t width) {
  thread_local RowColumns last;
  const auto origin = std::bit_cast<std::uint32_t>(span.u);
  const auto du = std::bit_cast<std::uint32_t>(span.du);
  if (last.made && last.origin == origin && last.du == du && last.x == span.x &&
      last.count == span.count && last.width == width) {
    last.again = true;
    return last;
  }
  last.again = false;
  last.tableTried = false;
  last.table.form = PixelTable::Form::None;
  last.origin = origin;
  last.du = du;
  last.x = span.x;
  last.count = span.count;
  last.width = width;
  last.made = true;
  last.stepped =
      Stepped(span.u, span.du, static_cast<float>(width), last.row);
  if (last.stepped) {
    const std::int32_t firstX = SteppedAt(last.row, span.x).whole;
    const std::int32_t lastX = SteppedAt(last.row, span.x + span.count - 1).whole;
    last.low = std::min(firstX, lastX);
    last.columns = static_cast<std::int64_t>(std::max(firstX, lastX)) + 2 - last.low;
  }
  return last;
}

// A span along which v is constant, its coordinates stepped (SteppedRow): the columns shared,
// as SampleRow shares them, or each pixel read on its own where the span reads too many
// columns for that; every pixel gets the same bytes either way. False (nothing written) where
// the row does not step.
// Whether every texel of the rows [rowLow, rowHigh] in the columns [first, first + n) (all
// inside the texture) has the bytes texel.
bool TexelsAre(const Raster::TexelView& view, std::int32_t rowLow, std::int32_t rowHigh,
               std::int32_t first, std::int32_t n, std::uint32_t texel) {
  for (std::int32_t y = rowLow; y <= rowHigh; ++y) {
    const std::uint8_t* at = RowAt<TexelLayout::Rgba8>(view, y) + static_cast<std::size_t>(first) * 4;
    std::int32_t k = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<std::int32_t>(texel));
    for (; k + 4 <= n; k += 4) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 4 * k));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, four)) != 0xFFFF) return false;
    }
#endif
    for (; k < n; ++k) {
      std::uint32_t a;
      std::memcpy(&a, at + 4 * k, 4);
      if (a != texel) return false;
    }
  }
  return true;
}

// Whether a flat span's texel is what every row it stands for reads: u's origin is the same on
// those rows (so are its columns [first, first + n)), and the texel rows read there, which lie
// between those of the rows' two ends (v's origin is monotonic down the rows, and so is its
// split), hold that texel in those columns.
bool FlatOnRows(const Raster::TexelView& view, TextureWrapMode wrap, const FragmentSpan& span,
                int uvSlot, std::int32_t first, std::int32_t n, std::uint32_t texel) {
  if (span.rows <= 1 || !span.SameOriginOnRows(uvSlot)) return false;
  const Axis a = BilinearAxis(span.origin[uvSlot + 1], view.height, wrap);
  const Axis b = BilinearAxis(span.lastOrigin[uvSlot + 1], view.height, wrap);
  std::int32_t low = std::min(a.unwrapped, b.unwrapped);
  std::int32_t high = std::max(a.unwrapped, b.unwrapped) + 1;
  if (wrap == TextureWrapMode::Clamp) {
    low = std::clamp(low, 0, view.height - 1);
    high = std::clamp(high, 0, view.height - 1);
  } else if (low < 0 || high >= view.height) {
    return false;  // repeated rows: not looked for
  }
  return TexelsAre(view, low, high, first, n, texel);
}

// rows: the span whose rows flatRows, where given, asks about (FlatOnRows).
bool FixedRow(const Raster::TexelView& view, TextureWrapMode wrap, const RowOfSpan& span,
              const FragmentSpan& rows, int uvSlot, const FixedTint& tint, std::uint16_t* out,
              bool* flat, bool* flatRows) {
  const std::int32_t count = span.count;
  RowColumns& across = ColumnsOf(span, view.width);
  if (!across.stepped) return false;
  const SteppedRow& stepped = across.row;
  const Axis ay = BilinearAxis(span.v, view.height, wrap);
  const std::uint8_t* row0 = RowAt<TexelLayout::Rgba8>(view, ay.first);
  const std::uint8_t* row1 = RowAt<TexelLayout::Rgba8>(view, ay.second);
  const std::int32_t weightY = Raster::FixedWeight(ay.weight);
  const std::int64_t low = across.low;
  const std::int64_t columns = across.columns;
  if (columns > kColumnCache || columns > 3 * static_cast<std::int64_t>(count) + 2) {
    for (std::int32_t i = 0; i < count; ++i)
      FixedSampleStepped(view, wrap, stepped, span.x + i, row0, row1, weightY, tint, out + 4 * i);
    return true;
  }
  const auto first = static_cast<std::int32_t>(low);
  const auto n = static_cast<std::int32_t>(columns);

  // Every texel the span reads the same bytes: every column, and so every pixel, is what the
  // first column gives. Under a row weight of 0 the second row adds nothing (a + MulFixed(b -
  // a, 0) is a): only the first is looked at (a sliced image's border rows at its own size,
  // whose second row is the next band of the border).
  if (first >= 0 && first + n <= view.width) {
    const std::uint8_t* top = row0 + static_cast<std::size_t>(first) * 4;
    const std::uint8_t* bottom =
        (weightY == 0 ? row0 : row1) + static_cast<std::size_t>(first) * 4;
    std::uint32_t firstTexel;
    std::memcpy(&firstTexel, top, 4);
    bool same = true;
    std::int32_t k = 0;
#if defined(__SSE2__)
    // Four texels of each row at a time.
    const __m128i firstFour = _mm_set1_epi32(static_cast<std::int32_t>(firstTexel));
    for (; k + 4 <= n && same; k += 4) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 4 * k));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 4 * k));
      same = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi32(a, firstFour),
                                             _mm_cmpeq_epi32(b, firstFour))) == 0xFFFF;
    }
#endif
    for (; k < n && same; ++k) {
      std::uint32_t a;
      std::uint32_t b;
      std::memcpy(&a, top + 4 * k, 4);
      std::memcpy(&b, bottom + 4 * k, 4);
      same = a == firstTexel && b == firstTexel;
    }
    if (same) {
      // The blends between equal texels add zeros: the texel tinted, then premultiplied.
      std::int32_t c[4];
      for (std::size_t k = 0; k < 4; ++k)
        c[k] = Raster::MulFixed(Raster::FixedOfByte(top[k]), tint[k]);
      for (std::size_t k = 0; k < 3; ++k)
        out[k] = static_cast<std::uint16_t>(Raster::MulFixed(c[k], c[3]));
      out[3] = static_cast<std::uint16_t>(c[3]);
      *flat = true;
      if (flatRows != nullptr) *flatRows = FlatOnRows(view, wrap, rows, uvSlot, first, n, firstTexel);
      return true;
    }
  }

#if defined(ENGINE_SAMPLER_WIDE)
  // About one texel a pixel (an image at its own size, wherever it lies: a sliced image's
  // corners and sides): with a step between 0 and two texels the whole parts go up by 0, 1
  // or 2 from pixel to pixel, never both 0 and 2, so ends count - 1 apart put pixel i between
  // columns first + i and first + i + 1.
  if (stepped.step > 0 && stepped.step < (std::int64_t{2} << 24) && first >= 0 &&
      first + count <= view.width && Raster::UseWidePaths() &&
      SteppedAt(stepped, span.x).whole == first &&
      SteppedAt(stepped, span.x + count - 1).whole == first + count - 1) {
    std::int32_t i = FixedOwnColumnsWide(row0, row1, first, count, view.width, weightY, stepped,
                                         span.x, wrap == TextureWrapMode::Clamp, tint, out);
    for (; i < count; ++i) {
      // The last pixel's next column may lie past the texture's edge: wrapped as the shared
      // columns wrap it.
      const std::int32_t weightX = SteppedAt(stepped, span.x + i).weight;
      std::int32_t c0[4];
      std::int32_t c1[4];
      FixedColumn(row0, row1, first + i, weightY, tint, c0);
      FixedColumn(row0, row1, WrapIndex(first + i + 1, view.width, wrap), weightY, tint, c1);
      FixedPixel(c0, c1, weightX, out + 4 * i);
    }
    return true;
  }
#endif
  alignas(32) std::int16_t column[4 * (kColumnCache + 3)];
  // Columns left of the texture, those inside it, those right of it. Clamped, every column
  // beyond an edge is the edge's own (made once and copied).
  const auto outside = [&](std::int32_t from, std::int32_t to, std::int32_t edge) {
    if (from >= to) return;
    if (wrap == TextureWrapMode::Clamp) {
      FixedColumn(row0, row1, edge, weightY, tint, column + 4 * from);
      for (std::int32_t k = from + 1; k < to; ++k)
        std::memcpy(column + 4 * k, column + 4 * from, 4 * sizeof(std::int16_t));
    } else {
      for (std::int32_t k = from; k < to; ++k)
        FixedColumn(row0, row1, WrapIndex(first + k, view.width, wrap), weightY, tint,
                    column + 4 * k);
    }
  };
  const std::int32_t inside = std::min(n, std::max(0, -first));
  const std::int32_t beyond = std::clamp(view.width - first, inside, n);
  std::int32_t j = inside;
#if defined(ENGINE_SAMPLER_WIDE)
  const bool wide = Raster::UseWidePaths();
  if (wide && view.width >= 4) {
    // The texture's first and last four columns as FixedColumnsWide makes them, for the
    // columns it leaves: a clamped edge's own column (a sprite's first and last pixels read
    // past both), and those of the last four its groups do not reach (they stop at the edge).
    // Made one by one these were a few scalar columns a row, as long as the rest of the row's.
    const bool clamped = wrap == TextureWrapMode::Clamp;
    if (clamped && inside > 0) {
      FixedEdgeColumns(row0, row1, 0, weightY, tint, 0, 0, 1, column);
      for (std::int32_t k = 1; k < inside; ++k)
        std::memcpy(column + 4 * k, column, 4 * sizeof(std::int16_t));
    } else {
      outside(0, inside, 0);
    }
    j = std::min(beyond, FixedColumnsWide(row0, row1, first, j, beyond, view.width, weightY, tint,
                                          column));
    const std::int32_t lastFour = view.width - 4;
    if (j < beyond || (clamped && beyond < n)) {
      // Columns j.. lie within the last four (first + j > width - 4 where the groups stopped),
      // and every one past the edge is column width - 1, lane 3.
      FixedEdgeColumns(row0, row1, lastFour, weightY, tint, first + j - lastFour, j,
                       clamped ? n : beyond, column);
    }
    if (!clamped) outside(beyond, n, view.width - 1);
  } else {
    outside(0, inside, 0);
    if (wide)
      j = std::min(beyond, FixedColumnsWide(row0, row1, first, j, beyond, view.width, weightY,
                                            tint, column));
    for (; j < beyond; ++j) FixedColumn(row0, row1, first + j, weightY, tint, column + 4 * j);
    outside(beyond, n, view.width - 1);
  }
#else
  outside(0, inside, 0);
  for (; j < beyond; ++j) FixedColumn(row0, row1, first + j, weightY, tint, column + 4 * j);
  outside(beyond, n, view.width - 1);
#endif

#if defined(ENGINE_SAMPLER_WIDE)
  if (wide) {
    if (across.again && !across.tableTried) {
      across.tableTried = true;
      MakePixelTable(stepped, span.x, count, first, n, across.table);
    }
    if (across.table.form != PixelTable::Form::None) {
      FixedPixelsFromTable(column, across.table, out, count);
    } else {
      FixedPixelsWide(column, first, n, stepped, span.x, out, count);
    }
    return true;
  }
#endif
  for (std::int32_t i = 0; i < count; ++i) {
    const SteppedTexel texel = SteppedAt(stepped, span.x + i);
    const std::int32_t at = std::clamp(texel.whole - first, 0, n - 2);
    const std::int16_t* c = column + 4 * at;
    FixedPixel(c, c + 4, texel.weight, out + 4 * i);
  }
  return true;
}

}  // namespace

bool TextureSampler::SampleSpanFixed(const FragmentSpan& span, int uvSlot, Engine::Color tint,
                                     std::uint16_t* fixed, bool* flat, bool* flatRows) const {
  *flat = false;
  if (flatRows != nullptr) *flatRows = false;
  if (span.count <= 0 || view_.layout != TexelLayout::Rgba8 ||
      filter_ != Engine::FilterMode::Bilinear) {
    return false;
  }
  // The tint's fields are read one by one: the Color comes in two registers, and a read of
  // the whole of it from where they were spilled waits for both stores (several times the
  // cost of the conversions below).
  if (!Raster::WithinUnit(tint)) return false;
  const FixedTint fixedTint = {Raster::FixedOfFloat(tint.r), Raster::FixedOfFloat(tint.g),
                               Raster::FixedOfFloat(tint.b), Raster::FixedOfFloat(tint.a)};
  if (span.IsConstant(uvSlot + 1) &&
      FixedRow(view_, wrap_,
               {span.x, span.count, span.origin[uvSlot], span.step[uvSlot],
                span.Varying(uvSlot + 1, 0)},
               span, uvSlot, fixedTint, fixed, flat, flatRows))
    return true;
  for (std::int32_t i = 0; i < span.count; ++i) {
    FixedSampleOne(view_, wrap_, span.Varying(uvSlot, i), span.Varying(uvSlot + 1, i), fixedTint,
                   fixed + 4 * i);
  }
  return true;
}


std::int32_t TextureSampler::SampleNextRowsFixed(const FragmentSpan& span, int uvSlot,
                                                 Engine::Color tint, std::uint16_t* fixed) const {
  const std::int32_t rows = std::min(span.rows, span.fixedRows);
  if (rows <= 1 || span.count <= 0 || view_.layout != TexelLayout::Rgba8 ||
      filter_ != Engine::FilterMode::Bilinear || !span.IsConstant(uvSlot + 1) ||
      !Raster::WithinUnit(tint)) {
    return 1;
  }
  const FixedTint fixedTint = {Raster::FixedOfFloat(tint.r), Raster::FixedOfFloat(tint.g),
                               Raster::FixedOfFloat(tint.b), Raster::FixedOfFloat(tint.a)};
  const std::int32_t room = span.FixedRowRoom();
  const float column = static_cast<float>(span.x);
  for (std::int32_t r = 1; r < rows; ++r) {
    // The row's origins as the span would hold them, and v where Varying(v, 0) reads it.
    const float v = span.OriginOnRow(uvSlot + 1, r) + span.step[uvSlot + 1] * column;
    std::uint16_t* out = fixed + 4 * static_cast<std::ptrdiff_t>(room) * r;
    bool flat = false;
    if (!FixedRow(view_, wrap_, {span.x, span.count, span.OriginOnRow(uvSlot, r), span.step[uvSlot], v},
                  span, uvSlot, fixedTint, out, &flat, nullptr)) {
      return r;
    }
    if (flat) {
      for (std::int32_t i = 1; i < span.count; ++i) std::memcpy(out + 4 * i, out, 4 * sizeof(std::uint16_t));
    }
  }
  return rows;
}

}  // namespace Engine
