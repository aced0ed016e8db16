// From launch to the hub as the program runs it: the player's start-up hooks, the built-in
// scenes and resources and the served content the build makes, the loopback backend with the
// demo account behind the session protocol, the store stand-in sharing the ticket secret
// with it, and the program's own step file played through the input script. A second start
// on the same disk signs in by itself with the remembered token and downloads nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Game/Session/DeviceTierProbe.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/UiDriver.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/inprocess/InProcessProgram.h"
#include "tests/support/session/SessionRequest.h"

namespace {

namespace fs = std::filesystem;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;
using Engine::LogType;

constexpr const char* kSecret = "4f1c2a9e7b3d5c8e0a6f1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f6";
constexpr std::uint64_t kStoreUserId = 76561198000004242ull;

// The session paths in the order the backend received them, each once (the first time).
std::vector<std::string> FirstSeen(const std::vector<TestSupport::SessionRequest>& journal) {
  std::vector<std::string> paths;
  for (const TestSupport::SessionRequest& request : journal) {
    if (std::find(paths.begin(), paths.end(), request.Path) == paths.end()) {
      paths.push_back(request.Path);
    }
  }
  return paths;
}

std::ptrdiff_t IndexOf(const std::vector<std::string>& paths, std::string_view path) {
  const auto found = std::find(paths.begin(), paths.end(), path);
  return found == paths.end() ? -1 : found - paths.begin();
}

class BootToHubTest : public TestSupport::InProcessProgram {
 protected:
  BootToHubTest()
      : InProcessProgram("orlith-boot-to-hub", {ORLITH_SERVED_CONTENT_DIR, ORLITH_PLAYER_DATA_DIR, {}},
                         {kSecret, kStoreUserId}) {}
  // The demo account, with its entries or as a new player's without.
  void UseAccount(bool noEntries) {
    TestSupport::DemoAccountSettings settings = AccountSettings();
    settings.NoEntries = noEntries;
    InProcessProgram::UseAccount(settings);
  }

  // Starts the player and plays the step file to its end (without its quit when stayInHub, so
  // the program stays in the hub); answers the script's failure.
  std::string RunToHub(bool stayInHub = false, const char* script = ORLITH_TO_HUB_SCRIPT) {
    StartProgram();
    return PlaySteps(Engine::InputScript::Load(script), /*keepQuit=*/!stayInHub);
  }

  // Runs until the scene is active, its screen has shown what it loaded (the object at the
  // path is active) and the loading overlay is down, with the network settled.
  bool RunUntilShown(std::string_view scene, std::string_view path) {
    return world_->RunUntilRealTime(
        [&] {
          Engine::Ref<Tarv::Core::LoadingOverlay> overlay =
              Tarv::Core::LoadingOverlay::TryGetInstance();
          return Engine::SceneManager::GetActiveScene().Name() == scene &&
                 Engine::UiDriver::IsActive(path) && !(overlay && overlay->IsOpen());
        },
        kRealSeconds);
  }

  // Ends the run's process: the objects, then every static, as a new process would have.
  void EndProcess() {
    Engine::PlayerPrefs::Save();
    Engine::ProtectedPrefs::Save();
    world_.reset();
    ::unsetenv("ORLITH_CONTENT_URL");
    Engine::StaticReset::ResetAll();
  }

  // Bundle downloads from the served content.
  std::size_t BundleFetches() const {
    std::size_t count = 0;
    for (const TestSupport::BackendRequest& request : http_.Journal()) {
      if (request.Path.find("/bundles/") != std::string::npos) ++count;
    }
    return count;
  }

