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

// Whether the eight-lane paths may run: the processor has AVX2 (asked once) and
// AllowWideBlend (raster/Rasterizer.h) has not turned them off.
bool UseWidePaths();

}  // namespace Engine::Raster
