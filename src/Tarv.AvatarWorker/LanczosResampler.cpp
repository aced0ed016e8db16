/*
 * Shrinks square RGBA images with a separable Lanczos filter and spreads colour into fully
 * transparent pixels. Resample turns bytes into floats, reduces the width, then the height, and
 * rounds back to bytes; Weights is computed once per call and serves both passes because the
 * images are square. ResampleScalar takes the same steps through the plain building blocks, so a
 * change to the arithmetic or its order on one path needs the same change on the other. Bleed is
 * independent of the filter: it edits pixels in place, ring by ring. Between calls only Resample's
 * per-thread float buffers survive.
 */
#include "Tarv.AvatarWorker/LanczosResampler.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/runtime/ThreadPool.h"

namespace Tarv::AvatarWorker {
namespace {

using Engine::Color32;

// Four floats in one SSE register: one pixel's channels. Each lane gets exactly the
// multiplications and additions the scalar loop does, in the same order, so the bytes match.
typedef float Float4 __attribute__((vector_size(16)));

// The copy through memcpy works at any address, so a float buffer need not be aligned to 16 bytes.
Float4 Load4(const float* p) {
  Float4 v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}
void Store4(float* p, Float4 v) { __builtin_memcpy(p, &v, sizeof v); }

std::string SizeText(std::int32_t size) {
  return std::to_string(size) + " x " + std::to_string(size);
}

// Tests the size before squaring it, because a negative value cast to size_t would become huge.
// The product is taken in size_t: 50000 x 50000 is 2,500,000,000, which no longer fits an int32.
void CheckImage(std::size_t count, std::int32_t size, const char* step) {
  if (size < 1) {
    throw Engine::ArgumentError(std::string(step) + ": the image size " + std::to_string(size) +
                                " is below 1");
  }
  const std::size_t expected = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  if (count != expected) {
    throw Engine::ArgumentError(std::string(step) + ": " + std::to_string(count) +
                                " pixels given for a " + SizeText(size) + " image (" +
                                std::to_string(expected) + " pixels)");
  }
}

// The source is checked first, so a wrong pixel count is reported before a bad target. Equal sizes
// pass and still go through the whole filter.
void CheckSizes(std::size_t count, std::int32_t sourceSize, std::int32_t targetSize) {
  CheckImage(count, sourceSize, "LanczosResampler::Resample");
  if (targetSize < 1) {
    throw Engine::ArgumentError("LanczosResampler::Resample: the target size " +
                                std::to_string(targetSize) + " is below 1");
  }
  if (sourceSize < targetSize) {
    throw Engine::ArgumentError("LanczosResampler::Resample: the resampler only reduces, and " +
                                SizeText(sourceSize) + " is smaller than " + SizeText(targetSize));
  }
}

// The weight table flattened for the fast passes: taps of output i are
// values[offset[i] .. offset[i] + count[i]), from source index start[i].
struct FlatTaps {
  std::vector<std::int32_t> start;
  std::vector<std::int32_t> count;
  std::vector<std::size_t> offset;
  std::vector<float> values;

