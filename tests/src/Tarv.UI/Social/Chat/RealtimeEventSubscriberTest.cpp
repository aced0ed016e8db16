// The realtime chat panel from its shipped document over the loopback channel: the newest 50
// entries of any snapshot, the count and the light, sending with its 3 s block on unscaled
// time, a send refused (text kept) while the hello is not accepted or the socket is closed, the
// scroll tracking, the slides, and a teardown that never makes a channel.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Managers/Channel/RealtimeChannel.h"
#include "Tarv.Models/Wire/ChannelTextPayload.h"
#include "Tarv.UI/Social/Chat/RealtimeEventSubscriber.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/realtime/ChannelBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Managers::RealtimeChannel;
using TestSupport::ChannelBackend;
namespace Texts = Config::ProtocolTexts::Channel;

Models::ChannelFeedEntry Entry(std::int32_t id) {
  Models::ChannelFeedEntry entry;
  entry.Int0 = id;
  entry.Text1 = "Player" + std::to_string(id);
  entry.Int2 = id;
  entry.Int3 = id % 3;
  entry.Flag4 = id % 2 == 0;
  entry.Text5 = "line " + std::to_string(id);
  return entry;
}

// Returns count entries with consecutive ids beginning at from: Entries(1, 60) holds 1 to 60, and
// a count of 0 gives an empty list.
std::vector<Models::ChannelFeedEntry> Entries(std::int32_t from, std::int32_t count) {
  std::vector<Models::ChannelFeedEntry> entries;
  for (std::int32_t i = 0; i < count; ++i) entries.push_back(Entry(from + i));
  return entries;
}

// Connects the real channel and panel to an in-process service, with the tests pushing from the
// service side and reading the panel. SetUp prepares the channel but does not open the panel, so a
// test can still change the accepted key or set up a chat room before Open triggers the connect
// and the hello.
class RealtimeEventSubscriberTest : public testing::Test {
 protected:
  // The service accepts the same key that key_ holds, so the hello succeeds unless a test changes
  // one of them.
  RealtimeEventSubscriberTest() : service_(backend_, "key-1") {}

  void SetUp() override {
    Testing::UseKitResources();
    // Reads key_ when called, not when set, so the channel gets the value the fixture holds at
    // that moment.
    RealtimeChannel::SetKeyReader([this] { return key_; });
    channel_ = world_.CreateWith<RealtimeChannel>("Channel");
    channel_->SetUrl(service_.Url());
    // Counters rather than flags, so a wait for accepted_ == 1 also tells a first hello from a
    // repeated one.
    channel_->Accepted.Add([this] { ++accepted_; });
    channel_->Rejected.Add([this] { ++rejected_; });
    channel_->Disconnected.Add([this] { ++closed_; });
    world_.Step();
  }