  void ExpectHubOpen() {
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Home");
    EXPECT_EQ(Engine::Application::ExitCode(), 0);
    const std::string balance = std::to_string(demo_->Balance());
    EXPECT_EQ(TextAt("Home/Header/Balance"), balance);
    const std::string name = TextAt("Home/Header/Name");
    EXPECT_TRUE(name == demo_->DisplayName() || name == demo_->Settings().UserName) << name;
    EXPECT_TRUE(
        world_->Logged(LogType::Log, "home: the hub is open for " + name + ", balance " + balance));
  }
};

TEST_F(BootToHubTest, TheStepFileLeadsFromLaunchToTheHubAndASecondStartSignsInByItself) {
  ASSERT_FALSE(root_.empty());
  PrepareProcess();
  const std::string failure = RunToHub();
  ASSERT_EQ(failure, "");
  ExpectHubOpen();
  // The hub's arrival: the overlay down, the once-a-day chain run (the step file closed it) with
  // its day stored in ISO form, the session entry shown ready with the demo's code.
  EXPECT_FALSE(Tarv::Core::LoadingOverlay::TryGetInstance() &&
               Tarv::Core::LoadingOverlay::TryGetInstance()->IsOpen());
  EXPECT_TRUE(Engine::DateTime::TryParseExact(Engine::PlayerPrefs::GetString(Keys::kHubDailyPreference), "s"))
      << Engine::PlayerPrefs::GetString(Keys::kHubDailyPreference);
  EXPECT_EQ(TextAt("Home/Header/SessionEntry/Label/Code"), "07");

  // The journal: the key exchange first, then the boot's prefetch, the sign-in and the store
  // ticket, the entries, the entry sign-in, the state and both bootstrap lists, then the hub.
  ASSERT_GE(session_.KeyExchangeCount(), 1u);
  const std::size_t exchangeAt = session_.KeyExchangeRequests().front().Index;
  const std::vector<TestSupport::SessionRequest> journal = session_.Journal();
  ASSERT_FALSE(journal.empty());
  EXPECT_LT(exchangeAt, journal.front().Http.Index);
  const std::vector<std::string> seen = FirstSeen(journal);
  // Steps in order; the two bootstrap lists are read side by side, in either order.
  const std::vector<std::vector<std::string_view>> order = {
      {Paths::kBootPrefetch1180},
      {Paths::kAuth487},
      {Paths::kPlatformTicket1163},
      {Paths::kAccount388},
      {Paths::kAccountSignIn},
      {Paths::kAccountState},
      {Paths::kStateBootstrap984, Paths::kStateBootstrapB1146}};
  std::string trace;
  for (const std::string& path : seen) trace += path + " ";
  std::ptrdiff_t last = -1;
  for (const std::vector<std::string_view>& step : order) {
    std::ptrdiff_t stepLast = last;
    for (std::string_view path : step) {
      const std::ptrdiff_t at = IndexOf(seen, path);
      EXPECT_GT(at, last) << path << " is missing or out of order: " << trace;
      stepLast = std::max(stepLast, at);
    }
    last = stepLast;
  }
  // The hub's reads come after the bootstrap lists: the offers panel's list among them.
  EXPECT_LT(last + 1, static_cast<std::ptrdiff_t>(seen.size())) << "the hub read nothing";
  EXPECT_GT(IndexOf(seen, Engine::Format(Paths::kMenuList528, 1)), last) << trace;
  for (const TestSupport::SessionRequest& request : journal) {
    EXPECT_TRUE(request.SessionKnown) << request.Path;
  }

  // The first run's preferences and the stored content version.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Keys::kPrefFirstRun), Keys::kFirstRunMarker);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Keys::kPrefQuality),
            Tarv::Game::DeviceTierProbe::GetTier());
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Keys::kPrefContentVersion),
            TestSupport::ServedContentVersion(ORLITH_SERVED_CONTENT_DIR));
  EXPECT_GT(BundleFetches(), 0u);

  // The tokens live only in the protected store: never in the preferences, never plain on disk.
  std::vector<std::string> tokens = demo_->EntryTokens();
  tokens.push_back(demo_->AccountToken());
  const std::optional<std::string>& tokenKey = Tarv::Config::SessionTokens::PrefsKeyB();
  ASSERT_TRUE(tokenKey.has_value());
  const std::string kept = Engine::ProtectedPrefs::GetString(*tokenKey);
  EXPECT_NE(std::find(tokens.begin(), tokens.end(), kept), tokens.end()) << kept;
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(*tokenKey));
  const fs::path prefsPath = Engine::PlayerPrefs::FilePath();
  const fs::path protectedPath = Engine::ProtectedPrefs::FilePath();
  EndProcess();
  const std::string prefsFile = TestSupport::ReadWholeFile(prefsPath);
  const std::string protectedFile = TestSupport::ReadWholeFile(protectedPath);
  EXPECT_FALSE(prefsFile.empty());
  EXPECT_FALSE(protectedFile.empty());
  for (const std::string& token : tokens) {
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(prefsFile.find(token), std::string::npos) << "a token in the preferences";
    EXPECT_EQ(protectedFile.find(token), std::string::npos) << "a token in plain text";
  }

  // The second start: the same disk, a new process, on the next day (so the hub's once-a-day
  // chain opens again, as the step file closes it). It signs in with the remembered token (no
  // name and password) and downloads nothing.
  Engine::Clock::SetSource([] {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Engine::DateTime::FromUnixTimeMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + 86'400'000);
  });
  http_.ClearJournal();
  session_.ClearJournal();
  PrepareProcess();
  // The first-time intro was seen on this disk: it stays closed, so the step file's two steps
  // that close it are left out of this start.
  std::vector<Engine::InputScript::Step> steps = Engine::InputScript::Load(ORLITH_TO_HUB_SCRIPT);
  const std::size_t before = steps.size();
  std::erase_if(steps, [](const Engine::InputScript::Step& step) {
    return step.target.rfind("Home/IntroPopup", 0) == 0;
  });
  ASSERT_EQ(before - steps.size(), 2u);
  StartProgram();
  ASSERT_EQ(PlaySteps(std::move(steps), /*keepQuit=*/true), "");
  ExpectHubOpen();
  EXPECT_FALSE(Engine::UiDriver::IsActive("Home/IntroPopup")) << "the intro opened on the second start";
  const std::vector<std::string> again = FirstSeen(session_.Journal());
  EXPECT_EQ(IndexOf(again, Paths::kAuth487), -1);
  EXPECT_GE(IndexOf(again, Paths::kAccount387), 0);
  EXPECT_EQ(BundleFetches(), 0u);
}

