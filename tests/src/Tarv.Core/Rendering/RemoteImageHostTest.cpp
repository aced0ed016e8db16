// Remote images end to end over a loopback image server: the host's four transfers, shared
// requests, the block after a failure, pruned demands, one decode per frame, a newer load
// into the same image winning, and every kind of bad remote file (the JPEG bomb among them)
// failing with one warning naming its address and nothing cached.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Tarv.Core/Rendering/RemoteImage.h"
#include "Tarv.Core/Rendering/RemoteImageHost.h"
#include "Tarv.Core/Rendering/RemoteImageTexts.h"
#include "Tarv.Core/Rendering/RemoteSpriteCache.h"
#include "Tarv.Core/Rendering/RemoteSpriteLease.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetPump.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "tests/support/images/ImageServer.h"
#include "tests/support/images/TestImages.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Bytes = std::vector<std::uint8_t>;
using Delivery = TestSupport::ImageServer::Delivery;

// Runs the loading routines, as a list cell would on its own component.
class LoadRunner final : public Engine::Behaviour {
  // The component adds no behaviour of its own; it only gives the coroutines an owner that is
  // separate from the images.
  ENGINE_COMPONENT(LoadRunner, Engine::Behaviour)
};

// Real time only bounds a hang.
constexpr double kHangSeconds = 20.0;

// Three waits serve different cases. RunUntil is for transfers that can all end, StepUntil runs
// frames while the server still holds a request, and PollUntil moves the network with no frame at
// all, which lets a test look at the state between frames.
class RemoteImageHostTest : public ::testing::Test {
 protected:
  RemoteImageHostTest() { runner_ = world_.CreateWith<LoadRunner>("Runner"); }

  Ref<Engine::Image> NewImage() { return world_.CreateWith<Engine::Image>("Image"); }

  Engine::CoroutineHandle Load(const std::string& path, const Ref<Engine::Image>& image,
                               std::int32_t maxSize = 512) {
    // The routine runs on runner_, not on the image's object. A test that destroys the image
    // therefore checks that the load itself notices and ends.
    return runner_->StartCoroutine(RemoteSpriteCache::LoadInto(server_.Url(path), image, maxSize));
  }

  RemoteImageQueue::RequestPtr RequestOf(const std::string& path) {
    const Ref<RemoteImageHost> host = RemoteImageHost::Instance();
    // The result is null when the queue has no request for the address, which is why HasFailed
    // tests the pointer before it reads the state.
    return host->Queue().Find(server_.Url(path));
  }
  bool HasFailed(const std::string& path) {
    const auto request = RequestOf(path);
    return request && request->state == RemoteImageRequest::Failed;
  }

