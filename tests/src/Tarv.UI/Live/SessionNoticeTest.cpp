// The load reports and the session notice over the loopback socket with the scripted realtime
// peer: a report at once and every 2.0 s of real time (also at a time scale of 0), one loop
// however often it starts, the stage read anew, the download's percentage, the final report;
// the notice's looks and its leave, once per close, in both modes. Virtual time only; what
// reached the peer is read after a later probe arrived (the socket keeps the order).

#include "Tarv.UI/Live/SessionProgressReporter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Models/Wire/ProgressReport.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.UI/Live/OnlineSessionController.h"
#include "Tarv.UI/Live/OnlineSessionFlow.h"
#include "Tarv.UI/Live/SessionNoticeScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Live/FlowFixture.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace Tarv::UI {
namespace {

using Destination = OnlineSessionController::Destination;
using Managers::ScreenStateStore;
namespace NoticeTexts = Live::LiveTexts;
namespace NoticeTypes = Config::ProtocolTexts::Realtime;

using Testing::LoadReport;

// The screen a reporter runs on.
class ReportHost final : public Engine::Behaviour {
  ENGINE_COMPONENT(ReportHost, Engine::Behaviour)

 public:
  ReportHost() = default;
};

class SessionNoticeTest : public Testing::FlowFixture {
 protected:
  SessionNoticeTest() : peer_(http_) {
    Config::SessionTokens::SetToken(std::string("notice-token"));
    OnlineSessionController::SetOpener([this](Destination d) { opened_.push_back(d); });
    client_ = world_.CreateWith<Game::RealtimeClient>("Realtime");
    client_->Connect(peer_.Url());
    EXPECT_TRUE(world_.RunUntilRealTime(
        [&] { return client_->State() == Game::RealtimeConnectionState::Idle; }, 10));
  }
  ~SessionNoticeTest() override {
    Engine::Time::SetTimeScale(1.0f);
    Core::ContentPreparer::SetProgress(100);
    OnlineSessionController::SetOpener(nullptr);
    OnlineSessionFlow::SetIsExiting(false);
    Config::SessionTokens::SetToken(std::nullopt);
  }

  std::vector<LoadReport> Reports() { return LoadReports(peer_, client_); }
  // Moves virtual time by whole frames of 0.1 s.
  void Advance(double seconds) { ASSERT_TRUE(world_.RunForSettled(seconds, 0.1)); }

  static void StoreRecord() {
    ScreenStateStore::SessionRecord->Value = std::make_shared<Models::SessionJoinedPayload>();
  }

  TestSupport::LiveSessionPeer peer_;
  Engine::Ref<Game::RealtimeClient> client_;
  std::vector<Destination> opened_;
};

TEST_F(SessionNoticeTest, ReportsAtOnceAndEveryTwoSecondsOfRealTimeWithOneLoop) {
  auto host = world_.CreateObject("Host")->AddComponent<ReportHost>();
  SessionProgressReporter reporter(host);
  reporter.Start("prepare");
  EXPECT_EQ(Reports(), (std::vector<LoadReport>{{"prepare", 100}}));

  // A second start stops the first loop: one report now, then one per 2.0 s.
  Advance(1.0);
  reporter.Start("board");
  Advance(1.9);
  EXPECT_EQ(Reports().size(), 2u);
  // The game paused: real time still moves, and the stage is read anew for the next report.
  Engine::Time::SetTimeScale(0.0f);
  reporter.SetStage("units");
  Advance(0.2);
  Advance(2.1);
  EXPECT_EQ(Reports(), (std::vector<LoadReport>{
                           {"prepare", 100}, {"board", 100}, {"units", 100}, {"units", 100}}));

  reporter.Stop();
  EXPECT_FALSE(reporter.Running());
  Advance(4.0);
  EXPECT_EQ(Reports().size(), 4u);
}

TEST_F(SessionNoticeTest, TheDownloadingStageCarriesTheDownloadsPercentage) {
  struct Case {
    std::string stage;
    std::int32_t download;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {std::string(NoticeTexts::kStageDownloading), 37, 37},
      {std::string(NoticeTexts::kStageDownloading), 0, 0},
      {"board", 37, 100},
      {"", 12, 100},
      // The stage is compared exactly.
      {"Downloading", 37, 100},
  };
  SessionProgressReporter reporter(world_.CreateObject("Host")->AddComponent<ReportHost>());
  std::vector<LoadReport> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    Core::ContentPreparer::SetProgress(c.download);
    EXPECT_EQ(SessionProgressReporter::PercentFor(c.stage), c.expected);
    reporter.SetStage(c.stage);
    reporter.SendNow();
    expected.push_back({c.stage, c.expected});
  }
  EXPECT_EQ(Reports(), expected);
}

