// The boot flow over the loopback backend (real key exchange and session envelopes) and a
// served content set with one bundle per boot label: every way the start can end, each
// with the texts, the notice, the stored content version, the labels downloaded, the
// requests sent and whether the first scene opened.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Libs/LibsTexts.h"
#include "Tarv.UI/Start/Boot/BootTexts.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/net/NetPump.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SystemInfo.h"
#include "tests/src/Tarv.UI/Start/Boot/BootScreenSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"

namespace Tarv::UI::Testing {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = BootTexts;
using Engine::Addressables;
using TestSupport::KeyExchangeAnswer;
using TestSupport::SessionAnswer;
using Kind = KeyExchangeAnswer::Kind;

// Registered by the fixture as a scene that builds nothing, so opening it shows only that the boot
// got to its end.
constexpr std::string_view kFirstScene = "First";
constexpr std::string_view kPrefetchPath = Http::EndpointPaths::kBootPrefetch1180;
// The wire names of the prefetch records' four texts.
constexpr const char* kPrefetchJson =
    R"([{"key1180": "k1", "title1180": "t1", "value1180": "v1", "detail1180": "d1"},
        {"key1180": "k2"}])";

// Cases name labels by their index in the boot's own table, so inserting or reordering table rows
// shifts what the indices in the cases mean.
std::string Label(std::size_t index) { return std::string(Texts::kContentLabels[index].first); }

// One bundle per boot label, each a few kilobytes, at that content version.
Engine::ContentPackager::Output Package(const std::string& version) {
  // The version is part of both the catalogue and every bundle's text, so two versions differ in
  // their catalogue and in their bundles' contents.
  Engine::ContentPackager packager;
  for (std::size_t i = 0; i < Texts::kContentLabels.size(); ++i) {
    const std::string label = Label(i);
    packager.AddBundle(label);
    // Letter, length and version set each text apart: index 2 at version "1" is 4200 times 'c'
    // followed by "1", 4201 characters in all.
    packager.AddTextFile(label, label + ".txt",
                         std::string(4000 + 100 * i, static_cast<char>('a' + i)) + version,
                         "Boot/" + label, {label});
  }
  return packager.Build(version, "catalog.json");
}

// The served file of a label's bundle.
std::string BundlePath(const Engine::ContentPackager::Output& output, std::size_t index) {
  // The file name goes on after the underscore with a part the test does not know, hence a prefix
  // search. The underscore keeps "ab" from matching a bundle of "abc".
  const std::string prefix = "bundles/" + Label(index) + "_";
  for (const auto& [path, bytes] : output.files) {
    if (path.starts_with(prefix)) return path;
  }
  // This marks the test as failed but does not stop it; the caller goes on with an empty path.
  ADD_FAILURE() << "no bundle for " << Label(index);
  return {};
}

// What NoticeShown found on the notice panel. None stands both for a panel that shows nothing and
// for no panel at all.
enum class Notice { None, A, B, D };

// BootCase holds a function taking the fixture, and the fixture is parameterised over BootCase, so
// one of the two has to be declared ahead.
class BootFlowTest;

// One row of the scenario table: what to set up, then all that must hold at the end. The rows fill
// it by position, so a new field in the middle shifts every value after it; add one only together
// with a change to each row.
struct BootCase {
  const char* name;
  // Left empty, nothing is scripted and the backend gives its own answer, which the boot accepts.
  std::vector<KeyExchangeAnswer> exchange;  // scripted key exchange answers
  // Runs before the boot screen is activated, and may be null when the fixture's own state is
  // enough. It reaches into the fixture, which is why the fixture's members are public.
  std::function<void(BootFlowTest&)> arrange;
  // Also picks how the test waits: for the scene first, or only for things to go quiet.
  bool sceneOpens;
  std::string_view status;  // the status text at the end
  std::string_view detail;  // the detail text at the end
  Notice notice;
  // Counts attempts, the client's retries included: three failing answers make 3 here for a single
  // boot.
  std::size_t keyExchanges;
  // Counts attempts as well: a prefetch that keeps failing is sent 3 times.
  std::size_t prefetches;
  std::string storedVersion;           // the stored content version at the end ("" = none)
  std::vector<std::size_t> downloads;  // labels whose download started, by table index
  // The progress group appears once there is something to download and stays up afterwards, on
  // success and on failure. A boot that finds every label cached never shows it.
  bool groupShown;
  bool prefetched;  // the prefetched list reached the session catalogue
};

