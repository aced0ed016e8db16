// The interface helpers: the click throttle on unscaled time, colour by name (a named colour, else its tint), single-line
// fitting, and the wait diagnostics that log only while switched on.

#include <gtest/gtest.h>

#include <string_view>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Core/Ui/TextHelpers.h"
#include "Tarv.Core/Ui/UiTime.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

TEST(UiHelpersTest, ThrottleLetsOneClickThroughPerIntervalOfUnscaledTime) {
  Orlith::Testing::TestWorld world;
  Engine::Time::SetTimeScale(0.0f);  // a paused game still throttles by the clock
  float next = 0.0f;
  struct Step {
    double seconds;  // one frame of this long before the call (exact in binary)
    bool passes;
  };
  const Step steps[] = {{0.0, true}, {0.5, false}, {0.5, true}, {0.25, false}};
  for (const Step& step : steps) {
    if (step.seconds > 0) world.Step(step.seconds);
    EXPECT_EQ(UiTime::Throttle(next, 1.0f), step.passes) << Engine::Time::UnscaledTime();
  }
  Engine::Time::SetTimeScale(1.0f);
}

TEST(UiHelpersTest, ColoursFittingAndWaitDiagnostics) {
  Orlith::Testing::TestWorld world;
  Engine::Ref<Engine::Image> image = world.CreateWith<Engine::Image>("Plain");
  TextHelpers::ApplyColour(image, "reward");
  EXPECT_EQ(image->Color(), Config::ConfigColors::GetTint("reward"));
  TextHelpers::ApplyColour({}, "reward");  // no target: nothing
  // A named colour (a player's name colour) takes that colour; a tint name its tint; any other
  // name, the default colour name among them, the default tint.
  const struct {
    std::string_view name;
    Engine::Color colour;
  } colours[] = {{"gold", Config::ConfigColors::GetNamedColor("gold")},
                 {"purple", Config::ConfigColors::GetNamedColor("purple")},
                 {"positive", Config::ConfigColors::GetTint("positive")},
                 {"res_default", Config::ConfigColors::GetTint("")},
                 {"Gold", Config::ConfigColors::GetTint("")}};
  for (const auto& c : colours) {
    TextHelpers::ApplyColour(image, c.name);
    EXPECT_EQ(image->Color(), c.colour) << c.name;
  }

  Engine::Ref<Engine::Text> text = world.CreateWith<Engine::Text>("Label");
  TextHelpers::FitSingleLine(text);
  EXPECT_FLOAT_EQ(text->FontSizeMin(), 16.0f);
  EXPECT_FLOAT_EQ(text->FontSizeMax(), 20.0f);

  world.ClearLog();
  WaitDiagnostics::Log("quiet");
  EXPECT_FALSE(world.Logged(Engine::LogType::Log, "quiet"));
  WaitDiagnostics::SetLevel(1);
  WaitDiagnostics::Log("loud");
  EXPECT_TRUE(world.Logged(Engine::LogType::Log, "loud"));
}

}  // namespace
}  // namespace Tarv::Core
