// The triangle rasteriser. Coverage is decided on vertex positions snapped to 1/256 pixel with
// exact integer edge functions, so that two triangles sharing an edge agree on every pixel
// centre along it: each such pixel is covered by exactly one of them (the top-left rule).
// Interpolation uses planes fitted to the unsnapped positions, evaluated per row in double
// and along the row in float (FragmentSpan's formula).

#include "engine/render/raster/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/raster/FrameDamage.h"
#include "engine/render/raster/Recording.h"
#include "engine/render/raster/Simd.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace Engine::Raster {
namespace {

constexpr double kSubpixel = 256.0;
constexpr std::int64_t kSubpixelUnits = 256;
constexpr std::int64_t kHalfPixelUnits = 128;
// Snapped coordinates stay within +-2^20 pixels (2^28 units), where the edge functions fit in
// 64 bits; larger triangles are first clipped to that square.
constexpr double kGuard = 1048576.0;
// A row's columns reach the program in pieces of at most this many. Each piece pays a row's
// set-up (the program's call, the sampler's row and its table, the blend's entry); at 128 a
// sprite up to twice its texture's size paid it twice a row, its second piece often a few
// dozen pixels.
constexpr std::int32_t kChunk = 256;
// The fixed-point buffer's room, in pixels: a chunk's row four times over, so that a
// rectangle's rows reach the program several at a time (FragmentSpan::fixedRows) up to the
// widest chunk (a sprite's rows), not only short ones.
constexpr std::int32_t kFixedRoom = 4 * kChunk;
constexpr int kSlots = FragmentSpan::kVaryingCount;

struct ScreenVertex {
  double x = 0.0;
  double y = 0.0;
  bool drawable = false;
  std::array<float, kSlots> values{};
};

// value(x, y) = f0 + a * (x - x0) + b * (y - y0), one per varying slot.
struct Planes {
  double x0 = 0.0;
  double y0 = 0.0;
  std::array<double, kSlots> f0{};
  std::array<double, kSlots> a{};
  std::array<double, kSlots> b{};
  // What every row's span shares: f0 + a * (0.5 - x0), the first part of each row's sum in
  // its order, and the steps as floats.
  std::array<double, kSlots> atFirstColumn{};
  std::array<float, kSlots> step{};
};

struct Point {
  double x;
  double y;
};

std::array<float, kSlots> Flatten(const Varyings& v) {
  return {v.color.r, v.color.g, v.color.b,  v.color.a,  v.uv.x,     v.uv.y,
          v.uv2.x,   v.uv2.y,   v.custom.x, v.custom.y, v.custom.z, v.custom.w};
}

// Written field by field where the vertex is kept: a vertex made whole on the stack and
// copied had its flag's byte read back within a 16-byte load, which cannot take it from the
// byte's store and waits for it to reach the cache (once a vertex: a fifth of this loop's
// caller by perf).
void ToScreen(const Varyings& v, const Rect& viewport, ScreenVertex& out) {
  const double w = v.position.w;
  const double x = v.position.x;
  const double y = v.position.y;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !(w > 0.0)) {
    out.x = 0.0;
    out.y = 0.0;
    out.drawable = false;
    out.values = {};
    return;
  }
  out.x = viewport.X() + (x / w + 1.0) * 0.5 * viewport.Width();
  out.y = viewport.Y() + (y / w + 1.0) * 0.5 * viewport.Height();
  out.drawable = std::isfinite(out.x) && std::isfinite(out.y);
  out.values = Flatten(v);
}

bool FitPlanes(const ScreenVertex& p0, const ScreenVertex& p1, const ScreenVertex& p2,
               Planes& planes) {
  const double e1x = p1.x - p0.x;
  const double e1y = p1.y - p0.y;
  const double e2x = p2.x - p0.x;
  const double e2y = p2.y - p0.y;
  const double det = e1x * e2y - e2x * e1y;
  if (det == 0.0 || !std::isfinite(det)) return false;
  planes.x0 = p0.x;
  planes.y0 = p0.y;
  for (int k = 0; k < kSlots; ++k) {
    const double f0 = p0.values[static_cast<std::size_t>(k)];
    const double d1 = p1.values[static_cast<std::size_t>(k)] - f0;
    const double d2 = p2.values[static_cast<std::size_t>(k)] - f0;
    planes.f0[static_cast<std::size_t>(k)] = f0;
    planes.a[static_cast<std::size_t>(k)] = (d1 * e2y - d2 * e1y) / det;
    planes.b[static_cast<std::size_t>(k)] = (d2 * e1x - d1 * e2x) / det;
  }
  const double dx = 0.5 - planes.x0;
  for (std::size_t k = 0; k < kSlots; ++k) {
    planes.atFirstColumn[k] = planes.f0[k] + planes.a[k] * dx;
    planes.step[k] = static_cast<float>(planes.a[k]);
  }
  return true;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// One edge of a counter-clockwise triangle (y up), from A along (dx, dy). At the centre of
// pixel (px, row) the edge function is E = dx * (Yc - ay) - dy * (Xc - ax) = slope * px + B,
// positive on the inside. A centre on the edge (E = 0) is inside for a left edge (dy < 0: the
// edge runs down) and a top edge (dy = 0, dx < 0: it runs left, the inside below it).
struct Edge {
  std::int64_t dx;
  std::int64_t dy;
  std::int64_t ax;
  std::int64_t ay;
  std::int64_t threshold;  // inside when E >= threshold: 0 on top and left edges, else 1
  std::int64_t slope;      // -dy * 256
  double inverseSlope;

  Edge(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
      : dx(x1 - x0), dy(y1 - y0), ax(x0), ay(y0) {
    const bool topLeft = dy < 0 || (dy == 0 && dx < 0);
    threshold = topLeft ? 0 : 1;
    slope = -dy * kSubpixelUnits;
    inverseSlope = slope != 0 ? 1.0 / static_cast<double>(slope) : 0.0;
  }
  std::int64_t Offset(std::int64_t rowCentre) const {
    return dx * (rowCentre - ay) - dy * (kHalfPixelUnits - ax);
  }
};

bool Inside(const Edge& e, std::int64_t offset, std::int32_t px) {
  return e.slope * px + offset >= e.threshold;
}

std::int32_t ClampEstimate(double estimate, std::int32_t low, std::int32_t high) {
  if (!(estimate > low)) return low;
  if (!(estimate < high)) return high;
  return static_cast<std::int32_t>(estimate);
}

// Narrows [low, high) to the pixels of the row inside every edge; false when none are.
bool RowSpan(const std::array<Edge, 3>& edges, std::int64_t rowCentre, std::int32_t& low,
             std::int32_t& high) {
  for (const Edge& e : edges) {
    const std::int64_t offset = e.Offset(rowCentre);
    if (e.slope == 0) {
      if (offset < e.threshold) return false;
      continue;
    }
    // The boundary is near (threshold - offset) / slope; the estimate is then made exact.
    const double boundary = static_cast<double>(e.threshold - offset) * e.inverseSlope;
    if (e.slope > 0) {  // inside from some pixel on
      std::int32_t first = ClampEstimate(std::ceil(boundary), low, high);
      while (first > low && Inside(e, offset, first - 1)) --first;
      while (first < high && !Inside(e, offset, first)) ++first;
      low = first;
    } else {  // inside up to some pixel
      std::int32_t end = ClampEstimate(std::floor(boundary) + 1.0, low, high);
      while (end < high && Inside(e, offset, end)) ++end;
      while (end > low && !Inside(e, offset, end - 1)) --end;
      high = end;
    }
    if (low >= high) return false;
  }
  return low < high;
}

bool Passes(MaskCompare compare, std::uint8_t reference, std::uint8_t value) {
  switch (compare) {
    case MaskCompare::Always:
      return true;
    case MaskCompare::Never:
      return false;
    case MaskCompare::Equal:
      return reference == value;
    case MaskCompare::NotEqual:
      return reference != value;
    case MaskCompare::Less:
      return reference < value;
    case MaskCompare::LessEqual:
      return reference <= value;
    case MaskCompare::Greater:
      return reference > value;
    case MaskCompare::GreaterEqual:
      return reference >= value;
  }
  return true;
}

std::uint8_t Operate(const MaskState& state, std::uint8_t value) {
  std::uint8_t result = value;
  switch (state.operation) {
    case MaskOperation::Keep:
      return value;
    case MaskOperation::Zero:
      result = 0;
      break;
    case MaskOperation::Replace:
      result = state.reference;
      break;
    case MaskOperation::IncrementSaturate:
      result = value == 255 ? value : static_cast<std::uint8_t>(value + 1);
      break;
    case MaskOperation::DecrementSaturate:
      result = value == 0 ? value : static_cast<std::uint8_t>(value - 1);
      break;
    case MaskOperation::Invert:
      result = static_cast<std::uint8_t>(~value);
      break;
  }
  return static_cast<std::uint8_t>((value & ~state.writeMask) | (result & state.writeMask));
}

// One pixel: s over the target's d.
template <BlendMode Mode>
inline F4 BlendPixel(F4 s, const std::uint8_t* bytes) {
  if constexpr (Mode == BlendMode::Replace) {
    return s;
  } else {
    const F4 d = UnpackRgba8(bytes);
    const F4 one = Splat(1.0f);
    if constexpr (Mode == BlendMode::Alpha) {
      const F4 sa = SplatW(s);
      F4 factor = sa;
      factor[3] = 1.0f;
      return s * factor + d * (one - sa);
    } else if constexpr (Mode == BlendMode::Premultiplied) {
      return s + d * (one - SplatW(s));
    } else if constexpr (Mode == BlendMode::Additive) {
      return s + d;
    } else if constexpr (Mode == BlendMode::Multiply) {
      return s * d;
    } else {
      return Max(s, d);
    }
  }
}

#if defined(__SSE2__)
// One channel of four pixels, the same operations as BlendPixel's lane for that channel
// (an alpha lane's factor of 1 is left out: s * 1 is s).
template <BlendMode Mode, bool AlphaChannel>
inline F4 BlendChannel(F4 s, F4 d, F4 sourceAlpha) {
  if constexpr (Mode == BlendMode::Replace) {
    return s;
  } else if constexpr (Mode == BlendMode::Alpha) {
    const F4 inverse = Splat(1.0f) - sourceAlpha;
    if constexpr (AlphaChannel) {
      return s + d * inverse;
    } else {
      return s * sourceAlpha + d * inverse;
    }
  } else if constexpr (Mode == BlendMode::Premultiplied) {
    return s + d * (Splat(1.0f) - sourceAlpha);
  } else if constexpr (Mode == BlendMode::Additive) {
    return s + d;
  } else if constexpr (Mode == BlendMode::Multiply) {
    return s * d;
  } else {
    return Max(s, d);
  }
}

// A channel of four pixels as bytes in 0..255 (PackRgba8's clamp and rounding).
inline __m128i QuantiseChannel(F4 v) {
  const __m128 c =
      _mm_min_ps(_mm_max_ps(static_cast<__m128>(v), _mm_setzero_ps()), _mm_set1_ps(1.0f));
  return _mm_cvtps_epi32(_mm_mul_ps(c, _mm_set1_ps(255.0f)));
}

inline F4 ChannelOf(__m128i pixels, int shift) {
  const __m128i bytes = _mm_and_si128(_mm_srli_epi32(pixels, shift), _mm_set1_epi32(0xFF));
  return static_cast<F4>(_mm_cvtepi32_ps(bytes)) * Splat(kByteToFloat);
}
#endif

#if defined(__x86_64__) || defined(__i386__)
#define ENGINE_RASTER_WIDE 1
// Eight pixels at a time where the processor has AVX2 (chosen once, at run time). Each lane
// runs the same IEEE operations as the four-pixel code above, in the same order (no fused
// multiply-add: the build turns contraction off and these functions do not enable FMA), so
// the bytes are the same.
bool WideBlendAvailable() {
  static const bool available = __builtin_cpu_supports("avx2");
  return available;
}
bool& WideBlendAllowed() {
  static bool allowed = true;
  return allowed;
}
bool UseWideBlend() { return WideBlendAllowed() && WideBlendAvailable(); }

__attribute__((target("avx2"))) inline __m256i QuantiseChannel8(__m256 v) {
  const __m256 c = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
  return _mm256_cvtps_epi32(_mm256_mul_ps(c, _mm256_set1_ps(255.0f)));
}

__attribute__((target("avx2"))) inline __m256 ChannelOf8(__m256i pixels, int shift) {
  const __m256i bytes = _mm256_and_si256(_mm256_srli_epi32(pixels, shift), _mm256_set1_epi32(0xFF));
  return _mm256_mul_ps(_mm256_cvtepi32_ps(bytes), _mm256_set1_ps(kByteToFloat));
}

__attribute__((target("avx2"))) inline __m256i Pack8(__m256i r, __m256i g, __m256i b, __m256i a) {
  return _mm256_or_si256(_mm256_or_si256(r, _mm256_slli_epi32(g, 8)),
                         _mm256_or_si256(_mm256_slli_epi32(b, 16), _mm256_slli_epi32(a, 24)));
}

// Pixel p in the low half, pixel p + 4 in the high half.
__attribute__((target("avx2"))) inline __m256 PixelPair(const Color* p) {
  return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(&p->r)), _mm_loadu_ps(&p[4].r),
                              1);
}