// Makes GoogleTest name the case in its messages instead of dumping the bytes of the struct.
void PrintTo(const BootCase& c, std::ostream* out) { *out << c.name; }

// Holds a whole start: the world, a backend with its session layer, an inactive boot screen and
// the content it may fetch. Nothing boots until a test activates views_.root, so content, routes
// and stored preferences have to be in place before that call.
class BootFlowTest : public ::testing::TestWithParam<BootCase> {
 public:
  // The session layer is built on the loopback server, so http_ has to stay declared ahead of
  // session_.
  BootFlowTest() : session_(http_) {
    session_.ConfigureClient();
    // Network work is polled from the player loop, so answers reach the boot only while the test
    // steps frames. Without this system each wait would run into its time limit.
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    UseKitResources();
    Engine::SceneManager::RegisterBuiltInScene(std::string(kFirstScene), [](Engine::Scene) {});
    // The default answer for every test. A case that needs another one routes the same path again,
    // which takes the place of this.
    session_.Route("GET", std::string(kPrefetchPath), SessionAnswer::Json(kPrefetchJson));
    // The screen outlives the first scene's load so its texts can be read afterwards.
    Engine::Object::DontDestroyOnLoad(views_.root);
  }

  // Serves the content at this version (the catalogue the boot fetches when none is kept).
  std::shared_ptr<Engine::MemoryContentSource> Serve(const std::string& version) {
    // Kept in the fixture so a case can look up a bundle's path and its good bytes after serving,
    // and then put damaged ones in their place.
    output_ = Package(version);
    source_ = std::make_shared<Engine::MemoryContentSource>();
    Engine::ContentPackager::PutInto(output_, *source_);
    // Replaces the source for the whole content system. Cases use the returned source to remove or
    // overwrite single files after this point.
    Addressables::SetContentSource(source_);
    return source_;
  }
  // A catalogue kept from an earlier run.
  void Keep(const std::string& version) {
    // Only the catalogue is kept, no bundles, so a boot after Keep still has to download every
    // label.
    const Engine::ContentPackager::Output kept = Package(version);
    std::filesystem::create_directories(Addressables::CatalogCacheFolder());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before the boot reads it.
    std::ofstream(Addressables::CatalogCacheFolder() / "catalog.json", std::ios::binary)
        << kept.catalogJson;
  }
  // Downloads every label now, as an earlier run would have.
  void DownloadAll() {
    // Needs Serve to have run first, since the bundles come from the current content source.
    for (std::size_t i = 0; i < Texts::kContentLabels.size(); ++i) {
      auto handle = Addressables::DownloadDependenciesAsync(Label(i));
      // A failing assertion returns from this helper only, not from the test that called it; the
      // test is still marked as failed.
      ASSERT_TRUE(world_.RunUntil([&] { return handle.IsDone(); }, 10));
      ASSERT_EQ(handle.Status(), Engine::AsyncOperationStatus::Succeeded);
      Addressables::Release(handle);
    }
  }
  // Bytes of the label not yet in the cache: 0 means that nothing would be downloaded for it.
  std::int64_t SizeStillMissing(std::size_t index) {
    auto handle = Addressables::GetDownloadSizeAsync(Label(index));
    // An expectation and not an assertion, because GoogleTest's ASSERT macros return without a
    // value and so cannot be used in a function that returns one.
    EXPECT_TRUE(world_.RunUntil([&] { return handle.IsDone(); }, 10));
    // Read before the handle is released, as the handle is not to be used after that.
    const std::int64_t size = handle.Result();
    Addressables::Release(handle);
    return size;
  }
  static bool FirstSceneOpen() {
    return Engine::SceneManager::GetActiveScene().Name() == kFirstScene;
  }
  // Gives a single answer even if several notices are up: A comes first, then B, then D. A is told
  // by its count, the other two by whether their object is active.
  static Notice NoticeShown() {
    auto panel = Game::SystemNoticePanel::TryGetInstance();
    if (!panel) return Notice::None;
    auto shown = [](const Engine::Ref<Engine::GameObject>& object) {
      return object && object->ActiveSelf();
    };
    if (panel->NoticeACount() > 0) return Notice::A;
    if (shown(panel->NoticeObjectB())) return Notice::B;
    if (shown(panel->NoticeObjectD())) return Notice::D;
    return Notice::None;
  }

