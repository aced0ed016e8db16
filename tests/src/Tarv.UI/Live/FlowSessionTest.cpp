// The online session flow over the loopback backend: the demo account answers the ticket and
// the result, the scripted realtime peer pushes the board set-ups and records the client's
// acknowledgements. Set-ups numbered 0 and 1 are applied and acknowledged in order (the first
// one numbered 0 too), a stale round is ignored, handlers deferred during an apply run after
// it and before the acknowledgement and are dropped when it throws, malformed set-ups end the
// session; the win's result arrives after two failures, three requests a second apart, and is
// credited once; a loss asks nothing; the mode's status is polled into the result panel; the
// mode's refused joins renew once, then leave a pending key, or end quietly after a second.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.Http/Endpoints/SessionViewApiB.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.UI/Live/LiveBoardViews.h"
#include "Tarv.UI/Live/OnlineSessionFlow.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Kit/Widgets/PrefabPreviewPanel.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Live/FlowFixture.h"
#include "tests/src/Tarv.UI/Battle/Team/BattleSceneDoubles.h"
#include "tests/support/demo/DemoAccountLive.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Models::ParticipantListPayload;
using Models::ParticipantRecord;
using Managers::ScreenStateStore;

std::shared_ptr<ParticipantRecord> Unit(std::string id, std::string key = "unit-key",
                                        std::string kind = std::string(Keys::kLiveUnitKind)) {
  auto unit = std::make_shared<ParticipantRecord>();
  unit->Text6 = std::move(id);
  unit->ContentKey = std::move(key);
  unit->KindText = std::move(kind);
  return unit;
}
ParticipantListPayload SetupRound(std::int32_t round, std::int32_t count,
                             std::vector<std::shared_ptr<ParticipantRecord>> units) {
  ParticipantListPayload payload;
  payload.Int0 = round;
  payload.Int1 = count;
  payload.Participants = std::move(units);
  return payload;
}


// The action bar of the scene as the loss sequence sees it: slot 12, told to close.
class LossActionPanel final : public Engine::Behaviour,
                              public Core::IFeaturePanelSlot,
                              public Game::Board::IBoardActionPanel {
  ENGINE_COMPONENT(LossActionPanel, Engine::Behaviour)

 public:
  void Hide() override { ++hides; }
  int hides = 0;
};

TEST(FlowSetupValidity, OnlyOneToThreeDistinctWellFormedUnitsInRange) {
  struct Case {
    std::string name;
    std::optional<ParticipantListPayload> record;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"one unit, round 0", SetupRound(0, 1, {Unit("a")}), true},
      {"three units", SetupRound(2, 3, {Unit("a"), Unit("b"), Unit("c")}), true},
      {"no record", std::nullopt, false},
      {"no units", SetupRound(0, 2, {}), false},
      {"four units", SetupRound(0, 2, {Unit("a"), Unit("b"), Unit("c"), Unit("d")}), false},
      {"a duplicate id", SetupRound(0, 2, {Unit("a"), Unit("a")}), false},
      {"round = count", SetupRound(2, 2, {Unit("a")}), false},
      {"negative round", SetupRound(-1, 2, {Unit("a")}), false},
      {"another kind", SetupRound(0, 2, {Unit("a", "k", "figure")}), false},
      {"a blank key", SetupRound(0, 2, {Unit("a", "")}), false},
      {"a blank id", SetupRound(0, 2, {Unit("")}), false},
      {"a null unit", SetupRound(0, 2, {Unit("a"), nullptr}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OnlineSessionFlow::IsValidSetup(c.record ? &*c.record : nullptr), c.valid);
  }
  ParticipantListPayload missing;
  missing.Int1 = 2;
  missing.Participants.reset();
  EXPECT_FALSE(OnlineSessionFlow::IsValidSetup(&missing));
}

