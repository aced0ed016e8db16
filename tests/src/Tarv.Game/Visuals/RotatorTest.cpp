#include "Tarv.Game/Visuals/Rotator.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

TEST(Rotator, TurnsAboutItsForwardAxisAtItsSpeedInScaledTime) {
  Orlith::Testing::TestWorld world;
  Engine::Ref<Rotator> rotator = world.CreateWith<Rotator>("Spinner");
  EXPECT_FLOAT_EQ(rotator->Speed, 200.0f);
  world.Step(0.0);  // the first frame only starts it
  const float before = rotator->GetTransform()->LocalEulerAngles().z;
  world.Step(0.5);
  const float after = rotator->GetTransform()->LocalEulerAngles().z;
  EXPECT_NEAR(after - before, 100.0f, 1e-3f);
  EXPECT_NEAR(rotator->GetTransform()->LocalEulerAngles().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Tarv::Game
