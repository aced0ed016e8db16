#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/content/Addressables.h"
#include "engine/content/BundleCache.h"
#include "engine/content/ContentSource.h"
#include "engine/content/TextAsset.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetPump.h"
#include "engine/scene/Application.h"
#include "engine/scene/Player.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/support/backend/LoopbackBackend.h"

namespace {

using Engine::Addressables;
using Engine::AsyncOperationStatus;

// The content server end to end: the served layout over HTTP from the loopback backend.
class HttpContentSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ContentPackager packager;
    packager.AddBundle("text");
    packager.AddTextFile("text", "notes.txt", std::string(4096, 'n'), "Text/Notes", {"boot"});
    output_ = packager.Build("2.0.0", "content/catalog.json");
    folder_ = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "served";
    Engine::ContentPackager::WriteTo(output_, folder_);
    backend_.ServeStatic("/", folder_);
    // The network's own loop system lives in engine_net's registration, which a test binary
    // links only when something names it: poll here (a second poll in a frame does nothing).
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    Addressables::SetContentSource(std::make_shared<Engine::HttpContentSource>(backend_.BaseUrl()));
    Addressables::SetCatalogPath("content/catalog.json");
  }

  // The network runs on real time: step frames until done or 20 s of wall clock.
  template <class T>
  bool AwaitReal(const Engine::AsyncOperationHandle<T>& handle) {
    return world_.RunUntilRealTime([&] { return handle.IsDone(); }, 20);
  }

  const Engine::CatalogBundle& Bundle() const { return output_.catalog.bundles.front(); }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend backend_;
  Engine::ContentPackager::Output output_;
  std::filesystem::path folder_;
};

TEST_F(HttpContentSourceTest, ServedContentLoadsAndAnInterruptedBundleDownloadLeavesNothingCached) {
  // The bundle's first request is cut off without an answer.
  backend_.Route("GET", "/content/" + Bundle().file,
                 std::vector<TestSupport::BackendAnswer>{TestSupport::BackendAnswer::Drop()});
  auto failed = Addressables::DownloadDependenciesAsync("boot");
  ASSERT_TRUE(AwaitReal(failed));
  EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(Addressables::ContentVersion(), "2.0.0");
  Engine::BundleCache cache(Addressables::BundleCacheFolder());
  EXPECT_TRUE(cache.Contents().empty());

  backend_.RemoveRoute("GET", "/content/" + Bundle().file);
  auto text = Addressables::LoadAssetAsync<Engine::TextAsset>("Text/Notes");
  ASSERT_TRUE(AwaitReal(text));
  ASSERT_EQ(text.Status(), AsyncOperationStatus::Succeeded) << text.OperationExceptionText();
  EXPECT_EQ(text.Result()->DataSize(), 4096);
  EXPECT_TRUE(cache.Has(Bundle().id, Bundle().sha256, Bundle().size));
  EXPECT_EQ(backend_.Requests("GET", "/content/catalog.json").size(), 1u);
}

