#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/CrashReporter.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class CrashReporterTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(CrashReporterTest, ACapturedExceptionCarriesTheScopeAndBreadcrumbsAsTheyStood) {
  CrashReporter::AddBreadcrumb({"Scene changed: Hub", "", "", {}, BreadcrumbLevel::Info});
  CrashReporter::ConfigureScope([](CrashScope& scope) {
    scope.SetTag("scene", "Hub");
    scope.SetUser(CrashUser{"player-7"});
  });
  const std::string id = CrashReporter::CaptureException(InvalidOperationError("send: no session"));
  CrashReporter::AddBreadcrumb({"after", "", "", {}, BreadcrumbLevel::Info});

  EXPECT_EQ(id.size(), 32u);
  const auto events = CrashReporter::CapturedEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].eventId, id);
  EXPECT_EQ(events[0].type, "Engine::InvalidOperationError");
  EXPECT_EQ(events[0].message, "send: no session");
  EXPECT_EQ(events[0].scope.Tag("scene"), "Hub");
  ASSERT_TRUE(events[0].scope.User());
  EXPECT_EQ(events[0].scope.User()->id, "player-7");
  ASSERT_EQ(events[0].breadcrumbs.size(), 1u);  // not the later one
  EXPECT_EQ(events[0].breadcrumbs[0].message, "Scene changed: Hub");
  EXPECT_TRUE(
      world_.Logged(LogType::Log, "exception Engine::InvalidOperationError: send: no session"));
}

TEST_F(CrashReporterTest, EverythingReceivedIsAppendedAsJsonLines) {
  CrashReporter::AddBreadcrumb(
      {"low memory", "system", "default", {{"free", "12"}}, BreadcrumbLevel::Warning});
  CrashReporter::ConfigureScope([](CrashScope& scope) { scope.SetTag("memory_mb", "310"); });
  CrashReporter::ConfigureScope(
      [](CrashScope& scope) { scope.SetTag("memory_mb", "310"); });  // unchanged
  CrashReporter::ConfigureScope([](CrashScope& scope) { scope.SetUser(CrashUser{"u1"}); });
  (void)CrashReporter::CaptureException(std::make_exception_ptr(std::runtime_error("boom")));

  const auto lines = ReadLines(CrashReporter::FilePath());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["kind"], "breadcrumb");
  EXPECT_EQ(lines[0]["level"], "warning");
  EXPECT_EQ(lines[0]["data"]["free"], "12");
  EXPECT_EQ(lines[1]["kind"], "tag");
  EXPECT_EQ(lines[1]["key"], "memory_mb");
  EXPECT_EQ(lines[2]["kind"], "user");
  EXPECT_EQ(lines[2]["user"]["id"], "u1");
  EXPECT_EQ(lines[3]["kind"], "exception");
  EXPECT_EQ(lines[3]["message"], "boom");
  EXPECT_EQ(lines[3]["scope"]["tags"]["memory_mb"], "310");
  for (const auto& line : lines) EXPECT_TRUE(line.contains("time"));
}

TEST_F(CrashReporterTest, BreadcrumbsKeepTheNewestHundred) {
  for (int i = 0; i < 105; ++i) {
    CrashReporter::AddBreadcrumb({"crumb " + std::to_string(i), "", "", {}, BreadcrumbLevel::Info});
  }
  const auto crumbs = CrashReporter::Breadcrumbs();
  ASSERT_EQ(crumbs.size(), CrashReporter::kMaxBreadcrumbs);
  EXPECT_EQ(crumbs.front().message, "crumb 5");
  EXPECT_EQ(crumbs.back().message, "crumb 104");
}

TEST_F(CrashReporterTest, AnUnwritableFolderNeverFailsTheProgram) {
  // The writable root is a plain file, so no folder can be made under it.
  const std::filesystem::path blocker =
      std::filesystem::path(Application::TemporaryCachePath()) / "blocker";
  std::ofstream(blocker) << "x";
  Application::SetWritableRoot(blocker / "root");
  EXPECT_NO_THROW(CrashReporter::AddBreadcrumb({"one", "", "", {}, BreadcrumbLevel::Info}));
  EXPECT_NO_THROW((void)CrashReporter::CaptureException(ArgumentError("two")));
  EXPECT_EQ(CrashReporter::Breadcrumbs().size(), 1u);  // kept in memory
  EXPECT_EQ(CrashReporter::CapturedEvents().size(), 1u);
  std::size_t reports = 0;
  for (const LogEntry& entry : world_.Logs()) {
    if (entry.text.find("crash-reports.jsonl not written") != std::string::npos) ++reports;
  }
  EXPECT_EQ(reports, 1u);  // reported once, not per record
}

TEST_F(CrashReporterTest, AnEmptyExceptionPointerRecordsNothing) {
  EXPECT_EQ(CrashReporter::CaptureException(std::exception_ptr()), "");
  EXPECT_TRUE(CrashReporter::CapturedEvents().empty());
}

}  // namespace
}  // namespace Engine
