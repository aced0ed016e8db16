// The online battle HUD: the team order (own member first, the lists swapped when the own
// member is on the second side), the rest of the board's minimum display rounded up to whole
// milliseconds, and a session over the loopback socket with the scripted realtime peer: the
// set-up 0.5 s after the screen opens, the load board up for at least 4.0 s, the client-ready
// message 0.5 s after the set-up, board states before it ignored, the first-state timeout
// (20.0 s) back to the queue with the socket open, a failed set-up's message and the result,
// the set-up's loading reports, the outcome notice and the resumed session's two publishes.
// Virtual time only; real I/O is awaited by condition.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "Tarv.UI/Live/BattleActionBar.h"
#include "Tarv.UI/Live/LiveBoardStage.h"
#include "Tarv.UI/Live/LiveBoardViews.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "Tarv.UI/Live/OnlineBattleHud.h"
#include "Tarv.UI/Live/OnlineSessionFlow.h"
#include "Tarv.UI/Live/AnchoredPanelPlacer.h"
#include "Tarv.UI/Live/QuickSlotButton.h"
#include "Tarv.UI/Live/QuickSlotTexts.h"
#include "Tarv.UI/Live/SessionNoticeScreen.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Widgets/PrefabPreviewPanel.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SceneManager.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Live/FlowFixture.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace Tarv::UI {
namespace {

using Destination = OnlineSessionController::Destination;
using Managers::ScreenStateStore;
using Member = std::shared_ptr<Models::ParticipantRecord>;
namespace Texts = Config::ProtocolTexts::Realtime;

Member M(const std::string& id) {
  auto member = std::make_shared<Models::ParticipantRecord>();
  member->Text6 = id;
  return member;
}

std::vector<std::string> Ids(const OnlineBattleHud::Members& members) {
  std::vector<std::string> ids;
  for (const auto& m : members) ids.push_back(m ? m->Text6.value_or("") : "<nil>");
  return ids;
}

TEST(BattleHudTeamsTest, TheOwnTeamComesFirstWithTheOwnMemberInFront) {
  struct Case {
    const char* name;
    std::vector<std::string> a, b;
    std::string own;
    std::optional<std::vector<std::string>> wantA, wantB;
  };
  const std::vector<Case> cases = {
      {"own first already", {"7", "3"}, {"8"}, "7", {{"7", "3"}}, {{"8"}}},
      {"own second in its list", {"3", "7", "4"}, {"8"}, "7", {{"7", "3", "4"}}, {{"8"}}},
      {"own on side B: the lists swap", {"8", "9"}, {"3", "7"}, "7", {{"7", "3"}}, {{"8", "9"}}},
      {"neither side", {"8"}, {"3"}, "7", std::nullopt, std::nullopt},
      {"blank own id", {""}, {"3"}, "", std::nullopt, std::nullopt},
      {"empty sides", {}, {}, "7", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlineBattleHud::Members a, b;
    for (const auto& id : c.a) a.push_back(M(id));
    for (const auto& id : c.b) b.push_back(M(id));
    // A nil entry is skipped, never taken for the own member.
    a.push_back(nullptr);
    auto ordered = OnlineBattleHud::OrderTeams(a, b, c.own);
    ASSERT_EQ(ordered.has_value(), c.wantA.has_value());
    if (!ordered) continue;
    auto gotA = Ids(ordered->teamA);
    auto gotB = Ids(ordered->teamB);
    // The nil stays where it was (the end of the original first list).
    std::erase(gotA, "<nil>");
    std::erase(gotB, "<nil>");
    EXPECT_EQ(gotA, *c.wantA);
    EXPECT_EQ(gotB, *c.wantB);
    EXPECT_EQ(ordered->own->Text6.value_or(""), c.own);
  }
}

TEST(BattleHudTeamsTest, TheMinimumDisplayWaitIsRoundedUpToWholeMilliseconds) {
  struct Case {
    float minimum, elapsed;
    std::int64_t wantMs;
  };
  const std::vector<Case> cases = {
      {4.0f, 0.0f, 4000}, {4.0f, 1.25f, 2750}, {4.0f, 3.9996f, 1},
      {4.0f, 4.0f, 0},    {4.0f, 6.5f, 0},     {0.0f, 0.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minimum << " after " << c.elapsed);
    EXPECT_EQ(OnlineBattleHud::RemainingDisplayMs(c.minimum, c.elapsed), c.wantMs);
  }
}

class BattleHudTest : public Testing::FlowFixture {
 protected:
  BattleHudTest() : peer_(http_) {
    Config::SessionTokens::SetToken(std::string("hud-token"));
    OnlineSessionController::SetOpener([this](Destination d) { opened_.push_back(d); });
    OnlineBattleHud::SetBoardSetUp(
        [this](OnlineBattleHud::Members a, OnlineBattleHud::Members b, std::string own) {
          boardSetUps_.push_back({Ids(a), Ids(b), own, Now()});
          return Engine::CompletedTask();
        });
    OnlineBattleHud::Hooks hooks;
    hooks.showResult = [this](bool won) { results_.push_back(won); };
    OnlineBattleHud::SetHooks(std::move(hooks));
    client_ = world_.CreateWith<Game::RealtimeClient>("Realtime");
    // The queue scene keeps the record of a started session.
    client_->SessionJoined.Add(
        [](auto record) { ScreenStateStore::SessionRecord->Value = record; });
  }
  ~BattleHudTest() override {
    OnlineSessionController::SetOpener(nullptr);
    OnlineBattleHud::SetBoardSetUp(nullptr);
    OnlineBattleHud::SetHooks({});
    OnlineSessionFlow::SetIsExiting(false);
    Config::SessionTokens::SetToken(std::nullopt);
  }

  // A session with its record stored. Fresh: the service puts the player into it right after
  // its welcome, without a join request (the client's flag is set). Otherwise: queued and
  // matched from the idle state (the flag clear).
  void StartSession(bool fresh = true) {
    peer_.Backend().SetOpening(fresh ? TestSupport::RealtimeBackend::Opening::Welcome
                                     : TestSupport::RealtimeBackend::Opening::WelcomeIdle);
    client_->Connect(peer_.Url());
    const auto settled = fresh ? Game::RealtimeConnectionState::Welcomed
                               : Game::RealtimeConnectionState::Idle;
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return client_->State() == settled; }, 10));
    if (!fresh) {
      client_->SendJoinQueue();
      ASSERT_TRUE(world_.RunUntilRealTime([&] { return peer_.Searching(); }, 10));
    }
    peer_.MatchQueue();
    ASSERT_TRUE(world_.RunUntilRealTime(
        [&] { return OnlineSessionController::StoredRecord() != nullptr; }, 10));
    ASSERT_EQ(client_->SessionInterrupted(), fresh);
  }
  Engine::Ref<OnlineBattleHud> MakeHud(Engine::Ref<SessionNoticeScreen> notice = {}) {
    auto object = world_.CreateObject("Battle");
    auto boardObject = world_.CreateObject("LoadBoard");
    board_ = boardObject->AddComponent<TeamLoadBoard>();
    auto hud = object->AddComponent<OnlineBattleHud>();
    hud->SetParts({}, {}, board_, {});
    hud->SetStateView(std::move(notice));
    world_.Step();
    return hud;
  }
  std::size_t Count(std::string_view type) const {
    return peer_.Received(std::string(type)).size();
  }
  void PushBoardState() {
    client_->BoardSnapshotReceived.Invoke(std::make_shared<Models::BoardSnapshot>());
  }
  // The battle scene as the content ships it.
  void LoadBattleScene() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    std::ifstream file(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/scenes/SessionExit.scene.json");
    ASSERT_TRUE(file);
    const std::string scene((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::shared_ptr<Engine::PrefabData> document = world_.LoadPrefab(scene);
    ASSERT_TRUE(document);
    Engine::SceneManager::RegisterBuiltInScene("SessionExit", document->MakeSceneBuilder());
    ASSERT_TRUE(world_.LoadScene("SessionExit"));
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }

  struct SetUpCall {
    std::vector<std::string> a, b;
    std::string own;
    double at;
  };
  TestSupport::LiveSessionPeer peer_;
  Engine::Ref<Game::RealtimeClient> client_;
  Engine::Ref<TeamLoadBoard> board_;
  std::vector<Destination> opened_;
  std::vector<SetUpCall> boardSetUps_;
  std::vector<bool> results_;
};

TEST_F(BattleHudTest, AFreshSessionSetsUpAfterTheBoardMinimumAndSignalsReadyOnce) {
  StartSession();
  const std::string own = std::to_string(TestSupport::LiveSessionPeer::kOwnId);
  auto hud = MakeHud();
  const double opened = Now();
  // Nothing before the delayed set-up.
  ASSERT_TRUE(world_.RunForSettled(OnlineBattleHud::kSetUpDelay - 0.1));
  EXPECT_TRUE(boardSetUps_.empty());
  // The board is shown, then the presenter waits the 4.0 s minimum.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !boardSetUps_.empty(); }, 10));
  ASSERT_EQ(boardSetUps_.size(), 1u);
  EXPECT_EQ(boardSetUps_[0].a, (std::vector<std::string>{own}));
  EXPECT_EQ(boardSetUps_[0].own, own);
  EXPECT_GE(boardSetUps_[0].at - opened, OnlineBattleHud::kSetUpDelay + hud->kDefaultMinimumDisplay);
  EXPECT_TRUE(hud->FreshSession());
  EXPECT_EQ(Count(Texts::kClientSignalAType), 0u);

  // A board state before the ready message is ignored.
  PushBoardState();
  EXPECT_TRUE(hud->AwaitingFirstState());

  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Count(Texts::kClientSignalAType) == 1; }, 10));
  EXPECT_TRUE(hud->ReadySignalled());
  EXPECT_TRUE(hud->TimeoutArmed());

  // The first state after it: the board goes, the ready flag clears, the timeout is off.
  PushBoardState();
  EXPECT_FALSE(hud->AwaitingFirstState());
  EXPECT_FALSE(hud->FreshSession());
  EXPECT_FALSE(hud->TimeoutArmed());
  EXPECT_FALSE(board_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(client_->SessionInterrupted());
  ASSERT_TRUE(world_.RunForSettled(OnlineBattleHud::kFirstStateTimeout + 1.0));
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(Count(Texts::kClientSignalAType), 1u);
}