class FlowSessionTest : public Testing::FlowFixture {
 protected:
  FlowSessionTest() : peer_(http_) {
    Config::SessionTokens::SetToken(std::string("flow-token"));
    client_ = world_.CreateWith<Game::RealtimeClient>("Realtime");
    popup_ = world_.InstantiateJson(TestDoubles::kSceneRewardPopupJson)->GetComponent<RewardPopup>();
    object_ = world_.CreateObject("Flow");
    object_->SetActive(false);
    controller_ = object_->AddComponent<Engine::Image>();  // stands in for the controller
    flow_ = object_->AddComponent<OnlineSessionFlow>();
    flow_->SetParts(controller_, Engine::Ref<MessageDialog>(), Engine::Ref<MatchResultPanel>());
    flow_->SetApplyUnits([this](const Models::RecordList<ParticipantRecord>& units) {
      return Apply(units);
    });
    session_.ClearJournal();
  }
  ~FlowSessionTest() override {
    OnlineSessionFlow::SetIsExiting(false);
    Config::SessionTokens::SetToken(std::nullopt);
  }

  Engine::Task<void> Apply(const Models::RecordList<ParticipantRecord>& units) {
    applied_.push_back(units ? units->size() : 0);
    acksAtApply_.push_back(Acks());
    if (hold_) {
      held_.emplace_back();
      co_await held_.back().GetTask();
    }
    if (throwNext_) {
      throwNext_ = false;
      throw Engine::InvalidOperationError("the board refused the units");
    }
  }
  // Starts the flow with a stored ticket and connects the client (the controller's part).
  void StartConnected() {
    ScreenStateStore::SessionText = "stored-ticket";
    object_->SetActive(true);
    world_.Step();
    ASSERT_TRUE(controller_->Enabled());
    client_->Connect(peer_.Url());
    ASSERT_TRUE(world_.RunUntilRealTime(
        [&] { return client_->State() == Game::RealtimeConnectionState::Idle; }, 10));
  }
  std::size_t Acks() const {
    return peer_.Received(std::string(Config::ProtocolTexts::Realtime::kClientSignalAType)).size();
  }
  bool Push(const ParticipantListPayload& payload) {
    const std::size_t before = setups_;
    peer_.PushParticipantList(payload);
    return world_.RunUntilRealTime([&] { return setups_ > before; }, 10);
  }
  std::size_t Results() const { return session_.Requests("POST", "session-view-b/1130").size(); }
  // The session error the flow shows in the registry's dialog (the flow here has none of its
  // own), confirmed as the player would.
  void ConfirmError() {
    Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
    ASSERT_TRUE(registry);
    Engine::Ref<MessageDialog> dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog);
    ASSERT_TRUE(dialog && dialog->GetGameObject()->ActiveInHierarchy()) << "no error dialog open";
    EXPECT_FALSE(OnlineSessionFlow::IsExiting()) << "the session ends with the dialog's close";
    dialog->Confirm();
  }

  TestSupport::LiveSessionPeer peer_;
  Engine::Ref<Game::RealtimeClient> client_;
  Engine::Ref<RewardPopup> popup_;
  Engine::Ref<Engine::GameObject> object_;
  Engine::Ref<Engine::Image> controller_;
  Engine::Ref<OnlineSessionFlow> flow_;
  std::vector<std::size_t> applied_;
  std::vector<std::size_t> acksAtApply_;
  bool hold_ = false;
  bool throwNext_ = false;
  std::vector<Engine::TaskCompletionSource<bool>> held_;
  std::size_t setups_ = 0;
};

TEST_F(FlowSessionTest, StartAsksForATicketOnlyWhenNoneIsStored) {
  object_->SetActive(true);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return controller_->Enabled(); }, 10));
  ASSERT_EQ(session_.Requests("POST", "session-view-b/1129").size(), 1u);
  // Neither a code nor a ticket: the default code is sent.
  EXPECT_NE(session_.Requests("POST", "session-view-b/1129")[0].Json.find(Keys::kLiveDefaultSessionCode),
            std::string::npos);
  EXPECT_EQ(ScreenStateStore::SessionText.rfind(TestSupport::DemoLive::kSessionTicketPrefix, 0), 0u);
  EXPECT_TRUE(ScreenStateStore::FlowMode);

  // Again with the ticket now stored: no request.
  Engine::Object::DestroyImmediate(object_);
  session_.ClearJournal();
  auto again = world_.CreateObject("Flow2");
  again->SetActive(false);
  auto controller = again->AddComponent<Engine::Image>();
  auto flow = again->AddComponent<OnlineSessionFlow>();
  flow->SetParts(controller, {}, {});
  again->SetActive(true);
  world_.RunForSettled(0.2);
  EXPECT_TRUE(controller->Enabled());
  EXPECT_EQ(session_.Requests("POST", "session-view-b/1129").size(), 0u);
}