// A content address may carry a query (a signed or keyed address): every path goes before it,
// so the served layout loads whole through such a base, and the query reaches each request.
TEST_F(HttpContentSourceTest, ABaseWithAQueryKeepsItAfterEveryPath) {
  const struct {
    const char* base;
    const char* path;
    const char* address;
  } cases[] = {
      {"http://h/c", "catalog.json", "http://h/c/catalog.json"},
      {"http://h/c/", "catalog.json", "http://h/c/catalog.json"},
      {"http://h/c?key=k", "catalog.json", "http://h/c/catalog.json?key=k"},
      {"http://h/c/?key=k&v=2", "b/x.bundle", "http://h/c/b/x.bundle?key=k&v=2"},
      {"http://h/c?key=k", "x.bundle?h=1", "http://h/c/x.bundle?h=1&key=k"},
      {"http://h/c#part", "catalog.json", "http://h/c/catalog.json#part"},
      {"http://h/c?key=k", "https://other/x.json", "https://other/x.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(Engine::HttpContentSource(c.base).Describe(c.path), c.address);
  }

  Addressables::SetContentSource(
      std::make_shared<Engine::HttpContentSource>(backend_.BaseUrl() + "/?key=k"));
  auto text = Addressables::LoadAssetAsync<Engine::TextAsset>("Text/Notes");
  ASSERT_TRUE(AwaitReal(text));
  ASSERT_EQ(text.Status(), AsyncOperationStatus::Succeeded) << text.OperationExceptionText();
  const auto catalogue = backend_.Requests("GET", "/content/catalog.json");
  ASSERT_EQ(catalogue.size(), 1u);
  EXPECT_EQ(catalogue.front().Query, "key=k");
  const auto bundle = backend_.Requests("GET", "/content/" + Bundle().file);
  ASSERT_EQ(bundle.size(), 1u);
  EXPECT_EQ(bundle.front().Query, "key=k");
}

TEST_F(HttpContentSourceTest, AMissingCatalogueFailsInitialisationAndLoadsFindNothing) {
  Addressables::SetCatalogPath("elsewhere/catalog.json");
  auto init = Addressables::InitializeAsync();
  ASSERT_TRUE(AwaitReal(init));
  EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(init.OperationExceptionText().find("404"), std::string::npos)
      << init.OperationExceptionText();
  auto locations = Addressables::LoadResourceLocationsAsync("boot");
  ASSERT_TRUE(AwaitReal(locations));
  EXPECT_EQ(locations.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_TRUE(locations.Result().empty());
}

// Content fetches have the content limit, not the API answers' smaller one: a file past
// the API limit arrives whole, one past the content limit fails naming it, whether its length
// says so up front or it just keeps coming.
TEST_F(HttpContentSourceTest, AFetchMayBeLargerThanAnApiAnswerButNotPastTheContentLimit) {
  constexpr std::uint64_t kLimit = Engine::HttpRequest::kContentMaxBodyBytes;
  const std::string large(Engine::HttpRequest::kDefaultMaxBodyBytes + 1, 'c');
  backend_.Route("GET", "/large.bin", TestSupport::BackendAnswer::Text(200, large));
  backend_.Route("GET", "/claimed.bin", TestSupport::BackendAnswer::EndlessBody(kLimit + 1));
  backend_.Route("GET", "/endless.bin", TestSupport::BackendAnswer::EndlessBody());
  Engine::HttpContentSource source(backend_.BaseUrl());
  auto fetch = [&](const std::string& path) {
    auto task = source.Fetch(path, {}, {});
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    return task;
  };

  auto whole = fetch("large.bin");
  ASSERT_TRUE(whole.IsCompleted());
  EXPECT_EQ(whole.Result().size(), large.size());
  for (const std::string path : {"claimed.bin", "endless.bin"}) {
    SCOPED_TRACE(path);
    auto over = fetch(path);
    ASSERT_TRUE(over.IsCompleted());
    try {
      over.Result();
      ADD_FAILURE() << "a file over the content limit was fetched";
    } catch (const Engine::HttpRequestError& e) {
      EXPECT_NE(std::string(e.what()).find(Engine::HttpFailureText::BodyOverLimit),
                std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find("limit 67108864 bytes"), std::string::npos) << e.what();
    }
  }
}

// A bundle that arrives slowly shows its bytes on the download as they come.
TEST_F(HttpContentSourceTest, ABundleArrivingSlowlyShowsItsBytesAsTheyCome) {
  std::ifstream file(folder_ / "content" / Bundle().file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), Bundle().size);
  const std::size_t half = bytes.size() / 2;
  backend_.Route("GET", "/content/" + Bundle().file,
                 TestSupport::BackendAnswer::Text(200, bytes).WithPause(half, 0.5));
  auto download = Addressables::DownloadDependenciesAsync("boot");
  bool partial = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!download.IsDone() && std::chrono::steady_clock::now() < deadline) {
    const std::int64_t downloaded = download.GetDownloadStatus().DownloadedBytes;
    partial = partial || (downloaded > 0 && downloaded < Bundle().size);
    world_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(download.IsDone());
  ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded)
      << download.OperationExceptionText();
  EXPECT_TRUE(partial) << "the first half of the bundle was never shown";
  EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, Bundle().size);
}

}  // namespace

namespace {

// A catalogue from an absolute address: the source fetches such a path as it is, whatever
// its own base, and so do the catalogue's bundles, which lie beside it.
TEST_F(HttpContentSourceTest, ACatalogueFromAnAbsoluteAddressLoadsWithItsBundlesBesideIt) {
  Addressables::SetContentSource(
      std::make_shared<Engine::HttpContentSource>("http://127.0.0.1:9/not-this-base"));
  const std::string address = backend_.BaseUrl() + "/content/catalog.json";
  auto load = Addressables::LoadContentCatalogAsync(address);
  ASSERT_TRUE(AwaitReal(load));
  ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << load.OperationExceptionText();
  auto notes = Addressables::LoadAssetAsync<Engine::TextAsset>("Text/Notes");
  ASSERT_TRUE(AwaitReal(notes));
  ASSERT_EQ(notes.Status(), AsyncOperationStatus::Succeeded) << notes.OperationExceptionText();
  EXPECT_EQ(notes.Result()->Text().size(), 4096u);
  EXPECT_EQ(backend_.Requests("GET", "/content/" + Bundle().file).size(), 1u);
  EXPECT_EQ(Addressables::GetLocatorInfo(address)->CatalogLocation, address);
}

}  // namespace