TEST_F(BattleHudTest, NoFirstStateWithinTwentySecondsReturnsToTheQueueWithTheSocketOpen) {
  struct Case {
    const char* name;
    double stateAfter;  // seconds after the ready message; negative: never
    bool returns;
  };
  const std::vector<Case> cases = {
      {"never", -1.0, true},
      {"at 19 s", OnlineBattleHud::kFirstStateTimeout - 1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened_.clear();
    StartSession();
    auto hud = MakeHud();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return hud->ReadySignalled(); }, 20));
    if (c.stateAfter >= 0) {
      ASSERT_TRUE(world_.RunForSettled(c.stateAfter));
      EXPECT_TRUE(opened_.empty());
      PushBoardState();
    }
    ASSERT_TRUE(world_.RunForSettled(OnlineBattleHud::kFirstStateTimeout + 0.5));
    if (c.returns) {
      EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue}));
      EXPECT_FALSE(OnlineSessionController::StoredRecord());
      EXPECT_TRUE(client_->IsConnected());
    } else {
      EXPECT_TRUE(opened_.empty());
    }
    Engine::Object::DestroyImmediate(hud->GetGameObject());
    Engine::Object::DestroyImmediate(board_->GetGameObject());
    client_->Disconnect();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return !client_->IsConnected(); }, 10));
  }
}