TEST_F(FlowSessionTest, SetupsApplyInOrderAndEachIsAcknowledgedOnce) {
  StartConnected();
  auto token = client_->ParticipantListReceived.Add([&](auto) { ++setups_; });
  // The first set-up is numbered 0: applied and acknowledged, not mistaken for stale.
  ASSERT_TRUE(Push(SetupRound(0, 2, {Unit("a"), Unit("b")})));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Acks() == 1; }, 10));
  EXPECT_EQ(flow_->LastAppliedRound(), 0);
  ASSERT_TRUE(Push(SetupRound(1, 2, {Unit("c")})));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Acks() == 2; }, 10));
  EXPECT_EQ(flow_->LastAppliedRound(), 1);
  // A stale round again: ignored without a message or an acknowledgement.
  ASSERT_TRUE(Push(SetupRound(0, 2, {Unit("a")})));
  world_.RunForSettled(0.3);
  EXPECT_EQ(applied_, (std::vector<std::size_t>{2, 1}));
  EXPECT_EQ(Acks(), 2u);
  EXPECT_FALSE(OnlineSessionFlow::IsExiting());
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "OnlineSessionFlow"));
  client_->ParticipantListReceived.Remove(token);
}

// An applied set-up's units replace the opponents' side of the stored session, whichever list
// that is, so the stored record carries the board of the last round and a resumed set-up still
// finds the own member on its side.
TEST_F(FlowSessionTest, AnAppliedSetupReplacesTheOpponentsSideOfTheStoredSession) {
  StartConnected();
  auto token = client_->ParticipantListReceived.Add([&](auto) { ++setups_; });
  struct Case {
    const char* name;
    bool ownOnSideA;
  };
  std::int32_t round = 0;
  for (const Case& c : {Case{"own on side A", true}, Case{"own on side B", false}}) {
    SCOPED_TRACE(c.name);
    auto stored = std::make_shared<Models::SessionJoinedPayload>();
    stored->Text3 = "own";
    const Models::RecordList<ParticipantRecord> ownSide = std::vector{Unit("own")};
    const Models::RecordList<ParticipantRecord> first = std::vector{Unit("first-opponent")};
    stored->SideA = c.ownOnSideA ? ownSide : first;
    stored->SideB = c.ownOnSideA ? first : ownSide;
    ScreenStateStore::SessionRecord->Value = stored;
    const std::size_t acks = Acks();
    ASSERT_TRUE(Push(SetupRound(round, 3, {Unit("x"), Unit("y")})));
    ++round;
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return Acks() == acks + 1; }, 10));
    const auto& own = c.ownOnSideA ? stored->SideA : stored->SideB;
    const auto& opponents = c.ownOnSideA ? stored->SideB : stored->SideA;
    ASSERT_TRUE(own && opponents);
    ASSERT_EQ(own->size(), 1u);
    EXPECT_EQ(own->front()->Text6, "own");
    ASSERT_EQ(opponents->size(), 2u);
    EXPECT_EQ(opponents->front()->Text6, "x");
    EXPECT_EQ(opponents->back()->Text6, "y");
  }
  client_->ParticipantListReceived.Remove(token);
}

TEST_F(FlowSessionTest, DeferredHandlersRunAfterTheApplyAndBeforeTheAcknowledgement) {
  StartConnected();
  auto token = client_->ParticipantListReceived.Add([&](auto) { ++setups_; });
  hold_ = true;
  ASSERT_TRUE(Push(SetupRound(0, 2, {Unit("a")})));
  ASSERT_TRUE(flow_->Applying());
  std::vector<std::string> order;
  std::size_t acksWhenRun = 99;
  EXPECT_TRUE(flow_->Defer([&] {
    order.push_back("deferred");
    acksWhenRun = Acks();
    EXPECT_FALSE(flow_->Applying());
  }));
  EXPECT_TRUE(order.empty());
  held_[0].TrySetResult(true);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Acks() == 1; }, 10));
  EXPECT_EQ(order, (std::vector<std::string>{"deferred"}));
  EXPECT_EQ(acksWhenRun, 0u);
  // Nothing is deferred once idle.
  EXPECT_FALSE(flow_->Defer([] {}));

  // A throwing apply drops what was deferred and ends the session.
  throwNext_ = true;
  ASSERT_TRUE(Push(SetupRound(1, 3, {Unit("b")})));
  bool ran = false;
  EXPECT_TRUE(flow_->Defer([&] { ran = true; }));
  held_[1].TrySetResult(true);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !flow_->Applying(); }, 10));
  ConfirmError();
  EXPECT_TRUE(OnlineSessionFlow::IsExiting());
  EXPECT_FALSE(ran);
  EXPECT_EQ(Acks(), 1u);
  EXPECT_FALSE(flow_->Applying());
  EXPECT_FALSE(controller_->Enabled());
  client_->ParticipantListReceived.Remove(token);
}

