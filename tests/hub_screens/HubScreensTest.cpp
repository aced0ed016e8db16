// The hub's screens as the program runs them: launch to the hub over the loopback backend with
// the demo account and the chat channel, then the screens driven by the screen runs' own step
// files (clicks through the UI driver), the account read again from the backend after each so
// the client's state and the backend's agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.UI/Social/Chat/RealtimeEventSubscriber.h"
#include "Tarv.UI/Hub/HubScreen.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "Tarv.UI/Character/Roster/RosterStore.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "tests/support/inprocess/InProcessProgram.h"
#include "tests/support/realtime/ChannelBackend.h"

namespace {

namespace Keys = Tarv::Config::KeyTexts;

constexpr const char* kSecret = "9a1c2a9e7b3d5c8e0a6f1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f6";
constexpr std::uint64_t kStoreUserId = 76561198000004343ull;
constexpr std::int32_t kOnline = 12;

Tarv::Models::ChannelFeedEntry Line(std::int32_t id, const char* name, const char* text) {
  Tarv::Models::ChannelFeedEntry entry;
  entry.Int0 = id;
  entry.Text1 = name;
  entry.Text5 = text;
  return entry;
}

class HubScreensTest : public TestSupport::InProcessProgram {
 protected:
  HubScreensTest()
      : InProcessProgram("orlith-hub-screens",
                         {ORLITH_SERVED_CONTENT_DIR, ORLITH_PLAYER_DATA_DIR, ORLITH_SCRIPTS_DIR},
                         {kSecret, kStoreUserId}) {
    channel_.OpenChatRoom({Line(1, "Mira", "Good luck, everyone!"), Line(2, "Keeper", "Welcome to the hub chat.")},
                          kOnline, Line(0, "You", ""));
  }
  ~HubScreensTest() override {
    // The program's chat connection ends before the channel does.
    world_.reset();
    ::unsetenv("ORLITH_CHANNEL_URL");
  }

  void PrepareProcess() {
    ::setenv("ORLITH_CHANNEL_URL", channel_.Url().c_str(), 1);
    InProcessProgram::PrepareProcess();
  }
  std::string ToHub() {
    StartProgram();
    return Play("include ../steps/to-hub.steps\n");
  }

  // The backend's balance and the client's, with the header that shows it.
  void ExpectBalanceAgrees() {
    Engine::Ref<Tarv::Managers::AccountManager> account = Tarv::Managers::AccountManager::TryGetInstance();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->Balance, demo_->Balance());
    EXPECT_EQ(TextAt("Home/Header/Balance"), std::to_string(demo_->Balance()));
  }
  // Launch to the hub, ready and settled, with the once-a-day chain closed.
  void Arrive() {
    PrepareProcess();
    ASSERT_EQ(ToHub(), "");
    ASSERT_EQ(Play("include ../steps/hub-ready.steps\ninclude ../steps/hub-settled.steps\n"), "");
  }
  std::size_t Sent(std::string_view method, std::string_view path) const {
    return session_.Requests(method, path).size();
  }
  template <class T>
  static Engine::Ref<T> Found(const char* path) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Find(path);
    return object ? object->GetComponent<T>() : Engine::Ref<T>();
  }

  TestSupport::ChannelBackend channel_{http_, std::string()};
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

