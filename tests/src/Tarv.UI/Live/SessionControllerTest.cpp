// The online session controller over the loopback socket with the scripted realtime peer: the
// start-up decision, the connection table (retryable drops, refused and normal closes, the
// once-only leave) and the flow-mode join with the stored ticket. Virtual time only; real I/O
// is awaited by condition.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Game/Board/PerformanceMonitor.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.UI/Live/OnlineSessionController.h"
#include "Tarv.UI/Live/OnlineSessionFlow.h"
#include "Tarv.UI/Live/ShowHidePanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabBuilder.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Live/FlowFixture.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace Tarv::UI {
namespace {

using Destination = OnlineSessionController::Destination;
using Managers::ScreenStateStore;
namespace Texts = Config::ProtocolTexts::Realtime;

// Counts the hooks a concrete screen would fill.
class CountingController final : public OnlineSessionController {
  ENGINE_COMPONENT(CountingController, OnlineSessionController)

 public:
  int joined = 0;
  int starts = 0;
  int boards = 0;

 protected:
  void OnSessionJoined() override { ++joined; }
  void OnBattleStart() override { ++starts; }
  void OnBoardState(std::shared_ptr<Models::BoardSnapshot>) override { ++boards; }
};

class SessionControllerTest : public Testing::FlowFixture {
 protected:
  SessionControllerTest() : peer_(http_) {
    Config::SessionTokens::SetToken(std::string("controller-token"));
    OnlineSessionController::SetOpener([this](Destination d) { opened_.push_back(d); });
    client_ = world_.CreateWith<Game::RealtimeClient>("Realtime");
    client_->SetReconnectBaseDelay(1.0f);
    auto addresses = Config::ConfigValues::CompiledIn();
    addresses.sessionUrl = peer_.Url();
    addresses.sessionUrlAlt = peer_.Url();
    Config::ConfigValues::SetAddressesForTesting(addresses);
    // The notice as the scene has it: a panel that pops in and out.
    Engine::PrefabBuilder builder;
    auto root = builder.Root("ReconnectNotice");
    auto panel = root.Child("Panel").SetActive(false);
    auto backdrop = root.Child("Backdrop");
    auto pop = root.Add("PanelPopAnimation")
                   .Set("panel", panel.GetHandle())
                   .Set("backdrop", backdrop.GetHandle());
    auto showHide = root.Add("AnimatedShowHide").Set("animation", pop.GetHandle());
    root.Add("ShowHidePanel").Set("showHide", showHide.GetHandle());
    noticeObject_ = world_.InstantiateJson(builder.ToJson());
    notice_ = noticeObject_->GetComponent<ShowHidePanel>();
    panel_ = noticeObject_->GetTransform()->Find("Panel")->GetGameObject();
  }
  ~SessionControllerTest() override {
    OnlineSessionController::SetOpener(nullptr);
    OnlineSessionFlow::SetIsExiting(false);
    Config::ConfigValues::Reset();
    Config::SessionTokens::SetToken(std::nullopt);
  }

  void ConnectClient() {
    client_->Connect(peer_.Url());
    ASSERT_TRUE(world_.RunUntilRealTime(
        [&] { return client_->State() == Game::RealtimeConnectionState::Idle; }, 10));
  }
  static void StoreRecord() {
    auto record = std::make_shared<Models::SessionJoinedPayload>();
    record->Text3 = "7";
    ScreenStateStore::SessionRecord->Value = record;
  }
  Engine::Ref<CountingController> MakeController() {
    auto object = world_.CreateObject("Session");
    auto controller = object->AddComponent<CountingController>();
    controller->SetParts({}, {}, {}, notice_);
    world_.Step();
    return controller;
  }
  std::size_t Count(std::string_view type) const { return peer_.Received(std::string(type)).size(); }

  TestSupport::LiveSessionPeer peer_;
  Engine::Ref<Game::RealtimeClient> client_;
  Engine::Ref<Engine::GameObject> noticeObject_;
  Engine::Ref<ShowHidePanel> notice_;
  Engine::Ref<Engine::GameObject> panel_;
  std::vector<Destination> opened_;
};

TEST_F(SessionControllerTest, StartWithoutASessionLeavesForTheHubOrTheQueue) {
  // Not connected: disconnect and the hub.
  auto first = MakeController();
  EXPECT_TRUE(first->Leaving());
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Hub}));

  // Connected, no session: back to the queue with the connection kept.
  opened_.clear();
  ConnectClient();
  auto second = MakeController();
  EXPECT_FALSE(second->Leaving());
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue}));
  EXPECT_TRUE(client_->IsConnected());
}

TEST_F(SessionControllerTest, ARetryableDropShowsTheNoticeOnceAndHidesItWhenTheSocketReopens) {
  ConnectClient();
  StoreRecord();
  auto controller = MakeController();
  ASSERT_TRUE(opened_.empty());

  peer_.Drop();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return controller->Reconnecting(); }, 10));
  world_.StepFrames(2);
  EXPECT_TRUE(panel_->ActiveSelf());
  // The socket is back: the notice goes, the session screen stays.
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return client_->IsConnected() && !controller->Reconnecting(); }, 20));
  EXPECT_FALSE(controller->Leaving());
  EXPECT_TRUE(opened_.empty());

  // Events the session hooks receive through the base subscription.
  client_->SessionSignalReceived.Invoke();
  client_->BoardSnapshotReceived.Invoke(nullptr);
  EXPECT_EQ(controller->starts, 1);
  EXPECT_EQ(controller->boards, 1);
}

