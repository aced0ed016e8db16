#pragma once
// Four-float vectors for the rasteriser's inner loops (one RGBA colour per vector), and the
// two conversions every pixel goes through: a byte to a float (b * (1 / 255)) and a float to
// a byte (clamped to 0..1, times 255, rounded to nearest with ties to even). SSE2 where the
// machine has it, plain code elsewhere; both give the same bits, since each is the same
// IEEE operation per channel.
// Owned by: stateless. Thread: any.

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/scene/Math/Color.h"

namespace Engine::Raster {

using F4 = float __attribute__((vector_size(16)));

inline constexpr float kByteToFloat = 1.0f / 255.0f;

inline F4 Splat(float value) { return F4{value, value, value, value}; }

inline F4 Load(const Color& colour) {
  F4 v;
  std::memcpy(&v, &colour, sizeof(v));
  return v;
}

inline void Store(Color& colour, F4 v) { std::memcpy(static_cast<void*>(&colour), &v, sizeof(v)); }

// Four bytes r, g, b, a as floats in 0..1.
inline F4 UnpackRgba8(const std::uint8_t* bytes) {
#if defined(__SSE2__)
  std::int32_t word;
  std::memcpy(&word, bytes, 4);
  const __m128i zero = _mm_setzero_si128();
  const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
  return static_cast<F4>(_mm_cvtepi32_ps(wide)) * Splat(kByteToFloat);
#else
  return F4{static_cast<float>(bytes[0]), static_cast<float>(bytes[1]),
            static_cast<float>(bytes[2]), static_cast<float>(bytes[3])} *
         Splat(kByteToFloat);
#endif
}

// Four texels of four bytes each, as UnpackRgba8 makes each.
inline void UnpackRgba8x4(const std::uint8_t* bytes, F4 out[4]) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const __m128i low = _mm_unpacklo_epi8(texels, zero);
  const __m128i high = _mm_unpackhi_epi8(texels, zero);
  const __m128 scale = _mm_set1_ps(kByteToFloat);
  out[0] = static_cast<F4>(_mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(low, zero)), scale));
  out[1] = static_cast<F4>(_mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(low, zero)), scale));
  out[2] = static_cast<F4>(_mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(high, zero)), scale));
  out[3] = static_cast<F4>(_mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(high, zero)), scale));
#else
  for (int k = 0; k < 4; ++k) out[k] = UnpackRgba8(bytes + 4 * k);
#endif
}

// Clamped to 0..1 (not-a-number reads as 0), times 255, rounded half to even, as four bytes.
inline void PackRgba8(F4 v, std::uint8_t* bytes) {
#if defined(__SSE2__)
  // max(v, 0) answers its second operand when v is not a number.
  __m128 c = _mm_min_ps(_mm_max_ps(static_cast<__m128>(v), _mm_setzero_ps()), _mm_set1_ps(1.0f));
  c = _mm_mul_ps(c, _mm_set1_ps(255.0f));
  const __m128i i = _mm_cvtps_epi32(c);  // the current rounding mode: nearest, ties to even
  const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(i, i), _mm_setzero_si128());
  const std::int32_t word = _mm_cvtsi128_si32(packed);
  std::memcpy(bytes, &word, 4);
#else
  for (int k = 0; k < 4; ++k) {
    float c = v[k] > 0.0f ? v[k] : 0.0f;
    c = c < 1.0f ? c : 1.0f;
    bytes[k] = static_cast<std::uint8_t>(std::nearbyint(c * 255.0f));
  }
#endif
}

inline F4 Min(F4 a, F4 b) { return a < b ? a : b; }
inline F4 Max(F4 a, F4 b) { return a > b ? a : b; }

// Lane 3 of v, in every lane.
inline F4 SplatW(F4 v) { return __builtin_shufflevector(v, v, 3, 3, 3, 3); }

// floor(t) for |t| below 2^24 (the sampler keeps coordinates there): as an integer, and t
// minus it in [0, 1).
struct FloorSplit {
  std::int32_t whole;
  float fraction;
};
inline FloorSplit SplitFloor(float t) {
  std::int32_t whole = static_cast<std::int32_t>(t);
  if (static_cast<float>(whole) > t) whole -= 1;
  return {whole, t - static_cast<float>(whole)};
}

// ---- Fixed point ---------------------------------------------------------------------------
// The fixed-point pipeline (SetFixedPoint, raster/Rasterizer.h) keeps a channel as a 15-bit
// integer, 32767 for 1, so that a product of two is one rounding multiply of 16-bit lanes
// (vpmulhrsw: (a * b + 2^14) >> 15). A byte b is (b * 257) >> 1 (255 is 32767); a value v goes
// back to a byte as MulFixed(v', 255), v' being v plus 1 from a half up (at most 32767): times
// 255 / 32768 instead of 255 / 32767 alone would round down values just above a half level,
// up to 0.008 levels short; with the 1 added the bias is at most 0.004 levels either way. It
// gives b back for every byte. Every path, wide or
// not, runs these same integer operations, so a pixel has the same bytes whichever path or
// span draws it.
inline constexpr std::int32_t kFixedOne = 32767;

