#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/runtime/Errors.h"

namespace {

using Engine::Ease;
using Engine::EvaluateEase;

constexpr double kPi = 3.14159265358979323846;
constexpr double kS = 1.70158;

struct EaseCase {
  std::string name;
  Ease ease;
  std::int32_t number;        // as data stores it
  double (*closedForm)(double t);
};

TEST(EaseTest, EachEaseIsItsClosedFormAndEndsExactlyAtZeroAndOne) {
  const EaseCase cases[] = {
      {"Linear", Ease::Linear, 1, [](double t) { return t; }},
      {"InOutSine", Ease::InOutSine, 4, [](double t) { return -0.5 * (std::cos(kPi * t) - 1.0); }},
      {"InQuad", Ease::InQuad, 5, [](double t) { return t * t; }},
      {"OutQuad", Ease::OutQuad, 6, [](double t) { return 1.0 - (1.0 - t) * (1.0 - t); }},
      {"InCubic", Ease::InCubic, 8, [](double t) { return t * t * t; }},
      {"OutCubic", Ease::OutCubic, 9, [](double t) { return 1.0 - std::pow(1.0 - t, 3.0); }},
      {"InBack", Ease::InBack, 26, [](double t) { return t * t * ((kS + 1.0) * t - kS); }},
      {"OutBack", Ease::OutBack, 27,
       [](double t) {
         const double u = t - 1.0;
         return 1.0 + u * u * ((kS + 1.0) * u + kS);
       }},
      {"Unset is the default, OutQuad", Ease::Unset, 0,
       [](double t) { return 1.0 - (1.0 - t) * (1.0 - t); }},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<std::int32_t>(c.ease), c.number);
    EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.closedForm(0.5), 1e-6);
    // Off the middle too, where an ease swapped with its mirror image shows.
    EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.closedForm(0.25), 1e-6);
  }
  EXPECT_EQ(Engine::kDefaultEase, Ease::OutQuad);
}

TEST(EaseTest, TheBackEasesOvershootByTheClassicAmount) {
  // OutBack peaks above 1 where its derivative vanishes: u = -2s / (3 (s + 1)) before the end,
  // at 1 + 4 s^3 / (27 (s + 1)^2): 1.1, the ten per cent this overshoot is chosen for. InBack
  // dips as far below 0 at the mirrored time.
  const double u = -2.0 * kS / (3.0 * (kS + 1.0));
  const double peak = 1.0 + 4.0 * kS * kS * kS / (27.0 * (kS + 1.0) * (kS + 1.0));
  EXPECT_NEAR(EvaluateEase(Ease::OutBack, static_cast<float>(1.0 + u)), peak, 1e-6);
  EXPECT_NEAR(EvaluateEase(Ease::InBack, static_cast<float>(-u)), 1.0 - peak, 1e-6);
  EXPECT_NEAR(peak, 1.1, 1e-5);
  // Nowhere higher on a fine grid.
  for (int i = 0; i <= 1000; ++i) {
    EXPECT_LE(EvaluateEase(Ease::OutBack, static_cast<float>(i) / 1000.0f), peak + 1e-6);
  }
}

TEST(EaseTest, ANumberThatNamesNoImplementedEaseIsRefused) {
  for (std::int32_t number : {2, 3, 7, 10, 28, 99, -1}) {
    SCOPED_TRACE(number);
    EXPECT_THROW(Engine::EaseFunctionOf(static_cast<Ease>(number)),
                 Engine::ArgumentOutOfRangeError);
  }
}

}  // namespace
