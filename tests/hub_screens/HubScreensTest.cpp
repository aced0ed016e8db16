// The hub's screens as the program runs them: launch to the hub over the loopback backend with
// the demo account and the chat channel, then the screens driven by the screen runs' own step
// files (clicks through the UI driver), the account read again from the backend after each so
// the client's state and the backend's agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.UI/Hub/HubScreen.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/platform/SteamApi.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/Text.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/realtime/ChannelBackend.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace {

namespace fs = std::filesystem;
namespace Keys = Tarv::Config::KeyTexts;

constexpr const char* kSecret = "9a1c2a9e7b3d5c8e0a6f1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f6";
constexpr std::uint64_t kStoreUserId = 76561198000004343ull;
// Bounds a hang only: every wait below is a condition.
constexpr double kRealSeconds = 240.0;
constexpr std::int32_t kOnline = 12;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ServedContentVersion() {
  const std::string catalogue =
      ReadAll(fs::path(ORLITH_SERVED_CONTENT_DIR) / "content" / "catalog.json");
  std::smatch found;
  const std::regex version(R"re("contentVersion"\s*:\s*"([^"]*)")re");
  return std::regex_search(catalogue, found, version) ? found[1].str() : std::string();
}

Tarv::Models::ChannelFeedEntry Line(std::int32_t id, const char* name, const char* text) {
  Tarv::Models::ChannelFeedEntry entry;
  entry.Int0 = id;
  entry.Text1 = name;
  entry.Text5 = text;
  return entry;
}

class HubScreensTest : public ::testing::Test {
 protected:
  HubScreensTest() {
    char folder[] = "/tmp/orlith-hub-screens-XXXXXX";
    root_ = ::mkdtemp(folder) ? fs::path(folder) : fs::path();
    TestSupport::DemoAccountSettings settings;
    settings.StoreTicketSecret = kSecret;
    settings.StoreUserId = kStoreUserId;
    settings.ContentVersion = ServedContentVersion();
    demo_ = std::make_unique<TestSupport::DemoAccount>(session_, settings);
    http_.ServeStatic("/", ORLITH_SERVED_CONTENT_DIR);
    channel_.OpenChatRoom({Line(1, "Mira", "Good luck, everyone!"), Line(2, "Keeper", "Welcome to the hub chat.")},
                          kOnline, Line(0, "You", ""));
  }
  ~HubScreensTest() override {
    world_.reset();
    ::unsetenv("ORLITH_CONTENT_URL");
    ::unsetenv("ORLITH_CHANNEL_URL");
    std::error_code error;
    if (!root_.empty()) fs::remove_all(root_, error);
  }

  void PrepareProcess() {
    Engine::Application::SetWritableRoot(root_);
    Engine::Application::SetDataPath(ORLITH_PLAYER_DATA_DIR);
    ::unsetenv("ORLITH_API_URL");
    ::unsetenv("ORLITH_SERVER_VERIFICATION_KEY");
    ::setenv("ORLITH_CONTENT_URL", http_.BaseUrl().c_str(), 1);
    ::setenv("ORLITH_CHANNEL_URL", channel_.Url().c_str(), 1);
    session_.ConfigureClient();
    Engine::SteamApi::StandInConfig store;
    store.configured = true;
    store.steamId = kStoreUserId;
    store.ticketSecret = kSecret;
    Engine::SteamApi::SetConfigForTesting(store);
    Engine::PlayerPrefs::Reload();
    Engine::ProtectedPrefs::Reload();
  }

  // Plays the steps (a step file's text, includes relative to the scripts folder); answers
  // the script's failure. Pictures are the screen runs'.
  std::string Play(const std::string& text) {
    const fs::path kept = fs::current_path();
    fs::current_path(fs::path(ORLITH_SCRIPTS_DIR) / "screens");
    std::vector<Engine::InputScript::Step> steps = Engine::InputScript::Parse(text);
    fs::current_path(kept);
    std::erase_if(steps, [](const Engine::InputScript::Step& step) {
      return step.kind == Engine::InputScript::Kind::Screenshot ||
             step.kind == Engine::InputScript::Kind::Quit;
    });
    Engine::InputScript player(std::move(steps));
    if (!world_->RunUntilRealTime([&] { return player.Done(); }, kRealSeconds)) {
      return "the steps did not end; the active scene is '" +
             Engine::SceneManager::GetActiveScene().Name() + "'";
    }
    return player.FailureMessage();
  }
  std::string ToHub() {
    world_ = std::make_unique<Orlith::Testing::TestWorld>();
    world_->StartPlayer();
    return Play("include ../steps/to-hub.steps\n");
  }

  std::string TextAt(const char* path) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Find(path);
    if (!object) return "<no " + std::string(path) + ">";
    Engine::Ref<Engine::Text> text = object->GetComponent<Engine::Text>();
    return text ? text->GetText() : "<no text at " + std::string(path) + ">";
  }
  // The backend's balance and the client's, with the header that shows it.
  void ExpectBalanceAgrees() {
    Engine::Ref<Tarv::Managers::AccountManager> account = Tarv::Managers::AccountManager::TryGetInstance();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->Balance, demo_->Balance());
    EXPECT_EQ(TextAt("Home/Header/Balance"), std::to_string(demo_->Balance()));
  }
  static bool OverlayOpen() {
    Engine::Ref<Tarv::Core::LoadingOverlay> overlay = Tarv::Core::LoadingOverlay::TryGetInstance();
    return overlay && overlay->IsOpen();
  }

  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_{http_};
  TestSupport::ChannelBackend channel_{http_, std::string()};
  std::unique_ptr<TestSupport::DemoAccount> demo_;
  std::unique_ptr<Orlith::Testing::TestWorld> world_;
  fs::path root_;
};