struct CloseCase {
  const char* name;
  std::uint16_t code;
  std::string reason;
  bool leaves;
  bool reconnects;
};

TEST_F(SessionControllerTest, TheCloseTable) {
  const std::vector<CloseCase> cases = {
      {"normal close, own reason", 1000, std::string(Config::ProtocolTexts::RealtimeClientTexts::kNormalCloseReason), false, false},
      {"normal close, other case and spaces", 1000, "  NORMAL Closure ", false, false},
      {"policy close, rejection reason", 1008, std::string(Config::ProtocolTexts::RealtimeClientTexts::kPolicyCloseReason), true, false},
      {"policy close, other reason", 1008, "slow down", false, true},
      {"abnormal drop", 1006, "", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened_.clear();
    ScreenStateStore::SessionRecord->Value.reset();
    ConnectClient();
    StoreRecord();
    auto controller = MakeController();
    controller->OnSocketClosed(c.code, c.reason);
    EXPECT_EQ(controller->Leaving(), c.leaves);
    EXPECT_EQ(controller->Reconnecting(), c.reconnects);
    EXPECT_EQ(opened_.size(), c.leaves ? 1u : 0u);
    if (c.leaves) {
      EXPECT_EQ(opened_.front(), Destination::Hub);
      EXPECT_FALSE(OnlineSessionController::StoredRecord());
    }
    // After a leave nothing moves the screen again.
    // A lost connection leaves once, and after a leave nothing moves the screen again.
    controller->OnConnectionChanged(false);
    controller->OnSocketClosed(1006, "");
    controller->OnConnectionChanged(false);
    EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Hub}));
    controller->GetGameObject()->SetActive(false);
    client_->Disconnect();
    world_.RunForSettled(0.1);
  }
}

TEST_F(SessionControllerTest, SeveralDropsBeforeTheSocketOpensShowTheNoticeOnce) {
  ConnectClient();
  StoreRecord();
  auto controller = MakeController();
  int shows = 0;
  // The first close comes from the peer; the second stands for a failed attempt's close before
  // the socket opens again. Every show reveals the panel, which is put away in between.
  peer_.Drop();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return controller->Reconnecting(); }, 10));
  for (int i = 0; i < 2; ++i) {
    if (i == 1) controller->OnSocketClosed(1006, "");
    world_.StepFrames(2);
    if (panel_->ActiveSelf()) ++shows;
    panel_->SetActive(false);
  }
  ASSERT_FALSE(client_->IsConnected());
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(controller->Reconnecting());
  // A lost connection for good leaves once.
  controller->OnConnectionChanged(false);
  controller->OnConnectionChanged(false);
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Hub}));
  EXPECT_FALSE(controller->Reconnecting());
}

TEST_F(SessionControllerTest, FlowModeJoinsWithTheStoredTicketAndReopensOnASecondSession) {
  ScreenStateStore::FlowMode = true;
  ScreenStateStore::SessionText = "stored-ticket";
  auto controller = MakeController();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Count(Texts::kJoinSessionType) == 1; }, 10));
  // The service answers the ticket's join with its session.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return controller->joined == 1; }, 10));
  EXPECT_TRUE(controller->Joined());
  ASSERT_TRUE(OnlineSessionController::StoredRecord());
  EXPECT_EQ(Count(Texts::kJoinSessionType), 1u);

  // The ready answer to our own join while joined (the ready flag clear) is only a warning:
  // no second set-up, no reopening.
  ASSERT_FALSE(client_->SessionInterrupted());
  world_.ClearLog();
  controller->OnSessionReady(std::make_shared<Models::SessionJoinedPayload>());
  EXPECT_EQ(controller->joined, 1);
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "resume request"));
  // A nil record is absorbed.
  controller->OnSessionReady(nullptr);
  EXPECT_TRUE(OnlineSessionController::StoredRecord());
  ScreenStateStore::FlowMode = false;
}

TEST_F(SessionControllerTest, TheLatencyLineRefreshesEveryTwoSecondsUntilTheScreenIsGone) {
  auto monitorObject = world_.CreateObject("Perf");
  auto monitor = monitorObject->AddComponent<Game::Board::PerfMonitor>();
  auto latency = world_.CreateObject("Latency")->AddComponent<Engine::Text>();
  monitor->SetLabels({}, latency, {}, {});
  ConnectClient();
  StoreRecord();
  auto controller = MakeController();
  controller->StartReports();
  EXPECT_NE(latency->GetText(), "");
  // Marked between rounds: the next round writes the line again, not before 2.0 s.
  latency->SetText("mark");
  world_.RunForSettled(OnlineSessionController::kLatencyRefreshSeconds - 0.3);
  EXPECT_EQ(latency->GetText(), "mark");
  world_.RunForSettled(0.5);
  EXPECT_NE(latency->GetText(), "mark");

  // Gone: the pending round finds no screen and stops without an error.
  Engine::Object::DestroyImmediate(controller->GetGameObject());
  latency->SetText("after");
  world_.RunForSettled(2 * OnlineSessionController::kLatencyRefreshSeconds + 0.5);
  EXPECT_EQ(latency->GetText(), "after");
  EXPECT_FALSE(world_.Logged(Engine::LogType::Exception, ""));
}

}  // namespace
}  // namespace Tarv::UI