  // Frames between settled network states: for transfers that all end.
  bool RunUntil(const std::function<bool()>& predicate) {
    return world_.RunUntilRealTime(predicate, kHangSeconds);
  }
  // Frames without waiting for the network to settle: while a held request stays in flight.
  bool StepUntil(const std::function<bool()>& predicate) {
    // The 20 seconds repeat kHangSeconds, so the two should be changed together.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!predicate()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // Polling comes before the step so that network results which have arrived can be seen by
      // the routines in the same frame.
      Engine::NetPump::PollAll();
      world_.Step();
      // The pause gives the transfers real time to progress; otherwise the loop would burn through
      // many virtual frames while the server answers.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // The network moved along without any frame.
  static bool PollUntil(const std::function<bool()>& predicate) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!predicate()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // No component is updated here, so transfers that finish stay untouched until a test next
      // steps the world.
      Engine::NetPump::PollAll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::size_t WarningsNaming(const std::string& path) const {
    std::size_t count = 0;
    for (const Engine::LogEntry& entry : world_.Logs()) {
      // The address is matched as a substring. A path that is the beginning of another path would
      // also count the other's warnings, so test paths must not overlap that way.
      if (entry.type == Engine::LogType::Warning &&
          entry.text.find(server_.Url(path)) != std::string::npos) {
        ++count;
      }
    }
    return count;
  }

  static Bytes Png(int width, int height) {
    // The colour is fixed; tests tell pictures apart by their width.
    return TestSupport::SolidPng(width, height, 40, 90, 160);
  }

  // Members are destroyed in reverse order: the runner reference goes first, then the server, and
  // the world last.
  Orlith::Testing::TestWorld world_;
  TestSupport::ImageServer server_;
  Ref<LoadRunner> runner_;
};

TEST_F(RemoteImageHostTest, FiveAddressesRunFourTransfersAndTheFifthAfterTheFirstEnds) {
  std::vector<Ref<Engine::Image>> images;
  for (int i = 0; i < 5; ++i) {
    const std::string path = "/five/" + std::to_string(i) + ".png";
    server_.Serve(path, Png(8, 8));
    // The hold must be in place before Load, or the response could finish before the running
    // transfers are counted.
    server_.Hold(path);
    images.push_back(NewImage());
    Load(path, images.back());
  }
  // RunUntil would not fit here, since it waits for the network to settle and held requests do
  // not. Only the network is polled, so the four transfers come from the Load calls and not from a
  // later frame.
  ASSERT_TRUE(PollUntil([&] { return server_.HeldCount() == 4; }));
  const Ref<RemoteImageHost> host = RemoteImageHost::Instance();
  EXPECT_EQ(host->Queue().RunningCount(), 4);
  EXPECT_EQ(host->Queue().QueuedCount(), 1u);
  EXPECT_EQ(server_.Hits("/five/4.png"), 0u);

  // Ending one transfer brings the running count below four, which lets the queued fifth request
  // start.
  server_.Release("/five/0.png");
  ASSERT_TRUE(StepUntil([&] { return server_.Hits("/five/4.png") == 1; }));
  // The first image must already have its sprite when the fifth request reaches the server, so the
  // slot is expected to pass on after the first picture is finished, not merely downloaded.
  EXPECT_TRUE(images[0]->Sprite());
  // Path 4 was held at the start as well, so it needs its release along with 1 to 3.
  for (int i = 1; i < 5; ++i) server_.Release("/five/" + std::to_string(i) + ".png");
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& image : images) {
      if (!image->Sprite()) return false;
    }
    return true;
  }));
  // Five hits for five addresses: nothing was fetched twice.
  EXPECT_EQ(server_.TotalHits(), 5u);
  EXPECT_EQ(RemoteSpriteCache::Count(), 5u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
}

TEST_F(RemoteImageHostTest, ImagesAskingForOneAddressShareOneTransferAtTheFirstSize) {
  server_.Serve("/shared.png", Png(64, 64));
  const Ref<Engine::Image> small = NewImage();
  const Ref<Engine::Image> large = NewImage();
  // The order of these two calls decides the result. The first demand creates the request with
  // size 16, and the second joins it, so its 512 has no effect.
  Load("/shared.png", small, 16);
  Load("/shared.png", large, 512);
  ASSERT_TRUE(RunUntil([&] { return small->Sprite() && large->Sprite(); }));
  EXPECT_EQ(server_.Hits("/shared.png"), 1u);
  EXPECT_EQ(small->Sprite(), large->Sprite());
  EXPECT_EQ(small->Sprite()->GetTexture()->Width(), 16);
  const auto entry = RemoteSpriteCache::Find(server_.Url("/shared.png"));
  ASSERT_TRUE(entry);
  // One reference per image that shows the sprite.
  EXPECT_EQ(entry->referenceCount, 2);
  // The 64 x 64 picture was reduced to 16 x 16, and at 4 bytes a pixel the cache counts 1024 bytes
  // for it.
  EXPECT_EQ(entry->byteSize, 16 * 16 * 4);
}

TEST_F(RemoteImageHostTest, AFailedAddressIsBlockedAfter10SecondsAndTriedAgainAfter31) {
  server_.ServeStatus("/missing.png", 404);
  Load("/missing.png", NewImage());
  ASSERT_TRUE(RunUntil([&] { return HasFailed("/missing.png"); }));
  EXPECT_EQ(WarningsNaming("/missing.png"), 1u);

  // Only the virtual clock moves, so the test does not really wait. Ten seconds is still inside
  // the block.
  Engine::Time::AdvanceVirtualRealtime(10.0);
  const Ref<Engine::Image> blocked = NewImage();
  const Engine::CoroutineHandle load = Load("/missing.png", blocked);
  EXPECT_FALSE(load.IsRunning());  // the failed request is not pending: nothing to wait for
  // Running further frames would reveal a transfer or a second warning that came late.
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(server_.Hits("/missing.png"), 1u);
  EXPECT_FALSE(blocked->Sprite());
  EXPECT_EQ(WarningsNaming("/missing.png"), 1u);

  // 10 + 21 seconds puts the clock at least 31 seconds past the failure, beyond the 30-second
  // block.
  Engine::Time::AdvanceVirtualRealtime(21.0);
  // The same address now has a valid picture, so the sprite can only come from a second transfer.
  server_.Serve("/missing.png", Png(4, 4));
  const Ref<Engine::Image> retried = NewImage();
  Load("/missing.png", retried);
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(retried->Sprite()); }));
  EXPECT_EQ(server_.Hits("/missing.png"), 2u);
}