// A new player: an account without entries goes from the sign-in through entry select to
// character creation (the creation run's step file), and the character made there enters the
// hub; the request journal shows the chain in its order, once each.
TEST_F(BootToHubTest, ANewPlayersCharacterIsMadeSignedInAndEntersTheHub) {
  ASSERT_FALSE(root_.empty());
  UseAccount(true);
  PrepareProcess();
  ASSERT_EQ(RunToHub(true, ORLITH_CREATE_CHARACTER_SCRIPT), "");
  ExpectHubOpen();
  const std::vector<std::string> seen = FirstSeen(session_.Journal());
  std::string trace;
  for (const std::string& path : seen) trace += path + " ";
  const std::vector<std::string_view> order = {
      Paths::kAuth487,      Paths::kAccount388,        Paths::kAccountSignIn,
      Paths::kAccountState, Paths::kStateBootstrap984, Paths::kStateBootstrapB1146};
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_GE(IndexOf(seen, order[i]), 0) << order[i] << " is missing: " << trace;
  }
  EXPECT_LT(IndexOf(seen, Paths::kAccount388), IndexOf(seen, Paths::kAccountSignIn)) << trace;
  EXPECT_LT(IndexOf(seen, Paths::kAccountSignIn), IndexOf(seen, Paths::kAccountState)) << trace;
  // One creation, one entry sign-in: the list read first, then the POST to the same path.
  EXPECT_EQ(session_.Requests("POST", Paths::kAccount388).size(), 1u);
  EXPECT_EQ(session_.Requests("POST", Paths::kAccountSignIn).size(), 1u);
  ASSERT_EQ(demo_->EntryTokens().size(), 1u);
  EXPECT_EQ(Tarv::Config::SessionTokens::Token(), demo_->EntryTokens()[0]);
  Engine::Ref<Tarv::Managers::PlayerStateManager> state =
      Tarv::Managers::PlayerStateManager::Instance();
  ASSERT_TRUE(state && state->Profile);
  EXPECT_EQ(state->Profile->TextA, "Brave Hero");
  Engine::Ref<Tarv::Core::LoadingOverlay> overlay = Tarv::Core::LoadingOverlay::TryGetInstance();
  EXPECT_FALSE(overlay && overlay->IsOpen());
  EndProcess();
}

