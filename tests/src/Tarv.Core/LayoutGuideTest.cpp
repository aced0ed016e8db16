#include <gtest/gtest.h>

#include "Tarv.Core/LayoutGuide.h"
#include "engine/scene/GameObject.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::Color;

// Content sets a few settings by their data names; the others keep the defaults.
constexpr const char* kGuide = R"({"objects": [{"name": "Guide", "id": 1, "components": [
    {"type": "LayoutGuide", "fields": {"step": 320, "secondColor": [0, 0, 0, 1],
     "sixthFlag": false, "pivotY": 0}}]}]})";

TEST(LayoutGuideTest, DataSetsTheNamedSettingsAndTheRestKeepTheirDefaults) {
  Orlith::Testing::TestWorld world;
  Engine::Ref<LayoutGuide> guide = world.InstantiateJson(kGuide)->GetComponent<LayoutGuide>();
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->step, 320);
  EXPECT_EQ(guide->secondColor, Color(0, 0, 0, 1));
  EXPECT_FALSE(guide->sixthFlag);
  EXPECT_EQ(guide->pivotY, 0.0f);

  EXPECT_EQ(guide->width, 2400);
  EXPECT_EQ(guide->height, 1600);
  EXPECT_EQ(guide->scale, 100.0f);
  EXPECT_EQ(guide->pivotX, 0.5f);
  EXPECT_TRUE(guide->firstFlag);
  EXPECT_EQ(guide->firstColor, Color(1, 0.55f, 0.1f, 1));
  EXPECT_TRUE(guide->secondFlag);
  EXPECT_EQ(guide->referenceWidth, 1920);
  EXPECT_EQ(guide->referenceHeight, 1080);
  EXPECT_EQ(guide->thirdColor, Color(0.2f, 1, 0.4f, 1));
  EXPECT_EQ(guide->fourthColor, Color(0.2f, 1, 0.4f, 0.08f));
  EXPECT_TRUE(guide->thirdFlag && guide->fourthFlag && guide->fifthFlag);
}

}  // namespace
}  // namespace Tarv::Core
