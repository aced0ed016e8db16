#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Color32.h"

namespace Engine {
namespace {

TEST(MathColorTest, HsvOfThePrimariesAndGreys) {
  struct Case {
    Color rgb;
    float h;
    float s;
    float v;
  };
  const Case cases[] = {
      {Color::Red(), 0.0f, 1.0f, 1.0f},         {Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
      {Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f}, {Color::Magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
      {{0.5f, 0.25f, 0.25f}, 0.0f, 0.5f, 0.5f}, {Color::Gray(), 0.0f, 0.0f, 0.5f},
      {Color::Black(), 0.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const Color::Hsv hsv = Color::RGBToHSV(c.rgb);
    EXPECT_NEAR(hsv.h, c.h, 1e-6f) << c.rgb;
    EXPECT_NEAR(hsv.s, c.s, 1e-6f) << c.rgb;
    EXPECT_NEAR(hsv.v, c.v, 1e-6f) << c.rgb;
    EXPECT_EQ(Color::HSVToRGB(hsv.h, hsv.s, hsv.v), Color(c.rgb.r, c.rgb.g, c.rgb.b)) << c.rgb;
  }
}

TEST(MathColorTest, HsvToRgbWrapsHueAndClampsOnlyWithoutHdr) {
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red());
  EXPECT_EQ(Color::HSVToRGB(1.5f, 1.0f, 1.0f), Color::Cyan());
  EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f), Color(2, 0, 0));
  EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color::Red());
  EXPECT_EQ(Color::HSVToRGB(0.4f, 0.0f, 0.3f), Color(0.3f, 0.3f, 0.3f));
}

TEST(MathColorTest, LerpClampsAndEqualityIsApproximate) {
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(Color::Clear(), Color::White(), 3.0f), Color::White());
  EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f),
            Color::White());
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color(0.500005f, 0.5f, 0.5f, 1));
  EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 1), Color(0.5001f, 0.5f, 0.5f, 1));
}

TEST(MathColorTest, Color32RoundsHalfToEvenAndClamps) {
  // 2.5 / 255 scales back to exactly 2.5, which rounds to 2 (not 3); 0.5 gives 127.5 -> 128.
  const Color32 half(Color(2.5f / 255.0f, 0.5f, 1.2f, -0.3f));
  EXPECT_EQ(half, Color32(2, 128, 255, 0));
  const Color32 nan(Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1));
  EXPECT_EQ(nan, Color32(0, 0, 0, 255));
  const Color back = Color32(255, 128, 0, 51);
  EXPECT_FLOAT_EQ(back.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(back.a, 0.2f);
  // Every byte survives the trip through Color.
  for (int i = 0; i < 256; ++i) {
    const auto b = static_cast<std::uint8_t>(i);
    ASSERT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b)) << i;
  }
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 1}, 0.5f), Color32(127, 50, 5, 0));
  EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
}

}  // namespace
}  // namespace Engine