TEST_F(BattleHudTest, ASetUpWithoutTheOwnMemberShowsTheMessageAndItsConfirmGoesToTheQueue) {
  StartSession();
  auto record = std::make_shared<Models::SessionJoinedPayload>(*OnlineSessionController::StoredRecord());
  record->Text3 = "no-such-member";
  ScreenStateStore::SessionRecord->Value = record;
  auto hud = MakeHud();
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return Dialog() && Dialog()->GetGameObject()->ActiveSelf(); }, 10));
  EXPECT_EQ(Dialog()->Message()->GetText(), Live::LiveTexts::kHudSetUpFailedMessage);
  EXPECT_TRUE(boardSetUps_.empty());
  EXPECT_FALSE(board_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(opened_.empty());
  Dialog()->Confirm();
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue}));
  EXPECT_TRUE(client_->IsConnected());
  // Nothing reaches the server for a battle that never started, but the loading report ends.
  ASSERT_TRUE(world_.RunForSettled(1.0));
  EXPECT_EQ(Count(Texts::kClientSignalAType), 0u);
  const auto reports = LoadReports(peer_, client_);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front(), (Testing::LoadReport{std::string(Live::LiveTexts::kHudStageContent), 100}));
  EXPECT_EQ(reports.back(), (Testing::LoadReport{std::string(Live::LiveTexts::kStageLoaded), 0}));
}

// The set-up tells the service how far it has come: the content stage at once, the teams'
// stage while the load board is up (every 2.0 s of real time), and nothing once the client is
// ready, however long the battle then waits.
TEST_F(BattleHudTest, TheSetUpReportsItsLoadingUntilTheClientIsReady) {
  StartSession();
  auto hud = MakeHud();
  EXPECT_FALSE(hud->Reporter());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return hud->ReadySignalled(); }, 20));
  ASSERT_TRUE(hud->Reporter());
  EXPECT_FALSE(hud->Reporter()->Running());
  const auto reports = LoadReports(peer_, client_);
  // The content stage once, then the teams' stage every 2.0 s while the board stays up.
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front(), (Testing::LoadReport{std::string(Live::LiveTexts::kHudStageContent), 100}));
  for (std::size_t i = 1; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i], (Testing::LoadReport{std::string(Live::LiveTexts::kHudStageBoard), 100}));
  }
  PushBoardState();
  ASSERT_TRUE(world_.RunForSettled(6.0));
  EXPECT_EQ(LoadReports(peer_, client_).size(), reports.size());
}