  // Members are built in this order and destroyed in reverse. The world comes first because
  // MakeBootScreen needs it, and so it also outlives the backend and the views.
  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
  BootViews views_ = MakeBootScreen(world_);
  Engine::ContentPackager::Output output_;
  std::shared_ptr<Engine::MemoryContentSource> source_;
};

TEST_P(BootFlowTest, TheBootEndsAsItsCaseSays) {
  const BootCase& c = GetParam();
  // Scripting happens only for cases that list answers; the others keep the backend's accepted
  // exchange.
  if (!c.exchange.empty()) session_.ScriptKeyExchange(c.exchange);
  if (c.arrange) c.arrange(*this);
  world_.ClearLog();

  // Activating the root starts the boot, so this has to come after the script and the arrangement.
  views_.root->SetActive(true);
  // The end is the first scene, or a quiet network and screen for two seconds after the
  // last change of what the screen shows.
  if (c.sceneOpens) {
    ASSERT_TRUE(world_.RunUntilRealTime([] { return FirstSceneOpen(); }, 30));
  }
  // Runs after an opened scene too, so a late request, notice or text change would still show up
  // in the checks below.
  ASSERT_TRUE(world_.RunForSettled(2.0));

  // For a boot that must stop, this is the check that it did not go on to the scene in the quiet
  // time.
  EXPECT_EQ(FirstSceneOpen(), c.sceneOpens);
  EXPECT_EQ(views_.status->GetText(), c.status);
  EXPECT_EQ(views_.detail->GetText(), c.detail);
  EXPECT_EQ(NoticeShown(), c.notice);
  EXPECT_EQ(session_.KeyExchangeCount(), c.keyExchanges);
  // The display step wrote header values 4 and 5 before the client's initialisation, which
  // kept them.
  for (const TestSupport::BackendRequest& request : session_.KeyExchangeRequests()) {
    // Checked on each attempt, so a retry that lost the headers would fail here too.
    EXPECT_EQ(request.Header(Config::ProtocolTexts::kPlatformHeader),
              std::string(Libs::LibsTexts::kPlatformLabelDesktop));
    EXPECT_EQ(request.Header(Config::ProtocolTexts::kOperatingSystemHeader),
              Engine::SystemInfo::OperatingSystem());
  }
  EXPECT_EQ(session_.Requests("GET", kPrefetchPath).size(), c.prefetches);
  EXPECT_EQ(session_.Journal().size(), c.prefetches) << "only the prefetch is an API request";
  // A missing preference reads as an empty text, which is how a case says that no version was
  // stored.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Keys::kPrefContentVersion), c.storedVersion);
  std::vector<std::string> downloads;
  for (std::size_t index : c.downloads) downloads.push_back(Label(index));
  // Compares order as well as content: labels have to start in table order, and a failed label
  // counts as started.
  EXPECT_EQ(views_.screen->DownloadsStarted(), downloads);
  EXPECT_EQ(views_.group->ActiveSelf(), c.groupShown);
  // The status text gives way to the progress group while downloading.
  EXPECT_EQ(views_.status->GetGameObject()->ActiveSelf(), !c.groupShown);
  // A failed prefetch does not stop the boot, so the scene can be open while the catalogue has no
  // list.
  EXPECT_EQ(Game::SessionCatalog::Prefetched().has_value(), c.prefetched);
  if (c.prefetched) {
    const auto& list = *Game::SessionCatalog::Prefetched();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Key, "k1");
    EXPECT_EQ(list[0].Title, "t1");
    EXPECT_EQ(list[0].Value, "v1");
    EXPECT_EQ(list[0].Detail, "d1");
    EXPECT_EQ(list[1].Key, "k2");
    // The second record has only a key. Its absent detail has to stay absent and not turn into an
    // empty text.
    EXPECT_FALSE(list[1].Detail.has_value());
  }
  // Only a boot that downloaded and finished has a full bar; one that failed midway also shows the
  // group, but its bar stops wherever it was.
  if (c.sceneOpens && c.groupShown) {
    EXPECT_FLOAT_EQ(views_.screen->BarShownFraction(), 1.0f);
    EXPECT_FLOAT_EQ(views_.bar->RectTransform()->Rect().Width(), BootLoadingScreen::kBarFullWidth);
  }
}

