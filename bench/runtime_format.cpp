// Composite formatting (Engine::Format) against fmt::format writing the same texts.
// Each pair formats identical output, checked before timing; the goal is Engine::Format
// within 2x of fmt.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/runtime/Format.h"

namespace {

struct Row {
  std::string name;
  std::int64_t gold;
  double ratio;  // chosen so that ratio * 100 in double gives the same one-decimal text
};

const std::array<Row, 4> kRows = {{
    {"Ayla", 1234567, 0.123},
    {"Bren", 42, 0.5},
    {"Corvin of the Long Road", 9876543210, 0.0625},
    {"Dai", 100000, 0.999},
}};

std::string EngineLine(const Row& row) {
  return Engine::Format("{0} has {1:N0} gold ({2:P1})", row.name, row.gold, row.ratio);
}

std::string FmtLine(const Row& row) {
  return fmt::format("{} has {} gold ({:.1f} %)", row.name, fmt::group_digits(row.gold),
                     row.ratio * 100.0);
}

std::string EngineCounts(std::int32_t a, std::int32_t b) {
  return Engine::Format("Wave {0}/{1}", a, b);
}

std::string FmtCounts(std::int32_t a, std::int32_t b) { return fmt::format("Wave {}/{}", a, b); }

std::string EngineFixed(double value) { return Engine::Format("{0:F2} s", value); }

std::string FmtFixed(double value) { return fmt::format("{:.2f} s", value); }

constexpr double kSeconds[] = {0.25, 12.5, 3.14159, 1234.0625};

bool SameTexts() {
  for (const Row& row : kRows) {
    if (EngineLine(row) != FmtLine(row)) return false;
  }
  for (const double value : kSeconds) {
    if (EngineFixed(value) != FmtFixed(value)) return false;
  }
  return EngineCounts(3, 12) == FmtCounts(3, 12);
}

template <std::string (*Fn)(const Row&)>
void GoldLine(benchmark::State& state) {
  if (!SameTexts()) {
    state.SkipWithError("Engine::Format and fmt::format disagree on the texts");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = Fn(kRows[i++ & 3]);
    benchmark::DoNotOptimize(text);
  }
}

template <std::string (*Fn)(std::int32_t, std::int32_t)>
void TwoInts(benchmark::State& state) {
  std::int32_t wave = 0;
  for (auto _ : state) {
    std::string text = Fn(++wave & 31, 32);
    benchmark::DoNotOptimize(text);
  }
}

template <std::string (*Fn)(double)>
void FixedF2(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = Fn(kSeconds[i++ & 3]);
    benchmark::DoNotOptimize(text);
  }
}

BENCHMARK(GoldLine<EngineLine>)->Name("GoldLine/Engine::Format");
BENCHMARK(GoldLine<FmtLine>)->Name("GoldLine/fmt::format");
BENCHMARK(TwoInts<EngineCounts>)->Name("TwoInts/Engine::Format");
BENCHMARK(TwoInts<FmtCounts>)->Name("TwoInts/fmt::format");
BENCHMARK(FixedF2<EngineFixed>)->Name("FixedF2/Engine::Format");
BENCHMARK(FixedF2<FmtFixed>)->Name("FixedF2/fmt::format");

}  // namespace

BENCHMARK_MAIN();
