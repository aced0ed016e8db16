#include <gtest/gtest.h>

#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/DownloadProgressView.h"
#include "engine/content/BundleCache.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Tarv::Core::ContentPreparer;
using Tarv::Core::DownloadProgressView;

class ContentPreparerTest : public ContentFixtures::ContentTest {
 protected:
  ContentPreparerTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("one");
    packager.AddBundle("two");
    packager.AddBundle("three");
    packager.AddTextFile("one", "a.txt", std::string(300, 'a'), "Keys/A");
    packager.AddTextFile("two", "b.txt", std::string(500, 'b'), "Keys/B");
    packager.AddTextFile("three", "c.txt", std::string(700, 'c'), "Keys/C");
    Serve(packager);
    view_ = world_.CreateWith<DownloadProgressView>("Progress");
    view_->GetGameObject()->SetActive(false);
  }

  std::int32_t Prepare(std::vector<std::string> keys, bool showProgress = true) {
    auto task = ContentPreparer::PrepareListAsync(std::move(keys), {}, "test", showProgress);
    EXPECT_TRUE(Await(task, 60.0));
    return std::move(task).Result();
  }

  Engine::Ref<DownloadProgressView> view_;
};

TEST_F(ContentPreparerTest, ResultCodesTellNothingToPrepareFromNothingToDownloadFromDownloaded) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::int32_t expected;
  };
  // In order: each case sees what the ones before it downloaded.
  const std::vector<Case> cases = {
      {"blank and repeated blank keys", {"", "  ", "\t", "  "}, ContentPreparer::kNothingToPrepare},
      {"keys the catalogue does not know",
       {"Keys/X", "Keys/Y"},
       ContentPreparer::kNothingToPrepare},
      {"a known key among unknown ones",
       {"Keys/X", "Keys/A", "Keys/A"},
       ContentPreparer::kDownloaded},
      {"content already on the device", {"Keys/A"}, ContentPreparer::kNothingToDownload},
  };
  for (const Case& c : cases) EXPECT_EQ(Prepare(c.keys), c.expected) << c.what;
  EXPECT_EQ(ContentPreparer::GetProgress(), 100);
  // Blank keys answer at once, without waiting for the gate or a frame.
  auto blank = ContentPreparer::PrepareListAsync({" "}, {}, "blank", true);
  EXPECT_TRUE(blank.IsCompleted());
  // Blank is the Unicode rule: an ideographic or a no-break space is no key either.
  EXPECT_EQ(
      ContentPreparer::DistinctKeys({"b", "", "a", "b", " ", "\xE3\x80\x80", "a", "\xC2\xA0"}),
      (std::vector<std::string>{"b", "a"}));
}

TEST_F(ContentPreparerTest, ADownloadShowsItsProgressOnTheViewAndHidesItAfterwards) {
  source_->SetFrames(20);  // a bundle takes longer than one 100 ms poll step
  const std::int64_t total = Bundle("one").size + Bundle("two").size;
  auto task = ContentPreparer::PrepareListAsync({"Keys/A", "Keys/B"}, {}, "two bundles", true);
  ASSERT_TRUE(world_.RunUntil([&] { return view_->IsShown(); }, 5.0));
  EXPECT_EQ(view_->TotalBytes(), total);
  EXPECT_EQ(ContentPreparer::GetProgress(), 0);
  ASSERT_TRUE(world_.RunUntil([&] { return ContentPreparer::GetProgress() > 0; }, 5.0));
  EXPECT_EQ(ContentPreparer::GetProgress(),
            static_cast<std::int32_t>(Bundle("one").size * 100 / total));
  ASSERT_TRUE(Await(task));
  EXPECT_EQ(std::move(task).Result(), ContentPreparer::kDownloaded);
  EXPECT_EQ(ContentPreparer::GetProgress(), 100);
  EXPECT_FLOAT_EQ(view_->Fraction(), 1.0f);
  EXPECT_EQ(view_->Text(), DownloadProgressView::FormatBytes(total, total));
  EXPECT_TRUE(view_->IsShown());
  world_.StepFrames(60);  // 1 s: the view hides 0.75 s after the end
  EXPECT_FALSE(view_->IsShown());
}

TEST_F(ContentPreparerTest, ProgressShowingPreparationsTakeTurnsWhileOthersRunAtOnce) {
  source_->SetFrames(30);
  auto first = ContentPreparer::PrepareListAsync({"Keys/A"}, {}, "first", true);
  auto second = ContentPreparer::PrepareListAsync({"Keys/B"}, {}, "second", true);
  auto third = ContentPreparer::PrepareListAsync({"Keys/C"}, {}, "third", false);
  // The one without progress does not wait for the gate: it downloads beside the first.
  ASSERT_TRUE(world_.RunUntil([&] { return Fetches("one") == 1 && Fetches("three") == 1; }, 5.0));
  EXPECT_EQ(Fetches("two"), 0);
  ASSERT_TRUE(Await(first));
  EXPECT_FALSE(second.IsCompleted());
  ASSERT_TRUE(Await(second));
  ASSERT_TRUE(Await(third));
  EXPECT_EQ(std::move(second).Result(), ContentPreparer::kDownloaded);
  EXPECT_EQ(std::move(third).Result(), ContentPreparer::kDownloaded);
}