// Built from the table itself, so cases that expect every label follow it when it grows.
std::vector<std::size_t> AllLabels() {
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < Texts::kContentLabels.size(); ++i) all.push_back(i);
  return all;
}

// The cases store views of the texts, so these two strings need static lifetime.
const std::string kInitial(Texts::kInitialStatus);
// The last detail text of a boot that got through its content steps. It stays on screen when the
// scene opens.
const std::string kDone(Texts::kPreparingArt);

INSTANTIATE_TEST_SUITE_P(
    Scenarios, BootFlowTest,
    ::testing::Values(
        // A first run: the answer's version "1" differs from none stored, so the cache is
        // cleaned and the version stored; every label downloads, in table order.
        BootCase{"Accepted",
                 {},
                 [](BootFlowTest& t) { t.Serve("1"); },
                 true,
                 kInitial,
                 kDone,
                 Notice::None,
                 1,
                 1,
                 "1",
                 AllLabels(),
                 true,
                 true},
        BootCase{"BadSignature",
                 {KeyExchangeAnswer::Of(Kind::BadSignature)},
                 [](BootFlowTest& t) { t.Serve("1"); },
                 false,
                 Texts::kNoSession,
                 "",
                 Notice::None,
                 1,
                 0,
                 "",
                 {},
                 false,
                 false},
        BootCase{"ShortServerKey",
                 {KeyExchangeAnswer::Of(Kind::ShortServerKey)},
                 [](BootFlowTest& t) { t.Serve("1"); },
                 false,
                 Texts::kNoSession,
                 "",
                 Notice::None,
                 1,
                 0,
                 "",
                 {},
                 false,
                 false},
        BootCase{"StatusA",
                 {KeyExchangeAnswer::Of(Kind::NoticeD)},
                 [](BootFlowTest& t) { t.Serve("1"); },
                 false,
                 kInitial,
                 "",
                 Notice::D,
                 1,
                 0,
                 "",
                 {},
                 false,
                 false},
        BootCase{"StatusB",
                 {KeyExchangeAnswer::Of(Kind::NoticeB)},
                 [](BootFlowTest& t) { t.Serve("1"); },
                 false,
                 kInitial,
                 "",
                 Notice::B,
                 1,
                 0,
                 "",
                 {},
                 false,
                 false},
        BootCase{"JsonNull",
                 {KeyExchangeAnswer::Of(Kind::JsonNull)},
                 [](BootFlowTest& t) { t.Serve("1"); },
                 false,
                 Texts::kNoAnswer,
                 "",
                 Notice::None,
                 1,
                 0,
                 "",
                 {},
                 false,
                 false},
        BootCase{"NotBase64",
                 {KeyExchangeAnswer::Of(Kind::NotBase64)},
                 [](BootFlowTest& t) { t.Serve("1"); },
                 false,
                 kInitial,
                 "",
                 Notice::A,
                 1,
                 0,
                 "",
                 {},
                 false,
                 false},
        // The client's own retries, then one error notice; the boot tries nothing more.
        BootCase{"ServerErrorThreeTimes",
                 {KeyExchangeAnswer::ServerFailure(500), KeyExchangeAnswer::ServerFailure(500),
                  KeyExchangeAnswer::ServerFailure(500)},
                 [](BootFlowTest& t) { t.Serve("1"); },
                 false,
                 kInitial,
                 "",
                 Notice::A,
                 3,
                 0,
                 "",
                 {},
                 false,
                 false},
        BootCase{"PrefetchFails",
                 {},
                 [](BootFlowTest& t) {
                   // The prefetch is optional to the boot: after three failed attempts the
                   // downloads are still complete and the scene opens, only without a list.
                   t.Serve("1");
                   t.session_.Route("GET", std::string(kPrefetchPath),
                                    SessionAnswer::Error(500, "BROKEN", "prefetch down"));
                 },
                 true,
                 kInitial,
                 kDone,
                 Notice::None,
                 1,
                 3,
                 "1",
                 AllLabels(),
                 true,
                 false},
        BootCase{"EmptyLabelTable",
                 {},
                 [](BootFlowTest& t) {
                   t.Serve("1");
                   // With no labels the content steps are skipped as a whole: no detail text and
                   // no stored version, although the key exchange brought one. The prefetch still
                   // runs and the scene opens.
                   t.views_.screen->SetContentLabels({});
                 },
                 true,
                 kInitial,
                 "",
                 Notice::None,
                 1,
                 1,
                 "",
                 {},
                 false,
                 true},
        // A content system without a registered catalogue: nothing to clean or download.
        BootCase{"NoRemoteCatalogue",
                 {},
                 [](BootFlowTest& t) {
                   t.Serve("1");
                   // The content system is started here so that the catalogue is registered first
                   // and can then be taken away. The boot then meets a started system with no
                   // locators.
                   auto init = Addressables::InitializeAsync();
                   ASSERT_TRUE(t.world_.RunUntil([&] { return init.IsDone(); }, 10));
                   Addressables::Release(init);
                   Addressables::ClearResourceLocators();
                 },
                 true,
                 kInitial,
                 kDone,
                 Notice::None,
                 1,
                 1,
                 "",
                 {},
                 false,
                 true},
        // No content source at all: the catalogue check has nothing to ask.
        BootCase{"NoContentSource",
                 {},
                 nullptr,
                 false,
                 Texts::kCatalogueCheckFailed,
                 "",
                 Notice::None,
                 1,
                 1,
                 "",
                 {},
                 false,
                 true},
        BootCase{"ContentDoesNotStart",
                 {},
                 [](BootFlowTest& t) { t.Serve("1")->Remove("catalog.json"); },
                 false,
                 Texts::kContentStartFailed,
                 "",
                 Notice::None,
                 1,
                 1,
                 "",
                 {},
                 false,
                 true},
        BootCase{"CatalogueCheckFails",
                 {},
                 [](BootFlowTest& t) { t.Serve("1")->Remove("catalog.hash"); },
                 false,
                 Texts::kCatalogueCheckFailed,
                 "",
                 Notice::None,
                 1,
                 1,
                 "",
                 {},
                 false,
                 true},
        BootCase{"CatalogueUpdateFails",
                 {},
                 [](BootFlowTest& t) {
                   // Kept "1" against served "2" makes the check find an update. The served
                   // catalogue is then replaced by valid JSON that is no catalogue while its hash
                   // file stays, so the check passes and the update itself fails.
                   t.Keep("1");
                   t.Serve("2")->Put("catalog.json", std::string_view("{\"not\": \"it\"}"));
                 },
                 false,
                 Texts::kCatalogueUpdateFailed,
                 "",
                 Notice::None,
                 1,
                 1,
                 "",
                 {},
                 false,
                 true},
        // The kept catalogue is older than the served one: updated and cleaned; the answer's
        // version "1" is new to the store, so it is stored after the clean.
        BootCase{"UpdatePresent",
                 {},
                 [](BootFlowTest& t) {
                   t.Keep("0");
                   t.Serve("2");
                 },
                 true,
                 Texts::kCatalogueUpdating,
                 kDone,
                 Notice::None,
                 1,
                 1,
                 "1",
                 AllLabels(),
                 true,
                 true},
        BootCase{"UpdatedCatalogueSameVersion",
                 {},
                 [](BootFlowTest& t) {
                   // The stored version equals the one in the answer, so only the newer served
                   // catalogue sets off the update here. The status keeps the updating text, since
                   // no later step of a good boot writes it again.
                   Engine::PlayerPrefs::SetString(Keys::kPrefContentVersion, "1");
                   t.Keep("0");
                   t.Serve("2");
                 },
                 true,
                 Texts::kCatalogueUpdating,
                 kDone,
                 Notice::None,
                 1,
                 1,
                 "1",
                 AllLabels(),
                 true,
                 true},
        BootCase{"VersionChangedCleanOk",
                 {},
                 [](BootFlowTest& t) {
                   // The answer's version "7" has nothing to do with the packaged version "1"; it
                   // is only compared with the stored "0". The clean that follows spares bundles
                   // the current catalogue still uses, so after DownloadAll nothing is downloaded
                   // again.
                   Engine::PlayerPrefs::SetString(Keys::kPrefContentVersion, "0");
                   t.session_.SetContentVersion("7");
                   t.Serve("1");
                   t.DownloadAll();
                 },
                 true,
                 kInitial,
                 kDone,
                 Notice::None,
                 1,
                 1,
                 "7",
                 {},
                 false,
                 true},
        BootCase{"VersionChangedCleanFails",
                 {},
                 [](BootFlowTest& t) {
                   // A failed clean does not end the boot, but the stored version stays "0", so
                   // the next start sees a difference again and gets another try at the clean.
                   Engine::PlayerPrefs::SetString(Keys::kPrefContentVersion, "0");
                   t.session_.SetContentVersion("7");
                   t.Serve("1");
                   // Asked at steps of the content system: a returned text makes that step fail
                   // with it, an empty optional lets the step go on.
                   Addressables::SetFaultForTesting(
                       [](std::string_view step, std::string_view) -> std::optional<std::string> {
                         if (step == "CleanBundleCache") return "cache locked";
                         return std::nullopt;
                       });
                 },
                 true,
                 kInitial,
                 kDone,
                 Notice::None,
                 1,
                 1,
                 "0",
                 AllLabels(),
                 true,
                 true},
        BootCase{"EmptyVersionNeverCounts",
                 {},
                 [](BootFlowTest& t) {
                   // An empty version in the answer is not taken as a change from "5": the stored
                   // text stays as it was and the cached bundles are used.
                   Engine::PlayerPrefs::SetString(Keys::kPrefContentVersion, "5");
                   t.session_.SetContentVersion("");
                   t.Serve("1");
                   t.DownloadAll();
                 },
                 true,
                 kInitial,
                 kDone,
                 Notice::None,
                 1,
                 1,
                 "5",
                 {},
                 false,
                 true},
        BootCase{"SizeQueryFails",
                 {},
                 [](BootFlowTest& t) {
                   t.Serve("1");
                   Addressables::SetFaultForTesting(
                       [](std::string_view step,
                          std::string_view key) -> std::optional<std::string> {
                         // Fails the query of the fourth label only. No download has started by
                         // then, so the sizes are asked for ahead of the first download and a
                         // failed query costs no traffic.
                         if (step == "GetDownloadSizeAsync" && key == Label(3)) return "no size";
                         return std::nullopt;
                       });
                 },
                 false,
                 Texts::kSizeQueryFailed,
                 "",
                 Notice::None,
                 1,
                 1,
                 "1",
                 {},
                 false,
                 true},
        // The fifth bundle is served with other bytes of its size: its hash fails.
        BootCase{"DownloadFailsAtFifthLabel",
                 {},
                 [](BootFlowTest& t) {
                   t.Serve("1");
                   const std::string path = BundlePath(t.output_, 4);
                   std::vector<std::uint8_t> bytes = t.output_.files.at(path);
                   // One flipped bit leaves the length as it was, so the size query is still right
                   // and only the hash can tell. Downloads run one after another and stop at the
                   // failure: indices 0 to 4 start, later ones never do.
                   bytes[bytes.size() / 2] ^= 0x01;
                   t.source_->Put(path, std::move(bytes));
                 },
                 false,
                 kInitial,
                 Texts::kDownloadFailed,
                 Notice::None,
                 1,
                 1,
                 "1",
                 {0, 1, 2, 3, 4},
                 true,
                 true},
        // A second run: every label is in the cache, nothing downloads.
        BootCase{"AllSizesZero",
                 {},
                 [](BootFlowTest& t) {
                   Engine::PlayerPrefs::SetString(Keys::kPrefContentVersion, "1");
                   t.Serve("1");
                   t.DownloadAll();
                 },
                 true,
                 kInitial,
                 kDone,
                 Notice::None,
                 1,
                 1,
                 "1",
                 {},
                 false,
                 true}),
    [](const ::testing::TestParamInfo<BootCase>& info) { return std::string(info.param.name); });