// A resumed session (matched from the queue) publishes the own member's two values at its
// set-up; a fresh one publishes nothing.
TEST_F(BattleHudTest, AResumedSessionPublishesTheOwnMembersTwoValues) {
  struct Heard {
    std::vector<std::int32_t> a, b;
    void OnA(const OnlineBattleHud::OwnValueAMessage& m) { a.push_back(m.value); }
    void OnB(const OnlineBattleHud::OwnValueBMessage& m) { b.push_back(m.value); }
  };
  struct Case {
    bool fresh;
    std::vector<std::int32_t> wantA, wantB;
  };
  const std::vector<Case> cases = {{false, {17}, {-3}}, {true, {}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fresh ? "fresh" : "resumed");
    Heard heard;
    const auto onA = Core::TypeEventBus::Handler<OnlineBattleHud::OwnValueAMessage>::Bind(&heard, &Heard::OnA);
    const auto onB = Core::TypeEventBus::Handler<OnlineBattleHud::OwnValueBMessage>::Bind(&heard, &Heard::OnB);
    Core::TypeEventBus::Subscribe(onA);
    Core::TypeEventBus::Subscribe(onB);
    StartSession(c.fresh);
    // The own member (first of side A) carries the two values.
    auto record = std::make_shared<Models::SessionJoinedPayload>(*OnlineSessionController::StoredRecord());
    ASSERT_TRUE(record->SideA && !record->SideA->empty() && record->SideA->front());
    auto own = std::make_shared<Models::ParticipantRecord>(*record->SideA->front());
    own->Int7 = 17;
    own->Int8 = -3;
    record->SideA->front() = own;
    ScreenStateStore::SessionRecord->Value = record;
    auto hud = MakeHud();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return hud->SetUpDone(); }, 20));
    EXPECT_EQ(heard.a, c.wantA);
    EXPECT_EQ(heard.b, c.wantB);
    Core::TypeEventBus::Unsubscribe(onA);
    Core::TypeEventBus::Unsubscribe(onB);
    Engine::Object::DestroyImmediate(hud->GetGameObject());
    Engine::Object::DestroyImmediate(board_->GetGameObject());
    client_->Disconnect();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return !client_->IsConnected(); }, 10));
  }
}

// Without a result hook the battle's outcome shows on the state view's notice; closing it
// drops the stored session and returns to the queue scene with the socket open.
TEST_F(BattleHudTest, TheOutcomeShowsOnTheNoticeWhoseCloseReturnsToTheQueue) {
  OnlineBattleHud::SetHooks({});
  StartSession();
  auto notice = MakeNotice();
  auto hud = MakeHud(notice);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return hud->ReadySignalled(); }, 20));
  hud->OnBattleFinished(false);
  EXPECT_FALSE(notice->Won());
  EXPECT_TRUE(notice->LossLook()->ActiveSelf());
  EXPECT_FALSE(notice->WinLook()->ActiveSelf());
  EXPECT_FALSE(Dialog() && Dialog()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(opened_.empty());
  notice->Popup()->CloseButton()->Press();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !opened_.empty(); }, 10));
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue}));
  EXPECT_FALSE(OnlineSessionController::StoredRecord());
  EXPECT_TRUE(client_->IsConnected());
}

TEST_F(BattleHudTest, TheBattleResultGoesToTheResultViewAndASessionErrorToTheMessage) {
  StartSession();
  auto hud = MakeHud();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return hud->ReadySignalled(); }, 20));
  hud->OnBattleFinished(true);
  EXPECT_EQ(results_, (std::vector<bool>{true}));

  // Without a result view the message tells the player and its confirm leads back.
  OnlineBattleHud::SetHooks({});
  hud->OnBattleFinished(false);
  ASSERT_TRUE(Dialog() && Dialog()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Dialog()->Message()->GetText(), Live::LiveTexts::kHudLostMessage);
  Dialog()->Confirm();
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Queue}));

  // A session error record (and a nil one, absorbed) over the socket.
  opened_.clear();
  client_->ProgressResetReceived.Invoke(nullptr);
  EXPECT_FALSE(Dialog()->GetGameObject()->ActiveSelf());
  peer_.PushSessionError("SOME_UNKNOWN_CODE");
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Dialog()->GetGameObject()->ActiveSelf(); }, 10));
  EXPECT_FALSE(Dialog()->Message()->GetText().empty());
}

}  // namespace
}  // namespace Tarv::UI

