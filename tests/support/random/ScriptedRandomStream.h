#pragma once
// ScriptedRandomStream: a RandomStream whose draws are queued by the test. Each draw takes the
// next queued value of its kind's queue, in order; a draw with nothing queued for it fails the
// test (an unexpected draw is a wrong result: the number and order of draws are part of what
// battle rules compute) and answers the range's minimum. Draws() lists every draw made.
// Owned by: the test. Thread: the test's thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/runtime/Random.h"

namespace Orlith::Testing {

class ScriptedRandomStream final : public Engine::RandomStream {
 public:
  ScriptedRandomStream() : Engine::RandomStream(0) {}

  // Values the integer draws (Range(int, int), Next) answer, in order; each must lie in the
  // range asked, else the draw fails the test.
  ScriptedRandomStream& QueueInt(std::int32_t value) {
    ints_.push_back(value);
    return *this;
  }
  // Values the float draws answer: Range(float, float) answers the value itself (it must lie
  // in the range), Value and NextDouble the value as their [0, 1] position.
  ScriptedRandomStream& QueueFloat(double value) {
    floats_.push_back(value);
    return *this;
  }

  // "int[min,max)" and "float[min,max]" entries, one per draw, in order.
  const std::vector<std::string>& Draws() const { return draws_; }
  bool AllUsed() const { return ints_.empty() && floats_.empty(); }

  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    if (max <= min) return min;  // the real stream draws nothing for an empty range either
    draws_.push_back("int[" + std::to_string(min) + "," + std::to_string(max) + ")");
    if (ints_.empty()) {
      ADD_FAILURE() << "unexpected integer draw in [" << min << ", " << max << ")";
      return min;
    }
    const std::int32_t value = ints_.front();
    ints_.pop_front();
    if (value < min || value >= max) {
      ADD_FAILURE() << "queued " << value << " outside [" << min << ", " << max << ")";
      return min;
    }
    return value;
  }
  float Range(float min, float max) override {
    draws_.push_back("float[" + std::to_string(min) + "," + std::to_string(max) + "]");
    const double value = TakeFloat();
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    if (!(value >= lo && value <= hi)) {
      ADD_FAILURE() << "queued " << value << " outside [" << lo << ", " << hi << "]";
      return lo;
    }
    return static_cast<float>(value);
  }
  float Value() override {
    draws_.push_back("value");
    return static_cast<float>(TakeFloat());
  }
  double NextDouble() override {
    draws_.push_back("double");
    return TakeFloat();
  }
  std::int32_t Next(std::int32_t n) override { return Range(0, n); }

 private:
  double TakeFloat() {
    if (floats_.empty()) {
      ADD_FAILURE() << "unexpected float draw";
      return 0.0;
    }
    const double value = floats_.front();
    floats_.pop_front();
    return value;
  }

  std::deque<std::int32_t> ints_;
  std::deque<double> floats_;
  std::vector<std::string> draws_;
};

}  // namespace Orlith::Testing
