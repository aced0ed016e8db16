#include <gtest/gtest.h>

#include <stdexcept>

#include "Tarv.Core/Session/CrashReport.h"
#include "engine/platform/CrashReporter.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

TEST(CrashReportTest, EmptyInputIsDroppedSilentlyAndTheRestReachesTheReporter) {
  Orlith::Testing::TestWorld world;
  CrashReport::AddBreadcrumb("");
  CrashReport::SetTag("", "value");
  CrashReport::SetScopeValue("");
  CrashReport::CaptureException(std::exception_ptr());
  EXPECT_TRUE(Engine::CrashReporter::Breadcrumbs().empty());
  EXPECT_TRUE(Engine::CrashReporter::Scope().Tags().empty());
  EXPECT_FALSE(Engine::CrashReporter::Scope().User());
  EXPECT_TRUE(Engine::CrashReporter::CapturedEvents().empty());
  EXPECT_EQ(world.Logs().size(), 0u);

  CrashReport::AddBreadcrumb("Scene changed: Hub");
  CrashReport::SetTag("scene", "");  // an empty value is a value
  CrashReport::SetScopeValue("player-9");
  CrashReport::CaptureException(std::make_exception_ptr(std::runtime_error("request failed")));
  EXPECT_EQ(Engine::CrashReporter::Breadcrumbs().size(), 1u);
  EXPECT_EQ(Engine::CrashReporter::Scope().Tag("scene"), "");
  EXPECT_EQ(Engine::CrashReporter::Scope().User()->id, "player-9");
  ASSERT_EQ(Engine::CrashReporter::CapturedEvents().size(), 1u);
  EXPECT_EQ(Engine::CrashReporter::CapturedEvents()[0].message, "request failed");
}

}  // namespace
}  // namespace Tarv::Core