// BlendUniformAlpha's translucent loop over the first count & ~7 pixels; answers how many.
// With every source channel and the alpha in 0..1, each result lies in 0..1 + 2^-23 (the
// products and sums of numbers in 0..1 are not negative, s * a is at most a, d * (1 - a) at
// most the rounded 1 - a, whose sum with a rounds to at most 1 + 2^-23), and such a value times
// 255 rounds to what the clamped value gives: the clamp is left out then.
template <bool Clamp>
__attribute__((target("avx2"))) inline __m256i QuantiseChannel8As(__m256 v) {
  if constexpr (Clamp) {
    return QuantiseChannel8(v);
  } else {
    return _mm256_cvtps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(255.0f)));
  }
}

template <bool Clamp>
__attribute__((target("avx2"))) inline std::int32_t BlendUniformAlphaLoop(Color32* dst, F4 s,
                                                                          F4 sa,
                                                                          std::int32_t count) {
  const __m256 alpha = _mm256_set1_ps(sa[0]);
  const __m256 inverse = _mm256_sub_ps(_mm256_set1_ps(1.0f), alpha);
  const __m256 r = _mm256_mul_ps(_mm256_set1_ps(s[0]), alpha);
  const __m256 g = _mm256_mul_ps(_mm256_set1_ps(s[1]), alpha);
  const __m256 b = _mm256_mul_ps(_mm256_set1_ps(s[2]), alpha);
  // Under a panel the target is mostly a flat colour too (the clear colour, another panel), so
  // eight pixels often hold what the last eight held: their result is the same function of
  // the same bytes, taken as it came instead of blended again.
  __m256i lastIn = _mm256_setzero_si256();
  __m256i lastOut = _mm256_setzero_si256();
  bool haveLast = false;
  std::int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    auto* bytes = reinterpret_cast<__m256i*>(dst + i);
    const __m256i pixels = _mm256_loadu_si256(bytes);
    if (haveLast && _mm256_movemask_epi8(_mm256_cmpeq_epi32(pixels, lastIn)) == -1) {
      _mm256_storeu_si256(bytes, lastOut);
      continue;
    }
    const __m256i outR = QuantiseChannel8As<Clamp>(_mm256_add_ps(r, _mm256_mul_ps(ChannelOf8(pixels, 0), inverse)));
    const __m256i outG = QuantiseChannel8As<Clamp>(_mm256_add_ps(g, _mm256_mul_ps(ChannelOf8(pixels, 8), inverse)));
    const __m256i outB =
        QuantiseChannel8As<Clamp>(_mm256_add_ps(b, _mm256_mul_ps(ChannelOf8(pixels, 16), inverse)));
    const __m256i outA =
        QuantiseChannel8As<Clamp>(_mm256_add_ps(alpha, _mm256_mul_ps(ChannelOf8(pixels, 24), inverse)));
    const __m256i out = Pack8(outR, outG, outB, outA);
    _mm256_storeu_si256(bytes, out);
    lastIn = pixels;
    lastOut = out;
    haveLast = true;
  }
  return i;
}

__attribute__((target("avx2"))) std::int32_t BlendUniformAlphaWide(Color32* dst, F4 s, F4 sa,
                                                                   std::int32_t count) {
  bool inRange = true;
  for (int c = 0; c < 4; ++c) inRange = inRange && s[c] >= 0.0f && s[c] <= 1.0f;
  return inRange ? BlendUniformAlphaLoop<false>(dst, s, sa, count)
                 : BlendUniformAlphaLoop<true>(dst, s, sa, count);
}