  // The offset is recorded before the row's values are appended, so it is the index of the row's
  // first value. Two rows of four taps give offsets 0 and 4 and eight values in one run.
  explicit FlatTaps(const std::vector<LanczosTaps>& table) {
    start.reserve(table.size());
    count.reserve(table.size());
    offset.reserve(table.size());
    for (const LanczosTaps& taps : table) {
      start.push_back(taps.Start);
      count.push_back(static_cast<std::int32_t>(taps.Values.size()));
      offset.push_back(values.size());
      values.insert(values.end(), taps.Values.begin(), taps.Values.end());
    }
  }
};

// Without a pool the body runs once over all rows on the calling thread. With one it may run on
// several threads, so a body must write only to its own rows. The bodies capture locals by
// reference and the next step reads their output, so Resample relies on this call returning only
// when all rows are done.
void ForRows(Engine::ThreadPool* pool, std::size_t rows,
             const std::function<void(std::size_t, std::size_t)>& body) {
  if (pool != nullptr) {
    pool->ParallelFor(rows, body);
  } else {
    body(0, rows);
  }
}

// Horizontal pass, rows [begin, end): each output pixel sums its taps, four channels at once.
void HorizontalRows(const float* source, std::int32_t width, float* result,
                    std::int32_t targetCount, const FlatTaps& taps, std::size_t begin,
                    std::size_t end) {
  for (std::size_t y = begin; y < end; ++y) {
    const float* row = source + y * static_cast<std::size_t>(width) * 4;
    float* out = result + y * static_cast<std::size_t>(targetCount) * 4;
    for (std::int32_t i = 0; i < targetCount; ++i) {
      const float* weights = taps.values.data() + taps.offset[i];
      // Weights clips each run of taps to the source side, so start + n never passes the end of
      // the row and the loop needs no bounds test.
      const float* pixel = row + static_cast<std::size_t>(taps.start[i]) * 4;
      const std::int32_t n = taps.count[i];
      Float4 sum = {0.0f, 0.0f, 0.0f, 0.0f};
      for (std::int32_t k = 0; k < n; ++k) {
        // The weight is copied to all four lanes, so alpha is filtered exactly like the colours.
        // Taps are added in rising order, as in Pass; float addition depends on order, so
        // reordering could change the last bits.
        const Float4 weight = {weights[k], weights[k], weights[k], weights[k]};
        sum = sum + weight * Load4(pixel + static_cast<std::size_t>(k) * 4);
      }
      Store4(out + static_cast<std::size_t>(i) * 4, sum);
    }
  }
}

// Vertical pass, output rows [begin, end): a block of output pixels keeps its sums in
// registers while the taps go by in order.
void VerticalRows(const float* source, std::int32_t width, float* result, const FlatTaps& taps,
                  std::size_t begin, std::size_t end) {
  // One row in floats. Going down one source row means adding a stride, so tap k of a column lies
  // k strides below the first tap.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  constexpr std::size_t kBlock = 8;  // pixels, one Float4 each
  for (std::size_t i = begin; i < end; ++i) {
    const float* weights = taps.values.data() + taps.offset[i];
    const float* first = source + static_cast<std::size_t>(taps.start[i]) * stride;
    const std::int32_t n = taps.count[i];
    float* out = result + i * stride;
    std::size_t x = 0;
    // Handles whole blocks only; the loop after it finishes the rest. A width of 20 gives two
    // blocks for pixels 0 to 15, then pixels 16 to 19 one by one. Both loops add a pixel's taps in
    // the same order, so its value does not depend on which loop handled it.
    for (; x + kBlock <= static_cast<std::size_t>(width); x += kBlock) {
      Float4 sum[kBlock] = {};
      for (std::int32_t k = 0; k < n; ++k) {
        const Float4 weight = {weights[k], weights[k], weights[k], weights[k]};
        const float* pixels = first + static_cast<std::size_t>(k) * stride + x * 4;
        for (std::size_t j = 0; j < kBlock; ++j) sum[j] = sum[j] + weight * Load4(pixels + j * 4);
      }
      for (std::size_t j = 0; j < kBlock; ++j) Store4(out + (x + j) * 4, sum[j]);
    }
    for (; x < static_cast<std::size_t>(width); ++x) {
      Float4 sum = {0.0f, 0.0f, 0.0f, 0.0f};
      for (std::int32_t k = 0; k < n; ++k) {
        const Float4 weight = {weights[k], weights[k], weights[k], weights[k]};
        sum = sum + weight * Load4(first + static_cast<std::size_t>(k) * stride + x * 4);
      }
      Store4(out + x * 4, sum);
    }
  }
}

// round-half-even(v x 255) clamped to 0..255, four lanes at once. Adding and taking away
// 1.5 x 2^23 rounds a float below 2^22 to the nearest integer, ties to even, under the
// default rounding mode: the same as std::nearbyint, without a library call per value.
Color32 ToBytes4(Float4 value) {
  const Float4 scaled = value * Float4{255.0f, 255.0f, 255.0f, 255.0f};
  std::uint8_t out[4];
  for (int c = 0; c < 4; ++c) {
    float v = scaled[c];
    // The limits are tested before rounding, so only values between 0 and 255 reach the rounding
    // trick and the cast, where both are well defined.
    if (!(v > 0.0f)) {
      out[c] = 0;  // NaN too
      continue;
    }
    if (v >= 255.0f) {
      out[c] = 255;
      continue;
    }
    constexpr float kRound = 12582912.0f;
    // Floats between 2^23 and 2^24 are spaced 1 apart, so the addition drops the fraction: 127.5
    // gives 12583040 and comes back as 128, while 2.5 comes back as 2. The brackets matter: a
    // build that lets the compiler reorder float arithmetic could cancel the two steps and lose
    // the rounding.
    v = (v + kRound) - kRound;
    out[c] = static_cast<std::uint8_t>(v);
  }
  return Color32(out[0], out[1], out[2], out[3]);
}

Color32 ToPixelFast(const float* value, bool premultiplied) {
  const float alpha = std::clamp(value[3], 0.0f, 1.0f);
  Float4 v = Load4(value);
  v[3] = alpha;
  if (premultiplied) {
    // With no coverage the colour cannot be recovered by division, so the pixel becomes
    // transparent black.
    if (alpha <= 0.0f) return Color32(0, 0, 0, 0);
    const float divisor = std::max(alpha, 0.000001f);
    v = v / Float4{divisor, divisor, divisor, 1.0f};
    v[3] = alpha;
  }
  return ToBytes4(v);
}

// The one-channel form of ToPixelFast, used by ToColor32. The divisor has a floor of 0.000001, so
// a tiny alpha cannot blow the quotient up without limit; ToByte then clamps what is still above
// 1.
Color32 ToPixel(const float* value, bool premultiplied) {
  const float alpha = std::clamp(value[3], 0.0f, 1.0f);
  if (premultiplied) {
    if (alpha <= 0.0f) return Color32(0, 0, 0, 0);
    const float divisor = std::max(alpha, 0.000001f);
    return Color32(LanczosResampler::ToByte(value[0] / divisor),
                   LanczosResampler::ToByte(value[1] / divisor),
                   LanczosResampler::ToByte(value[2] / divisor), LanczosResampler::ToByte(alpha));
  }
  return Color32(LanczosResampler::ToByte(value[0]), LanczosResampler::ToByte(value[1]),
                 LanczosResampler::ToByte(value[2]), LanczosResampler::ToByte(alpha));
}

// Four channels at once: the same division and multiplication per lane as ToFloats.
void ToFloatsFast(const Color32* pixels, std::size_t count, bool premultiply, float* out) {
  const Float4 byteScale = {255.0f, 255.0f, 255.0f, 255.0f};
  for (std::size_t p = 0; p < count; ++p) {
    const Color32 pixel = pixels[p];
    const Float4 channels = Float4{static_cast<float>(pixel.r), static_cast<float>(pixel.g),
                                   static_cast<float>(pixel.b), static_cast<float>(pixel.a)} /
                            byteScale;
    // Premultiplying scales a colour by its coverage, so the hidden colour of a transparent pixel
    // adds nothing to its neighbours in the filter. Red 255 with alpha 51 becomes 1.0 x 0.2 = 0.2.
    // Alpha itself is multiplied by 1 and stays 0.2.
    const float factor = premultiply ? channels[3] : 1.0f;
    Float4 result = channels * Float4{factor, factor, factor, 1.0f};
    Store4(out + p * 4, result);
  }
}

void ToFloats(const Color32* pixels, std::size_t count, bool premultiply, float* out) {
  for (std::size_t p = 0; p < count; ++p) {
    const Color32 pixel = pixels[p];
    const float alpha = static_cast<float>(pixel.a) / 255.0f;
    const float factor = premultiply ? alpha : 1.0f;
    out[p * 4 + 0] = static_cast<float>(pixel.r) / 255.0f * factor;
    out[p * 4 + 1] = static_cast<float>(pixel.g) / 255.0f * factor;
    out[p * 4 + 2] = static_cast<float>(pixel.b) / 255.0f * factor;
    out[p * 4 + 3] = alpha;
  }
}

}  // namespace

// ---- Building blocks ----

double LanczosResampler::Kernel(double x) {
  const double magnitude = std::fabs(x);
  // At x = 0 the formula below would be 0 / 0, so the limit value 1 is returned directly.
  if (magnitude < 1e-9) return 1.0;
  if (magnitude >= static_cast<double>(kLobes)) return 0.0;
  const double t = std::numbers::pi * x;
  return static_cast<double>(kLobes) * std::sin(t) * std::sin(t / static_cast<double>(kLobes)) /
         (t * t);
}

// Builds one row of taps per output pixel: the first source index and the weights from there on.
// Reducing stretches the kernel by the scale, so the filter covers more source pixels the stronger
// the reduction. It is tied to no image, only to the two side lengths.
std::vector<LanczosTaps> LanczosResampler::Weights(std::int32_t sourceSize,
                                                   std::int32_t targetSize) {
  if (sourceSize < 1 || targetSize < 1) {
    throw Engine::ArgumentError("LanczosResampler::Weights: sizes " + std::to_string(sourceSize) +
                                " and " + std::to_string(targetSize) + " must be at least 1");
  }
  const double scale = static_cast<double>(sourceSize) / static_cast<double>(targetSize);
  const double support = static_cast<double>(kLobes) * scale;
  std::vector<LanczosTaps> table(static_cast<std::size_t>(targetSize));
  std::vector<double> weights;
  for (std::int32_t i = 0; i < targetSize; ++i) {
    // Positions are measured between pixel centres, hence the halves. For 4 to 2 the scale is 2
    // and output 0 is centred at 1.0, so source pixels 0 to 3 lie at kernel positions -0.25, 0.25,
    // 0.75 and 1.25.
    const double centre = (static_cast<double>(i) + 0.5) * scale;
    // The window is cut off at the image edges; no pixel is repeated or mirrored. Rounding
    // outwards may take in a pixel beyond the kernel's reach, which simply gets weight 0.
    const auto first = static_cast<std::int32_t>(std::max(0.0, std::floor(centre - support)));
    const auto last = static_cast<std::int32_t>(
        std::min(static_cast<double>(sourceSize - 1), std::ceil(centre + support)));
    weights.clear();
    double sum = 0.0;
    for (std::int32_t m = first; m <= last; ++m) {
      const double w = Kernel((static_cast<double>(m) + 0.5 - centre) / scale);
      weights.push_back(w);
      sum += w;
    }
    LanczosTaps& taps = table[static_cast<std::size_t>(i)];
    taps.Start = first;
    taps.Values.reserve(weights.size());
    // Dividing by the sum makes the weights add up to 1, also where the edge cut some off;
    // otherwise flat areas would change brightness, most visibly at the borders. The sum is kept
    // in double and narrowed to float only here.
    for (double w : weights) taps.Values.push_back(static_cast<float>(w / sum));
  }
  return table;
}

std::vector<float> LanczosResampler::ToFloatBuffer(std::span<const Color32> pixels,
                                                   bool premultiply) {
  std::vector<float> floats(pixels.size() * 4);
  ToFloats(pixels.data(), pixels.size(), premultiply, floats.data());
  return floats;
}

// Reduces one axis and leaves the other alone: horizontal gives height rows of targetCount pixels,
// vertical gives targetCount rows of width pixels. The checks cover the buffer size and the number
// of weight rows, not the taps' indexes, so the weights must be built for the side being reduced.
std::vector<float> LanczosResampler::Pass(std::span<const float> floats, std::int32_t width,
                                          std::int32_t height, std::int32_t targetCount,
                                          std::span<const LanczosTaps> weights, bool horizontal) {
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);
  const auto t = static_cast<std::size_t>(targetCount);
  if (floats.size() != w * h * 4 || weights.size() != t) {
    throw Engine::ArgumentError("LanczosResampler::Pass: " + std::to_string(floats.size()) +
                                " floats and " + std::to_string(weights.size()) +
                                " weight rows for " + std::to_string(width) + " x " +
                                std::to_string(height) + " to " + std::to_string(targetCount));
  }
  std::vector<float> result(horizontal ? h * t * 4 : t * w * 4);
  if (horizontal) {
    for (std::size_t y = 0; y < h; ++y) {
      for (std::size_t i = 0; i < t; ++i) {
        const LanczosTaps& taps = weights[i];
        for (std::size_t c = 0; c < 4; ++c) {
          float sum = 0.0f;
          for (std::size_t k = 0; k < taps.Values.size(); ++k) {
            sum +=
                taps.Values[k] * floats[(y * w + static_cast<std::size_t>(taps.Start) + k) * 4 + c];
          }
          result[(y * t + i) * 4 + c] = sum;
        }
      }
    }
  } else {
    for (std::size_t i = 0; i < t; ++i) {
      const LanczosTaps& taps = weights[i];
      for (std::size_t x = 0; x < w; ++x) {
        for (std::size_t c = 0; c < 4; ++c) {
          float sum = 0.0f;
          for (std::size_t k = 0; k < taps.Values.size(); ++k) {
            sum += taps.Values[k] *
                   floats[((static_cast<std::size_t>(taps.Start) + k) * w + x) * 4 + c];
          }
          result[(i * w + x) * 4 + c] = sum;
        }
      }
    }
  }
  return result;
}