namespace Tarv::UI {
namespace {

// A screen closed in the middle of its set-up (the board's minimum display) does nothing more:
// no board set-up, no ready message, no error.
TEST_F(BattleHudTest, AScreenGoneDuringItsSetUpStopsThere) {
  StartSession();
  auto hud = MakeHud();
  ASSERT_TRUE(world_.RunForSettled(OnlineBattleHud::kSetUpDelay + 1.0));
  ASSERT_TRUE(boardSetUps_.empty());
  Engine::Object::DestroyImmediate(hud->GetGameObject());
  ASSERT_TRUE(world_.RunForSettled(OnlineBattleHud::kDefaultMinimumDisplay + 2.0));
  EXPECT_TRUE(boardSetUps_.empty());
  EXPECT_EQ(Count(Texts::kClientSignalAType), 0u);
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(world_.Logged(Engine::LogType::Exception, ""));
}

// A session matched from the queue is not fresh: no first-state timeout, its board states
// apply at once, and the battle's start signal takes the load board away.
TEST_F(BattleHudTest, AQueueMatchedSessionHasNoFirstStateTimeoutAndStartsOnTheSignal) {
  StartSession(false);
  auto hud = MakeHud();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return hud->SetUpDone(); }, 20));
  EXPECT_FALSE(hud->FreshSession());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return hud->ReadySignalled(); }, 10));
  EXPECT_FALSE(hud->TimeoutArmed());
  EXPECT_TRUE(board_->GetGameObject()->ActiveSelf());
  PushBoardState();
  EXPECT_FALSE(hud->AwaitingFirstState());
  // The first state of a session that was not fresh leaves the board to the start signal.
  EXPECT_TRUE(board_->GetGameObject()->ActiveSelf());
  client_->SessionSignalReceived.Invoke();
  EXPECT_FALSE(board_->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(world_.RunForSettled(OnlineBattleHud::kFirstStateTimeout + 1.0));
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(Count(Texts::kClientSignalAType), 1u);
}