// BlendSpanAs<Alpha>'s four-pixel step, eight at a time (a discarded pixel keeps its bytes
// through a select); answers how far it went.
__attribute__((target("avx2"))) std::int32_t BlendSpanAlphaWide(Color32* dst, const Color* src,
                                                                const std::uint8_t* keep,
                                                                std::int32_t count) {
  std::int32_t i = 0;
  const __m256 one = _mm256_set1_ps(1.0f);
  for (; i + 8 <= count; i += 8) {
    std::uint64_t kept;
    std::memcpy(&kept, keep + i, 8);
    if (kept == 0) continue;
    // Pixels k and k + 4 in each register; the transpose of each half gives the channels of
    // pixels 0-3 in the low half and 4-7 in the high half, the target's order.
    const __m256 p0 = PixelPair(src + i), p1 = PixelPair(src + i + 1);
    const __m256 p2 = PixelPair(src + i + 2), p3 = PixelPair(src + i + 3);
    const __m256 t0 = _mm256_unpacklo_ps(p0, p1);
    const __m256 t1 = _mm256_unpacklo_ps(p2, p3);
    const __m256 t2 = _mm256_unpackhi_ps(p0, p1);
    const __m256 t3 = _mm256_unpackhi_ps(p2, p3);
    const __m256 r = _mm256_shuffle_ps(t0, t1, 0x44);
    const __m256 g = _mm256_shuffle_ps(t0, t1, 0xEE);
    const __m256 b = _mm256_shuffle_ps(t2, t3, 0x44);
    const __m256 a = _mm256_shuffle_ps(t2, t3, 0xEE);
    auto* bytes = reinterpret_cast<__m256i*>(dst + i);
    const __m256i pixels = _mm256_loadu_si256(bytes);
    const __m256 inverse = _mm256_sub_ps(one, a);
    const __m256i outR = QuantiseChannel8(
        _mm256_add_ps(_mm256_mul_ps(r, a), _mm256_mul_ps(ChannelOf8(pixels, 0), inverse)));
    const __m256i outG = QuantiseChannel8(
        _mm256_add_ps(_mm256_mul_ps(g, a), _mm256_mul_ps(ChannelOf8(pixels, 8), inverse)));
    const __m256i outB = QuantiseChannel8(
        _mm256_add_ps(_mm256_mul_ps(b, a), _mm256_mul_ps(ChannelOf8(pixels, 16), inverse)));
    const __m256i outA =
        QuantiseChannel8(_mm256_add_ps(a, _mm256_mul_ps(ChannelOf8(pixels, 24), inverse)));
    __m256i blended = Pack8(outR, outG, outB, outA);
    if (kept != 0x0101010101010101ull) {
      // Some pixels discarded (a glyph's edge): they keep the target's bytes; what was
      // computed for them (from whatever their colours held) is dropped.
      const __m128i flags = _mm_cvtsi64_si128(static_cast<long long>(kept));
      const __m256i shown =
          _mm256_cmpgt_epi32(_mm256_cvtepu8_epi32(flags), _mm256_setzero_si256());
      blended = _mm256_blendv_epi8(pixels, blended, shown);
    }
    _mm256_storeu_si256(bytes, blended);
  }
  return i;
}

// BlendColourAlphas's eight-pixel step: the same lane operations as BlendSpanAlphaWide on
// pixels whose red, green and blue are the source's and whose alphas come from alphas[].
__attribute__((target("avx2"))) std::int32_t BlendColourAlphasWide(Color32* dst, F4 source,
                                                                   const float* alphas,
                                                                   const std::uint8_t* keep,
                                                                   std::int32_t count) {
  std::int32_t i = 0;
  const __m256 one = _mm256_set1_ps(1.0f);
  const __m256 r = _mm256_set1_ps(source[0]);
  const __m256 g = _mm256_set1_ps(source[1]);
  const __m256 b = _mm256_set1_ps(source[2]);
  for (; i + 8 <= count; i += 8) {
    std::uint64_t kept;
    std::memcpy(&kept, keep + i, 8);
    if (kept == 0) continue;
    const __m256 a = _mm256_loadu_ps(alphas + i);
    auto* bytes = reinterpret_cast<__m256i*>(dst + i);
    const __m256i pixels = _mm256_loadu_si256(bytes);
    const __m256 inverse = _mm256_sub_ps(one, a);
    const __m256i outR = QuantiseChannel8(
        _mm256_add_ps(_mm256_mul_ps(r, a), _mm256_mul_ps(ChannelOf8(pixels, 0), inverse)));
    const __m256i outG = QuantiseChannel8(
        _mm256_add_ps(_mm256_mul_ps(g, a), _mm256_mul_ps(ChannelOf8(pixels, 8), inverse)));
    const __m256i outB = QuantiseChannel8(
        _mm256_add_ps(_mm256_mul_ps(b, a), _mm256_mul_ps(ChannelOf8(pixels, 16), inverse)));
    const __m256i outA =
        QuantiseChannel8(_mm256_add_ps(a, _mm256_mul_ps(ChannelOf8(pixels, 24), inverse)));
    __m256i blended = Pack8(outR, outG, outB, outA);
    if (kept != 0x0101010101010101ull) {
      const __m128i flags = _mm_cvtsi64_si128(static_cast<long long>(kept));
      const __m256i shown =
          _mm256_cmpgt_epi32(_mm256_cvtepu8_epi32(flags), _mm256_setzero_si256());
      blended = _mm256_blendv_epi8(pixels, blended, shown);
    }
    _mm256_storeu_si256(bytes, blended);
  }
  return i;
}
#endif

// Alpha blending of pixels that share the source's red, green and blue and differ in alpha
// (a label's glyphs): BlendSpanAs<Alpha> of (source.rgb, alphas[i]) without building those
// colours.
void BlendColourAlphas(Color32* dst, const Color& source, const float* alphas,
                       const std::uint8_t* keep, std::int32_t count) {
  const F4 s = Load(source);
  std::int32_t i = 0;
#if defined(ENGINE_RASTER_WIDE)
  if (UseWideBlend()) i = BlendColourAlphasWide(dst, s, alphas, keep, count);
#endif
  for (; i < count; ++i) {
    if (keep[i] == 0) continue;
    F4 pixel = s;
    pixel[3] = alphas[i];
    auto* bytes = reinterpret_cast<std::uint8_t*>(dst + i);
    PackRgba8(BlendPixel<BlendMode::Alpha>(pixel, bytes), bytes);
  }
}

template <BlendMode Mode>
void BlendSpanAs(Color32* dst, const Color* src, const std::uint8_t* keep, std::int32_t count) {
  std::int32_t i = 0;
#if defined(ENGINE_RASTER_WIDE)
  if constexpr (Mode == BlendMode::Alpha) {
    if (UseWideBlend()) i = BlendSpanAlphaWide(dst, src, keep, count);
  }
#endif
#if defined(__SSE2__)
  // Four pixels at a time, channel by channel, where all four are kept.
  for (; i + 4 <= count; i += 4) {
    std::uint32_t kept;
    std::memcpy(&kept, keep + i, 4);
    auto* bytes = reinterpret_cast<std::uint8_t*>(dst + i);
    if (kept != 0x01010101u) {
      for (int k = 0; k < 4; ++k) {
        if (keep[i + k] != 0)
          PackRgba8(BlendPixel<Mode>(Load(src[i + k]), bytes + 4 * k), bytes + 4 * k);
      }
      continue;
    }
    __m128 r = static_cast<__m128>(Load(src[i]));
    __m128 g = static_cast<__m128>(Load(src[i + 1]));
    __m128 b = static_cast<__m128>(Load(src[i + 2]));
    __m128 a = static_cast<__m128>(Load(src[i + 3]));
    _MM_TRANSPOSE4_PS(r, g, b, a);
    __m128i pixels = _mm_setzero_si128();
    if constexpr (Mode != BlendMode::Replace)
      pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const F4 sa = static_cast<F4>(a);
    const __m128i outR =
        QuantiseChannel(BlendChannel<Mode, false>(static_cast<F4>(r), ChannelOf(pixels, 0), sa));
    const __m128i outG =
        QuantiseChannel(BlendChannel<Mode, false>(static_cast<F4>(g), ChannelOf(pixels, 8), sa));
    const __m128i outB =
        QuantiseChannel(BlendChannel<Mode, false>(static_cast<F4>(b), ChannelOf(pixels, 16), sa));
    const __m128i outA = QuantiseChannel(BlendChannel<Mode, true>(sa, ChannelOf(pixels, 24), sa));
    const __m128i packed =
        _mm_or_si128(_mm_or_si128(outR, _mm_slli_epi32(outG, 8)),
                     _mm_or_si128(_mm_slli_epi32(outB, 16), _mm_slli_epi32(outA, 24)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), packed);
  }
#endif
  for (; i < count; ++i) {
    if (keep[i] == 0) continue;
    auto* bytes = reinterpret_cast<std::uint8_t*>(dst + i);
    PackRgba8(BlendPixel<Mode>(Load(src[i]), bytes), bytes);
  }
}