// The balance's walks: a mail's balance attachment claimed, link 1's reward, and the board drawn
// to its last prize. Each credits locally what the backend credited.
TEST_F(HubScreensTest, TheMailTheLinkAndTheLastDrawCreditWhatTheBackendCredits) {
  ASSERT_FALSE(root_.empty());
  Arrive();
  Engine::Ref<Tarv::Managers::AccountManager> account = Tarv::Managers::AccountManager::TryGetInstance();
  ASSERT_TRUE(account);

  // The first mail's 100 coins: one overlay from the claim to the first page read again.
  {
    SCOPED_TRACE("mail claim");
    const std::int64_t before = demo_->Balance();
    ASSERT_EQ(Play("click Home/Shortcuts/Button6\n"
                   "expect-text MailboxScreen(Clone)/Window/Panel/List/Row0/Title \"Welcome to Orlith\" 30\n"
                   "wait 1\nclick MailboxScreen(Clone)/Window/Panel/List/Row0\n"
                   "expect-text MailboxScreen(Clone)/Window/Panel/Detail/Title \"Welcome to Orlith\" 30\nwait 1\n"),
              "");
    // The reward cell is the claim: the claim, the first page read again, the alert.
    ASSERT_EQ(Play("click MailboxScreen(Clone)/Window/Panel/Detail/Attachment/Reward\n"
                   "wait-active AlertPopup(Clone)/Panel 30\n"
                   "expect-text MailboxScreen(Clone)/Window/Panel/List/Pager/Page \"1 / 3\" 30\n"
                   "wait 1\n"),
              "");
    EXPECT_EQ(Sent("POST", Tarv::Http::EndpointPaths::kActionPopupC720), 1u);
    EXPECT_EQ(demo_->Balance(), before + 100);
    ExpectBalanceAgrees();
    EXPECT_FALSE(OverlayOpen());
    ASSERT_EQ(Play("click AlertPopup(Clone)/Panel/CloseButton\nwait 1\n"
                   "click MailboxScreen(Clone)/Window/Panel/CloseButton\nwait 1\n"),
              "");
  }

  // Link 1: marked used at once, its 50 coins one second after the claim's answer (which
  // itself waits a second), on unscaled time.
  {
    SCOPED_TRACE("link claim");
    const std::int64_t before = demo_->Balance();
    ASSERT_EQ(Play("click Home/MenuKeys/Key20\nwait-active LinksPanel(Clone)/Window 30\nwait 1\n"
                   "click LinksPanel(Clone)/Window/Link1/Button\nwait 0.5\n"),
              "");
    EXPECT_TRUE(account->LinkFlags.LinkB);
    EXPECT_EQ(account->Balance, before) << "not before the two waits";
    ASSERT_EQ(Play("wait 2\n"), "");
    EXPECT_EQ(Sent("POST", Tarv::Http::EndpointPaths::kAccount407), 1u);
    EXPECT_EQ(demo_->Balance(), before + 50);
    ExpectBalanceAgrees();
    EXPECT_FALSE(OverlayOpen());
    ASSERT_EQ(Play("click LinksPanel(Clone)/Window/CloseButton\nwait 1\n"), "");
  }

  // The board: three prizes drawn at the start; each draw adds one; the 25th shows its prize
  // and the board's bonus of 200 in two lines.
  {
    SCOPED_TRACE("draws");
    ASSERT_EQ(Play("click Home/MenuKeys/Key23\nwait-active 23(Clone)/Window/Panel 30\n"
                   "expect-count 23(Clone)/Window/Panel/Marks 3 30\nwait 1\n"),
              "");
    for (int drawn = 4; drawn <= 25; ++drawn) {
      SCOPED_TRACE(drawn);
      const std::int64_t before = demo_->Balance();
      // The last draw also marks the bonus cell.
      const int marks = drawn == 25 ? 26 : drawn;
      ASSERT_EQ(Play("click 23(Clone)/Window/Panel/DrawButton\n"
                     "expect-count 23(Clone)/Window/Panel/Marks " + std::to_string(marks) + " 30\n"
                     "wait-active RewardListDialog(Clone)/Panel 30\nwait 0.5\n"),
                "");
      Engine::Ref<Tarv::UI::RewardListDialog> dialog = Found<Tarv::UI::RewardListDialog>("RewardListDialog(Clone)");
      ASSERT_TRUE(dialog);
      ExpectBalanceAgrees();
      if (drawn == 25) {
        EXPECT_EQ(dialog->Spawned().size(), 2u);
        EXPECT_EQ(demo_->Balance(), before + 300 + 200);
      } else {
        EXPECT_EQ(dialog->Spawned().size(), 1u);
      }
      ASSERT_EQ(Play("click RewardListDialog(Clone)/Panel/OkButton\nwait 1\n"), "");
    }
    EXPECT_EQ(Sent("POST", Tarv::Http::EndpointPaths::kActionPopupA565), 22u);
    EXPECT_FALSE(OverlayOpen());
    ASSERT_EQ(Play("click 23(Clone)/Window/Panel/CloseButton\nwait 1\nexpect-scene Home\n"), "");
  }
}

