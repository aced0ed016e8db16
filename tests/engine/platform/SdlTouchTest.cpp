// The window's finger events as the engine's touches: the position in the window's pixels from
// the bottom-left (as the mouse), the finger's pressure through its moves, and no radius, which
// SDL does not report.

#include <gtest/gtest.h>

#include "engine/platform/internal/SdlTouch.h"
#include "engine/scene/Input.h"

namespace Engine::PlatformInternal {
namespace {

TEST(SdlTouchTest, AFingerBecomesATouchWithItsPositionAndPressure) {
  FeedSdlFinger({7, 0.25f, 0.1f, 0.6f}, TouchPhase::Began, 800, 600);
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  Touch touch = Input::GetTouch(0);
  EXPECT_EQ(touch.fingerId, 7);
  EXPECT_EQ(touch.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(touch.position.x, 200.0f);
  EXPECT_FLOAT_EQ(touch.position.y, 539.0f);
  EXPECT_FLOAT_EQ(touch.pressure, 0.6f);
  EXPECT_FLOAT_EQ(touch.radius, 0.0f);

  FeedSdlFinger({7, 0.5f, 0.1f, 0.9f}, TouchPhase::Moved, 800, 600);
  Input::BeginFrame();
  touch = Input::GetTouch(0);
  EXPECT_EQ(touch.phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(touch.position.x, 400.0f);
  EXPECT_FLOAT_EQ(touch.pressure, 0.9f);

  FeedSdlFinger({7, 0.5f, 0.1f, 0.0f}, TouchPhase::Ended, 800, 600);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace Engine::PlatformInternal