// Whether every pixel of the span is kept and every source colour has the first one's bits
// (a solid graphic, the flat inside of a stretched texture). Stops at the first that differs.
bool IsUniform(const Color* src, const std::uint8_t* keep, std::int32_t count) {
  if (count < 8) return false;
  std::int32_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= count; i += 16) {
    const __m128i kept = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(kept, zero)) != 0) return false;
  }
#endif
  for (; i < count; ++i) {
    if (keep[i] == 0) return false;
  }
  i = 1;
#if defined(__SSE2__)
  const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const auto at = [src](std::int32_t k) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i same = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi32(at(i), first), _mm_cmpeq_epi32(at(i + 1), first)),
        _mm_and_si128(_mm_cmpeq_epi32(at(i + 2), first), _mm_cmpeq_epi32(at(i + 3), first)));
    if (_mm_movemask_epi8(same) != 0xFFFF) return false;
  }
#endif
  for (; i < count; ++i) {
    if (std::memcmp(&src[i], &src[0], sizeof(Color)) != 0) return false;
  }
  return true;
}

// Alpha blending of one source colour over a whole span: BlendSpanAs<Alpha>'s operations with
// the products of the source, which every pixel shares, made once. An opaque source leaves
// nothing of the target (d * 0 adds +0), so its pixels are all the same bytes.
void BlendUniformAlpha(Color32* dst, const Color& source, std::int32_t count) {
  const F4 s = Load(source);
  const F4 sa = SplatW(s);
  if (source.a == 1.0f) {
    F4 opaque = s;
    opaque[3] = 1.0f;
    std::uint8_t bytes[4];
    PackRgba8(opaque, bytes);
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    if (count > 0) FillWord(dst, static_cast<std::size_t>(count), word);
    return;
  }
  std::int32_t i = 0;
#if defined(ENGINE_RASTER_WIDE)
  if (UseWideBlend()) i = BlendUniformAlphaWide(dst, s, sa, count);
#endif
#if defined(__SSE2__)
  const F4 inverse = Splat(1.0f) - sa;
  const F4 r = Splat(s[0]) * sa;
  const F4 g = Splat(s[1]) * sa;
  const F4 b = Splat(s[2]) * sa;
  for (; i + 4 <= count; i += 4) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(dst + i);
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i outR = QuantiseChannel(r + ChannelOf(pixels, 0) * inverse);
    const __m128i outG = QuantiseChannel(g + ChannelOf(pixels, 8) * inverse);
    const __m128i outB = QuantiseChannel(b + ChannelOf(pixels, 16) * inverse);
    const __m128i outA = QuantiseChannel(sa + ChannelOf(pixels, 24) * inverse);
    const __m128i packed =
        _mm_or_si128(_mm_or_si128(outR, _mm_slli_epi32(outG, 8)),
                     _mm_or_si128(_mm_slli_epi32(outB, 16), _mm_slli_epi32(outA, 24)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), packed);
  }
#endif
  for (; i < count; ++i) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(dst + i);
    PackRgba8(BlendPixel<BlendMode::Alpha>(s, bytes), bytes);
  }
}

void BlendSpan(BlendMode mode, Color32* dst, const Color* src, const std::uint8_t* keep,
               std::int32_t count) {
  if (mode == BlendMode::Alpha && IsUniform(src, keep, count))
    return BlendUniformAlpha(dst, src[0], count);
  switch (mode) {
    case BlendMode::Replace:
      return BlendSpanAs<BlendMode::Replace>(dst, src, keep, count);
    case BlendMode::Alpha:
      return BlendSpanAs<BlendMode::Alpha>(dst, src, keep, count);
    case BlendMode::Premultiplied:
      return BlendSpanAs<BlendMode::Premultiplied>(dst, src, keep, count);
    case BlendMode::Additive:
      return BlendSpanAs<BlendMode::Additive>(dst, src, keep, count);
    case BlendMode::Multiply:
      return BlendSpanAs<BlendMode::Multiply>(dst, src, keep, count);
    case BlendMode::Max:
      return BlendSpanAs<BlendMode::Max>(dst, src, keep, count);
  }
}

// ---- The fixed-point blends ------------------------------------------------------------------
// Premultiplied 15-bit sources (FragmentSpan::fixed) over the target's bytes: each channel
// s + MulFixed(d, 32767 - s.a), then back to a byte (raster/Simd.h). For a straight source this
// is the Alpha blend of the table (s.rgb * s.a + d.rgb * (1 - s.a), s.a + d.a * (1 - s.a)),
// with every product rounded to 1 / 32768 instead of kept in float: the result lies within a
// level of the float one. The wide and the scalar code run the same integer operations.

// On by default: the sprites' frame takes about two thirds of the float pipeline's time and
// the hub's whole frame about nine tenths (docs/render.md, "Frame cost: fixed point by
// default").
bool& FixedPointOn() {
  static bool on = true;
  return on;
}

inline void BlendFixedPixel(const std::uint16_t* s, std::uint8_t* bytes) {
  const std::int32_t inverse = kFixedOne - static_cast<std::int32_t>(s[3]);
  for (int k = 0; k < 4; ++k) {
    bytes[k] =
        ByteOfFixed(static_cast<std::int32_t>(s[k]) + MulFixed(FixedOfByte(bytes[k]), inverse));
  }
}

#if defined(ENGINE_RASTER_WIDE)
// Each pixel's word 3 (its alpha) over its four words, in both halves.
__attribute__((target("avx2"))) inline __m256i SpreadAlpha(__m256i pixels) {
  const __m256i spread = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6,
                                          7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  return _mm256_shuffle_epi8(pixels, spread);
}

// Eight target pixels under eight sources: low holds the sources of pixels 0, 1 | 4, 5 and
// high those of 2, 3 | 6, 7 (how the target's bytes unpack); answers the eight results.
__attribute__((target("avx2"))) inline __m256i FixedOver(__m256i pixels, __m256i low,
                                                         __m256i high) {
  const __m256i one = _mm256_set1_epi16(static_cast<std::int16_t>(kFixedOne));
  const __m256i toByte = _mm256_set1_epi16(255);
  const __m256i dLow = _mm256_srli_epi16(_mm256_unpacklo_epi8(pixels, pixels), 1);
  const __m256i dHigh = _mm256_srli_epi16(_mm256_unpackhi_epi8(pixels, pixels), 1);
  const __m256i outLow =
      _mm256_add_epi16(low, _mm256_mulhrs_epi16(dLow, _mm256_sub_epi16(one, SpreadAlpha(low))));
  const __m256i outHigh =
      _mm256_add_epi16(high, _mm256_mulhrs_epi16(dHigh, _mm256_sub_epi16(one, SpreadAlpha(high))));
  // ByteOfFixed: 1 added from a half up (saturating at 32767), then times 255.
  const __m256i upLow = _mm256_adds_epi16(outLow, _mm256_srli_epi16(outLow, 14));
  const __m256i upHigh = _mm256_adds_epi16(outHigh, _mm256_srli_epi16(outHigh, 14));
  return _mm256_packus_epi16(_mm256_mulhrs_epi16(upLow, toByte),
                             _mm256_mulhrs_epi16(upHigh, toByte));
}

// The target's bytes where keep is 0, the blended ones elsewhere.
__attribute__((target("avx2"))) inline __m256i KeepOnly(__m256i pixels, __m256i blended,
                                                        std::uint64_t kept) {
  if (kept == 0x0101010101010101ull) return blended;
  const __m128i flags = _mm_cvtsi64_si128(static_cast<long long>(kept));
  const __m256i shown = _mm256_cmpgt_epi32(_mm256_cvtepu8_epi32(flags), _mm256_setzero_si256());
  return _mm256_blendv_epi8(pixels, blended, shown);
}

// The last pixels of a span (1 to 7) as a group of eight. Where the group lies within the
// target's row (inRow), its eight pixels are read and written whole, the lanes past the span
// written back as they were read (a row is drawn by one thread); at a row's end the lanes past
// it are neither read nor written (masked, which costs several times as much here). The
// writer's sources, alphas and keep flags have room for a whole group.
__attribute__((target("avx2"))) inline __m256i FirstLanes(std::int32_t n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

__attribute__((target("avx2"))) inline std::uint64_t KeptOfFirst(const std::uint8_t* keep,
                                                                 std::int32_t n) {
  std::uint64_t kept;
  std::memcpy(&kept, keep, 8);
  return kept & (~std::uint64_t{0} >> (64 - 8 * n));
}

__attribute__((target("avx2"))) inline __m256i LoadFirst(const Color32* dst, __m256i lanes,
                                                        bool inRow) {
  if (inRow) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
  return _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), lanes);
}