// What the scenario table cannot show: the downloads' texts while they run, and the bundle
// that failed its hash is not used.
class BootDownloadTest : public BootFlowTest {};

TEST_F(BootDownloadTest, EachLabelShowsItsNameAndTheSizesWhileItDownloads) {
  Serve("1")->SetFrames(3);
  source_->SetTrickle(true);
  std::vector<std::string> details;
  std::vector<float> shown;
  views_.root->SetActive(true);
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] {
        const std::string& detail = views_.detail->GetText();
        // Called over and over during the run, so a text is recorded only when it differs from the
        // last one. Two neighbouring labels with the same name therefore make one entry.
        if (details.empty() || details.back() != detail) details.push_back(detail);
        shown.push_back(views_.screen->BarShownFraction());
        return FirstSceneOpen();
      },
      30));
  // The second and third labels share their name: shown once each, one after the other.
  std::vector<std::string> names;
  // The detail line also carries texts that are no download, such as the one for preparing the
  // art; the prefix sorts those out.
  for (const std::string& detail : details) {
    if (detail.starts_with(Texts::kDownloadPrefix)) names.push_back(detail);
  }
  // Entry 1 stands for both the second and the third label, so entry 2 is already the fourth
  // label's name.
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names[1], std::string(Texts::kDownloadPrefix) + "loading art" +
                          std::string(Texts::kDownloadSuffix));
  EXPECT_EQ(names[2],
            std::string(Texts::kDownloadPrefix) + "fonts" + std::string(Texts::kDownloadSuffix));
  // The bar only moves forward and never past full.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_LE(shown[i], 1.0f);
  }
  EXPECT_FLOAT_EQ(shown.back(), 1.0f);
  // The size text: megabytes of the total, downloaded never above it.
  const std::string size = views_.size->GetText();
  EXPECT_NE(size.find(" MB / "), std::string::npos) << size;
}

