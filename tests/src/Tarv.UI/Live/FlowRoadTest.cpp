// A match entered with the mode's ticket, as the opponent lobby enters it, played in the flow's
// own scene from the shipped documents over the socket: the flow joins with the ticket, the
// battle screen sets up and shows the matchup, the service's two set-up rounds are applied and
// acknowledged in order, the battle is won against the last round's opponent, the mode's
// status is polled into the result panel, and its close leaves for the hub with the mode's
// ended values set. Virtual time only; the socket's and the backend's I/O awaited by condition.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.UI/Live/BattleActionBar.h"
#include "Tarv.UI/Live/LiveBoardStage.h"
#include "Tarv.UI/Kit/Popups/LivePopupEntries.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.UI/Live/OnlineSessionFlow.h"
#include "engine/content/Resources.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"
#include "tests/src/Tarv.UI/Live/FlowFixture.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace Tarv::UI {
namespace {

using TestSupport::LiveSessionPeer;
namespace Types = Config::ProtocolTexts::Realtime;

constexpr const char* kFlowScene = "LiveData";

class FlowRoadTest : public Testing::FlowFixture {
 protected:
  FlowRoadTest() : peer_(http_) {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    Config::SessionTokens::SetToken(std::string("flow-token"));
    Config::ConfigValues::Addresses addresses = Config::ConfigValues::CompiledIn();
    addresses.sessionUrl = peer_.Url();
    addresses.sessionUrlAlt = peer_.Url();
    Config::ConfigValues::SetAddressesForTesting(addresses);
    AddLivePopupEntries(*registry_);
    // The client lives on across scenes, as the program's does.
    client_ = world_.CreateWith<Game::RealtimeClient>("Realtime");
    Engine::Object::DontDestroyOnLoad(client_->GetGameObject());
    peer_.SetScriptedDuel(true);
  }
  ~FlowRoadTest() override {
    OnlineSessionFlow::SetIsExiting(false);
    Config::ConfigValues::Reset();
    Config::SessionTokens::SetToken(std::nullopt);
  }