// pixels: what LoadFirst read; result: the group's new pixels (those past the span ignored).
__attribute__((target("avx2"))) inline void StoreFirst(Color32* dst, __m256i lanes, bool inRow,
                                                       __m256i pixels, __m256i result) {
  if (inRow) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_blendv_epi8(pixels, result, lanes));
  } else {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), lanes, result);
  }
}

__attribute__((target("avx2"))) std::int32_t BlendFixedWide(Color32* dst, const std::uint16_t* src,
                                                            const std::uint8_t* keep,
                                                            std::int32_t count, bool inRow) {
  std::int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t kept;
    std::memcpy(&kept, keep + i, 8);
    if (kept == 0) continue;
    const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * i));
    const __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * i + 16));
    auto* bytes = reinterpret_cast<__m256i*>(dst + i);
    const __m256i pixels = _mm256_loadu_si256(bytes);
    const __m256i blended = FixedOver(pixels, _mm256_permute2x128_si256(s0, s1, 0x20),
                                      _mm256_permute2x128_si256(s0, s1, 0x31));
    _mm256_storeu_si256(bytes, KeepOnly(pixels, blended, kept));
  }
  if (i < count) {
    const __m256i lanes = FirstLanes(count - i);
    const std::uint64_t kept = KeptOfFirst(keep + i, count - i);
    if (kept != 0) {
      const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * i));
      const __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * i + 16));
      const __m256i pixels = LoadFirst(dst + i, lanes, inRow);
      const __m256i blended = FixedOver(pixels, _mm256_permute2x128_si256(s0, s1, 0x20),
                                        _mm256_permute2x128_si256(s0, s1, 0x31));
      StoreFirst(dst + i, lanes, inRow, pixels, KeepOnly(pixels, blended, kept));
    }
    i = count;
  }
  return i;
}

// One source over every pixel; eight equal target pixels after eight equal ones take the
// last result as it came (the same function of the same bytes).
__attribute__((target("avx2"))) std::int32_t BlendFixedUniformWide(Color32* dst,
                                                                   const std::uint16_t* s,
                                                                   std::int32_t count,
                                                                   bool inRow) {
  std::uint64_t word;
  std::memcpy(&word, s, 8);
  const __m256i source = _mm256_set1_epi64x(static_cast<long long>(word));
  __m256i lastIn = _mm256_setzero_si256();
  __m256i lastOut = _mm256_setzero_si256();
  bool haveLast = false;
  std::int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    auto* bytes = reinterpret_cast<__m256i*>(dst + i);
    const __m256i pixels = _mm256_loadu_si256(bytes);
    if (haveLast && _mm256_movemask_epi8(_mm256_cmpeq_epi32(pixels, lastIn)) == -1) {
      _mm256_storeu_si256(bytes, lastOut);
      continue;
    }
    const __m256i out = FixedOver(pixels, source, source);
    _mm256_storeu_si256(bytes, out);
    lastIn = pixels;
    lastOut = out;
    haveLast = true;
  }
  if (i < count) {
    const __m256i lanes = FirstLanes(count - i);
    const __m256i pixels = LoadFirst(dst + i, lanes, inRow);
    StoreFirst(dst + i, lanes, inRow, pixels, FixedOver(pixels, source, source));
    i = count;
  }
  return i;
}

// A label's pixels: one straight colour (within 0..1), each alpha its own. Each source is
// premultiplied in float and rounded once, as FixedPremultiplied makes it: a full channel
// times a coverage is exactly the coverage's own 15-bit value.
// Eight pixels of a label over the target's pixels (those kept).
struct LabelColour {
  __m256 red;
  __m256 green;
  __m256 blue;
};

__attribute__((target("avx2"))) inline __m256i LabelOver(const LabelColour& colour,
                                                         const float* alphas, __m256i pixels,
                                                         std::uint64_t kept) {
  const __m256 scale = _mm256_set1_ps(static_cast<float>(kFixedOne));
  // max(a, 0) answers its second operand for not-a-number: FixedOfFloat's clamp.
  const __m256 a = _mm256_min_ps(_mm256_max_ps(_mm256_loadu_ps(alphas), _mm256_setzero_ps()),
                                 _mm256_set1_ps(1.0f));
  // Red and green, blue and alpha, as the two words of each pixel's halves.
  const __m256i r = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_mul_ps(colour.red, a), scale));
  const __m256i g = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_mul_ps(colour.green, a), scale));
  const __m256i b = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_mul_ps(colour.blue, a), scale));
  const __m256i a15 = _mm256_cvtps_epi32(_mm256_mul_ps(a, scale));
  const __m256i rg = _mm256_or_si256(r, _mm256_slli_epi32(g, 16));
  const __m256i ba = _mm256_or_si256(b, _mm256_slli_epi32(a15, 16));
  // Pixels 0, 1 | 4, 5 and 2, 3 | 6, 7, as FixedOver takes them.
  const __m256i low = _mm256_unpacklo_epi32(rg, ba);
  const __m256i high = _mm256_unpackhi_epi32(rg, ba);
  return KeepOnly(pixels, FixedOver(pixels, low, high), kept);
}

__attribute__((target("avx2"))) std::int32_t BlendFixedAlphasWide(Color32* dst,
                                                                  const Color& source,
                                                                  const float* alphas,
                                                                  const std::uint8_t* keep,
                                                                  std::int32_t count, bool inRow) {
  const LabelColour colour = {_mm256_set1_ps(source.r), _mm256_set1_ps(source.g),
                              _mm256_set1_ps(source.b)};
  std::int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t kept;
    std::memcpy(&kept, keep + i, 8);
    if (kept == 0) continue;
    auto* bytes = reinterpret_cast<__m256i*>(dst + i);
    _mm256_storeu_si256(bytes, LabelOver(colour, alphas + i, _mm256_loadu_si256(bytes), kept));
  }
  if (i < count) {
    const __m256i lanes = FirstLanes(count - i);
    const std::uint64_t kept = KeptOfFirst(keep + i, count - i);
    if (kept != 0) {
      const __m256i pixels = LoadFirst(dst + i, lanes, inRow);
      StoreFirst(dst + i, lanes, inRow, pixels, LabelOver(colour, alphas + i, pixels, kept));
    }
    i = count;
  }
  return i;
}
#endif

// inRow: whether the span's last group of eight pixels lies within the target's row.
void BlendFixed(Color32* dst, const std::uint16_t* src, const std::uint8_t* keep,
                std::int32_t count, bool inRow) {
  std::int32_t i = 0;
#if defined(ENGINE_RASTER_WIDE)
  if (UseWideBlend()) {
    // The last few as a group of eight whose lanes past the span are left alone (the same
    // operations per pixel; a pixel blended alone by the scalar code costs about eight here).
    BlendFixedWide(dst, src, keep, count, inRow);
    return;
  }
#endif
  for (; i < count; ++i) {
    if (keep[i] != 0) BlendFixedPixel(src + 4 * i, reinterpret_cast<std::uint8_t*>(dst + i));
  }
}

// One premultiplied source over a span of which keep says which pixels are drawn.
void BlendFixedUniform(Color32* dst, const std::uint16_t* s, const std::uint8_t* keep, bool allKept,
                       std::int32_t count, bool inRow) {
  std::int32_t i = 0;
#if defined(ENGINE_RASTER_WIDE)
  if (allKept && UseWideBlend()) {
    BlendFixedUniformWide(dst, s, count, inRow);
    return;
  }
#endif
  for (; i < count; ++i) {
    if (keep[i] != 0) BlendFixedPixel(s, reinterpret_cast<std::uint8_t*>(dst + i));
  }
}

void BlendFixedAlphas(Color32* dst, const Color& source, const float* alphas,
                      const std::uint8_t* keep, std::int32_t count, bool inRow) {
  std::int32_t i = 0;
#if defined(ENGINE_RASTER_WIDE)
  if (UseWideBlend()) {
    BlendFixedAlphasWide(dst, source, alphas, keep, count, inRow);
    return;
  }
#endif
  for (; i < count; ++i) {
    if (keep[i] == 0) continue;
    std::uint16_t s[4];
    FixedPremultiplied(source, alphas[i], s);
    BlendFixedPixel(s, reinterpret_cast<std::uint8_t*>(dst + i));
  }
}

