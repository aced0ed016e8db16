#include <gtest/gtest.h>

#include "Tarv.Core/CoreServiceTexts.h"
#include "Tarv.Core/Session/SessionMonitor.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/ProfilerRecorder.h"
#include "engine/scene/Application.h"
#include "engine/scene/Player.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

namespace T = CoreServiceTexts;
using Engine::PlayerPrefs;

constexpr std::int64_t kMegabyte = 1048576;

class SessionMonitorTest : public testing::Test {
 protected:
  SessionMonitorTest() {
    Engine::ProfilerRecorder::SetMemorySourceForTesting(
        [this] { return std::optional(memoryBytes_); });
  }

  std::size_t Breadcrumbs(std::string_view prefix) const {
    std::size_t count = 0;
    for (const auto& crumb : Engine::CrashReporter::Breadcrumbs()) {
      if (crumb.message.rfind(prefix, 0) == 0) ++count;
    }
    return count;
  }

  std::int64_t memoryBytes_ = 300 * kMegabyte;
  Orlith::Testing::TestWorld world_;
};

TEST_F(SessionMonitorTest, ARunKilledWithoutQuittingLeavesItsSentinelAndLastStatsInThePrefs) {
  SessionMonitor::EnsureInstance();
  SessionMonitor::EnsureInstance();  // one monitor
  EXPECT_EQ(Engine::Object::FindObjectsByType<SessionMonitor>().size(), 1u);
  world_.Step(1.0);  // Start: running 1, the first write at once
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefRunning), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefSeconds), 1);
  memoryBytes_ = 420 * kMegabyte;
  world_.StepFrames(12, 1.0);  // the next write is 10 s after the first, at 11 s

  // The process dies here: nothing unsaved survives, and the next run reads the file.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefRunning), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefPaused), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefSeconds), 11);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefMemory), 420);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefAssetEntries), 0);
  EXPECT_EQ(Engine::CrashReporter::Scope().Tag(T::kTagMemory), "420");
}

TEST_F(SessionMonitorTest, ACleanQuitClearsTheRunningFlag) {
  SessionMonitor::EnsureInstance();
  world_.Step();
  Engine::Player::SendApplicationPause(true);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefPaused), 1);
  Engine::Player::RunQuitPath();
  world_.Step();  // the scheduler lets go of the destroyed monitor's stopped coroutine
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefRunning), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefPaused), 1);
  EXPECT_FALSE(SessionMonitor::Instance());
  EXPECT_EQ(SessionMonitor::GetMemoryMegabytes(), 0);  // no monitor alive
}

TEST_F(SessionMonitorTest, SecondsAreTruncatedTowardZero) {
  SessionMonitor::EnsureInstance();
  world_.Step(9.9);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefSeconds), 9);
  EXPECT_EQ(SessionMonitor::GetMemoryMegabytes(), 300);
}

TEST_F(SessionMonitorTest, LowMemoryIsReportedAtMostOncePerMinute) {
  SessionMonitor::EnsureInstance();
  world_.Step(1.0);
  world_.StepFrames(14, 1.0);  // 15 s; periodic writes at 1 and 11
  memoryBytes_ = 500 * kMegabyte;
  Engine::Application::NotifyLowMemory();
  EXPECT_EQ(Breadcrumbs(T::kBreadcrumbLowMemory), 1u);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefSeconds), 15);  // the extra write
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefMemory), 500);

  world_.StepFrames(30, 1.0);  // 45 s; periodic writes at 21, 31, 41
  Engine::Application::NotifyLowMemory();
  EXPECT_EQ(Breadcrumbs(T::kBreadcrumbLowMemory), 1u);
  EXPECT_EQ(PlayerPrefs::GetInt(T::kPrefSeconds), 41);  // no extra write
  EXPECT_FLOAT_EQ(SessionMonitor::Instance()->LastLowMemoryTime(), 15.0f);
}

TEST_F(SessionMonitorTest, ASceneChangeStoresAndTagsTheNewActiveScene) {
  Engine::SceneManager::RegisterBuiltInScene("Boot", [](Engine::Scene) {});
  Engine::SceneManager::RegisterBuiltInScene("Hub", [](Engine::Scene) {});
  ASSERT_TRUE(world_.LoadScene("Boot"));
  SessionMonitor::EnsureInstance();
  ASSERT_TRUE(world_.LoadScene("Hub"));
  PlayerPrefs::Reload();  // saved at once
  EXPECT_EQ(PlayerPrefs::GetString(T::kPrefLastScene), "Hub");
  EXPECT_EQ(Engine::CrashReporter::Scope().Tag(T::kTagScene), "Hub");
  EXPECT_EQ(Breadcrumbs(std::string(T::kBreadcrumbSceneChange) + "Hub"), 1u);
  EXPECT_EQ(Breadcrumbs(std::string(T::kBreadcrumbSceneChange) + "Boot"), 0u);
}

}  // namespace
}  // namespace Tarv::Core
