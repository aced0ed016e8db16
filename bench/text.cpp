// The text engine's measurement against its anchor, HarfBuzz alone: preferred widths of
// 10,000 distinct labels of 10 to 20 characters (DejaVu Sans, 24 px).
//  - BM_BareHarfBuzzAdvanceSum: one reused buffer, shape, sum the advances (the anchor);
//  - BM_PreferredWidthCold: TextGenerator::GetPreferredValues with empty caches
//    (goal: within 1.5x of the anchor);
//  - BM_PreferredWidthCached: the same labels again (goal: at least 10x faster than it).

#include <benchmark/benchmark.h>
#include <hb-ot.h>
#include <hb.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/render/text/TextCaches.h"
#include "engine/render/text/TextGenerator.h"
#include "engine/runtime/Dispatcher.h"
#include "tests/engine/render/text/TestFonts.h"

namespace {

constexpr int kLabels = 10000;

// Letters, digits and single spaces, 10 to 20 characters, all different.
const std::vector<std::string>& Labels() {
  static const std::vector<std::string> labels = [] {
    std::mt19937 random(12345);
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::set<std::string> seen;
    std::vector<std::string> made;
    while (made.size() < kLabels) {
      const int length = 10 + static_cast<int>(random() % 11);
      std::string label;
      for (int k = 0; k < length; ++k) {
        const bool space = k > 0 && k + 1 < length && random() % 6 == 0 && label.back() != ' ';
        label += space ? ' ' : letters[random() % letters.size()];
      }
      if (seen.insert(label).second) made.push_back(label);
    }
    return made;
  }();
  return labels;
}

// The anchor: HarfBuzz alone on one reused buffer, the advances summed and scaled.
class BareHarfBuzz {
 public:
  BareHarfBuzz() : bytes_(Orlith::Testing::DejaVuBytes("DejaVuSans.ttf")) {
    blob_ = hb_blob_create(reinterpret_cast<const char*>(bytes_.data()),
                           static_cast<unsigned>(bytes_.size()), HB_MEMORY_MODE_READONLY, nullptr,
                           nullptr);
    face_ = hb_face_create(blob_, 0);
    font_ = hb_font_create(face_);
    hb_ot_font_set_funcs(font_);
    scale_ = 24.0f / static_cast<float>(hb_face_get_upem(face_));
    buffer_ = hb_buffer_create();
  }
  ~BareHarfBuzz() {
    hb_buffer_destroy(buffer_);
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    hb_blob_destroy(blob_);
  }
  float Pass() {
    float total = 0.0f;
    for (const std::string& label : Labels()) {
      hb_buffer_clear_contents(buffer_);
      hb_buffer_add_utf8(buffer_, label.data(), static_cast<int>(label.size()), 0, -1);
      hb_buffer_guess_segment_properties(buffer_);
      hb_shape(font_, buffer_, nullptr, 0);
      unsigned int count = 0;
      const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
      std::int32_t sum = 0;
      for (unsigned int i = 0; i < count; ++i) sum += positions[i].x_advance;
      total += static_cast<float>(sum) * scale_;
    }
    return total;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  hb_blob_t* blob_ = nullptr;
  hb_face_t* face_ = nullptr;
  hb_font_t* font_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
  float scale_ = 0.0f;
};

float MeasureAll(Engine::TextGenerationSettings& settings) {
  float total = 0.0f;
  for (const std::string& label : Labels()) {
    settings.text = label;
    total += Engine::TextGenerator::GetPreferredValues(settings, 0, 0).x;
  }
  return total;
}

Engine::TextGenerationSettings SettingsFor(const std::shared_ptr<Engine::FontAsset>& font) {
  Engine::TextGenerationSettings settings;
  settings.fontAsset = font;
  settings.fontSize = 24.0f;
  return settings;
}

using Clock = std::chrono::steady_clock;

void BM_BareHarfBuzzAdvanceSum(benchmark::State& state) {
  BareHarfBuzz bare;
  for (auto _ : state) benchmark::DoNotOptimize(bare.Pass());
  state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_BareHarfBuzzAdvanceSum)->Unit(benchmark::kMillisecond);

// The machine these run on is shared, so each iteration also times the anchor (outside the
// measured time) and the counters give the ratios of the two passes taken side by side.
void BM_PreferredWidthCold(benchmark::State& state) {
  Engine::Dispatcher::SetMainThread();
  auto font = Orlith::Testing::DejaVuAsset("DejaVuSans");
  Engine::TextGenerationSettings settings = SettingsFor(font);
  BareHarfBuzz bare;
  Clock::duration bareTime{}, coldTime{};
  for (auto _ : state) {
    state.PauseTiming();
    Engine::TextCaches::Clear();
    const Clock::time_point bareStart = Clock::now();
    benchmark::DoNotOptimize(bare.Pass());
    bareTime += Clock::now() - bareStart;
    state.ResumeTiming();
    const Clock::time_point coldStart = Clock::now();
    benchmark::DoNotOptimize(MeasureAll(settings));
    coldTime += Clock::now() - coldStart;
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
  state.counters["coldOverBare"] =
      std::chrono::duration<double>(coldTime) / std::chrono::duration<double>(bareTime);
  state.counters["cachedRuns"] = Engine::TextCaches::Sizes().shapedRuns;
}
BENCHMARK(BM_PreferredWidthCold)->Unit(benchmark::kMillisecond);

void BM_PreferredWidthCached(benchmark::State& state) {
  Engine::Dispatcher::SetMainThread();
  auto font = Orlith::Testing::DejaVuAsset("DejaVuSans");
  Engine::TextGenerationSettings settings = SettingsFor(font);
  BareHarfBuzz bare;
  Engine::TextCaches::Clear();
  MeasureAll(settings);
  Clock::duration bareTime{}, cachedTime{};
  for (auto _ : state) {
    state.PauseTiming();
    const Clock::time_point bareStart = Clock::now();
    benchmark::DoNotOptimize(bare.Pass());
    bareTime += Clock::now() - bareStart;
    state.ResumeTiming();
    const Clock::time_point cachedStart = Clock::now();
    benchmark::DoNotOptimize(MeasureAll(settings));
    cachedTime += Clock::now() - cachedStart;
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
  state.counters["bareOverCached"] =
      std::chrono::duration<double>(bareTime) / std::chrono::duration<double>(cachedTime);
  state.counters["measurements"] = Engine::TextCaches::Sizes().measurements;
}
BENCHMARK(BM_PreferredWidthCached)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