struct Fixed {
  std::int64_t x;
  std::int64_t y;
};

Fixed Snap(const Point& p) {
  return {static_cast<std::int64_t>(std::nearbyint(p.x * kSubpixel)),
          static_cast<std::int64_t>(std::nearbyint(p.y * kSubpixel))};
}

class TriangleWriter {
 public:
  TriangleWriter(Target& target, const RasterState& state, const FragmentProgram& fragment)
      : target_(target), state_(state), fragment_(fragment) {}

  // Where the next triangles may write (within the target).
  void SetClip(const PixelRect& clip) { state_.clip = clip; }

  // Covers one triangle (already within the guard square) with the given planes.
  void Cover(const Point& p0, const Point& p1, const Point& p2, const Planes& planes) {
    const Coverage coverage = Setup(p0, p1, p2);
    if (!coverage.empty) CoverRows(&coverage, 1, planes);
  }

  // Covers two triangles that share an edge and one set of planes (a quad) row by row,
  // shading the two parts of a row as one span where they meet. Each pixel is covered
  // exactly as drawing the two one after the other covers it.
  void CoverPair(const Point (&first)[3], const Point (&second)[3], const Planes& planes) {
    const Coverage parts[2] = {Setup(first[0], first[1], first[2]),
                               Setup(second[0], second[1], second[2])};
    if (parts[0].empty) return CoverRows(&parts[1], parts[1].empty ? 0 : 1, planes);
    if (parts[1].empty) return CoverRows(&parts[0], 1, planes);
    if (CoverRectangle(parts, planes)) return;
    CoverRows(parts, 2, planes);
  }

 private:
  // A row is short (a sprite's is a few cache lines): the pixels it will blend over are asked
  // for a few rows ahead, or each line's first read waits for memory.
  static constexpr std::int64_t kPrefetchRows = 8;
  void Prefetch(std::int32_t row, std::int32_t low, std::int32_t high) {
    const auto* first = reinterpret_cast<const char*>(target_.DirectRow(row) + low);
    const auto* last = reinterpret_cast<const char*>(target_.DirectRow(row) + high);
    for (const char* line = first; line < last; line += 64) __builtin_prefetch(line, 1, 3);
    __builtin_prefetch(last - 1, 1, 3);
  }

  // A snapped triangle, counter-clockwise, and the rows its pixel centres may lie on.
  struct Coverage {
    std::array<Edge, 3> edges;
    std::int64_t firstRow;
    std::int64_t lastRow;
    bool empty;
    std::array<Fixed, 3> snapped;  // counter-clockwise
  };

  // Two triangles that split an axis-aligned rectangle along a diagonal (a UI quad, an
  // unturned sprite) cover exactly the centres the rectangle's own four sides take: a centre
  // inside is in one triangle (the diagonal's two directions take opposite sides of the rule),
  // a centre on a side belongs to the triangle that has that side, with that side's rule. At a
  // diagonal's end the two sides meeting there agree (bottom-right: both out; top-left: both
  // in), or, at bottom-left and top-right, the triangle whose side takes the centre is the one
  // whose diagonal leaves it out. The rectangle's columns are the same on every row, so no row
  // walks edges.
  bool CoverRectangle(const Coverage (&parts)[2], const Planes& planes) {
    std::int64_t xs[2] = {parts[0].snapped[0].x, parts[0].snapped[0].x};
    std::int64_t ys[2] = {parts[0].snapped[0].y, parts[0].snapped[0].y};
    for (const Coverage& part : parts) {
      for (const Fixed& v : part.snapped) {
        xs[0] = std::min(xs[0], v.x);
        xs[1] = std::max(xs[1], v.x);
        ys[0] = std::min(ys[0], v.y);
        ys[1] = std::max(ys[1], v.y);
      }
    }
    if (xs[0] == xs[1] || ys[0] == ys[1]) return false;
    // Every vertex a corner, each triangle three different corners, and the two sharing
    // exactly two corners that lie opposite each other.
    const auto corner = [&](const Fixed& v) -> int {
      const bool onX = v.x == xs[0] || v.x == xs[1];
      const bool onY = v.y == ys[0] || v.y == ys[1];
      if (!onX || !onY) return -1;
      return (v.x == xs[1] ? 1 : 0) | (v.y == ys[1] ? 2 : 0);
    };
    unsigned masks[2] = {0, 0};
    for (int p = 0; p < 2; ++p) {
      for (const Fixed& v : parts[p].snapped) {
        const int c = corner(v);
        if (c < 0 || (masks[p] & (1u << c)) != 0) return false;
        masks[p] |= 1u << c;
      }
    }
    const unsigned shared = masks[0] & masks[1];
    if ((masks[0] | masks[1]) != 0xFu || (shared != 0x9u && shared != 0x6u)) return false;
    // The rectangle counter-clockwise: the same sides, in the same directions, as the
    // triangles have them.
    const Edge bottom(xs[0], ys[0], xs[1], ys[0]);
    const Edge right(xs[1], ys[0], xs[1], ys[1]);
    const Edge top(xs[1], ys[1], xs[0], ys[1]);
    const Edge left(xs[0], ys[1], xs[0], ys[0]);
    const PixelRect& clip = state_.clip;
    std::int32_t low = clip.x;
    std::int32_t high = clip.XMax();
    const std::array<Edge, 3> sides = {left, right, left};
    if (!RowSpan(sides, kHalfPixelUnits, low, high)) return true;
    // The rows whose centres lie between the bottom and the top: one run, since each side's
    // test only ever changes once going up.
    std::int64_t firstRow = std::min(parts[0].firstRow, parts[1].firstRow);
    std::int64_t lastRow = std::max(parts[0].lastRow, parts[1].lastRow);
    const auto between = [&](std::int64_t row) {
      const std::int64_t centre = row * kSubpixelUnits + kHalfPixelUnits;
      return bottom.Offset(centre) >= bottom.threshold && top.Offset(centre) >= top.threshold;
    };
    while (firstRow <= lastRow && !between(firstRow)) ++firstRow;
    while (lastRow >= firstRow && !between(lastRow)) --lastRow;
    if (firstRow <= lastRow)
      ShadeRows(static_cast<std::int32_t>(firstRow), static_cast<std::int32_t>(lastRow), low, high,
                planes);
    return true;
  }

  Coverage Setup(const Point& p0, const Point& p1, const Point& p2) const {
    Fixed v[3] = {Snap(p0), Snap(p1), Snap(p2)};
    const std::int64_t area =
        (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y);
    if (area < 0) std::swap(v[1], v[2]);  // both windings draw
    const std::int64_t minY = std::min({v[0].y, v[1].y, v[2].y});
    const std::int64_t maxY = std::max({v[0].y, v[1].y, v[2].y});
    const PixelRect& clip = state_.clip;
    Coverage coverage{
        {Edge(v[0].x, v[0].y, v[1].x, v[1].y), Edge(v[1].x, v[1].y, v[2].x, v[2].y),
         Edge(v[2].x, v[2].y, v[0].x, v[0].y)},
        std::max<std::int64_t>(clip.y, CeilDiv(minY - kHalfPixelUnits, kSubpixelUnits)),
        std::min<std::int64_t>(clip.YMax() - 1, FloorDiv(maxY - kHalfPixelUnits, kSubpixelUnits)),
        area == 0,
        {v[0], v[1], v[2]}};
    coverage.empty = coverage.empty || coverage.firstRow > coverage.lastRow;
    return coverage;
  }

