#include <gtest/gtest.h>

#include "Tarv.AvatarWorker/ContentCatalogSwitcher.h"
#include "Tarv.AvatarWorker/PrintableText.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.AvatarWorker/WorkerHostFixture.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

class CatalogSwitcherTest : public ::testing::Test {
 protected:
  CatalogSwitcherTest() : switcher_(Config(), content_) {}
  static WorkerConfig Config() {
    WorkerConfig config;
    config.ContentBaseUrl = "http://cdn/";
    config.ContentPath = "avatars";
    return config;
  }
  // Runs one switch to its end; answers its error text, empty on success.
  std::string Ensure(const std::string& version) {
    auto task = switcher_.EnsureCatalogAsync(version);
    EXPECT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 5));
    try {
      task.Result();
    } catch (const Engine::InvalidOperationError& e) {
      return e.what();
    } catch (const Engine::ArgumentError& e) {
      return std::string("argument: ") + e.what();
    }
    return "";
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Testing::FakeCatalogContent> content_ =
      std::make_shared<Testing::FakeCatalogContent>();
  CatalogSwitcher switcher_;
};

TEST_F(CatalogSwitcherTest, OneLoadPerVersionAndEverySwitchClearsFirst) {
  for (const char* v : {"A", "A", "B", "A", "A"}) EXPECT_EQ(Ensure(v), "") << v;
  EXPECT_EQ(content_->Loads, (std::vector<std::string>{"http://cdn/avatars/A/catalog_A.json",
                                                       "http://cdn/avatars/B/catalog_B.json",
                                                       "http://cdn/avatars/A/catalog_A.json"}));
  EXPECT_EQ(content_->Clears, 3);
  EXPECT_EQ(switcher_.LoadedVersion(), std::optional<std::string>("A"));
}

TEST_F(CatalogSwitcherTest, BlankVersionFailsWithoutTouchingTheCatalogues) {
  EXPECT_EQ(Ensure("v1"), "");
  for (const char* blank : {"", "  ", "\t"})
    EXPECT_NE(Ensure(blank).find("no content version"), std::string::npos);
  EXPECT_EQ(content_->Clears, 1);
  EXPECT_EQ(switcher_.LoadedVersion(), std::optional<std::string>("v1"));
}

// The version comes from the job API's answer and becomes part of the content address: one
// that is not a single plain path segment would let the job API choose which file of the
// content host is read as a catalogue. Refused with nothing fetched and nothing removed.
TEST_F(CatalogSwitcherTest, AVersionThatIsNotOnePathSegmentFailsBeforeAnyRequest) {
  EXPECT_EQ(Ensure("v1"), "");
  const std::string refused[] = {"../../../../etc",
                                 "v1/../v2",
                                 "v1?x=1#",
                                 "v1#top",
                                 "%2e%2e",
                                 "v1\\v2",
                                 ".",
                                 "..",
                                 std::string("v1\0/../v2", 9),
                                 "v1\r\n",
                                 "v\x01"};
  for (const std::string& version : refused) {
    SCOPED_TRACE(PrintableText(version));
    const std::string error = Ensure(version);
    EXPECT_EQ(error.rfind("argument: content catalogue: the content version", 0), 0u) << error;
    EXPECT_EQ(error.find('\0'), std::string::npos);
  }
  EXPECT_EQ(content_->Loads, (std::vector<std::string>{"http://cdn/avatars/v1/catalog_v1.json"}));
  EXPECT_EQ(content_->Clears, 1);
  EXPECT_EQ(switcher_.LoadedVersion(), std::optional<std::string>("v1"));
  EXPECT_EQ(Ensure("v2.0-rc_1"), "");
  EXPECT_EQ(content_->Loads.back(), "http://cdn/avatars/v2.0-rc_1/catalog_v2.0-rc_1.json");
}

TEST_F(CatalogSwitcherTest, FailedLoadForgetsTheOldVersionAndIsRetried) {
  EXPECT_EQ(Ensure("v1"), "");
  content_->Failing.insert("http://cdn/avatars/v2/catalog_v2.json");
  const std::string error = Ensure("v2");
  EXPECT_NE(error.find("http://cdn/avatars/v2/catalog_v2.json"), std::string::npos) << error;
  EXPECT_NE(error.find("404 for"), std::string::npos) << error;
  // v1's catalogue was removed for the switch: v1 is not loaded any more either.
  EXPECT_FALSE(switcher_.LoadedVersion().has_value());
  EXPECT_EQ(Ensure("v1"), "");
  EXPECT_EQ(content_->Loads.size(), 3u);
  content_->Failing.clear();
  EXPECT_EQ(Ensure("v2"), "");
  EXPECT_EQ(content_->Loads.size(), 4u);
}

}  // namespace
}  // namespace Tarv::AvatarWorker