TEST_F(FlowSessionTest, AMalformedOrOutOfOrderSetupEndsTheModeSessionWithAKey) {
  ModeStore::Enter("mode-ticket", false);
  StartConnected();
  auto token = client_->ParticipantListReceived.Add([&](auto) { ++setups_; });
  hold_ = true;
  ASSERT_TRUE(Push(SetupRound(0, 3, {Unit("a")})));
  // A newer round while the first applies.
  ASSERT_TRUE(Push(SetupRound(1, 3, {Unit("b")})));
  EXPECT_TRUE(OnlineSessionFlow::IsExiting());
  EXPECT_FALSE(ModeStore::Active());
  EXPECT_TRUE(ModeStore::TakeEndedFlag());
  EXPECT_EQ(ModeStore::TakePendingMessageKey(), std::string(Keys::kModeKeyGeneric));
  EXPECT_EQ(Acks(), 0u);
  client_->ParticipantListReceived.Remove(token);
}

TEST_F(FlowSessionTest, AnInvalidSetupEndsTheSessionOnce) {
  StartConnected();
  auto token = client_->ParticipantListReceived.Add([&](auto) { ++setups_; });
  ASSERT_TRUE(Push(SetupRound(0, 2, {Unit("a"), Unit("b"), Unit("c"), Unit("d")})));
  ConfirmError();
  EXPECT_TRUE(OnlineSessionFlow::IsExiting());
  EXPECT_TRUE(applied_.empty());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Keys::kLiveCodeInvalidSetup));
  // Exit again, from anywhere: nothing more happens.
  world_.ClearLog();
  OnlineSessionFlow::Exit();
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "OnlineSessionFlow"));
  client_->ParticipantListReceived.Remove(token);
}

TEST_F(FlowSessionTest, AWinIsFetchedAfterTwoFailuresAndCreditedOnce) {
  StartConnected();
  // The demo's ticket, as the start would have asked for it.
  auto ticket = Http::SessionViewApiB::Call1129(std::optional<std::string>("stage-1"));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return ticket.IsCompleted(); }, 10));
  ScreenStateStore::SessionText = *std::move(ticket).Result()->Result;
  session_.ClearJournal();
  const std::int64_t a = state_->WalletValueA(), b = state_->WalletValueB(), d = state_->WalletValueD();

  std::vector<double> at;
  session_.ClearJournal();
  const double start = Now();
  flow_->FinishSession(true).Forget();
  // A second finish while the first fetches does nothing.
  flow_->FinishSession(true).Forget();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return flow_->ResultShown(); }, 20));
  world_.RunForSettled(0.3);
  EXPECT_EQ(Results(), 3u);
  // Two waits of a second; each answer also takes a few frames to arrive.
  EXPECT_GE(Now() - start, 2.0 - 1e-6);
  EXPECT_LT(Now() - start, 2.5);
  EXPECT_EQ(state_->WalletValueA(), a + TestSupport::DemoLive::kRewardA);
  EXPECT_EQ(state_->WalletValueB(), b + TestSupport::DemoLive::kRewardB);
  EXPECT_EQ(state_->WalletValueD(), d + TestSupport::DemoLive::kRewardD);
  EXPECT_FALSE(OverlayOpen());
  // Once shown, a further finish asks nothing and credits nothing.
  flow_->FinishSession(true).Forget();
  world_.RunForSettled(0.3);
  EXPECT_EQ(Results(), 3u);
  EXPECT_EQ(state_->WalletValueA(), a + TestSupport::DemoLive::kRewardA);
}