  void RegisterFlowScene() {
    std::ifstream file(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/scenes/" + kFlowScene + ".scene.json");
    ASSERT_TRUE(file);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::shared_ptr<Engine::PrefabData> document = world_.LoadPrefab(text);
    ASSERT_TRUE(document);
    Engine::SceneManager::RegisterBuiltInScene(kFlowScene, document->MakeSceneBuilder());
  }

  bool Pump(const std::function<bool()>& done, double realSeconds = 30.0) {
    return world_.RunUntilRealTime(done, realSeconds);
  }
  static bool Active(std::string_view path) { return Engine::UiDriver::IsActive(path); }
  std::vector<std::string> Sent() const {
    std::vector<std::string> types;
    for (const auto& message : peer_.Received()) types.push_back(message.Type.value_or(""));
    return types;
  }
  // How often the hub's built-in scene was asked for (it is not in the tests' build, which logs
  // its name).
  std::size_t HubRequests() const {
    std::size_t count = 0;
    for (const auto& entry : world_.Logs()) {
      if (entry.type == Engine::LogType::Error && entry.text.find("Scene 'Home'") != std::string::npos) ++count;
    }
    return count;
  }

  LiveSessionPeer peer_;
  Engine::Ref<Game::RealtimeClient> client_;
};

TEST_F(FlowRoadTest, ATicketsMatchIsSetUpInRoundsWonAndItsPolledResultLeavesForTheHub) {
  RegisterFlowScene();
  if (HasFatalFailure()) return;
  auto entry = Http::MessageScreenApi::Post861();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return entry.IsCompleted(); }, 10));
  const std::string ticket = *std::move(entry).Result()->Ticket;
  ModeStore::Enter(ticket, false);
  ASSERT_TRUE(world_.LoadScene(kFlowScene));

  // The flow joins with the ticket; the screen sets up, shows the matchup and signals ready;
  // both set-up rounds are applied, each acknowledged, and the battle starts.
  auto flow = Engine::Object::FindAnyObjectByType<OnlineSessionFlow>();
  ASSERT_TRUE(flow);
  ASSERT_TRUE(Pump([] { return Active("LiveFlow/Intro/Panel"); })) << "the matchup intro";
  EXPECT_EQ(Engine::UiDriver::TextAt("LiveFlow/Intro/Panel/Title"), LiveSessionPeer::kOwnName);
  // The matchup names the opponent the board then shows.
  EXPECT_EQ(Engine::UiDriver::TextAt("LiveFlow/Intro/Panel/Subtitle"),
            LiveSessionPeer::kSecondOpponentName);
  // Both fighters stand over their names as the board drew them, facing each other: the own
  // unit's figure on the left, the opponent's on the right.
  {
    const auto introStage = LiveBoardStage::TryGetInstance();
    ASSERT_TRUE(introStage && introStage->Presenter());
    const auto ownFigure = introStage->Presenter()->OwnView()->GetTransform()->Find("Figure");
    ASSERT_TRUE(ownFigure);
    const auto copyIn = [](std::string_view anchor) -> Engine::Ref<Engine::Transform> {
      const auto holder = Engine::UiDriver::Resolve(anchor);
      if (!holder || holder->GetTransform()->ChildCount() != 1) return nullptr;
      return holder->GetTransform()->GetChild(0);
    };
    const auto own = copyIn("LiveFlow/Intro/Panel/Backdrop");
    const auto opponent = copyIn("LiveFlow/Intro/Panel/Preview");
    ASSERT_TRUE(own && opponent) << "each anchor holds one figure";
    for (const auto& figure : {own, opponent}) {
      EXPECT_EQ(figure->ChildCount(), ownFigure->ChildCount()) << "a whole figure: head, arms, blade";
      EXPECT_TRUE(figure->Find("Blade"));
    }
    const float board = ownFigure->LossyScale().x;
    EXPECT_GT(own->LossyScale().x, board) << "the own figure faces right, larger than on the board";
    EXPECT_LT(opponent->LossyScale().x, -board) << "the opponent's faces left";
    EXPECT_LT(Engine::UiDriver::ScreenRect("LiveFlow/Intro/Panel/Backdrop").XMax(),
              Engine::UiDriver::ScreenRect("LiveFlow/Intro/Panel/Preview").XMin());
  }
  auto bar = BattleActionBar::TryGetInstance();
  ASSERT_TRUE(bar);
  ASSERT_TRUE(Pump([&] { return bar->IsOpen(); })) << testing::PrintToString(Sent());
  EXPECT_FALSE(Active("LiveFlow/Intro/Panel"));
  EXPECT_FALSE(Active("LiveFlow/LoadBoard"));
  EXPECT_EQ(flow->LastAppliedRound(), LiveSessionPeer::kFlowRounds - 1);
  auto stage = LiveBoardStage::TryGetInstance();
  ASSERT_TRUE(stage && stage->Presenter());
  // The last round's opponent stands where the first one stood.
  auto opponent = stage->Presenter()->GetView(std::to_string(LiveSessionPeer::kSecondOpponentId));
  ASSERT_TRUE(opponent);
  EXPECT_FALSE(stage->Presenter()->GetView(std::to_string(LiveSessionPeer::kMemberId)));

  {
    auto skill = std::make_shared<Data::SkillRecord>();
    skill->SetSkillId(std::string(Config::KeyTexts::kMainActionKeys[0].DefinitionKey));
    bar->SetMainSkillForTesting(skill);
  }
  for (int strike = 1; strike <= 3; ++strike) {
    SCOPED_TRACE(strike);
    ASSERT_TRUE(Pump([&] { return bar->IsOpen() && !bar->Busy(); }));
    ASSERT_TRUE(opponent) << "the opponent's view lives on through the battle";
    bar->OnMainButtonClicked({});
    ASSERT_TRUE(Pump([&] { return peer_.Received(std::string(Types::kBoardSidesType)).size() ==
                                  static_cast<std::size_t>(strike); }));
  }

  // The mode's result comes from its polled status, not from a reward request.
  ASSERT_TRUE(Pump([] { return Active("LiveFlow/ResultPanel/Window"); }));
  EXPECT_TRUE(opponent->IsDefeated());
  EXPECT_EQ(Engine::UiDriver::TextAt("LiveFlow/ResultPanel/Window/Panel/Title"), "Victory");
  EXPECT_EQ(session_.Requests("GET", "message-screen/863/" + ticket).size(), 3u);
  EXPECT_EQ(session_.Requests("POST", "session-view-b/1130").size(), 0u);
  EXPECT_EQ(session_.Requests("POST", "session-view-b/1129").size(), 0u) << "the mode brings its ticket";

  // What went out, in order: the join with the ticket, the ready signal, one acknowledgement
  // per round, then one action per own turn.
  const auto sent = Sent();
  const auto join = std::find(sent.begin(), sent.end(), std::string(Types::kJoinSessionType));
  ASSERT_NE(join, sent.end());
  EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(Types::kJoinSessionType)), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(Types::kClientSignalAType)),
            1 + LiveSessionPeer::kFlowRounds);
  const auto firstAction = std::find(sent.begin(), sent.end(), std::string(Types::kBoardSidesType));
  const auto lastSignal = std::find(sent.rbegin(), sent.rend(), std::string(Types::kClientSignalAType));
  EXPECT_LT(join - sent.begin(), firstAction - sent.begin());
  EXPECT_LT(sent.rend() - lastSignal - 1, firstAction - sent.begin()) << "no action before the last round's acknowledgement";

  // The result's close ends the mode and leaves for the hub, where the lobby is.
  // The window pops in first.
  ASSERT_TRUE(world_.RunForSettled(1.0));
  ASSERT_TRUE(world_.Click("LiveFlow/ResultPanel/Window/Panel/CloseButton"));
  ASSERT_TRUE(Pump([&] { return HubRequests() == 1; }));
  EXPECT_TRUE(OnlineSessionFlow::IsExiting());
  EXPECT_FALSE(ModeStore::Active());
  EXPECT_TRUE(ModeStore::TakeEndedFlag());
  EXPECT_TRUE(ModeStore::TakeEndedValue());
  EXPECT_FALSE(ModeStore::TakePendingMessageKey());
  EXPECT_FALSE(Managers::ScreenStateStore::FlowMode);
  EXPECT_FALSE(client_->IsConnected());
}

}  // namespace
}  // namespace Tarv::UI