TEST_F(BootDownloadTest, ABundleThatFailsItsHashIsNotKept) {
  Serve("1");
  const std::string path = BundlePath(output_, 0);
  std::vector<std::uint8_t> bytes = output_.files.at(path);
  // Damages the last byte only, so a hash that left out the end of the file would let this
  // through.
  bytes.back() ^= 0x40;
  source_->Put(path, std::move(bytes));
  views_.root->SetActive(true);
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return views_.detail->GetText() == Texts::kDownloadFailed; }, 30));
  ASSERT_TRUE(world_.RunForSettled(1.0));
  // Were the damaged bundle kept, its size would read 0 and the next start would use it without
  // downloading it again.
  EXPECT_GT(SizeStillMissing(0), 0);
  EXPECT_FALSE(FirstSceneOpen());
  EXPECT_TRUE(
      world_.Logged(Engine::LogType::Warning, std::string(Texts::kLogDownloadFailed) + Label(0)));
}

TEST_F(BootDownloadTest, TheBarEasesATenthPerCallAndIsFullOnlyAtOne) {
  const struct {
    float target;
    float shown;
  } steps[] = {{0.5f, 0.05f}, {0.5f, 0.095f}, {0.0f, 0.0855f}, {0.999f, 0.1768500f},
               {1.0f, 1.0f},  {0.2f, 0.92f},  {1.5f, 1.0f}};
  for (const auto& step : steps) {
    views_.screen->SetBarTarget(step.target);
    EXPECT_NEAR(views_.screen->BarShownFraction(), step.shown, 1e-6f) << step.target;
    EXPECT_NEAR(views_.bar->RectTransform()->Rect().Width(),
                step.shown * BootLoadingScreen::kBarFullWidth, 1e-3f);
  }
}