// A longer buffer is accepted and only its first pixelCount pixels are read; a shorter one raises
// ArgumentError.
std::vector<Color32> LanczosResampler::ToColor32(std::span<const float> floats,
                                                 std::size_t pixelCount, bool premultiplied) {
  if (floats.size() < pixelCount * 4) {
    throw Engine::ArgumentError("LanczosResampler::ToColor32: " + std::to_string(floats.size()) +
                                " floats for " + std::to_string(pixelCount) + " pixels");
  }
  std::vector<Color32> pixels(pixelCount);
  for (std::size_t p = 0; p < pixelCount; ++p)
    pixels[p] = ToPixel(floats.data() + p * 4, premultiplied);
  return pixels;
}

// Rounds first and clamps afterwards, since filtered values can fall below 0 or rise above 1.
// Under the default rounding mode ties go to the even number: 0.5 gives 127.5 and so 128.
std::uint8_t LanczosResampler::ToByte(float value) {
  const float scaled = std::nearbyint(value * 255.0f);
  if (!(scaled > 0.0f)) return 0;  // NaN too
  if (scaled >= 255.0f) return 255;
  return static_cast<std::uint8_t>(scaled);
}

// ---- Resampling ----

std::vector<Color32> LanczosResampler::ResampleScalar(std::span<const Color32> pixels,
                                                      std::int32_t sourceSize,
                                                      std::int32_t targetSize, bool premultiply) {
  CheckSizes(pixels.size(), sourceSize, targetSize);
  const std::vector<float> floats = ToFloatBuffer(pixels, premultiply);
  const std::vector<LanczosTaps> weights = Weights(sourceSize, targetSize);
  const std::vector<float> across = Pass(floats, sourceSize, sourceSize, targetSize, weights, true);
  // The image is already targetSize wide but still sourceSize high, hence the mixed sizes. A 4 x 4
  // image reduced to 2 goes from 16 pixels to 8 (2 wide, 4 high) to 4.
  const std::vector<float> down = Pass(across, targetSize, sourceSize, targetSize, weights, false);
  return ToColor32(down,
                   static_cast<std::size_t>(targetSize) * static_cast<std::size_t>(targetSize),
                   premultiply);
}