// The battle scene as it ships: its screen document in place, the HUD holding the load board
// with three cards a side, the reconnect banner, the outcome notice and the stat bubbles; opened without a
// session and without a connection, it leaves for the hub at once.
TEST_F(BattleHudTest, TheBattleSceneDocumentPlacesTheHudWithItsParts) {
  LoadBattleScene();
  if (HasFatalFailure()) return;
  world_.StepFrames(2);
  auto hud = Engine::Object::FindAnyObjectByType<OnlineBattleHud>(Engine::FindObjectsInactive::Include);
  ASSERT_TRUE(hud);
  ASSERT_TRUE(hud->LoadBoard());
  EXPECT_EQ(hud->LoadBoard()->CardsA().size(), 3u);
  EXPECT_EQ(hud->LoadBoard()->CardsB().size(), 3u);
  for (const auto& card : hud->LoadBoard()->CardsA()) EXPECT_TRUE(card);
  EXPECT_TRUE(hud->ReconnectNotice());
  ASSERT_TRUE(hud->StateView());
  EXPECT_TRUE(hud->StateView()->Popup());
  EXPECT_TRUE(hud->GetComponent<HudStatBubbles>());
  EXPECT_EQ(opened_, (std::vector<Destination>{Destination::Hub}));
  EXPECT_TRUE(hud->Leaving());

  // Each view's figure stands in a matchup preview out of the mode too, where the preview
  // reads the figure's own preview scale: one copy, at that scale.
  auto previewObject = world_.CreateObject("Preview");
  auto preview = previewObject->AddComponent<PrefabPreviewPanel>();
  preview->root_ = world_.CreateObject("Root");
  preview->previewAnchor_ = world_.CreateObject("Anchor");
  preview->previewAnchor_->GetTransform()->SetParent(preview->root_->GetTransform(), false);
  for (const char* name : {"SlotViewTemplate", "UnitViewTemplate"}) {
    SCOPED_TRACE(name);
    auto figure = Engine::UiDriver::Resolve("LiveBattle/BoardArea");
    ASSERT_TRUE(figure);
    auto found = figure->GetTransform()->Find(std::string(name) + "/Figure");
    ASSERT_TRUE(found);
    EXPECT_NO_THROW(preview->ShowOne({}, found->GetGameObject(), "Demo Player", "Rook", false));
    world_.StepFrames(1);  // the earlier copy goes at the frame's end
    ASSERT_EQ(preview->previewAnchor_->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(preview->previewAnchor_->GetTransform()->GetChild(0)->LocalScale().x, 100.0f);
  }
}

// The quick slots as the battle scene ships them: the panel's placer needs a canvas drawn by a
// camera (an overlay one it refuses), so the button and the panel stand on a camera canvas of
// their own. Made available, the button's click opens the panel beside it, right of the
// button with the top edges level, inside the screen; without saved slots it says so.
TEST_F(BattleHudTest, TheBattleSceneOpensTheQuickSlotPanelBesideItsButton) {
  LoadBattleScene();
  if (HasFatalFailure()) return;
  world_.StepFrames(2);
  auto quick = Engine::Object::FindAnyObjectByType<QuickSlotButton>(Engine::FindObjectsInactive::Include);
  ASSERT_TRUE(quick);
  auto placer = Engine::Object::FindAnyObjectByType<AnchoredPanelPlacer>(Engine::FindObjectsInactive::Include);
  ASSERT_TRUE(placer);
  auto canvas = placer->GetComponent<Engine::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->RootCanvas()->RenderMode(), Engine::RenderMode::ScreenSpaceCamera);
  const Engine::Ref<Engine::Camera> camera = canvas->WorldCamera();
  ASSERT_TRUE(camera);
  // Unavailable until the battle hands it over: hidden, and the panel shut.
  const std::string button = "LiveQuickSlots/QuickSlotCanvas/QuickSlotButton";
  const std::string panel = "LiveQuickSlots/QuickSlotCanvas/QuickSlotPanel";
  EXPECT_FALSE(Engine::UiDriver::IsActive(button));
  EXPECT_FALSE(placer->PanelRoot()->ActiveSelf());

  quick->SetAvailable(true);
  world_.StepFrames(2);
  ASSERT_TRUE(world_.Click(button));
  ASSERT_TRUE(world_.RunForSettled(0.5));
  ASSERT_TRUE(placer->PanelRoot()->ActiveSelf());
  EXPECT_EQ(Engine::UiDriver::TextAt(panel + "/Shown/Label/Text"), QuickSlotTexts::kEmpty);

  const Engine::Rect screen(0, 0, static_cast<float>(Engine::Screen::Width()),
                            static_cast<float>(Engine::Screen::Height()));
  const Engine::Rect buttonRect = Engine::UiDriver::ScreenRect(button);
  const Engine::Rect panelRect = Engine::UiDriver::ScreenRect(panel + "/Shown");
  EXPECT_GT(panelRect.Width(), 0.0f);
  EXPECT_GE(panelRect.XMin(), buttonRect.XMax());
  EXPECT_NEAR(panelRect.YMax(), buttonRect.YMax(), 0.5f);
  for (const Engine::Rect& r : {buttonRect, panelRect}) {
    EXPECT_GE(r.XMin(), screen.XMin());
    EXPECT_LE(r.XMax(), screen.XMax());
    EXPECT_GE(r.YMin(), screen.YMin());
    EXPECT_LE(r.YMax(), screen.YMax());
  }

  // A second click shuts it.
  ASSERT_TRUE(world_.Click(button));
  world_.StepFrames(1);
  EXPECT_FALSE(placer->PanelRoot()->ActiveSelf());
}

// The battle scene as it ships, over the socket with the scripted opponent: a queue-matched
// session set up to the own turn, the action bar open.
class PlayedBattleTest : public BattleHudTest {
 protected:
  struct Scene {
    Engine::Ref<OnlineBattleHud> hud;
    Engine::Ref<BattleActionBar> bar;
    Engine::Ref<LiveBoardStage> stage;
  };
  // beforeSetUp sees the scene's bar before the set-up, which starts half a second later.
  void OpenBattleScene(std::function<void(const Engine::Ref<BattleActionBar>&)> beforeSetUp = {}) {
    OnlineBattleHud::SetBoardSetUp(nullptr);
    peer_.SetScriptedDuel(true);
    StartSession(false);
    // The client lives on across scenes, as the program's does.
    Engine::Object::DontDestroyOnLoad(client_->GetGameObject());
    LoadBattleScene();
    if (HasFatalFailure()) return;
    scene_.hud = Engine::Object::FindAnyObjectByType<OnlineBattleHud>(Engine::FindObjectsInactive::Include);
    scene_.bar = Engine::Object::FindAnyObjectByType<BattleActionBar>(Engine::FindObjectsInactive::Include);
    scene_.stage = LiveBoardStage::TryGetInstance();
    ASSERT_TRUE(scene_.hud && scene_.bar && scene_.stage && scene_.stage->Presenter());
    ASSERT_FALSE(scene_.hud->SetUpDone());
    if (beforeSetUp) beforeSetUp(scene_.bar);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return scene_.hud->SetUpDone() && scene_.bar->IsOpen(); }, 20));
    // The content's main strike may not be served here: the bar gets the record it would make.
    if (!scene_.bar->MainSkill()) {
      auto skill = std::make_shared<Data::SkillRecord>();
      skill->SetSkillId(std::string(Config::KeyTexts::kMainActionKeys[0].DefinitionKey));
      scene_.bar->SetMainSkillForTesting(skill);
    }
  }
  Engine::Ref<LiveSlotView> SlotView(std::int64_t member) const {
    auto view = scene_.stage->Presenter()->GetView(std::to_string(member));
    return view ? view.As<LiveSlotView>() : Engine::Ref<LiveSlotView>();
  }
  // The countdown as the player sees it: running, and its label up.
  static bool CountdownUp(const Engine::Ref<LiveSlotView>& view) {
    auto label = view->GetTransform()->Find("Countdown");
    return view->CountdownRunning() || (label && label->GetGameObject()->ActiveSelf());
  }

  Scene scene_;
};