TEST_F(RemoteImageHostTest, AQueuedDemandWhoseImageWasDestroyedNeverTransfers) {
  for (int i = 0; i < 4; ++i) {
    const std::string path = "/busy/" + std::to_string(i) + ".png";
    server_.Serve(path, Png(4, 4));
    // The four held transfers fill the running slots, which keeps the next two demands queued.
    server_.Hold(path);
    Load(path, NewImage());
  }
  server_.Serve("/pruned.png", Png(4, 4));
  server_.Serve("/next.png", Png(4, 4));
  const Ref<Engine::Image> pruned = NewImage();
  const Ref<Engine::Image> next = NewImage();
  Load("/pruned.png", pruned);
  Load("/next.png", next);
  ASSERT_TRUE(PollUntil([&] { return server_.HeldCount() == 4; }));
  // The image has to go while its request is still queued. Once a transfer is running, losing the
  // image no longer stops it.
  Engine::Object::DestroyImmediate(pruned->GetGameObject());

  server_.Release("/busy/0.png");
  // One free slot is enough for next to load: the request ahead of it is skipped and does not use
  // up the slot.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(next->Sprite()); }));
  EXPECT_EQ(server_.Hits("/pruned.png"), 0u);
  EXPECT_FALSE(RemoteImageHost::Instance()->Queue().Contains(server_.Url("/pruned.png")));
  for (int i = 1; i < 4; ++i) server_.Release("/busy/" + std::to_string(i) + ".png");
  // Five entries are the four busy pictures and next; the pruned address adds none.
  ASSERT_TRUE(RunUntil([&] { return RemoteSpriteCache::Count() == 5; }));
  EXPECT_EQ(server_.Hits("/pruned.png"), 0u);
}

TEST_F(RemoteImageHostTest, DownloadsFinishedInOneFrameAreDecodedOverThreeFrames) {
  std::vector<Ref<Engine::Image>> images;
  for (int i = 0; i < 3; ++i) {
    const std::string path = "/three/" + std::to_string(i) + ".png";
    server_.Serve(path, Png(8, 8));
    images.push_back(NewImage());
    Load(path, images.back());
  }
  // Every transfer completes before the routines next look, so they queue in one frame.
  ASSERT_TRUE(PollUntil([] { return Engine::HttpClient::ActiveCount() == 0; }));
  const Ref<RemoteImageHost> host = RemoteImageHost::Instance();
  // This frame only hands the finished transfers over to the host. All 3 wait as downloaded and
  // none is decoded yet.
  world_.Step();
  EXPECT_EQ(host->DownloadedCount(), 3u);
  // Each frame moves one picture from downloaded to cached: 1 cached and 2 waiting after the
  // first, 3 and 0 after the third.
  for (std::size_t decoded = 1; decoded <= 3; ++decoded) {
    world_.Step();
    EXPECT_EQ(RemoteSpriteCache::Count(), decoded);
    EXPECT_EQ(host->DownloadedCount(), 3u - decoded);
  }
  world_.Step();  // the last image's routine sees its request done
  for (const auto& image : images) EXPECT_TRUE(image->Sprite());
}