  void CoverRows(const Coverage* parts, int count, const Planes& planes) {
    if (count == 0) return;
    std::int64_t firstRow = parts[0].firstRow;
    std::int64_t lastRow = parts[0].lastRow;
    for (int p = 1; p < count; ++p) {
      firstRow = std::min(firstRow, parts[p].firstRow);
      lastRow = std::max(lastRow, parts[p].lastRow);
    }
    const PixelRect& clip = state_.clip;
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
      const std::int64_t centre = row * kSubpixelUnits + kHalfPixelUnits;
      std::int32_t spans[2][2];
      int found = 0;
      for (int p = 0; p < count; ++p) {
        if (row < parts[p].firstRow || row > parts[p].lastRow) continue;
        std::int32_t low = clip.x;
        std::int32_t high = clip.XMax();
        if (!RowSpan(parts[p].edges, centre, low, high)) continue;
        spans[found][0] = low;
        spans[found][1] = high;
        ++found;
      }
      if (found == 2 && (spans[0][1] == spans[1][0] || spans[1][1] == spans[0][0])) {
        spans[0][0] = std::min(spans[0][0], spans[1][0]);
        spans[0][1] = std::max(spans[0][1], spans[1][1]);
        found = 1;
      }
      for (int f = 0; f < found; ++f) {
        if (row + kPrefetchRows <= lastRow) {
          Prefetch(static_cast<std::int32_t>(row + kPrefetchRows), spans[f][0], spans[f][1]);
        }
        ShadeRow(static_cast<std::int32_t>(row), spans[f][0], spans[f][1], planes);
      }
    }
  }

  void ShadeRow(std::int32_t row, std::int32_t low, std::int32_t high, const Planes& planes) {
    ShadeRows(row, row, low, high, planes);
  }

  // The origins of a row's span: f0 + a * dx + b * dy, evaluated left to right as always; the
  // first sum is the planes'.
  static void OriginsOf(std::int32_t row, const Planes& planes, float* origin) {
    const double dy = (static_cast<double>(row) + 0.5) - planes.y0;
    for (std::size_t k = 0; k < kSlots; ++k)
      origin[k] = static_cast<float>(planes.atFirstColumn[k] + planes.b[k] * dy);
  }

  // Rows first..last, each covering the columns [low, high) (a rectangle's rows, or one row).
  // Where the mask is not tested, each chunk of columns is offered to the program with the
  // rows still to go (FragmentSpan::rows); an answer the program says holds on all of them is
  // blended on each without calling it again. The chunks are walked one after the other, all
  // rows of one before the next: every pixel still gets the same operations, once.
  void ShadeRows(std::int32_t first, std::int32_t last, std::int32_t low, std::int32_t high,
                 const Planes& planes) {
    // The writer's own span: every field is set below, so it is not cleared for each row.
    FragmentSpan& span = span_;
    std::memcpy(span.step, planes.step.data(), sizeof(span.step));
    span.output = output_;
    span.keep = keep_;
    span.alpha = alpha_;
    const MaskState& mask = state_.mask;
    const bool tests = mask.compare != MaskCompare::Always;
    const bool writesMask = mask.operation != MaskOperation::Keep;
    // The fixed-point form is offered where only colours differ from the float pipeline: a
    // program that takes it does not decide which pixels the mask operation touches.
    const bool fixedPoint = FixedPointOn() && state_.colorWrite && state_.blend == BlendMode::Alpha;
    span.fixed = fixedPoint && !writesMask ? fixed_ : nullptr;
    const bool offerRows = first < last && !tests;
    float lastOrigin[kSlots];
    if (offerRows) {
      OriginsOf(last, planes, lastOrigin);
      std::memcpy(span.planeAt, planes.atFirstColumn.data(), sizeof(span.planeAt));
      std::memcpy(span.planeDown, planes.b.data(), sizeof(span.planeDown));
      span.planeY = planes.y0;
    }
    for (std::int32_t start = low; start < high; start += kChunk) {
      const std::int32_t count = std::min(kChunk, high - start);
      const std::int32_t room = (count + 7) & ~7;
      const bool groupInRow = start + room <= target_.Width();
      // Several rows may be shaded at once into the fixed buffer.
      span.fixedRows = offerRows && span.fixed != nullptr ? kFixedRoom / room : 1;
      for (std::int32_t row = first; row <= last; ++row) {
        if (first < last && row + kPrefetchRows <= last)
          Prefetch(row + static_cast<std::int32_t>(kPrefetchRows), start, start + count);
        span.y = row;
        span.x = start;
        span.count = count;
        OriginsOf(row, planes, span.origin);
        span.rows = offerRows ? last - row + 1 : 1;
        std::memcpy(span.lastOrigin, offerRows ? lastOrigin : span.origin, sizeof(span.lastOrigin));
        bool any = true;
        if (tests) {
          any = false;
          const std::uint8_t* maskRow = target_.DirectMaskRow(row) + start;
          const std::uint8_t reference = mask.reference & mask.readMask;
          for (std::int32_t i = 0; i < count; ++i) {
            keep_[i] = Passes(mask.compare, reference, maskRow[i] & mask.readMask) ? 1 : 0;
            any = any || keep_[i] != 0;
          }
        } else {
          SetAllKept();
        }
        if (!any) continue;
        // The target's bytes under the span are asked for now, while the program samples: a
        // sprite's row lands on a row of the frame not touched since the last sprite there,
        // and the blend after a cheap sampling would otherwise wait for each line in turn.
        if (state_.colorWrite) PrefetchPixels(target_.DirectRow(row) + start, count);
        span.uniform = false;
        span.oneColour = false;
        span.fixedColours = false;
        span.fixedUniform = false;
        span.sameRows = false;
        span.rowsShaded = 1;
        fragment_(span);
        BlendAnswer(row, start, count, groupInRow, fixedPoint, tests, writesMask);
        if (span.fixed != nullptr && span.fixedColours && span.rowsShaded > 1) {
          // The program's next rows, each in its own part of the buffer.
          const std::int32_t shaded = std::min({span.rowsShaded, span.fixedRows, last - row + 1});
          for (std::int32_t r = 1; r < shaded; ++r) {
            const std::int32_t next = row + r;
            if (next + kPrefetchRows <= last)
              Prefetch(next + static_cast<std::int32_t>(kPrefetchRows), start, start + count);
            BlendFixed(target_.DirectRow(next) + start, fixed_ + 4 * room * r, keep_, count,
                       groupInRow);
          }
          row += shaded - 1;
          continue;
        }
        if (span.sameRows && span.rows > 1) {
          for (std::int32_t next = row + 1; next <= last; ++next) {
            if (next + kPrefetchRows <= last)
              Prefetch(next + static_cast<std::int32_t>(kPrefetchRows), start, start + count);
            BlendAnswer(next, start, count, groupInRow, fixedPoint, tests, writesMask);
          }
          break;
        }
      }
    }
  }

  // The program's answer for a span of count pixels from column start of the row (left in
  // the span and the writer's buffers), blended over the target and the mask operated on; the
  // buffers are only read, so the same answer may be blended on another row.
  void BlendAnswer(std::int32_t row, std::int32_t start, std::int32_t count, bool groupInRow,
                   bool fixedPoint, bool tests, bool writesMask) {
    const FragmentSpan& span = span_;
    const MaskState& mask = state_.mask;
    if (span.fixed != nullptr && span.fixedColours) {
      BlendFixed(target_.DirectRow(row) + start, fixed_, keep_, count, groupInRow);
    } else if (span.fixed != nullptr && span.fixedUniform) {
      BlendFixedUniform(target_.DirectRow(row) + start, fixed_, keep_, !tests, count, groupInRow);
    } else if (span.oneColour) {
      if (fixedPoint && WithinUnit(Color(output_[0].r, output_[0].g, output_[0].b, 0.0f))) {
        BlendFixedAlphas(target_.DirectRow(row) + start, output_[0], alpha_, keep_, count,
                         groupInRow);
      } else if (state_.colorWrite && state_.blend == BlendMode::Alpha) {
        BlendColourAlphas(target_.DirectRow(row) + start, output_[0], alpha_, keep_, count);
      } else {
        const Color colour = output_[0];
        for (std::int32_t i = 0; i < count; ++i)
          output_[i] = Color(colour.r, colour.g, colour.b, alpha_[i]);
        if (state_.colorWrite)
          BlendSpan(state_.blend, target_.DirectRow(row) + start, output_, keep_, count);
      }
    } else if (span.uniform) {
      // One colour, nothing discarded: with every pixel kept and alpha blending it is the
      // uniform blend IsUniform would have found; otherwise the copies the general path reads.
      if (state_.colorWrite && !tests && state_.blend == BlendMode::Alpha) {
        BlendUniformAlpha(target_.DirectRow(row) + start, output_[0], count);
      } else {
        std::fill(output_ + 1, output_ + count, output_[0]);
        if (state_.colorWrite)
          BlendSpan(state_.blend, target_.DirectRow(row) + start, output_, keep_, count);
      }
    } else if (state_.colorWrite) {
      BlendSpan(state_.blend, target_.DirectRow(row) + start, output_, keep_, count);
    }
    if (writesMask) {
      std::uint8_t* maskRow = target_.DirectMaskRow(row) + start;
      for (std::int32_t i = 0; i < count; ++i) {
        if (keep_[i] != 0) maskRow[i] = Operate(mask, maskRow[i]);
      }
    }
  }

  static void PrefetchPixels(const Color32* pixels, std::int32_t count) {
    const auto* bytes = reinterpret_cast<const char*>(pixels);
    const auto* end = reinterpret_cast<const char*>(pixels + count);
    for (; bytes < end; bytes += 64) __builtin_prefetch(bytes, 1);
    __builtin_prefetch(end - 1, 1);
  }

  // The whole keep array in plain stores: a string store of a few dozen bytes costs more to
  // start than these take.
  void SetAllKept() {
#if defined(__SSE2__)
    const __m128i ones = _mm_set1_epi8(1);
    for (std::int32_t k = 0; k < kChunk; k += 16)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(keep_ + k), ones);
