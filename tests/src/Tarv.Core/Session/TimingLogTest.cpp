#include <gtest/gtest.h>

#include <string>

#include "Tarv.Core/Session/TimingLog.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

TEST(TimingLogTest, OneLogLineWithLabelRealTimeTimeScaleAndDetail) {
  Orlith::Testing::TestWorld world;
  world.StepFrames(5, 0.25);  // 1.25 s of real time since start-up
  Engine::Time::SetTimeScale(0.5f);
  world.ClearLog();

  TimingLog::Log("Boot", 42);
  TimingLog::Log("Scene", std::string("Hub"));

  const std::vector<Engine::LogEntry> logs = world.Logs();
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].type, Engine::LogType::Log);
  EXPECT_EQ(logs[0].text, "[Timing] Boot at 1.250s (time scale 0.5): 42");
  EXPECT_EQ(logs[1].text, "[Timing] Scene at 1.250s (time scale 0.5): Hub");
}

}  // namespace
}  // namespace Tarv::Core