TEST_F(FlowSessionTest, AResultWithoutItsStatePartCreditsNothing) {
  StartConnected();
  const std::int64_t a = state_->WalletValueA();
  session_.Route("POST", "session-view-b/1130",
                 TestSupport::SessionAnswer::Json(
                     R"({"success":true,"amountA415":9223372036854775807,"amountB415":5})"));
  flow_->FinishSession(true).Forget();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return flow_->ResultShown(); }, 20));
  EXPECT_EQ(state_->WalletValueA(), a);
  EXPECT_EQ(Results(), 1u);
}

TEST_F(FlowSessionTest, ALossShowsZerosAndAsksNothing) {
  StartConnected();
  flow_->FinishSession(false).Forget();
  world_.RunForSettled(0.3);
  EXPECT_TRUE(flow_->ResultShown());
  EXPECT_EQ(Results(), 0u);
  EXPECT_FALSE(OverlayOpen());
}

// A loss closes the action bar, stops the own unit, replays its appearance and only then
// shows the result; the unit is hidden, and a second loss or a late completion does nothing.
TEST_F(FlowSessionTest, ALossPlaysTheOwnUnitsAppearanceOutBeforeTheResult) {
  StartConnected();
  Engine::Ref<LossActionPanel> panel = world_.CreateWith<LossActionPanel>("Action bar");
  Core::SceneReferenceRegistry::SetSlot12(Core::SlotRef<Core::IFeaturePanelSlot>(panel.Get()));
  Engine::Ref<Engine::GameObject> unitObject = world_.CreateObject("Own unit");
  Engine::Ref<Engine::GameObject> figure = world_.CreateObject("Figure");
  figure->GetTransform()->SetParent(unitObject->GetTransform(), false);
  Engine::Ref<LiveSlotView> unit = unitObject->AddComponent<LiveSlotView>();
  bool timedOut = false;
  unit->StartTurnCountdown([&] { timedOut = true; });
  unit->PlayAnimation("attack");  // cut off by the loss: its completion never runs
  flow_->SetLossUnitSource([&]() -> ILossAppearance* { return unit.Get(); });

  flow_->EndWithLoss();
  EXPECT_TRUE(flow_->LossStarted());
  EXPECT_FALSE(controller_->Enabled());
  EXPECT_EQ(client_->State(), Game::RealtimeConnectionState::Disconnected);
  EXPECT_EQ(panel->hides, 1);
  EXPECT_FALSE(unit->CountdownRunning());
  EXPECT_EQ(unit->Figure().animation, "idle") << "the unit replays its first state";
  EXPECT_FALSE(flow_->ResultShown()) << "the result waits for the replay";
  EXPECT_TRUE(figure->ActiveSelf());

  flow_->EndWithLoss();  // runs once
  EXPECT_EQ(panel->hides, 1);
  world_.StepFrames(10);  // 0.17 s of the replay
  EXPECT_FALSE(flow_->ResultShown());
  ASSERT_TRUE(world_.RunUntil([&] { return flow_->ResultShown(); }, 2.0));
  EXPECT_FALSE(figure->ActiveSelf()) << "the unit's appearance is hidden at the end";
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(Results(), 0u) << "a loss asks nothing";

  // The appearance reporting done again (a second replay) changes nothing.
  figure->SetActive(true);
  unit->ReplayAppearanceState();
  world_.RunForSettled(1.0);
  EXPECT_TRUE(figure->ActiveSelf());
  Core::SceneReferenceRegistry::SetSlot12({});
}

// While the session is leaving the loss starts nothing; without a unit of its own on the
// board it shows the result at once.
TEST_F(FlowSessionTest, ALossWaitsForNoUnitItDoesNotHaveAndNeverStartsWhileLeaving) {
  StartConnected();
  Engine::Ref<LossActionPanel> panel = world_.CreateWith<LossActionPanel>("Action bar");
  Core::SceneReferenceRegistry::SetSlot12(Core::SlotRef<Core::IFeaturePanelSlot>(panel.Get()));
  flow_->SetLossUnitSource([]() -> ILossAppearance* { return nullptr; });
  OnlineSessionFlow::SetIsExiting(true);
  flow_->EndWithLoss();
  EXPECT_FALSE(flow_->LossStarted());
  EXPECT_TRUE(controller_->Enabled());
  EXPECT_EQ(panel->hides, 0);

  OnlineSessionFlow::SetIsExiting(false);
  flow_->EndWithLoss();
  world_.RunForSettled(0.1);
  EXPECT_EQ(panel->hides, 1);
  EXPECT_TRUE(flow_->ResultShown());
  Core::SceneReferenceRegistry::SetSlot12({});
}

