#pragma once
// The two compositing pipelines side by side: a scope that draws in one of them, and the
// difference of two pictures in levels (the fixed-point default is held within 2 levels of
// the float reference at every channel, and within 0.5 on average).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/raster/Rasterizer.h"
#include "engine/scene/Math/Color32.h"

namespace Orlith::Testing {

// Draws in fixed point (true) or in the float reference (false) while it lives.
class PipelineScope {
 public:
  explicit PipelineScope(bool fixedPoint) : was_(Engine::Raster::FixedPoint()) {
    Engine::Raster::SetFixedPoint(fixedPoint);
  }
  ~PipelineScope() { Engine::Raster::SetFixedPoint(was_); }
  PipelineScope(const PipelineScope&) = delete;
  PipelineScope& operator=(const PipelineScope&) = delete;

 private:
  bool was_;
};

struct PixelDifference {
  int largest = 0;             // the largest difference of one channel, in levels
  double mean = 0.0;           // the mean difference over every channel of every pixel
  std::int64_t differing = 0;  // pixels with any channel different
  bool sameSize = true;
};

inline PixelDifference Difference(const std::vector<Engine::Color32>& a,
                                  const std::vector<Engine::Color32>& b) {
  PixelDifference d;
  if (a.size() != b.size()) {
    d.sameSize = false;
    return d;
  }
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const int channels[4][2] = {
        {a[i].r, b[i].r}, {a[i].g, b[i].g}, {a[i].b, b[i].b}, {a[i].a, b[i].a}};
    bool differs = false;
    for (const auto& c : channels) {
      const int delta = std::abs(c[0] - c[1]);
      d.largest = std::max(d.largest, delta);
      sum += delta;
      differs = differs || delta != 0;
    }
    d.differing += differs ? 1 : 0;
  }
  if (!a.empty()) d.mean = static_cast<double>(sum) / (4.0 * static_cast<double>(a.size()));
  return d;
}

}  // namespace Orlith::Testing