inline std::int32_t MulFixed(std::int32_t a, std::int32_t b) { return (a * b + 0x4000) >> 15; }

// a * b / 32767 rounded to nearest (halves up): a product in which either factor is 1 (32767)
// is the other one. MulFixed divides by 32768 instead, so a full channel times a coverage c
// comes out c - 1 wherever c is above a half, and the byte of that can round the other way
// from the byte of c: a label's edge pixel whose coverage lies a hair above a half level
// (254.502 levels) came out 254 over black while its white-ground twin said it was covered
// all through. A one-colour span's premultiplication takes this product, and a label's
// pixels are premultiplied in float (FixedPremultiplied). The sampled rows keep MulFixed for
// their tint and premultiplication (a pixel there costs about a third more with this one,
// and their full channels are opaque texels, which ByteOfFixed's added 1 gives back exactly),
// as does the blend's product by 1 - alpha.
inline std::int32_t MulFixedExact(std::int32_t a, std::int32_t b) {
  const std::int32_t u = a * b + 0x4000;
  return (u + (u >> 15)) >> 15;
}

inline std::int32_t FixedOfByte(std::uint8_t b) {
  return (static_cast<std::int32_t>(b) * 257) >> 1;
}

inline std::uint8_t ByteOfFixed(std::int32_t v) {
  const std::int32_t up = v + (v >> 14);
  return static_cast<std::uint8_t>(MulFixed(up < kFixedOne ? up : kFixedOne, 255));
}

// A colour channel clamped to 0..1 (not a number as 0), as a 15-bit value, rounded to nearest.
inline std::int32_t FixedOfFloat(float c) {
  const float clamped = c > 0.0f ? (c < 1.0f ? c : 1.0f) : 0.0f;
#if defined(__SSE2__)
  return _mm_cvtss_si32(_mm_set_ss(clamped * static_cast<float>(kFixedOne)));
#else
  return static_cast<std::int32_t>(std::nearbyint(clamped * static_cast<float>(kFixedOne)));
#endif
}

// A bilinear weight in [0, 1) as a 15-bit fraction: nearest of weight * 2^15, at most 32767.
inline std::int32_t FixedWeight(float weight) {
#if defined(__SSE2__)
  // The processor's rounding (nearest, ties to even), as the wide paths' conversions round.
  const std::int32_t w = _mm_cvtss_si32(_mm_set_ss(weight * 32768.0f));
#else
  const auto w = static_cast<std::int32_t>(std::nearbyint(weight * 32768.0f));
#endif
  return w < kFixedOne ? w : kFixedOne;
}

// Whether every channel of a colour lies within 0..1 (the fixed-point paths take only those).
inline bool WithinUnit(const Engine::Color& c) {
  return c.r >= 0.0f && c.r <= 1.0f && c.g >= 0.0f && c.g <= 1.0f && c.b >= 0.0f && c.b <= 1.0f &&
         c.a >= 0.0f && c.a <= 1.0f;
}

// A straight colour within 0..1 as premultiplied 15-bit channels: each channel as
// FixedOfFloat, then red, green and blue times the alpha (MulFixedExact).
inline void FixedOfColour(const Engine::Color& c, std::uint16_t* out) {
  const std::int32_t a = FixedOfFloat(c.a);
  out[0] = static_cast<std::uint16_t>(MulFixedExact(FixedOfFloat(c.r), a));
  out[1] = static_cast<std::uint16_t>(MulFixedExact(FixedOfFloat(c.g), a));
  out[2] = static_cast<std::uint16_t>(MulFixedExact(FixedOfFloat(c.b), a));
  out[3] = static_cast<std::uint16_t>(a);
}

// A straight colour within 0..1 under a coverage, premultiplied in float and rounded once:
// each of red, green and blue as FixedOfFloat(channel * coverage), the alpha as
// FixedOfFloat(coverage) (the coverage clamped to 0..1 first, not a number as 0), so a full
// channel is exactly the alpha. A label's pixels take this form.
inline void FixedPremultiplied(const Engine::Color& c, float coverage, std::uint16_t* out) {
  const float a = coverage > 0.0f ? (coverage < 1.0f ? coverage : 1.0f) : 0.0f;
  out[0] = static_cast<std::uint16_t>(FixedOfFloat(c.r * a));
  out[1] = static_cast<std::uint16_t>(FixedOfFloat(c.g * a));
  out[2] = static_cast<std::uint16_t>(FixedOfFloat(c.b * a));
  out[3] = static_cast<std::uint16_t>(FixedOfFloat(a));
}

// Whether the compositing runs in fixed point (SetFixedPoint).
bool UseFixedPoint();

// Whether the eight-lane paths may run: the processor has AVX2 (asked once) and
// AllowWideBlend (raster/Rasterizer.h) has not turned them off.
bool UseWidePaths();

}  // namespace Engine::Raster