TEST_F(RemoteImageHostTest, ANewerLoadIntoTheSameImageWins) {
  server_.Serve("/a.png", Png(8, 8));
  // Holding the older picture makes the newer one finish first, which is the order that could
  // overwrite the wrong sprite.
  server_.Hold("/a.png");
  server_.Serve("/b.png", Png(16, 16));
  const Ref<Engine::Image> image = NewImage();
  const Engine::CoroutineHandle first = Load("/a.png", image);
  ASSERT_TRUE(PollUntil([&] { return server_.HeldCount() == 1; }));
  // The second load gives the image's lease a new generation, so the first routine finds its own
  // out of date and stops.
  Load("/b.png", image);
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(image->Sprite()); }));
  const Ref<Engine::Sprite> shown = image->Sprite();
  // Width 16 identifies /b.png; /a.png would be 8 wide.
  EXPECT_EQ(shown->GetTexture()->Width(), 16);
  EXPECT_FALSE(first.IsRunning());  // its generation moved on

  server_.Release("/a.png");
  // The superseded transfer is not cancelled. Its picture still reaches the cache, so a later
  // demand could use it.
  ASSERT_TRUE(RunUntil([&] { return RemoteSpriteCache::Contains(server_.Url("/a.png")); }));
  // The extra frames give a late write to the image a chance to show up.
  world_.StepFrames(3);
  EXPECT_EQ(image->Sprite(), shown);
  const Ref<RemoteSpriteLease> lease = image->GetGameObject()->GetComponent<RemoteSpriteLease>();
  EXPECT_EQ(lease->Address(), server_.Url("/b.png"));
  // The entry has no references because the lease holds /b.png and the first load never took one.
  EXPECT_EQ(RemoteSpriteCache::Find(server_.Url("/a.png"))->referenceCount, 0);
}

TEST_F(RemoteImageHostTest, LoadingTheShownAddressAgainUsesTheLease) {
  server_.Serve("/once.png", Png(8, 8));
  const Ref<Engine::Image> image = NewImage();
  Load("/once.png", image);
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(image->Sprite()); }));
  const Ref<RemoteSpriteLease> lease = image->GetGameObject()->GetComponent<RemoteSpriteLease>();
  // Both counters are kept so that the second load can be shown to change neither.
  const std::int32_t generation = lease->Generation();
  const std::int64_t clock = RemoteSpriteCache::UseClock();

  // Clearing the sprite by hand leaves the lease in place, so the repeated load has something to
  // restore.
  image->SetSprite(nullptr);
  // The routine has ended by the time Load returns, so the sprite is back without a frame or a
  // wait.
  EXPECT_FALSE(Load("/once.png", image).IsRunning());
  EXPECT_TRUE(image->Sprite());
  EXPECT_EQ(lease->Generation(), generation);
  EXPECT_EQ(RemoteSpriteCache::UseClock(), clock);  // the cache was not touched
  EXPECT_EQ(server_.Hits("/once.png"), 1u);

  // Another image finds the address in the cache without a transfer.
  const Ref<Engine::Image> other = NewImage();
  EXPECT_FALSE(Load("/once.png", other).IsRunning());
  EXPECT_EQ(other->Sprite(), image->Sprite());
  EXPECT_EQ(server_.Hits("/once.png"), 1u);
}

TEST_F(RemoteImageHostTest, AnImageDestroyedWhileWaitingEndsItsLoad) {
  server_.Serve("/slow.png", Png(8, 8));
  server_.Hold("/slow.png");
  const Ref<Engine::Image> image = NewImage();
  const Engine::CoroutineHandle load = Load("/slow.png", image);
  ASSERT_TRUE(PollUntil([&] { return server_.HeldCount() == 1; }));
  Engine::Object::DestroyImmediate(image->GetGameObject());
  // The routine is waiting for its request and needs a frame to notice that the image is gone.
  world_.Step();
  EXPECT_FALSE(load.IsRunning());
  // Pumping the host prunes the waiters, including those of a running request. The request itself
  // must still be in the queue for the next check, which the held transfer ensures.
  RemoteImageHost::Instance()->Pump();
  EXPECT_TRUE(RequestOf("/slow.png")->waiters.empty());

  // The transfer already running still completes; the sprite waits idle in the cache.
  server_.Release("/slow.png");
  ASSERT_TRUE(RunUntil([&] { return RemoteSpriteCache::Contains(server_.Url("/slow.png")); }));
  EXPECT_EQ(RemoteSpriteCache::Find(server_.Url("/slow.png"))->referenceCount, 0);
}