std::vector<Color32> LanczosResampler::Resample(std::span<const Color32> pixels,
                                                std::int32_t sourceSize, std::int32_t targetSize,
                                                bool premultiply, Engine::ThreadPool* pool) {
  CheckSizes(pixels.size(), sourceSize, targetSize);
  const auto s = static_cast<std::size_t>(sourceSize);
  const auto t = static_cast<std::size_t>(targetSize);
  const FlatTaps taps(Weights(sourceSize, targetSize));

  // The float buffers are the calling thread's own and kept between calls: fresh ones of
  // this size cost more in page faults and zeroing than the filter itself.
  // Named through pointers: inside the row lambdas a thread_local would be the pool
  // thread's own.
  thread_local std::vector<float> floatBuffer;
  thread_local std::vector<float> acrossBuffer;
  thread_local std::vector<float> downBuffer;
  // Resizing leaves old values in place, which is harmless because the steps below overwrite every
  // element before it is read. The buffers keep the capacity of the largest image the thread has
  // handled.
  floatBuffer.resize(s * s * 4);
  acrossBuffer.resize(s * t * 4);
  downBuffer.resize(t * t * 4);
  float* const floats = floatBuffer.data();
  float* const across = acrossBuffer.data();
  float* const down = downBuffer.data();
  ForRows(pool, s, [&](std::size_t begin, std::size_t end) {
    ToFloatsFast(pixels.data() + begin * s, (end - begin) * s, premultiply, floats + begin * s * 4);
  });
  ForRows(pool, s, [&](std::size_t begin, std::size_t end) {
    HorizontalRows(floats, sourceSize, across, targetSize, taps, begin, end);
  });
  // Each output row reads several rows of the narrowed image, including ones another range
  // produced, so the horizontal pass must be complete before this starts. Here rows are counted in
  // the target size.
  ForRows(pool, t, [&](std::size_t begin, std::size_t end) {
    VerticalRows(across, targetSize, down, taps, begin, end);
  });
  std::vector<Color32> result(t * t);
  ForRows(pool, t, [&](std::size_t begin, std::size_t end) {
    for (std::size_t p = begin * t; p < end * t; ++p)
      result[p] = ToPixelFast(down + p * 4, premultiply);
  });
  return result;
}