  // The panel from its document; its start-up connects the channel.
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Chat/RealtimeChatPanel");
    ASSERT_TRUE(prefab);
    root_ = Engine::Object::Instantiate(prefab);
    // The click test finds the button by a path that starts with this name, so the instance must
    // carry exactly it.
    root_->SetName("RealtimeChatPanel");
    // The argument includes inactive objects, so the search does not depend on which parts of the
    // document start hidden.
    panel_ = root_->GetComponentInChildren<RealtimeEventSubscriber>(true);
    ASSERT_TRUE(panel_);
    world_.Step();
  }
  bool PumpUntil(const std::function<bool()>& done) { return world_.RunUntilRealTime(done, 10.0, 0.05); }
  // Pushes a count after everything pushed before and waits for it.
  bool Flush() {
    // Each call waits for a number not used before, first 1001, then 1002, so an older count
    // cannot satisfy the wait. Being static, it keeps rising across tests. The marker replaces the
    // feed's count, so a test that checks a particular count must wait for that count itself.
    static std::int32_t marker = 1000;
    const std::int32_t expected = ++marker;
    service_.PushCount(expected);
    return PumpUntil([&] { return channel_->Feed().Count() == expected; });
  }
  void RunUnscaled(double seconds) {
    // Advances in steps of 0.05 s. The small margin absorbs rounding in the summed time, so 0.6 s
    // takes 12 steps and not a 13th.
    for (double t = 0; t < seconds - 1e-6; t += 0.05) world_.Step(0.05);
  }
  // Decodes what the service received, so it proves a send reached the other side and not just
  // that the panel reacted. Messages of other types or without a payload are skipped.
  std::vector<std::string> SentTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : service_.Received()) {
      if (message.Type != Texts::kFeedTextType || !message.Payload) continue;
      texts.push_back(Engine::FromMsgPack<Models::ChannelTextPayload>(*message.Payload).Text.value_or(""));
    }
    return texts;
  }
  // The pool keeps its full number of lines at all times, so only the active ones count as shown.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : panel_->Lines()) {
      if (line->GetGameObject()->ActiveSelf()) texts.push_back(line->MessageLabel()->GetText());
    }
    return texts;
  }
  bool Green() const { return panel_->StatusLight()->Color() == RealtimeEventSubscriber::kGreen; }
  void Type(const std::string& text) { panel_->MessageInput()->SetText(text); }

  Orlith::Testing::TestWorld world_;
  // Must stay above service_, which is constructed from it and has to be destroyed before it.
  TestSupport::LoopbackBackend backend_;
  ChannelBackend service_;
  std::optional<std::string> key_ = std::string("key-1");
  Engine::Ref<RealtimeChannel> channel_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<RealtimeEventSubscriber> panel_;
  int accepted_ = 0, rejected_ = 0, closed_ = 0;
};

TEST_F(RealtimeEventSubscriberTest, ASnapshotOfAnySizeShowsItsNewestFiftyAndTheCountFollows) {
  Open();
  ASSERT_TRUE(PumpUntil([&] { return accepted_ == 1; }));
  EXPECT_EQ(panel_->Lines().size(), RealtimeEventSubscriber::kPoolSize);
  EXPECT_TRUE(Green());
  EXPECT_TRUE(panel_->Ready());
  struct Case {
    std::int32_t size;
    std::int32_t first;
  };
  // Each case gives the snapshot size and the first id expected on screen: with 60 entries and 50
  // lines, ids 11 to 60 remain. The empty snapshot comes after the full one, so it also proves
  // that lines already in use are switched off.
  for (const Case& c : {Case{3, 1}, Case{50, 1}, Case{60, 11}, Case{0, 0}}) {
    SCOPED_TRACE(c.size);
    service_.PushSnapshot(Entries(1, c.size));
    ASSERT_TRUE(Flush());
    std::vector<std::string> expected;
    for (std::int32_t id = c.first; c.size > 0 && id <= c.size; ++id) expected.push_back("line " + std::to_string(id));
    EXPECT_EQ(ShownTexts(), expected);
  }
  // Appended entries keep the newest at the highest line.
  service_.PushSnapshot(Entries(1, 50));
  // The 51st entry pushes out the oldest, leaving ids 2 to 51 with the newest at index 49.
  service_.PushEntry(Entry(51));
  ASSERT_TRUE(Flush());
  const std::vector<std::string> shown = ShownTexts();
  ASSERT_EQ(shown.size(), 50u);
  EXPECT_EQ(shown.front(), "line 2");
  EXPECT_EQ(shown.back(), "line 51");
  const Engine::Ref<ChatLineView>& last = panel_->Lines()[49];
  EXPECT_EQ(last->NameLabel()->GetText(), "Player51");
  EXPECT_EQ(last->NumberLabel()->GetText(), "Lv.51");
  EXPECT_TRUE(last->MarkA()->ActiveSelf()) << "51 is odd: the flag is false";
  EXPECT_FALSE(last->MarkB()->ActiveSelf());

  service_.PushCount(7);
  // Waits for the 7 directly, because Flush would overwrite it with its marker.
  ASSERT_TRUE(PumpUntil([&] { return channel_->Feed().Count() == 7; }));
  EXPECT_EQ(panel_->CountLabel()->GetText(), "Online: 7");
}