// The first scene waits for the prefetch however long it takes, and opens once it ends. The
// backend holds the prefetch until the test lets it go, so the content steps surely end first.
TEST_F(BootDownloadTest, TheFirstSceneWaitsForASlowPrefetch) {
  Serve("1");
  // With every bundle cached, the prefetch is the only thing left for the boot to wait on.
  DownloadAll();
  auto release = std::make_shared<std::promise<void>>();
  // The handler is stored as a copyable function, and a shared future can be copied into it where
  // a plain one could not.
  std::shared_future<void> released = release->get_future().share();
  session_.Route("GET", std::string(kPrefetchPath), [released](const TestSupport::SessionRequest&) {
    // If an assertion ends the test early, the promise is destroyed with it, which also ends this
    // wait.
    released.wait_for(std::chrono::seconds(20));  // bounds a hang only
    return SessionAnswer::Json(kPrefetchJson);
  });
  views_.root->SetActive(true);
  // Frames only (no network settling, which would wait for the held prefetch); real time
  // bounds a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (views_.detail->GetText() != Texts::kPreparingArt &&
         std::chrono::steady_clock::now() < deadline) {
    world_.Step();
  }
  // The loop above ends on the text or on the deadline; this tells which of the two it was.
  ASSERT_EQ(views_.detail->GetText(), Texts::kPreparingArt);
  // The content steps are over here, so a boot that did not wait for the prefetch would open the
  // scene within these frames.
  world_.StepFrames(60);
  EXPECT_FALSE(FirstSceneOpen());
  EXPECT_FALSE(Game::SessionCatalog::Prefetched().has_value());
  release->set_value();
  ASSERT_TRUE(world_.RunUntilRealTime([] { return FirstSceneOpen(); }, 30));
  EXPECT_TRUE(Game::SessionCatalog::Prefetched().has_value());
}