// ---- Colour bleed ----

namespace {

// Visits the 3 x 3 block around a pixel, the pixel itself included, and skips positions outside
// the image so that a row never wraps into the next. With size 4, index 5 visits nine pixels, but
// corner index 3 only 2, 3, 6 and 7.
template <class Visit>
void ForBlock(std::int32_t size, std::int32_t index, Visit&& visit) {
  const std::int32_t x = index % size;
  const std::int32_t y = index / size;
  for (std::int32_t dy = -1; dy <= 1; ++dy) {
    const std::int32_t ny = y + dy;
    if (ny < 0 || ny >= size) continue;
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
      const std::int32_t nx = x + dx;
      if (nx < 0 || nx >= size) continue;
      visit(ny * size + nx);
    }
  }
}

}  // namespace

// The pixel itself does not count, even when it is filled.
bool LanczosResampler::HasFilledNeighbour(std::span<const std::uint8_t> filled, std::int32_t size,
                                          std::int32_t index) {
  bool found = false;
  ForBlock(size, index, [&](std::int32_t n) {
    if (n != index && filled[static_cast<std::size_t>(n)] != 0) found = true;
  });
  return found;
}

// A plain average in which each filled pixel counts the same, whatever its alpha. Integer division
// rounds down: reds 100 and 101 give 100. The result has alpha 0, so the pixel gains colour but
// stays invisible. With nothing filled nearby the pixel is returned unchanged.
Color32 LanczosResampler::AverageFilledNeighbours(std::span<const Color32> pixels,
                                                  std::span<const std::uint8_t> filled,
                                                  std::int32_t size, std::int32_t index) {
  int red = 0;
  int green = 0;
  int blue = 0;
  int count = 0;
  ForBlock(size, index, [&](std::int32_t n) {
    if (filled[static_cast<std::size_t>(n)] == 0) return;
    const Color32 pixel = pixels[static_cast<std::size_t>(n)];
    red += pixel.r;
    green += pixel.g;
    blue += pixel.b;
    ++count;
  });
  if (count == 0) return pixels[static_cast<std::size_t>(index)];
  return Color32(static_cast<std::uint8_t>(red / count), static_cast<std::uint8_t>(green / count),
                 static_cast<std::uint8_t>(blue / count), 0);
}