// The roster's activation and the loadout editor's unchanged save: each sends what changed (the
// save nothing), and the client's copies match a fresh read of the backend.
TEST_F(HubScreensTest, TheRosterAndTheLoadoutAgreeWithTheBackendAfterTheirChanges) {
  ASSERT_FALSE(root_.empty());
  Arrive();
  Engine::Ref<Tarv::Managers::PlayerStateManager> state = Tarv::Managers::PlayerStateManager::TryGetInstance();
  ASSERT_TRUE(state);

  {
    SCOPED_TRACE("roster");
    ASSERT_EQ(Play("click Home/Shortcuts/Button5\nwait-active RosterScreen(Clone)/List 30\nwait 1\n"
                   "click RosterScreen(Clone)/List/Cells/Cell2\nclick RosterScreen(Clone)/Detail/Buttons/Activate\n"
                   "wait-active MessageDialog(Clone)/Panel 30\nwait 1\n"
                   "click MessageDialog(Clone)/Panel/Content/OkButton\nwait 1\n"),
              "");
    EXPECT_EQ(Sent("POST", Tarv::Http::EndpointPaths::kBattleFlow1098), 1u);
    std::vector<std::pair<std::string, bool>> local;
    for (const auto& entry : Tarv::UI::RosterStore::Instance()->Entries()) local.emplace_back(entry->Key(), entry->Active);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"ember", false}, {"tide", true}, {"grove", false}, {"flint", false}};
    EXPECT_EQ(local, expected);
    EXPECT_EQ(state->RosterKey(), std::optional<std::string>("tide"));
    EXPECT_FALSE(OverlayOpen());
    auto answer = Await(Tarv::Http::BattleFlowApi::Get1097());
    ASSERT_TRUE(answer && answer->States);
    std::vector<std::pair<std::string, bool>> backend;
    for (const auto& record : *answer->States) backend.emplace_back(record->Id.value_or(""), record->Selected);
    EXPECT_EQ(backend, expected);
    ASSERT_EQ(Play("click RosterScreen(Clone)/CloseButton\nwait 1\nexpect-scene Home\n"), "");
  }

  {
    SCOPED_TRACE("loadout");
    const std::string open =
        "click Home/Shortcuts/Button4\nwait-active LoadoutEditor(Clone)/Panel/SaveButton 30\nwait 1\n";
    // The demo's loadout holds battle items, which the editor's catalogue does not offer (nor
    // does the demo unlock any of its items, so a reorder is the editor's own test's).
    const std::vector<std::string> start = state->Loadout()->IdList;
    ASSERT_FALSE(start.empty());
    // Saved unchanged: closed, nothing sent, the loadout's ids kept.
    ASSERT_EQ(Play(open), "");
    Engine::Ref<Engine::GameObject> editorObject = Engine::GameObject::Find("LoadoutEditor(Clone)");
    ASSERT_TRUE(editorObject);
    ASSERT_EQ(Play("click LoadoutEditor(Clone)/Panel/SaveButton\nwait 1\n"), "");
    EXPECT_EQ(Sent("PATCH", Tarv::Http::EndpointPaths::kAccount402), 0u);
    EXPECT_FALSE(editorObject->ActiveSelf());
    EXPECT_EQ(state->Loadout()->IdList, start);

    std::shared_ptr<Tarv::Dto::StateRecord> again = Await(Tarv::Http::AccountApi::GetState());
    ASSERT_TRUE(again && again->loadout && again->loadout->ids);
    EXPECT_EQ(*again->loadout->ids, start);
    EXPECT_FALSE(OverlayOpen());
  }
}

// The realtime chat over the channel: a snapshot of 51 shows its newest 50 and the count; a
// sent line reaches the room and comes back, and the send stays blocked for 3 s.
TEST_F(HubScreensTest, TheChatShowsTheNewestFiftyAndBlocksTheSendForThreeSeconds) {
  ASSERT_FALSE(root_.empty());
  Arrive();
  ASSERT_EQ(Play("click Home/Shortcuts/Button11\nwait-active Home/RealtimeChatPanel/ChatPanel/Frame 30\n"
                 "expect-text Home/RealtimeChatPanel/ChatPanel/Frame/CountLabel \"Online: 12\" 30\nwait 1\n"),
            "");
  Engine::Ref<Tarv::UI::RealtimeEventSubscriber> chat =
      Found<Tarv::UI::RealtimeEventSubscriber>("Home/RealtimeChatPanel/ChatPanel");
  ASSERT_TRUE(chat);
  std::vector<Tarv::Models::ChannelFeedEntry> many;
  for (int i = 1; i <= 51; ++i) many.push_back(Line(100 + i, "Crowd", ("line " + std::to_string(i)).c_str()));
  channel_.PushSnapshot(many);
  channel_.PushCount(kOnline + 1);
  ASSERT_EQ(Play("expect-text Home/RealtimeChatPanel/ChatPanel/Frame/CountLabel \"Online: 13\" 30\nwait 0.5\n"), "");
  std::vector<std::string> shown;
  for (const auto& line : chat->Lines()) {
    if (line->GetGameObject()->ActiveSelf()) shown.push_back(line->MessageLabel()->GetText());
  }
  ASSERT_EQ(shown.size(), 50u);
  EXPECT_EQ(shown.front(), "line 2");
  EXPECT_EQ(shown.back(), "line 51");

  ASSERT_EQ(Play("type Home/RealtimeChatPanel/ChatPanel/Frame/MessageInput \"hello room\"\n"
                 "click Home/RealtimeChatPanel/ChatPanel/Frame/SendButton\nwait 0.5\n"),
            "");
  EXPECT_FALSE(chat->SendButton()->Interactable());
  EXPECT_EQ(chat->MessageInput()->Text(), "");
  ASSERT_EQ(Play("wait 2.3\n"), "");
  EXPECT_FALSE(chat->SendButton()->Interactable()) << "still inside the 3 s";
  ASSERT_EQ(Play("wait 0.5\n"), "");
  EXPECT_TRUE(chat->SendButton()->Interactable());
  // The room took the line and sent it back: the panel's newest line is the one sent.
  std::string newest;
  for (const auto& line : chat->Lines()) {
    if (line->GetGameObject()->ActiveSelf()) newest = line->MessageLabel()->GetText();
  }
  EXPECT_EQ(newest, "hello room");
  ASSERT_EQ(Play("click Home/RealtimeChatPanel/ChatPanel/Frame/CloseButton\nwait 1\nwait-scene Home 60\n"), "");
}

}  // namespace