#else
    std::memset(keep_, 1, sizeof(keep_));
#endif
  }

  Target& target_;
  RasterState state_;
  const FragmentProgram& fragment_;
  FragmentSpan span_;
  // The programs' colours, left as they are when a writer is made (one is made a draw): a
  // program writes each colour it hands back before the blend reads it, and zeroing 2 KiB a
  // draw cost about as much as a small sprite's pixels.
  union Colours {
    Colours() {}
    Color items[kChunk];
  } colours_;
  Color* const output_ = colours_.items;
  std::uint8_t keep_[kChunk];
  float alpha_[kChunk];
  alignas(32) std::uint16_t fixed_[4 * kFixedRoom];
};

// Whether two vertices are the same: one index, or copies with the same position and values
// (a triangle list without shared indices, as canvases draw, repeats a quad's diagonal).
bool SameVertex(std::int32_t first, std::int32_t second, std::span<const ScreenVertex> screen) {
  if (first == second) return true;
  const ScreenVertex& a = screen[static_cast<std::size_t>(first)];
  const ScreenVertex& b = screen[static_cast<std::size_t>(second)];
  return a.x == b.x && a.y == b.y &&
         std::memcmp(a.values.data(), b.values.data(), sizeof(a.values)) == 0;
}

// Whether two triangles (six indices) have exactly two vertices in common.
bool SharesAnEdge(std::span<const std::int32_t> six, std::span<const ScreenVertex> screen) {
  int shared = 0;
  for (int i = 0; i < 3; ++i) {
    for (int j = 3; j < 6; ++j) {
      shared +=
          SameVertex(six[static_cast<std::size_t>(i)], six[static_cast<std::size_t>(j)], screen)
              ? 1
              : 0;
    }
  }
  return shared == 2;
}

// Whether a vertex's values are what the planes give at its position, to float precision: the
// second triangle of a quad mapped affinely lies on the first one's planes, and shading it with
// them gives its own values.
bool OnPlanes(const Planes& planes, const ScreenVertex& v) {
  for (int k = 0; k < kSlots; ++k) {
    const auto s = static_cast<std::size_t>(k);
    const double predicted =
        planes.f0[s] + planes.a[s] * (v.x - planes.x0) + planes.b[s] * (v.y - planes.y0);
    const double actual = v.values[s];
    if (std::fabs(predicted - actual) > 1e-7 * (1.0 + std::fabs(actual))) return false;
  }
  return true;
}

bool HasArea(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
  const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  return det != 0.0 && std::isfinite(det);
}

bool InsideGuard(const ScreenVertex& v) {
  return std::fabs(v.x) <= kGuard && std::fabs(v.y) <= kGuard;
}

// Sutherland-Hodgman against one side of the guard square: keep points with
// sign * coordinate <= kGuard on the given axis.
std::vector<Point> ClipSide(const std::vector<Point>& polygon, bool onX, double sign) {
  std::vector<Point> out;
  const auto value = [&](const Point& p) { return sign * (onX ? p.x : p.y) - kGuard; };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    const double va = value(a);
    const double vb = value(b);
    if (va <= 0.0) out.push_back(a);
    if ((va <= 0.0) != (vb <= 0.0)) {
      const double t = va / (va - vb);
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

}  // namespace

void DrawTriangles(Target& target, const RasterState& state, std::span<const Varyings> vertices,
                   std::span<const std::int32_t> indices, const FragmentProgram& fragment) {
  DrawTrianglesIn(target, state, std::span<const PixelRect>(&state.clip, 1), vertices, indices,
                  fragment);
}

void DrawTrianglesIn(Target& target, const RasterState& state, std::span<const PixelRect> clips,
                     std::span<const Varyings> vertices, std::span<const std::int32_t> indices,
                     const FragmentProgram& fragment) {
  if (!fragment) return;
  // At most a few rectangles (the parts an opaque draw leaves of one below it).
  constexpr std::size_t kMostClips = 32;
  // Left as they are: only the first count are read, each written first (zeroing the half
  // kilobyte cost about as much as a small draw's set-up).
  union Clips {
    Clips() {}
    PixelRect items[kMostClips];
  } clipsRoom;
  PixelRect* const inside = clipsRoom.items;
  std::size_t count = 0;
  for (const PixelRect& given : clips) {
    const PixelRect clip = given.Intersect(target.Bounds());
    if (clip.IsEmpty()) continue;
    if (count == kMostClips) {
      DrawTrianglesIn(target, state, clips.subspan(static_cast<std::size_t>(&given - clips.data())),
                      vertices, indices, fragment);
      break;
    }
    inside[count++] = clip;
  }
  if (count == 0) return;
  // Each thread's own, kept: a draw of a few vertices would otherwise spend as long in the
  // allocator as in mapping them.
  thread_local std::vector<ScreenVertex> screen;
  screen.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) ToScreen(vertices[i], state.viewport, screen[i]);

  TriangleWriter writer(target, state, fragment);
  const std::span<const PixelRect> within(inside, count);
  const auto vertex = [&](std::size_t i) -> const ScreenVertex& {
    return screen[static_cast<std::size_t>(indices[i])];
  };
  // One for the draw: FitPlanes sets every field of it for each triangle it answers true for
  // (made afresh a triangle, its zeroing was a string store of 0.4 KiB each time).
  Planes planes;
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const ScreenVertex& a = vertex(t);
    const ScreenVertex& b = vertex(t + 1);
    const ScreenVertex& c = vertex(t + 2);
    if (!a.drawable || !b.drawable || !c.drawable) continue;
    if (!FitPlanes(a, b, c, planes)) continue;
    const bool guarded = InsideGuard(a) && InsideGuard(b) && InsideGuard(c);
    if (guarded && t + 5 < indices.size() && SharesAnEdge(indices.subspan(t, 6), screen)) {
      const ScreenVertex& d = vertex(t + 3);
      const ScreenVertex& e = vertex(t + 4);
      const ScreenVertex& f = vertex(t + 5);
      if (d.drawable && e.drawable && f.drawable && InsideGuard(d) && InsideGuard(e) &&
          InsideGuard(f) && OnPlanes(planes, d) && OnPlanes(planes, e) && OnPlanes(planes, f) &&
          HasArea(d, e, f)) {
        // A triangle's pixels in every rectangle before the next triangle's: where two of a
        // mesh overlap, each pixel still gets them in order.
        for (const PixelRect& clip : within) {
          writer.SetClip(clip);
          writer.CoverPair({{a.x, a.y}, {b.x, b.y}, {c.x, c.y}},
                           {{d.x, d.y}, {e.x, e.y}, {f.x, f.y}}, planes);
        }
        t += 3;
        continue;
      }
    }
    if (guarded) {
      for (const PixelRect& clip : within) {
        writer.SetClip(clip);
        writer.Cover({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, planes);
      }
      continue;
    }
    std::vector<Point> polygon = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
    for (const bool onX : {true, false}) {
      for (const double sign : {1.0, -1.0}) {
        if (polygon.size() >= 3) polygon = ClipSide(polygon, onX, sign);
      }
    }
    for (const PixelRect& clip : within) {
      writer.SetClip(clip);
      for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        writer.Cover(polygon[0], polygon[i], polygon[i + 1], planes);
      }
    }
  }
}

bool UseWidePaths() {
#if defined(ENGINE_RASTER_WIDE)
  return UseWideBlend();
#else
  return false;
#endif
}

void SetFixedPoint(bool on) {
  if (FixedPointOn() == on) return;
  // Recorded work is drawn by the pipeline it was recorded under, and the kept frame's pixels
  // came from the other one.
  SettleRecordings();
  FixedPointOn() = on;
  ForgetKeptFrame();
}

bool FixedPoint() { return FixedPointOn(); }

bool UseFixedPoint() { return FixedPointOn(); }

void AllowWideBlend(bool allowed) {
#if defined(ENGINE_RASTER_WIDE)
  WideBlendAllowed() = allowed;
#else
  (void)allowed;
#endif
}

}  // namespace Engine::Raster