// The board stage places both members' views, the own turn opens the action bar, three
// strikes go out as the board's actions and each plays on the board, the scripted opponent
// answers each, and the win reaches the result view with the opponent's health at 0; nothing
// is sent after the end.
TEST_F(PlayedBattleTest, ABattleSceneSessionIsPlayedOnTheActionBarToItsWin) {
  OpenBattleScene();
  if (HasFatalFailure()) return;
  auto& [hud, bar, stage] = scene_;
  EXPECT_TRUE(hud->ReadySignalled());
  EXPECT_FALSE(hud->LoadBoard()->GetGameObject()->ActiveSelf()) << "the start signal hides it";
  // Both members stand on the board, named.
  const auto& views = stage->Presenter()->Views();
  ASSERT_EQ(views.size(), 2u);
  const std::string rook = std::to_string(TestSupport::LiveSessionPeer::kMemberId);
  auto rookView = SlotView(TestSupport::LiveSessionPeer::kMemberId);
  auto ownView = SlotView(TestSupport::LiveSessionPeer::kOwnId);
  ASSERT_TRUE(rookView && ownView);
  EXPECT_EQ(rookView->Side(), std::string(Game::BoardTexts::kSecondSideKey));
  auto name = rookView->GetTransform()->Find("Name")->GetGameObject()->GetComponent<Engine::Text>();
  EXPECT_EQ(name->GetText(), std::string(TestSupport::LiveSessionPeer::kMemberName));
  const float full = 1.0f;
  for (int strike = 1; strike <= 3; ++strike) {
    SCOPED_TRACE(strike);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return bar->IsOpen() && !bar->Busy(); }, 20));
    EXPECT_TRUE(CountdownUp(ownView)) << "the own turn runs its countdown";
    bar->OnMainButtonClicked({});
    EXPECT_FALSE(bar->IsOpen()) << "the board took the action";
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return Count(Texts::kBoardSidesType) == static_cast<std::size_t>(strike); }, 20));
    if (strike < 3) {
      // The strike plays on the board: the opponent's bar falls by the blow as the round
      // lands, before the next state could tell it.
      const float after = full - static_cast<float>(strike * TestSupport::ScriptedDuel::kOwnHit) /
                                     static_cast<float>(TestSupport::ScriptedDuel::kHealth);
      ASSERT_TRUE(world_.RunUntilRealTime([&] { return std::abs(rookView->Figure().health - after) < 1e-4f; }, 20));
      EXPECT_FALSE(CountdownUp(ownView)) << "the own round stops the countdown";
    }
  }
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !results_.empty(); }, 30));
  EXPECT_EQ(results_, (std::vector<bool>{true}));
  ASSERT_TRUE(peer_.Duel());
  EXPECT_EQ(peer_.Duel()->HealthOf(rook), 0);
  // The last round is played before the result: the fallen opponent's bar is empty.
  EXPECT_EQ(rookView->Figure().health, 0.0f);
  EXPECT_TRUE(rookView->Figure().defeated);
  EXPECT_FALSE(CountdownUp(ownView));
  // The board over, its units look and are unpressable under the result.
  for (const auto& view : {rookView->GetGameObject(), ownView->GetGameObject()}) {
    auto button = view->GetComponent<Engine::Button>();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsInteractable()) << view->Name();
  }
  EXPECT_EQ(Count(Texts::kClientSignalAType), 1u);
  ASSERT_TRUE(world_.RunForSettled(3.0));
  EXPECT_EQ(Count(Texts::kBoardSidesType), 3u);
}