TEST_F(RemoteImageHostTest, FilesAtTheLimitsAreShown) {
  const Bytes png = Png(32, 32);
  struct Case {
    const char* path;
    Bytes body;
    Delivery delivery;
  };
  // 3,145,728 bytes is 3 x 1024 x 1024, exactly the download cap, and 2048 is the largest side
  // accepted. A chunked response announces no total length, so that case relies on counting the
  // bytes as they arrive.
  const Case cases[] = {
      {"/cap-sized.png", TestSupport::PaddedPng(png, 3'145'728), Delivery::Sized},
      {"/cap-chunked.png", TestSupport::PaddedPng(png, 3'145'728), Delivery::Chunked},
      {"/side-2048.png", Png(2048, 2048), Delivery::Sized},
      {"/photo.jpg", TestSupport::SolidJpeg(48, 24, 200, 10, 10), Delivery::Chunked},
  };
  std::vector<Ref<Engine::Image>> images;
  for (const Case& c : cases) {
    ASSERT_TRUE(c.body.size() <= RemoteImageHost::kDownloadCapBytes);
    server_.Serve(c.path, c.body, c.delivery);
    images.push_back(NewImage());
    Load(c.path, images.back());
  }
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& image : images) {
      if (!image->Sprite()) return false;
    }
    return true;
  }));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
  // The 2048-pixel picture is reduced to Load's default limit of 512, while the 48-pixel photo is
  // below it and is not enlarged.
  EXPECT_EQ(images[2]->Sprite()->GetTexture()->Width(), 512);
  EXPECT_EQ(images[3]->Sprite()->GetTexture()->Width(), 48);
}