TEST_F(SessionNoticeTest, FinishSendsTheFinalStageOnceAndAGoneHostStopsQuietly) {
  auto hostObject = world_.CreateObject("Host");
  SessionProgressReporter reporter(hostObject->AddComponent<ReportHost>());
  // No loop ran: the final report still goes.
  reporter.Finish();
  EXPECT_EQ(Reports(), (std::vector<LoadReport>{{std::string(NoticeTexts::kStageLoaded), 0}}));

  reporter.Start("board");
  Engine::Object::Destroy(hostObject);
  world_.Step();
  reporter.Stop();
  EXPECT_FALSE(reporter.Running());
  // A start on a gone host sends nothing and runs nothing.
  reporter.Start("late");
  EXPECT_FALSE(reporter.Running());
  Advance(4.0);
  EXPECT_EQ(Reports(), (std::vector<LoadReport>{{std::string(NoticeTexts::kStageLoaded), 0},
                                            {"board", 100}}));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SessionNoticeTest, TheNoticeShowsTheOutcomeOrAMessageInTheWinLook) {
  auto notice = MakeNotice();
  notice->Show(false);
  EXPECT_FALSE(notice->Won());
  EXPECT_FALSE(notice->WinLook()->ActiveSelf());
  EXPECT_TRUE(notice->LossLook()->ActiveSelf());
  EXPECT_TRUE(notice->Popup()->GetRoot()->ActiveInHierarchy());

  notice->ShowMessage("Wren wins, Rook wins");
  EXPECT_TRUE(notice->WinLook()->ActiveSelf());
  EXPECT_FALSE(notice->LossLook()->ActiveSelf());
  EXPECT_TRUE(notice->MessageLabel()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(notice->MessageLabel()->GetText(), "Wren wins, Rook wins");
  // The outcome of the last Show stays.
  EXPECT_FALSE(notice->Won());

  notice->Show(true);
  EXPECT_TRUE(notice->Won());
  EXPECT_TRUE(notice->WinLook()->ActiveSelf());
  EXPECT_FALSE(notice->LossLook()->ActiveSelf());
}

TEST_F(SessionNoticeTest, ClosingLeavesTheSessionOncePerClose) {
  auto notice = MakeNotice();
  peer_.MatchQueue();
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return client_->State() == Game::RealtimeConnectionState::InSession; }, 10));
  StoreRecord();
  notice->Show(true);
  // The close button and a second close of the same showing: one leave.
  notice->Popup()->CloseButton()->Press();
  notice->Popup()->Hide();
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue}));
  EXPECT_FALSE(OnlineSessionController::StoredRecord());
  EXPECT_EQ(client_->State(), Game::RealtimeConnectionState::Idle);
  EXPECT_TRUE(client_->IsConnected());

  // Shown again, closed again: another leave.
  notice->Show(false);
  notice->Popup()->Hide();
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue, Destination::Queue}));
}

TEST_F(SessionNoticeTest, InFlowModeClosingExitsThroughTheFlow) {
  auto notice = MakeNotice();
  ScreenStateStore::FlowMode = true;
  StoreRecord();
  notice->Show(true);
  notice->Popup()->Hide();
  notice->Popup()->Hide();
  EXPECT_TRUE(OnlineSessionFlow::IsExiting());
  // The flow's exit, not the queue scene; the flow's reset dropped the record.
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(OnlineSessionController::StoredRecord());
  ScreenStateStore::FlowMode = false;
}

}  // namespace
}  // namespace Tarv::UI