// The room replies to the hello on its own, so the count and the lines arrive without a push. The
// echoed entry takes its name from me and its text from the send, while the room numbers it 51,
// following the 50 it began with.
TEST_F(RealtimeEventSubscriberTest, AChatRoomAnswersTheHelloWithItsLinesAndEchoesASend) {
  Models::ChannelFeedEntry me = Entry(0);
  me.Text1 = "You";
  service_.OpenChatRoom(Entries(1, 50), 12, me);
  Open();
  ASSERT_TRUE(PumpUntil([&] { return panel_->CountLabel()->GetText() == "Online: 12"; }));
  ASSERT_TRUE(PumpUntil([&] { return ShownTexts().size() == 50; }));
  Type("my line");
  panel_->SendMessage();
  // The emptiness check guards back(), which is undefined on an empty vector.
  ASSERT_TRUE(PumpUntil([&] { return !ShownTexts().empty() && ShownTexts().back() == "my line"; }));
  EXPECT_EQ(ShownTexts().size(), 50u);
  EXPECT_EQ(ShownTexts().front(), "line 2") << "the room and the feed keep the last 50";
  EXPECT_EQ(panel_->Lines()[49]->NameLabel()->GetText(), "You");
  const auto room = service_.ChatEntries();
  ASSERT_EQ(room.size(), 50u);
  EXPECT_EQ(room.back().Text5, "my line");
  EXPECT_EQ(room.back().Int0, 51);
}

TEST_F(RealtimeEventSubscriberTest, ASendGoesOutOnceAndBlocksTheButtonForThreeUnscaledSeconds) {
  Open();
  ASSERT_TRUE(PumpUntil([&] { return accepted_ == 1; }));
  Engine::Time::SetTimeScale(0.0f);  // a paused game: the block still ends
  Type("");
  panel_->SendMessage();
  EXPECT_TRUE(panel_->SendButton()->Interactable()) << "an empty input sends nothing";
  Type("hello room");
  // The click goes through the UI input path, which needs an event system and an input module. The
  // other tests call the panel directly and do without them.
  Engine::Ref<Engine::GameObject> events = world_.CreateObject("Events");
  events->AddComponent<Engine::EventSystem>();
  events->AddComponent<Engine::StandaloneInputModule>();
  panel_->Show();
  // The button sits under a root that starts hidden, so the panel has to finish sliding in before
  // it can be clicked.
  RunUnscaled(0.6);
  ASSERT_TRUE(world_.Click("RealtimeChatPanel/ChatPanel/Frame/SendButton"));
  EXPECT_EQ(panel_->MessageInput()->Text(), "");
  EXPECT_FALSE(panel_->SendButton()->Interactable());
  ASSERT_TRUE(PumpUntil([&] { return SentTexts().size() == 1; }));
  EXPECT_EQ(SentTexts(), std::vector<std::string>{"hello room"});
  service_.PushEntry(Entry(5));  // arrivals do not lift the block
  ASSERT_TRUE(Flush());
  // 2.5 s still lies inside the 3 s block, and the next 1.0 s goes past its end.
  RunUnscaled(2.5);
  EXPECT_FALSE(panel_->SendButton()->Interactable());
  RunUnscaled(1.0);
  EXPECT_TRUE(panel_->SendButton()->Interactable());
}

TEST_F(RealtimeEventSubscriberTest, ASendIsRefusedWithTheTextKeptUntilTheChannelCanCarryIt) {
  // Set before Open, because the hello goes out when the panel connects. The socket stays open
  // with the hello rejected, which separates "connected" from "able to send".
  service_.SetAcceptedKey("other");
  Open();
  ASSERT_TRUE(PumpUntil([&] { return rejected_ == 1; }));
  EXPECT_TRUE(channel_->IsConnected());
  EXPECT_FALSE(Green()) << "open but rejected: red";
  Type("not yet");
  panel_->SendMessage();
  EXPECT_EQ(panel_->MessageInput()->Text(), "not yet");
  EXPECT_TRUE(panel_->SendButton()->Interactable());

  // Accepted later without a new connect: green.
  channel_->Accepted.Invoke();
  EXPECT_TRUE(Green());

  // Closed after an accepted hello: the light goes red, and an enable refresh does not make the
  // panel ready again from the stale accepted flag.
  channel_->SetHelloAccepted(true);
  service_.Close(1000, "bye");
  ASSERT_TRUE(PumpUntil([&] { return closed_ == 1; }));
  EXPECT_FALSE(Green());
  // Switching the panel off and on runs its enable refresh while the channel is closed but its
  // accepted flag is still true. Ready must take both into account.
  panel_->SetEnabled(false);
  panel_->SetEnabled(true);
  EXPECT_FALSE(panel_->Ready());
  panel_->SendMessage();
  EXPECT_EQ(panel_->MessageInput()->Text(), "not yet");
  // Leaves time for a wrongly sent message to reach the service before the check that none did.
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_TRUE(SentTexts().empty());
}

