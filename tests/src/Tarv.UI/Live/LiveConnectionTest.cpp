// The queue scene over the socket when the connection goes: a drop while searching and in a
// room (one banner, the reconnect, leave-room then leave-queue once each), two closes before an
// open, the service's rejection (any letter case: alert and hub) against another policy close
// (no alert), the normal close, and the 15 s wait for the own card (none: hub; one at 14 s:
// shown and kept).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/WelcomePayload.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "tests/src/Tarv.UI/Live/LiveQueueFixture.h"

namespace Tarv::UI::Live {
namespace {

using Testing::LiveQueueFixture;
using TestSupport::LiveSessionPeer;
using TestSupport::RealtimeBackend;
namespace Keys = Config::KeyTexts;
namespace Types = Config::ProtocolTexts::Realtime;

// Opens the shipped queue document in a virtual world, breaks or starves its connection, and
// checks how the entry screen and the queue panel react. Closes come either from the scripted peer
// over the loopback socket or from direct calls to the OnClosed and OnOpened handlers. Results are
// read from the panels' flags, the messages the peer recorded and the logged scene requests.
// OpenQueue must run first, because it fills root_, screen_ and queue_. Tests that loop over cases
// share one world, so each pass disconnects, destroys root_ and steps before the next.
class LiveConnectionTest : public LiveQueueFixture {};

TEST_F(LiveConnectionTest, ADropWhileSearchingInARoomLeavesBothOnceEachAfterTheReconnect) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeDuel);
  queue_->StartSearch();
  ASSERT_TRUE(Pump([&] { return peer_.Searching(); }));
  int opened = 0;
  // Subscribed after the first connect, so the count holds reconnects alone.
  auto token = Client()->Opened.Add([&] { ++opened; });
  peer_.Drop();
  ASSERT_TRUE(Pump([&] { return screen_->Reconnecting(); }));
  EXPECT_FALSE(Lobby()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(queue_->Searching());
  // The running search ends with the drop; these two flags keep what was going on until the socket
  // is back.
  EXPECT_TRUE(queue_->WasSearchingAtDrop());
  EXPECT_TRUE(queue_->WasInRoomAtDrop());
  // Twice Pump's default limit, since the test never asks for the reconnect itself.
  ASSERT_TRUE(Pump([&] { return opened == 1; }, 20.0));
  RunFor(1.0);
  Client()->Opened.Remove(token);
  EXPECT_FALSE(screen_->Reconnecting());
  // The banner went again once the socket was back, its hide played out to the end.
  EXPECT_FALSE(root_->GetTransform()->Find("ReconnectBanner/Panel")->GetGameObject()->ActiveSelf());
  for (const auto& entry : world_.Logs()) {
    EXPECT_EQ(entry.text.find("tween:"), std::string::npos) << entry.text;
  }
  EXPECT_FALSE(screen_->IsExiting());
  // Room first, queue second, once each: a later open sends nothing more.
  const std::vector<std::string> afterDrop =
      SentTypes({Types::kRoomLeaveType, Types::kQueueLeaveType});
  // SentTypes keeps sending order and duplicates, so one comparison covers both: a repeated room
  // leave would give three entries.
  EXPECT_EQ(afterDrop, (std::vector<std::string>{std::string(Types::kRoomLeaveType),
                                                 std::string(Types::kQueueLeaveType)}));
  // Called by hand with no new drop before it. Acting on the old drop again would lengthen the
  // list of two.
  queue_->OnOpened();
  RunFor(0.5);
  EXPECT_EQ(SentTypes({Types::kRoomLeaveType, Types::kQueueLeaveType}), afterDrop);
  EXPECT_EQ(SceneRequests("Home"), 0u);
}

TEST_F(LiveConnectionTest, TwoClosesBeforeAnOpenShowTheBannerOnce) {
  OpenQueueAndWait();
  queue_->StartSearch();
  // The closes the client reports, before it opens again: the banner comes with the first.
  screen_->OnClosed(1006, "");
  ASSERT_TRUE(screen_->Reconnecting());
  Engine::Ref<Engine::GameObject> banner = root_->GetTransform()->Find("ReconnectBanner")->GetGameObject();
  ASSERT_TRUE(banner->ActiveSelf());
  // Hidden by hand, because a second show of a banner that is still active would go unnoticed.
  banner->SetActive(false);
  screen_->OnClosed(1006, "");
  queue_->OnClosed(1006, "");
  // The search is already over by this second close, so storing its state afresh would overwrite
  // the remembered true with false.
  queue_->OnClosed(1006, "");
  EXPECT_FALSE(banner->ActiveSelf()) << "a second close showed the banner again";
  EXPECT_TRUE(queue_->WasSearchingAtDrop());
  screen_->OnOpened();
  EXPECT_FALSE(screen_->Reconnecting());
}

TEST_F(LiveConnectionTest, FinalAndQuietClosesByCodeAndReason) {
  struct Case {
    const char* name;
    std::uint16_t code;
    std::string reason;
    bool alert;
    bool hub;
    bool queueRemembers;
  };
  const std::string policy(Config::ProtocolTexts::RealtimeClientTexts::kPolicyCloseReason);
  std::string shouted = policy;
  // toupper is undefined for negative values, hence the cast to unsigned char first.
  for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string normal(Config::ProtocolTexts::RealtimeClientTexts::kNormalCloseReason);
  for (char& c : normal) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The first two cases share code 1008, so the reason has to decide. The first also has capitals
  // and outer spaces, which the match must ignore.
  const Case cases[] = {
      {"the rejection in another case: alert, hub", 1008, "  " + shouted + " ", true, true, true},
      {"another policy close: no alert", 1008, "too many sessions", false, false, true},
      {"the normal close in another case: the queue keeps its state", 1000, normal, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenQueueAndWait();
    queue_->StartSearch();
    // SceneRequests counts log entries, so an earlier case's hub request would be counted here
    // too.
    world_.ClearLog();
    peer_.Close(c.code, c.reason);
    ASSERT_TRUE(Pump([&] { return Client()->State() == Game::RealtimeConnectionState::Disconnected; }));
    RunFor(0.5);
    EXPECT_EQ(!AlertMessage().empty(), c.alert) << AlertMessage();
    if (c.alert) {
      EXPECT_EQ(AlertMessage(), std::string(LiveTexts::kRejectedMessage));
    }
    EXPECT_EQ(SceneRequests("Home") > 0, c.hub);
    EXPECT_EQ(screen_->IsExiting(), c.hub);
    EXPECT_EQ(queue_->WasSearchingAtDrop(), c.queueRemembers);
    EXPECT_EQ(queue_->Searching(), !c.queueRemembers);
    // The popup registry outlives root_; an alert left open would be read as the next case's.
    CloseAlert();
    Client()->Disconnect();
    Engine::Object::DestroyImmediate(root_);
    world_.Step();
  }
}

TEST_F(LiveConnectionTest, TheOwnCardMustArriveWithinFifteenSecondsOfRealTime) {
  struct Case {
    const char* name;
    double arrivesAfter;  // < 0: never
    bool hub;
  };
  const Case cases[] = {{"never: the hub", -1.0, true}, {"at 14 s: shown and kept", 14.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the screen connects, so the welcome comes just when the test pushes it.
    peer_.Backend().SetOpening(RealtimeBackend::Opening::Nothing);
    world_.ClearLog();
    OpenQueue();
    ASSERT_TRUE(Pump([&] { return Client()->IsConnected(); }));
    if (c.arrivesAfter >= 0) {
      RunFor(c.arrivesAfter);
      Tarv::Models::WelcomePayload welcome;
      welcome.Participant = std::make_shared<Models::ParticipantRecord>(LiveSessionPeer::OwnParticipant());
      peer_.Backend().Push(RealtimeBackend::Reply(Types::kWelcomeType, welcome));
      peer_.Backend().Push(RealtimeBackend::Reply(Types::kIdleType, Models::IdlePayload{3}));
      ASSERT_TRUE(Pump([&] { return screen_->ProfileShown(); }));
    }
    // Both waits pass the 15 s limit: 14 + 2 = 16 s with the card, 15.5 s without.
    RunFor(c.arrivesAfter >= 0 ? 2.0 : 15.5);
    EXPECT_EQ(SceneRequests("Home") > 0, c.hub);
    EXPECT_EQ(screen_->IsExiting(), c.hub);
    EXPECT_EQ(screen_->ProfileShown(), !c.hub);
    if (!c.hub) {
      EXPECT_EQ(screen_->NameLabel()->GetText(), std::string(LiveSessionPeer::kOwnName));
    }
    Client()->Disconnect();
    Engine::Object::DestroyImmediate(root_);
    world_.Step();
  }
}

TEST_F(LiveConnectionTest, LeavingTwiceDisconnectsOnceAndOpensTheHubOnce) {
  OpenQueueAndWait();
  world_.ClearLog();
  screen_->Leave();
  screen_->Leave();
  screen_->Exit();
  RunFor(0.5);
  // Exactly one, not merely above zero: if the later calls also got through, the count would be 2
  // or 3.
  EXPECT_EQ(SceneRequests("Home"), 1u);
  EXPECT_FALSE(Client()->IsConnected());
}

}  // namespace
}  // namespace Tarv::UI::Live
