// The content system's fault seam: the steps a hook names fail with its text (as a broken
// cache or server would), the others and the later calls without a hook run as usual.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/engine/content/ContentTestSupport.h"

namespace {

using Engine::Addressables;
using Engine::AsyncOperationStatus;

class AddressablesFaultTest : public ::testing::Test {
 protected:
  AddressablesFaultTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("first");
    packager.AddTextFile("first", "a.txt", "alpha", "Text/A", {"label_a"});
    packager.AddBundle("second");
    packager.AddTextFile("second", "b.txt", "beta", "Text/B", {"label_b"});
    auto source = std::make_shared<Engine::MemoryContentSource>();
    Engine::ContentPackager::PutInto(packager.Build("1"), *source);
    Addressables::SetContentSource(source);
  }
  Orlith::Testing::TestWorld world_;
};

TEST_F(AddressablesFaultTest, TheNamedStepsFailWithTheHooksText) {
  Addressables::SetFaultForTesting(
      [](std::string_view step, std::string_view key) -> std::optional<std::string> {
        if (step == "GetDownloadSizeAsync" && key == "label_b") return "size refused";
        if (step == "CleanBundleCache") return "cache locked";
        return std::nullopt;
      });
  auto sizeA = Addressables::GetDownloadSizeAsync("label_a");
  auto sizeB = Addressables::GetDownloadSizeAsync("label_b");
  auto clean = Addressables::CleanBundleCache();
  ASSERT_TRUE(ContentTesting::Await(world_, sizeA));
  ASSERT_TRUE(ContentTesting::Await(world_, sizeB));
  ASSERT_TRUE(ContentTesting::Await(world_, clean));
  EXPECT_EQ(sizeA.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_GT(sizeA.Result(), 0);
  EXPECT_EQ(sizeB.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(sizeB.OperationExceptionText().find("size refused"), std::string::npos);
  EXPECT_EQ(clean.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(clean.OperationExceptionText().find("cache locked"), std::string::npos);
  for (auto* handle : {&sizeA, &sizeB}) Addressables::Release(*handle);
  Addressables::Release(clean);

  Addressables::SetFaultForTesting({});
  auto again = Addressables::GetDownloadSizeAsync("label_b");
  auto cleanAgain = Addressables::CleanBundleCache();
  ASSERT_TRUE(ContentTesting::Await(world_, again));
  ASSERT_TRUE(ContentTesting::Await(world_, cleanAgain));
  EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(cleanAgain.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_TRUE(cleanAgain.Result());
  Addressables::Release(again);
  Addressables::Release(cleanAgain);
}

}  // namespace
