#include <gtest/gtest.h>

#include "Tarv.AvatarWorker/ContentCatalogSwitcher.h"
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