TEST_F(FlowSessionTest, TheModeResultIsPolledIntoTheResultPanel) {
  // The demo's mode ticket, as the message screen enters the mode with it.
  auto ticket = Http::MessageScreenApi::Post861();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return ticket.IsCompleted(); }, 10));
  ModeStore::Enter(*std::move(ticket).Result()->Ticket, false);
  auto panelObject = world_.CreateObject("Result");
  // A bare panel: no window or texts, which it tolerates.
  auto panel = panelObject->AddComponent<MatchResultPanel>();
  flow_->SetParts(controller_, {}, panel);
  StartConnected();
  flow_->FinishSession(true).Forget();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return flow_->ResultShown(); }, 20));
  EXPECT_TRUE(ModeStore::ResultShown());
  EXPECT_EQ(Results(), 0u);
  EXPECT_EQ(session_.Requests("GET", "message-screen/863/" + ModeStore::Ticket()).size(), 3u);
  EXPECT_TRUE(panelObject->ActiveSelf());
}

TEST_F(FlowSessionTest, ARefusedJoinInTheModeRenewsOnceThenLeavesAKey) {
  ModeStore::Enter("first-ticket", false);
  StartConnected();
  flow_->OnSessionError(std::string(Keys::kLiveTicketCodeA)).Forget();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return flow_->JoinRetried() && ModeStore::Ticket() != "first-ticket"; }, 10));
  EXPECT_EQ(session_.Requests("POST", "message-screen/861").size(), 1u);
  EXPECT_EQ(ScreenStateStore::SessionText, ModeStore::Ticket());
  EXPECT_FALSE(OnlineSessionFlow::IsExiting());
  // The second refusal with a renewable code fails with the ticket key.
  flow_->OnSessionError(std::string(Keys::kLiveTicketCodeB)).Forget();
  world_.RunForSettled(0.2);
  EXPECT_EQ(session_.Requests("POST", "message-screen/861").size(), 1u);
  EXPECT_TRUE(OnlineSessionFlow::IsExiting());
  EXPECT_EQ(ModeStore::TakePendingMessageKey(), std::string(Keys::kModeKeyTicket));
}

TEST_F(FlowSessionTest, ARefusedQuietJoinEndsAfterASecond) {
  ModeStore::Enter("quiet-ticket", true);
  StartConnected();
  const double start = Now();
  flow_->OnSessionError(std::string(Keys::kLiveTicketCodeC)).Forget();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return OnlineSessionFlow::IsExiting(); }, 10));
  EXPECT_NEAR(Now() - start, 1.0, 0.05);
  EXPECT_EQ(ModeStore::TakePendingMessageKey(), std::nullopt);
  EXPECT_TRUE(ModeStore::TakeEndedValue());
}

TEST_F(FlowSessionTest, TheIntroShowsBothNamesForItsHoldAndAStageNeedsItsDefinition) {
  // Without a preview panel the intro cannot be shown: the set-up fails with that.
  {
    auto intro = flow_->ShowIntroAsync({}, {}, "Demo Player", "Rook");
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return intro.IsCompleted(); }, 10));
    EXPECT_THROW(std::move(intro).Result(), Engine::InvalidOperationError);
  }
  auto panelObject = world_.CreateObject("Preview");
  panelObject->SetActive(false);
  auto panel = panelObject->AddComponent<PrefabPreviewPanel>();
  panel->root_ = world_.CreateObject("Root");
  panel->root_->GetTransform()->SetParent(panelObject->GetTransform(), false);
  panel->titleText_ = panel->root_->AddComponent<Engine::Text>();
  auto subtitle = world_.CreateObject("Subtitle");
  subtitle->GetTransform()->SetParent(panel->root_->GetTransform(), false);
  panel->subtitleText_ = subtitle->AddComponent<Engine::Text>();
  panel->root_->SetActive(false);
  panelObject->SetActive(true);
  flow_->SetPreviewPanel(panel);
  // No transition in the scene: the intro holds for its own 1.5 s of scaled time.
  auto intro = flow_->ShowIntroAsync({}, {}, "Demo Player", "Rook");
  world_.Step();
  EXPECT_TRUE(panel->root_->ActiveSelf());
  EXPECT_EQ(panel->titleText_->GetText(), "Demo Player");
  EXPECT_EQ(panel->subtitleText_->GetText(), "Rook");
  world_.RunForSettled(OnlineSessionFlow::kIntroHoldSeconds - 0.2);
  EXPECT_FALSE(intro.IsCompleted());
  EXPECT_TRUE(panel->root_->ActiveSelf());
  world_.RunForSettled(0.4);
  ASSERT_TRUE(intro.IsCompleted());
  EXPECT_FALSE(panel->root_->ActiveSelf());

  // A code whose stage definition the content does not hold fails the stage's load by name.
  ScreenStateStore::SessionCode = "no-such-stage";
  auto stage = flow_->LoadStageAsync(world_.CreateObject("First"), world_.CreateObject("Second"));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return stage.IsCompleted(); }, 10));
  try {
    std::move(stage).Result();
    ADD_FAILURE() << "a missing definition loaded a stage";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("no-such-stage"), std::string::npos) << error.what();
  }
}