// The hub's buttons into the unlock, overview, group and ranking scenes, each left by its own
// way back: every scene shows what the demo account holds, and the hub opens again each time.
TEST_F(BootToHubTest, EveryHubSceneOfTheHubButtonsOpensWithTheAccountsDataAndLeadsBack) {
  ASSERT_FALSE(root_.empty());
  PrepareProcess();
  ASSERT_EQ(RunToHub(/*stayInHub=*/true), "");
  ASSERT_TRUE(RunUntilShown("Home", "Home/HubTabs/Crafting"));
  const std::size_t logsAtHub = world_->Logs().size();

  struct Walk {
    // The hub's section holding the button: its tab shows the button's page.
    const char* tab;
    const char* button;
    const char* scene;
    // Active once the scene's screen has shown what it read (for the unlock panel: the served
    // icon of the selected entry's last card).
    const char* ready;
    const char* textPath;
    std::string text;
    const char* back;
  };
  const Walk walks[] = {
      {"Home/HubTabs/Crafting", "Home/HubButtons/Crafting/UnlocksButton", "HubSection4",
       "UnlockPanel/Main/Details/PrimaryViews/View_path_mage/Slot5/Card/Icon",
       "UnlockPanel/Main/Details/EntryTitle", "Mage path", "UnlockPanel/Main/ExitButton"},
      {"Home/HubTabs/Crafting", "Home/HubButtons/Crafting/UnlockOverviewButton", "HubSection6",
       "UnlockOverviewPanel/Primary/NoPrimary", "UnlockOverviewPanel/Secondary1/Title", "First art",
       "UnlockOverviewPanel/ExitButton"},
      {"Home/HubTabs/Social", "Home/HubButtons/Social/GroupButton", "StartupLink2", "GroupPanel/Pages/Mine/CreateButton",
       "GroupPanel/Pages/Find/Results/Row(Clone)/Second", "Night Owls", "GroupPanel/CloseButton"},
      {"Home/HubTabs/Battle", "Home/HubButtons/Battle/RankingButton", "StartupLink3",
       "RankingScene/Window/RankingPanel/Rows/Row(Clone)",
       "RankingScene/Window/RankingPanel/RankText", "21", "RankingScene/Window/CloseButton"},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.scene);
    ASSERT_TRUE(world_->Click(walk.tab));
    ASSERT_TRUE(world_->Click(walk.button));
    ASSERT_TRUE(RunUntilShown(walk.scene, walk.ready))
        << "the active scene is '" << Engine::SceneManager::GetActiveScene().Name() << "'";
    EXPECT_EQ(TextAt(walk.textPath), walk.text);
    world_->StepFrames(30);  // past the opening animation of an animated panel
    ASSERT_TRUE(world_->Click(walk.back));
    ASSERT_TRUE(RunUntilShown("Home", walk.tab));
  }
  ExpectHubOpen();
  const std::vector<Engine::LogEntry> logs = world_->Logs();
  for (std::size_t i = logsAtHub; i < logs.size(); ++i) {
    const LogType type = logs[i].type;
    EXPECT_FALSE(type == LogType::Error || type == LogType::Exception || type == LogType::Assert)
        << logs[i].text;
  }
}

}  // namespace