// The board's start loads the own member's party into the action bar: the party the session
// record's groups name (id, role, action levels) is asked for, the lead's kind for the kind
// icon, and the party's actions stand on the buttons of their groups when the own turn opens
// the bar (the lead's from the first button on, the others' from the fifth).
TEST_F(PlayedBattleTest, TheBoardsStartLoadsTheOwnPartyIntoTheActionButtons) {
  using Peer = TestSupport::LiveSessionPeer;
  std::vector<BattleActionBar::PartyMember> asked;
  std::vector<std::string> kindsAsked;
  const auto action = [](std::string key, std::string_view kind) {
    auto skill = std::make_shared<Data::SkillRecord>();
    skill->SetSkillId(std::move(key));
    skill->SetKind(std::string(kind));
    return skill;
  };
  OpenBattleScene([&](const Engine::Ref<BattleActionBar>& bar) {
    bar->SetPartyActionSources(
        [&](std::vector<BattleActionBar::PartyMember> members)
            -> Engine::Task<BattleActionBar::PartyActions> {
          asked = members;
          BattleActionBar::PartyActions actions;
          actions.hasContent = true;
          actions.first = {action("lead-a", Config::BattleKeys::SkillKindDefault),
                           action("lead-b", Config::BattleKeys::SkillKindB)};
          actions.second = {action("side-a", Config::BattleKeys::SkillKindSingle)};
          co_return actions;
        },
        [&](std::string id) -> Engine::Task<std::string> {
          kindsAsked.push_back(id);
          co_return std::string("guardian");
        });
  });
  if (HasFatalFailure()) return;
  using Entries = std::vector<std::pair<std::string, std::int32_t>>;
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].id, Peer::kLeadMemberId);
  EXPECT_EQ(asked[0].role, DataGame::DataGameTexts::kMainItemKind);
  EXPECT_EQ(asked[0].entries,
            (Entries{{"live_cleave", 2}, {"live_rally", 1}, {"live_guard", 1}, {"live_roar", 1}}));
  EXPECT_EQ(asked[1].id, Peer::kSideMemberId);
  EXPECT_EQ(asked[1].role, DataGame::DataGameTexts::kSideItemKind);
  EXPECT_EQ(asked[1].entries, (Entries{{"live_bolt", 1}, {"live_spark", 1}, {"live_echo", 1}}));
  EXPECT_EQ(kindsAsked, std::vector<std::string>{Peer::kLeadMemberId});

  std::vector<bool> faces;
  for (int i = 1; i <= 8; ++i) {
    faces.push_back(Engine::UiDriver::IsActive("LiveBattle/ActionBar/ActionsPanel/Action" +
                                               std::to_string(i) + "/Face"));
  }
  EXPECT_EQ(faces, (std::vector<bool>{true, true, false, false, true, false, false, false}));
  for (const char* key : {"lead-a", "lead-b", "side-a"}) EXPECT_EQ(scene_.bar->CountOf(key), 0) << key;
  auto kind = Engine::UiDriver::Resolve("LiveBattle/ActionBar/ActionsPanel/Kind");
  ASSERT_TRUE(kind);
  EXPECT_EQ(kind->GetComponent<Engine::Image>()->Sprite(), scene_.bar->GetKindSprite("guardian"));
}

// The service ends the battle during the own turn (the opponent left, say): the result shows,
// the turn countdown stops and its label hides, and its timeout sends nothing afterwards.
TEST_F(PlayedBattleTest, AnEndDuringTheOwnTurnStopsAndHidesItsCountdown) {
  OpenBattleScene();
  if (HasFatalFailure()) return;
  auto ownView = SlotView(TestSupport::LiveSessionPeer::kOwnId);
  ASSERT_TRUE(ownView);
  ASSERT_TRUE(CountdownUp(ownView));
  peer_.PushSessionEnded(std::string(Game::BoardTexts::kFirstSideKey),
                         std::string(Game::BoardTexts::kWinningOutcome), 0);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !results_.empty(); }, 30));
  EXPECT_EQ(results_, (std::vector<bool>{true}));
  EXPECT_FALSE(CountdownUp(ownView));
  world_.Step();
  EXPECT_FALSE(ownView->GetTransform()->Find("Countdown")->GetGameObject()->ActiveSelf());
  // Past the whole turn: no timeout fires, nothing goes out.
  ASSERT_TRUE(world_.RunForSettled(LiveBoardTimings::kTurn + 2.0));
  EXPECT_FALSE(CountdownUp(ownView));
  EXPECT_EQ(Count(Texts::kBoardSidesType), 0u);
}

}  // namespace
}  // namespace Tarv::UI