TEST_F(RemoteImageHostTest, BadRemoteFilesFailOnceNamingTheAddressAndCacheNothing) {
  const Bytes png = Png(16, 16);
  const Bytes jpeg = TestSupport::SolidJpeg(16, 16, 1, 2, 3);
  Bytes truncated = png;
  // Only the tail is cut, so the header still declares a valid size and the file fails later, in
  // the decoder.
  truncated.resize(png.size() - 20);
  struct Case {
    const char* path;
    std::function<void(TestSupport::ImageServer&, const std::string&)> serve;
    // A fragment that the warning for this path must contain, so that each kind of failure is told
    // apart by its text.
    std::string message;
  };
  const auto body = [](Bytes bytes, Delivery delivery = Delivery::Sized) {
    // The bytes are captured by copy because the returned function is called after body has ended.
    return [bytes, delivery](TestSupport::ImageServer& server, const std::string& path) {
      server.Serve(path, bytes, delivery);
    };
  };
  const std::string tooLarge = std::string(RemoteImageTexts::kTooLargeBefore) + "3145728";
  // Cases sit just past the limits: 2049 pixels against 2048, and 3,145,729 bytes against
  // 3,145,728. The width 0x80000000 is 2,147,483,648, one more than a signed 32-bit integer can
  // hold; the message must report 2147483647, so the value is clamped and does not turn negative.
  // The last four fail before any picture data is complete: two by status and two by a reset
  // connection, one of them in the middle of the body.
  const Case cases[] = {
      // A few hundred bytes claiming 20,000 x 20,000 pixels: refused on its header.
      {"/bomb.jpg", body(TestSupport::WithDeclaredSize(jpeg, 20000, 20000)), "20000 x 20000"},
      {"/wide.png", body(TestSupport::WithDeclaredSize(png, 2049, 10)), "2049 x 10"},
      {"/flat.png", body(TestSupport::WithDeclaredSize(png, 0, 10)), "0 x 10"},
      {"/huge.png", body(TestSupport::WithDeclaredSize(png, 0x80000000u, 10)), "2147483647 x 10"},
      {"/wide.jpg", body(TestSupport::WithDeclaredSize(jpeg, 4096, 16)), "4096 x 16"},
      {"/junk.png", body(Bytes(300, 0x42)), std::string(RemoteImageTexts::kNotAnImage)},
      {"/empty.png", body(Bytes{}), std::string(RemoteImageTexts::kNotAnImage)},
      {"/cut.png", body(truncated), std::string(RemoteImageTexts::kDecodeFailed)},
      {"/over-sized.png", body(TestSupport::PaddedPng(png, 3'145'729)), tooLarge},
      {"/over-chunked.png", body(TestSupport::PaddedPng(png, 3'145'729), Delivery::Chunked),
       tooLarge},
      {"/not-found.png",
       [](auto& server, const std::string& path) { server.ServeStatus(path, 404); }, "404"},
      {"/server-error.png",
       [](auto& server, const std::string& path) { server.ServeStatus(path, 500); }, "500"},
      {"/reset.png", [](auto& server, const std::string& path) { server.ServeReset(path); },
       std::string(RemoteImageTexts::kTransferFailed)},
      {"/reset-mid.png",
       [](auto& server, const std::string& path) { server.ServeReset(path, 1000); },
       std::string(RemoteImageTexts::kTransferFailed)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    c.serve(server_, c.path);
    const Ref<Engine::Image> image = NewImage();
    Load(c.path, image);
    ASSERT_TRUE(RunUntil([&] { return HasFailed(c.path); }));
    // Further frames would bring out a second warning for the same failure.
    ASSERT_TRUE(world_.RunForSettled(0.1));
    EXPECT_EQ(WarningsNaming(c.path), 1u);
    bool named = false;
    for (const Engine::LogEntry& entry : world_.Logs()) {
      if (entry.text.find(server_.Url(c.path)) != std::string::npos) {
        // Every log entry that names the address must also carry the expected fragment, not just
        // one of them.
        named = entry.text.find(c.message) != std::string::npos;
        EXPECT_TRUE(named) << entry.text;
      }
    }
    EXPECT_FALSE(RemoteSpriteCache::Contains(server_.Url(c.path)));
    EXPECT_FALSE(image->Sprite());
    // Blocked: another demand gets the failure back without a transfer.
    Load(c.path, NewImage());
    ASSERT_TRUE(world_.RunForSettled(0.1));
    EXPECT_EQ(server_.Hits(c.path), 1u);
  }
  EXPECT_EQ(RemoteSpriteCache::Count(), 0u);
  // Failures must give their slot back. With four slots, a failure that kept its own would stall
  // the loop above after a few cases.
  EXPECT_EQ(RemoteImageHost::Instance()->Queue().RunningCount(), 0);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(RemoteImageHostTest, TheHostIsOneHiddenObjectKeptAcrossScenes) {
  const Ref<RemoteImageHost> host = RemoteImageHost::Instance();
  ASSERT_TRUE(host);
  EXPECT_EQ(RemoteImageHost::Instance(), host);
  const Ref<Engine::GameObject> object = host->GetGameObject();
  EXPECT_EQ(object->Name(), RemoteImageTexts::kHostObject);
  EXPECT_TRUE(object->HasHideFlag(Engine::HideFlags::HideAndDontSave));
  EXPECT_EQ(object->GetScene().BuildIndex(), -1);

  // After the destroyed host's frame the old reference tests false, and the next Instance() call
  // makes a new one.
  RemoteImageHost::DestroyInstance();
  world_.Step();
  EXPECT_FALSE(host);
  EXPECT_NE(RemoteImageHost::Instance(), host);

  // The cache's start-up reset takes the host with it.
  const Ref<RemoteImageHost> second = RemoteImageHost::Instance();
  RemoteSpriteCache::Reset();
  world_.Step();
  EXPECT_FALSE(second);
}

TEST_F(RemoteImageHostTest, TheSharedLoadIsCappedAt256) {
  server_.Serve("/portrait.png", Png(1024, 512));
  const Ref<Engine::Image> image = NewImage();
  runner_->StartCoroutine(RemoteImage::LoadInto(server_.Url("/portrait.png"), image));
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(image->Sprite()); }));
  // 1024 x 512 becomes 256 x 128: the longer side is brought down to 256 and the other is divided
  // by the same 4. The call passes no size, so the limit comes from RemoteImage.
  EXPECT_EQ(image->Sprite()->GetTexture()->Width(), 256);
  EXPECT_EQ(image->Sprite()->GetTexture()->Height(), 128);

  const Ref<RemoteSpriteLease> lease = image->GetGameObject()->GetComponent<RemoteSpriteLease>();
  // The waiter carries the lease's present generation, which makes it current at first.
  RemoteImageWaiter waiter{Ref<Engine::Object>(image.Get()), lease, lease->Generation()};
  EXPECT_TRUE(RemoteImage::IsRequestCurrent(waiter));
  // Moving the generation on is enough to outdate the waiter, though its image and lease still
  // exist.
  lease->NextGeneration();
  EXPECT_FALSE(RemoteImage::IsRequestCurrent(waiter));
}

}  // namespace
}  // namespace Tarv::Core