// A restart runs a second, independent start-up: a second key exchange and prefetch.
TEST_F(BootDownloadTest, RestartStartsASecondChain) {
  // One scripted answer covers the first start only; the restart gets the backend's accepted
  // exchange.
  session_.ScriptKeyExchange({KeyExchangeAnswer::Of(Kind::NoticeD)});
  Serve("1");
  views_.root->SetActive(true);
  ASSERT_TRUE(world_.RunUntilRealTime([] { return NoticeShown() == Notice::D; }, 30));
  views_.screen->Restart();
  // Read without a step in between: the restart puts the first text back at once.
  EXPECT_EQ(views_.status->GetText(), Texts::kInitialStatus);
  ASSERT_TRUE(world_.RunUntilRealTime([] { return FirstSceneOpen(); }, 30));
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
  // The first start ended at its notice, before any prefetch, so only the second one sent it.
  EXPECT_EQ(session_.Requests("GET", kPrefetchPath).size(), 1u);
}

// An overlay left open by an earlier scene goes at launch; a restart leaves the overlay be.
TEST_F(BootDownloadTest, AwakeHidesALeftOverOverlayAndRestartDoesNot) {
  // Both starts are made to end at a notice, so neither goes on to the content steps or the scene.
  session_.ScriptKeyExchange(
      {KeyExchangeAnswer::Of(Kind::NoticeB), KeyExchangeAnswer::Of(Kind::NoticeB)});
  Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance();
  overlay->Show();
  ASSERT_TRUE(overlay->IsOpen());
  views_.root->SetActive(true);
  // No frame has run since the activation, so the overlay was hidden during the activation itself.
  EXPECT_FALSE(overlay->IsOpen());
  ASSERT_TRUE(world_.RunUntilRealTime([] { return NoticeShown() == Notice::B; }, 30));
  overlay->Show();
  views_.screen->Restart();
  // The notice of the first start is still up and cannot show that the second one ran, so the wait
  // is for the second key exchange.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return session_.KeyExchangeCount() == 2; }, 30));
  EXPECT_TRUE(overlay->IsOpen());
}

}  // namespace
}  // namespace Tarv::UI::Testing