TEST_F(ContentPreparerTest, ABusyMarkKeepsTheViewShownUntilItsLastTokenIsDisposed) {
  auto lasting = ContentPreparer::BeginBusy(false);
  auto immediate = ContentPreparer::BeginBusy(true);
  EXPECT_EQ(Prepare({"Keys/A"}), ContentPreparer::kDownloaded);
  world_.StepFrames(120);
  EXPECT_TRUE(view_->IsShown());
  lasting->Dispose();
  lasting->Dispose();  // twice: counted once
  EXPECT_EQ(ContentPreparer::BusyCount(), 1);
  world_.StepFrames(60);
  EXPECT_TRUE(view_->IsShown());
  immediate->Dispose();
  EXPECT_FALSE(view_->IsShown());  // this token hides at once
  EXPECT_EQ(ContentPreparer::BusyCount(), 0);
}

TEST_F(ContentPreparerTest, CancellingDuringTheDownloadReleasesItsHandlesAndFreesTheGate) {
  source_->SetFrames(30);
  Engine::CancellationTokenSource cancel;
  auto task = ContentPreparer::PrepareListAsync({"Keys/A"}, cancel.Token(), "cancelled", true);
  ASSERT_TRUE(world_.RunUntil([&] { return view_->IsShown(); }, 5.0));
  cancel.Cancel();
  ASSERT_TRUE(Await(task));
  EXPECT_TRUE(task.IsCanceled());
  // The gate is free: the next progress-showing preparation runs.
  EXPECT_EQ(Prepare({"Keys/B"}), ContentPreparer::kDownloaded);
}

// The limit counts from the last progress: a download that keeps moving past 120 s goes on,
// one that stalls for 120 s is given up.
TEST_F(ContentPreparerTest, ALongDownloadThatKeepsMovingSucceedsAndAStalledOneTimesOut) {
  source_->SetFrames(50);  // each bundle takes 50 frames
  auto moving = ContentPreparer::PrepareListAsync({"Keys/A", "Keys/B", "Keys/C"}, {}, "long", true);
  ASSERT_TRUE(world_.RunUntil([&] { return moving.IsCompleted(); }, 400.0, 1.0));  // 1 s frames
  ASSERT_FALSE(moving.IsFaulted()) << "a download making progress must not time out";
  EXPECT_EQ(std::move(moving).Result(), ContentPreparer::kDownloaded);

  // One bundle taking 200 s whose bytes keep arriving goes on too.
  Engine::BundleCache(Engine::Addressables::BundleCacheFolder()).Clean({});
  source_->SetFrames(200);
  source_->SetTrickle(true);
  auto large = ContentPreparer::PrepareListAsync({"Keys/C"}, {}, "large", true);
  ASSERT_TRUE(world_.RunUntil([&] { return large.IsCompleted(); }, 400.0, 1.0));
  ASSERT_FALSE(large.IsFaulted()) << "a bundle still arriving must not time out";
  EXPECT_EQ(std::move(large).Result(), ContentPreparer::kDownloaded);

  Engine::BundleCache(Engine::Addressables::BundleCacheFolder()).Clean({});
  source_->SetTrickle(false);
  source_->SetFrames(130);
  auto stalled = ContentPreparer::PrepareListAsync({"Keys/C"}, {}, "stalled", true);
  ASSERT_TRUE(world_.RunUntil([&] { return stalled.IsCompleted(); }, 400.0, 1.0));
  EXPECT_THROW(std::move(stalled).Result(), Engine::TimeoutError);
}

TEST_F(ContentPreparerTest, AKeySetKeepsEachKeyOnceInOrderAndRefusesBlankKeys) {
  Tarv::Core::ContentKeySet keys;
  keys.Add("Keys/B");
  keys.Add("Keys/A");
  keys.Add("Keys/B");
  EXPECT_EQ(keys.Keys(), (std::vector<std::string>{"Keys/B", "Keys/A"}));
  EXPECT_THROW(keys.Add("  "), Engine::ArgumentError);
  EXPECT_THROW(keys.Add("\xE3\x80\x80\xC2\xA0"), Engine::ArgumentError);  // U+3000, U+00A0
  auto prepared = keys.PrepareAsync({}, "set");
  ASSERT_TRUE(Await(prepared));
  EXPECT_TRUE(std::move(prepared).Result());
}

}  // namespace