// The stage by its definition's kind, from a catalogue of the tests' own: kind 0 takes the code's
// own prefab's "Stage" child under the stage root, kind 1 the backdrop under the root, kind 2 the
// backdrop under the placeholder with the root switched off; the root under a stage drops its
// own backdrop image; a kind without its prefab key fails by name.
TEST_F(FlowSessionTest, TheStageGoesWhereItsKindSays) {
  Engine::ContentPackager packager;
  packager.AddBundle("stages");
  const auto definition = [&](const std::string& code, const std::string& fields) {
    packager.AddTextFile("stages", code + ".asset.json",
                         R"({"type": "StageDefinitionAsset", "fields": )" + fields + "}",
                         "Battles/" + code + ".def");
  };
  definition("kind0", R"({"KindNumber": 0})");
  definition("kind1", R"({"KindNumber": 1, "BackdropKey": "Stages/back"})");
  definition("kind2", R"({"KindNumber": 2, "BackdropKey": "Stages/back"})");
  definition("nokey", R"({"KindNumber": 2})");
  packager.AddTextFile("stages", "kind0.prefab.json",
                       R"({"objects": [{"name": "Kind0", "transform": {"fields": {}}, "children": [)"
                       R"({"name": "Stage", "transform": {"fields": {}}}]}]})",
                       "Battles/kind0/kind0");
  packager.AddTextFile("stages", "back.prefab.json",
                       R"({"objects": [{"name": "Back", "transform": {"fields": {}}}]})", "Stages/back");
  auto source = std::make_shared<Engine::MemoryContentSource>();
  Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);
  const std::shared_ptr<Engine::ContentSource> before = Engine::Addressables::GetContentSource();
  Engine::Addressables::SetContentSource(source);
  struct Restore {
    std::shared_ptr<Engine::ContentSource> source;
    ~Restore() { Engine::Addressables::SetContentSource(source); }
  } restore{before};

  struct Case {
    const char* code;
    bool underFirst;
  };
  for (const Case& c : {Case{"kind0", false}, Case{"kind1", false}, Case{"kind2", true}}) {
    SCOPED_TRACE(c.code);
    auto first = world_.CreateObject("Placeholder");
    auto second = world_.CreateObject("StageRoot");
    auto backdrop = second->AddComponent<Engine::Image>();
    ScreenStateStore::SessionCode = c.code;
    auto stage = flow_->LoadStageAsync(first, second);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return stage.IsCompleted(); }, 10));
    ASSERT_NO_THROW(std::move(stage).Result());
    const auto& parent = c.underFirst ? first : second;
    ASSERT_EQ(parent->GetTransform()->ChildCount(), 1);
    EXPECT_EQ((c.underFirst ? second : first)->GetTransform()->ChildCount(), 0);
    EXPECT_TRUE(parent->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(second->ActiveSelf(), !c.underFirst);
    EXPECT_EQ(backdrop->Enabled(), c.underFirst) << "the root's own backdrop under a stage";
  }
  ScreenStateStore::SessionCode = "nokey";
  auto stage = flow_->LoadStageAsync(world_.CreateObject("First"), world_.CreateObject("Second"));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return stage.IsCompleted(); }, 10));
  EXPECT_THROW(std::move(stage).Result(), Engine::InvalidOperationError);
}

}  // namespace
}  // namespace Tarv::UI
