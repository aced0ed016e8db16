// The session observer screen over the loopback socket with the scripted realtime peer: a
// watched room (read-only) whose session starts, the set-up once however it is reached, the
// board's messages in the state view, session errors and the set-up failure in the dialog,
// the leave (the leave signal, the queue scene, the connection kept), and a screen destroyed
// during its set-up. Virtual time only; real I/O is awaited by condition.

#include "Tarv.UI/Live/SessionObserverScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Game/Board/SpectatorBoardPresenter.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/KeyTextMap.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "Tarv.UI/Live/SessionNoticeScreen.h"
#include "Tarv.UI/Live/TeamLoadBoard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Live/FlowFixture.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace Tarv::UI {
namespace {

using Destination = OnlineSessionController::Destination;
using Managers::ScreenStateStore;
namespace ObserverTypes = Config::ProtocolTexts::Realtime;
namespace ObserverTexts = Live::LiveTexts;

class ObserverScreenTest : public Testing::FlowFixture {
 protected:
  ObserverScreenTest() : peer_(http_) {
    Config::SessionTokens::SetToken(std::string("observer-token"));
    OnlineSessionController::SetOpener([this](Destination d) { opened_.push_back(d); });
    client_ = world_.CreateWith<Game::RealtimeClient>("Realtime");
    client_->Connect(peer_.Url());
    EXPECT_TRUE(world_.RunUntilRealTime(
        [&] { return client_->State() == Game::RealtimeConnectionState::Idle; }, 10));
  }
  ~ObserverScreenTest() override {
    OnlineSessionController::SetOpener(nullptr);
    Config::SessionTokens::SetToken(std::nullopt);
  }

  // Watches the full listed room and lets its session start: the stored record and the
  // read-only flag, as the queue scene leaves them for the observer scene.
  void WatchAndStart() {
    client_->SendRoomSlotAlt(std::string(TestSupport::LiveSessionPeer::kFullRoomId), std::string());
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return client_->Session() && client_->Session()->RoomFlag; }, 10));
    std::shared_ptr<Models::SessionJoinedPayload> joined;
    auto token = client_->SessionJoined.Add([&](auto record) { joined = record; });
    peer_.StartRoomSession();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return joined != nullptr; }, 10));
    client_->SessionJoined.Remove(token);
    ScreenStateStore::SessionRecord->Value = joined;
  }

  // The screen as its document places it: the leave button, the dialog, the state view and
  // the load board beside the screen.
  Engine::Ref<SessionObserverScreen> MakeScreen() {
    Engine::PrefabBuilder builder;
    auto root = builder.Root("Observer");
    auto leave = root.Child("LeaveButton").Add("Button");
    auto dialogObject = root.Child("ErrorDialog").SetActive(false);
    auto dialogPanel = dialogObject.Child("Panel");
    auto message = dialogPanel.Child("Message").Add("Text");
    auto dialog = dialogObject.Add("MessageDialog")
                      .Set("panel", dialogPanel.GetHandle())
                      .Set("message", message.GetHandle());
    auto notice = root.Child("StateView");
    auto window = notice.Child("Window");
    auto panel = window.Child("Panel");
    auto close = panel.Child("CloseButton").Add("Button");
    window.Add("PopupWindow").Set("panel", panel.GetHandle()).Set("closeButton", close.GetHandle());
    auto label = panel.Child("Message").SetActive(false).Add("Text");
    auto stateView = notice.Add("SessionNoticeScreen")
                         .Set("winLook", panel.Child("WinLook").GetHandle())
                         .Set("lossLook", panel.Child("LossLook").GetHandle())
                         .Set("messageLabel", label.GetHandle());
    auto board = root.Child("LoadBoard").Add("TeamLoadBoard");
    root.Add("SessionObserverScreen")
        .Set("stateView", stateView.GetHandle())
        .Set("loadBoard", board.GetHandle())
        .Set("leaveButton", leave.GetHandle())
        .Set("errorDialog", dialog.GetHandle());
    object_ = world_.InstantiateJson(builder.ToJson());
    return object_->GetComponent<SessionObserverScreen>();
  }
  std::size_t Sent(std::string_view type) const { return peer_.Received(std::string(type)).size(); }
  bool DialogOpen(const Engine::Ref<SessionObserverScreen>& screen) const {
    return screen->ErrorDialog()->GetGameObject()->ActiveSelf();
  }
  std::string DialogText(const Engine::Ref<SessionObserverScreen>& screen) const {
    return screen->ErrorDialog()->Message()->GetText();
  }

  TestSupport::LiveSessionPeer peer_;
  Engine::Ref<Game::RealtimeClient> client_;
  Engine::Ref<Engine::GameObject> object_;
  std::vector<Destination> opened_;
};

TEST_F(ObserverScreenTest, AWatchedSessionIsSetUpOnceAfterTheDelay) {
  WatchAndStart();
  auto screen = MakeScreen();
  world_.Step(0.1);
  // Taken over: subscribed, nothing left, no set-up before the delay.
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(screen->SetUpStarted());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return screen->SetUpFinished(); }, 10, 0.1));
  // The controller's join hook after the delayed start: no second set-up.
  screen->RunSetUp();
  world_.Step(0.1);
  EXPECT_TRUE(screen->SetUpFinished());
  EXPECT_FALSE(DialogOpen(screen));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  EXPECT_FALSE(screen->Leaving());
}