TEST_F(RealtimeEventSubscriberTest, OnlyThePlayersScrollingStopsTheFollowing) {
  Open();
  ASSERT_TRUE(PumpUntil([&] { return accepted_ == 1; }));
  service_.PushSnapshot(Entries(1, 40));
  ASSERT_TRUE(Flush());
  RunUnscaled(0.2);
  EXPECT_FALSE(panel_->ScrolledAway()) << "the rebuild's own scroll is not the player's";
  EXPECT_FALSE(panel_->Rebuilding());

  // Moved outside a rebuild, the scrollbar counts as the player's hand. Value 0 is the end the
  // list follows, so going back to it at the bottom of this test resumes the following.
  panel_->Scrollbar()->SetValue(0.5f);
  EXPECT_TRUE(panel_->ScrolledAway());
  service_.PushEntry(Entry(41));
  ASSERT_TRUE(Flush());
  // Gives a wrong automatic scroll time to happen. The new line must appear in the list while the
  // position stays at 0.5.
  RunUnscaled(0.2);
  EXPECT_EQ(ShownTexts().back(), "line 41");
  EXPECT_FLOAT_EQ(panel_->Scrollbar()->Value(), 0.5f) << "scrolled away: the list stays";
  panel_->Scrollbar()->SetValue(0.0f);
  EXPECT_FALSE(panel_->ScrolledAway());
}

TEST_F(RealtimeEventSubscriberTest, AShowRightAfterAHideEndsShown) {
  Open();
  auto rect = panel_->GetGameObject()->GetComponent<Engine::RectTransform>();
  EXPECT_FALSE(panel_->PanelRoot()->ActiveSelf());
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -800.0f);
  panel_->Show();
  RunUnscaled(0.6);
  EXPECT_NEAR(rect->AnchoredPosition().x, 0.0f, 0.01f);
  panel_->Hide();
  // Interrupts the hide partway. Had its completion survived, it would switch the root off during
  // the 0.8 s run that follows the new Show.
  RunUnscaled(0.2);
  panel_->Show();
  RunUnscaled(0.8);
  EXPECT_TRUE(panel_->PanelRoot()->ActiveSelf()) << "the hide's completion never ran";
  EXPECT_NEAR(rect->AnchoredPosition().x, 0.0f, 0.01f);
  // An undisturbed hide for contrast: here the completion does run, and the root ends inactive at
  // -800.
  panel_->Hide();
  RunUnscaled(0.6);
  EXPECT_FALSE(panel_->PanelRoot()->ActiveSelf());
  EXPECT_NEAR(rect->AnchoredPosition().x, -800.0f, 0.01f);
}

TEST_F(RealtimeEventSubscriberTest, TeardownAfterTheChannelIsGoneMakesNoNewChannel) {
  Open();
  ASSERT_TRUE(PumpUntil([&] { return accepted_ == 1; }));
  // The channel goes first, so the panel's teardown finds none to detach from. It must accept that
  // instead of creating a new one, and TryGetInstance can show this because it only looks.
  Engine::Object::DestroyImmediate(channel_->GetGameObject());
  Engine::Object::DestroyImmediate(root_);
  world_.Step();
  EXPECT_FALSE(RealtimeChannel::TryGetInstance());
}

}  // namespace
}  // namespace Tarv::UI