// The mark is set as the pixel is queued, so one that touches several ring members enters the next
// ring once. Marks are never cleared, which keeps a pixel from being queued again later.
void LanczosResampler::QueueEmptyNeighbours(std::span<const std::uint8_t> filled,
                                            std::span<std::uint8_t> queued, std::int32_t size,
                                            std::int32_t index, std::vector<std::int32_t>& next) {
  ForBlock(size, index, [&](std::int32_t n) {
    const auto at = static_cast<std::size_t>(n);
    if (filled[at] != 0 || queued[at] != 0) return;
    queued[at] = 1;
    next.push_back(n);
  });
}

// Returns the number of rings written, at most maxPasses. With one visible pixel in the corner of
// a 4 x 4 image, the rings hold 3, 5 and 7 pixels and the result is 3; a limit of 2 leaves the
// last 7 untouched. A fully visible or fully transparent image, or a limit of 0 or less, returns 0
// and changes nothing.
std::int32_t LanczosResampler::Bleed(std::span<Color32> pixels, std::int32_t size,
                                     std::int32_t maxPasses) {
  CheckImage(pixels.size(), size, "LanczosResampler::Bleed");
  const std::size_t count = pixels.size();
  std::vector<std::uint8_t> filled(count);
  std::vector<std::uint8_t> queued(count);
  // Starts from alpha but is tracked separately, because pixels coloured later keep alpha 0 and
  // must still count as sources for the next ring.
  for (std::size_t p = 0; p < count; ++p) filled[p] = pixels[p].a != 0 ? 1 : 0;

  std::vector<std::int32_t> frontier;
  for (std::size_t p = 0; p < count; ++p) {
    const auto index = static_cast<std::int32_t>(p);
    // The filled marks do not change during this scan, so the first ring holds only pixels that
    // touch an originally visible one.
    if (filled[p] == 0 && HasFilledNeighbour(filled, size, index)) {
      queued[p] = 1;
      frontier.push_back(index);
    }
  }

  std::int32_t passes = 0;
  std::vector<Color32> colours;
  std::vector<std::int32_t> next;
  while (passes < maxPasses && !frontier.empty()) {
    // Every new colour is read from the state before this ring is written.
    colours.clear();
    for (std::int32_t index : frontier) {
      colours.push_back(AverageFilledNeighbours(pixels, filled, size, index));
    }
    for (std::size_t j = 0; j < frontier.size(); ++j) {
      const auto at = static_cast<std::size_t>(frontier[j]);
      pixels[at] = colours[j];
      filled[at] = 1;
    }
    // After the first swap this vector holds the previous ring, so it must be emptied before new
    // pixels are queued.
    next.clear();
    for (std::int32_t index : frontier) QueueEmptyNeighbours(filled, queued, size, index, next);
    frontier.swap(next);
    ++passes;
  }
  return passes;
}

}  // namespace Tarv::AvatarWorker
