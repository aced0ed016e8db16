#pragma once
// Pixel functions of the frame processing: a separable Lanczos-3 reducer for square RGBA
// images, with or without premultiplied alpha, and a colour bleed that spreads opaque colours
// under the neighbouring transparent pixels before an image goes to an outside upscaler.
// The numbers are fixed so every build gives the same bytes: kernel and weights in double,
// weights stored as float, each output value accumulated in float in tap order, no FMA, no
// fast-math. The fast path vectorises across channels and output pixels and splits rows over
// a pool, never across taps, so its bytes equal the scalar reference's.
// Owned by: stateless. Thread: any (touches no engine object); calls are independent.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Math/Color32.h"

namespace Engine {
class ThreadPool;
}

namespace Tarv::AvatarWorker {

// The taps of one output index: source indices Start .. Start + Values.size() - 1.
struct LanczosTaps {
  std::int32_t Start = 0;
  std::vector<float> Values;
};

class LanczosResampler {
 public:
  LanczosResampler() = delete;

  static constexpr std::int32_t kLobes = 3;

  // Reduces a size x size image (pixels row by row) to targetSize x targetSize.
  // ArgumentError when targetSize > sourceSize, a size is below 1, or pixels does not hold
  // sourceSize x sourceSize pixels (the message names the sizes). With a pool, rows are split
  // over its threads; the bytes are the same with or without one.
  static std::vector<Engine::Color32> Resample(std::span<const Engine::Color32> pixels,
                                               std::int32_t sourceSize, std::int32_t targetSize,
                                               bool premultiply,
                                               Engine::ThreadPool* pool = nullptr);
  // The same, one value at a time through Pass: the reference the fast path must equal.
  static std::vector<Engine::Color32> ResampleScalar(std::span<const Engine::Color32> pixels,
                                                     std::int32_t sourceSize,
                                                     std::int32_t targetSize, bool premultiply);

  // Spreads colour into transparent pixels for at most maxPasses rings (alpha stays 0, so the
  // coverage is unchanged) and answers the passes done. ArgumentError when pixels does not
  // hold size x size pixels.
  static std::int32_t Bleed(std::span<Engine::Color32> pixels, std::int32_t size,
                            std::int32_t maxPasses);

  // ---- Building blocks ----
  // Lanczos-3 in double: 1 at |x| < 1e-9, 0 at |x| >= 3, else 3 sin(pi x) sin(pi x / 3) / (pi x)^2.
  static double Kernel(double x);
  // One table serves both axes of a square image.
  static std::vector<LanczosTaps> Weights(std::int32_t sourceSize, std::int32_t targetSize);
  static std::vector<float> ToFloatBuffer(std::span<const Engine::Color32> pixels,
                                          bool premultiply);
  // One separable pass over a width x height float image (4 floats a pixel): horizontal gives
  // height rows of targetCount pixels, vertical targetCount rows of width pixels.
  static std::vector<float> Pass(std::span<const float> floats, std::int32_t width,
                                 std::int32_t height, std::int32_t targetCount,
                                 std::span<const LanczosTaps> weights, bool horizontal);
  static std::vector<Engine::Color32> ToColor32(std::span<const float> floats,
                                                std::size_t pixelCount, bool premultiplied);
  // round-half-even(v x 255 in single precision), clamped to 0..255.
  static std::uint8_t ToByte(float value);

  // The bleed's neighbourhood tests over a size x size image; filled[i] is pixel i's state.
  static bool HasFilledNeighbour(std::span<const std::uint8_t> filled, std::int32_t size,
                                 std::int32_t index);
  static Engine::Color32 AverageFilledNeighbours(std::span<const Engine::Color32> pixels,
                                                 std::span<const std::uint8_t> filled,
                                                 std::int32_t size, std::int32_t index);
  static void QueueEmptyNeighbours(std::span<const std::uint8_t> filled,
                                   std::span<std::uint8_t> queued, std::int32_t size,
                                   std::int32_t index, std::vector<std::int32_t>& next);
};

}  // namespace Tarv::AvatarWorker