TEST_F(ObserverScreenTest, TheSetUpRunsOnceWhenBothWaysReachIt) {
  WatchAndStart();
  // A watching board without its view source: every set-up that reaches it fails, so each
  // run would log and open the dialog.
  auto presenterObject = world_.CreateObject("Board");
  presenterObject->AddComponent<Game::Board::SpectatorBoardPresenter>();
  auto screen = MakeScreen();
  screen->RunSetUp();  // the controller's way, before the delay is over
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return DialogOpen(screen); }, 10, 0.1));
  world_.RunForSettled(1.0, 0.1);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 1u);
  EXPECT_EQ(DialogText(screen), ObserverTexts::kObserverSetUpFailedMessage);
  EXPECT_FALSE(screen->LoadBoard()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());

  // Confirming the failure leaves for the queue scene, the connection kept.
  screen->ErrorDialog()->Confirm();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent(ObserverTypes::kClientSignalCType) == 1; }, 10));
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue}));
  EXPECT_TRUE(client_->IsConnected());
  world_.ClearLog();
}

TEST_F(ObserverScreenTest, AScreenDestroyedBeforeItsDelayedSetUpRunsNothing) {
  WatchAndStart();
  // A set-up that ran would fail on this board and log it.
  auto presenterObject = world_.CreateObject("Board");
  presenterObject->AddComponent<Game::Board::SpectatorBoardPresenter>();
  MakeScreen();
  world_.Step(0.1);
  Engine::Object::Destroy(object_);
  world_.RunForSettled(1.0, 0.1);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  EXPECT_TRUE(opened_.empty());
}

TEST_F(ObserverScreenTest, BoardMessagesShowInTheStateViewOnePartPerSeparator) {
  struct Case {
    const char* text;
    std::string shown;
  };
  const std::string sep(ObserverTexts::kObserverMessageSeparator);
  const std::vector<Case> cases = {
      {"Wren wins", "Wren wins"},
      {"Fen,Sol,Ivo", "Fen" + sep + "Sol" + sep + "Ivo"},
      {",", sep},
      {"Ada,", "Ada" + sep},
  };
  WatchAndStart();
  auto screen = MakeScreen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SessionObserverScreen::JoinParts(c.text), c.shown);
    screen->OnPresenterMessage(c.text);
    EXPECT_EQ(screen->StateView()->MessageLabel()->GetText(), c.shown);
    EXPECT_TRUE(screen->StateView()->WinLook()->ActiveSelf());
  }
  // No text: the view keeps what it shows.
  screen->OnPresenterMessage("");
  EXPECT_EQ(screen->StateView()->MessageLabel()->GetText(), cases.back().shown);
}

TEST_F(ObserverScreenTest, ASessionErrorShowsItsTextAndConfirmingLeavesOnce) {
  WatchAndStart();
  auto screen = MakeScreen();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return screen->SetUpFinished(); }, 10, 0.1));
  // A known code and one the map does not hold (its default text).
  for (const std::string& code : {std::string("room_not_found"), std::string("no-such-code")}) {
    SCOPED_TRACE(code);
    peer_.PushSessionError(code);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return DialogOpen(screen); }, 10));
    EXPECT_EQ(DialogText(screen), Game::KeyTextMap::GetOrDefault(code));
    screen->ErrorDialog()->Close();
  }
  peer_.PushSessionError("room_not_found");
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return DialogOpen(screen); }, 10));
  screen->ErrorDialog()->Confirm();
  EXPECT_FALSE(screen->ErrorDialog()->HasConfirmAction());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent(ObserverTypes::kClientSignalCType) == 1; }, 10));
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue}));
  // Not the controller's leave: no disconnect, no hub.
  EXPECT_FALSE(screen->Leaving());
  EXPECT_TRUE(client_->IsConnected());
}

TEST_F(ObserverScreenTest, TheLeaveButtonSignalsAndReturnsToTheQueueWithTheConnectionKept) {
  WatchAndStart();
  auto screen = MakeScreen();
  world_.Step(0.1);
  object_->GetTransform()->Find("LeaveButton")->GetGameObject()->GetComponent<Engine::Button>()->Press();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent(ObserverTypes::kClientSignalCType) == 1; }, 10));
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue}));
  EXPECT_TRUE(client_->IsConnected());
  EXPECT_FALSE(screen->Leaving());

  // On a closed socket the signal is dropped; the screen still leaves. (The disconnect itself
  // is the controller's lost connection: the hub.)
  client_->Disconnect();
  world_.RunForSettled(0.2, 0.1);
  screen->OnLeaveClicked();
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue, Destination::Hub, Destination::Queue}));
  EXPECT_EQ(Sent(ObserverTypes::kClientSignalCType), 1u);
}

}  // namespace
}  // namespace Tarv::UI