TEST_F(HubScreensTest, TheHubsScreensAgreeWithTheBackendAfterEachStep) {
  ASSERT_FALSE(root_.empty());
  PrepareProcess();
  // The arrival: the once-a-day chain opened and closed (the step file closes it), its day
  // stored in ISO form, the overlay down, the session entry ready with the demo's code.
  ASSERT_EQ(ToHub(), "");
  EXPECT_FALSE(OverlayOpen());
  const std::string day = Engine::PlayerPrefs::GetString(Keys::kHubDailyPreference);
  EXPECT_TRUE(Engine::DateTime::TryParseExact(day, "s")) << day;
  EXPECT_EQ(TextAt("Home/Header/SessionEntry/Label/Code"), "07");
  ExpectBalanceAgrees();

  // Back to the hub (the menu bar's first button reopens it): the chain does not run again today.
  ASSERT_EQ(Play("click Home/MenuBar/MenuButton0\nwait 1\nwait-scene Home 60\n"
                 "include ../steps/hub-ready.steps\nwait 1\n"),
            "");
  Engine::Ref<Tarv::UI::HubScreen> hub =
      Engine::GameObject::Find("HubScreen") ? Engine::GameObject::Find("HubScreen")->GetComponent<Tarv::UI::HubScreen>()
                                            : Engine::Ref<Tarv::UI::HubScreen>();
  ASSERT_TRUE(hub);
  EXPECT_TRUE(hub->ArrivalDone());
  EXPECT_FALSE(Engine::GameObject::Find("DailyPopup(Clone)") &&
               Engine::GameObject::Find("DailyPopup(Clone)")->ActiveSelf());
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Keys::kHubDailyPreference), day);

  // The mailbox's first page, the draw board's draw, the roster's four entries and the loadout
  // editor, each closed again; the balance agrees after each.
  for (const char* walk : {"walk-hub-mail", "walk-hub-draw", "walk-hub-roster", "walk-hub-loadout"}) {
    SCOPED_TRACE(walk);
    ASSERT_EQ(Play(std::string("include ../steps/") + walk + ".steps\ninclude ../steps/hub-settled.steps\n"), "");
    ExpectBalanceAgrees();
  }

  // The chat: the panel shows the room's count and lines over the channel.
  ASSERT_EQ(Play("include ../steps/walk-hub-chat.steps\n"), "");
}

}  // namespace
