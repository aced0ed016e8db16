// A live session from the queue scene to its end over the socket, as the shipped scenes play
// it: the room made and started by clicks, the scripted member joining and readying, the
// battle scene's set-up, three strikes on the action bar against the scripted opponent, the
// win notice and the way back to the queue scene with the connection kept. The scenes are the
// content's own documents; the screens' clicks go through the UI driver (the strikes reach
// the action bar as its main button's click would pass them on: the tests' content serves no
// skill definition for the button itself); virtual time only, the socket's I/O awaited by
// condition.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.UI/Live/BattleActionBar.h"
#include "Tarv.UI/Live/LiveBoardStage.h"
#include "Tarv.UI/Live/LiveBoardViews.h"
#include "Tarv.UI/Live/OnlineBattleHud.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"
#include "tests/src/Tarv.UI/Live/LiveQueueFixture.h"

namespace Tarv::UI::Live {
namespace {

using Testing::LiveQueueFixture;
using TestSupport::LiveSessionPeer;
namespace Types = Config::ProtocolTexts::Realtime;

constexpr const char* kQueueScene = "SessionLeave";
constexpr const char* kBattleScene = "SessionExit";

class LiveSessionRoadTest : public LiveQueueFixture {
 protected:
  void SetUp() override {
    LiveQueueFixture::SetUp();
    for (const char* scene : {kQueueScene, kBattleScene}) Register(scene);
  }

  void Register(const std::string& scene) {
    std::ifstream file(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/scenes/" + scene + ".scene.json");
    ASSERT_TRUE(file) << scene;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::shared_ptr<Engine::PrefabData> document = world_.LoadPrefab(text);
    ASSERT_TRUE(document) << scene;
    Engine::SceneManager::RegisterBuiltInScene(scene, document->MakeSceneBuilder());
  }

  static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().Name(); }
  static bool Active(std::string_view path) { return Engine::UiDriver::IsActive(path); }

  // The queue scene with the own card shown and the curtain open.
  void OpenQueueScene() {
    ASSERT_TRUE(world_.LoadScene(kQueueScene));
    queue_ = Engine::Object::FindAnyObjectByType<MatchQueuePanel>();
    ASSERT_TRUE(queue_);
    ASSERT_TRUE(Pump([] { return Active("LiveQueue/Profile/Name") &&
                                 Engine::UiDriver::TextAt("LiveQueue/Profile/Name") == LiveSessionPeer::kOwnName; }));
    // The client lives on across scenes, as the program's does.
    ASSERT_TRUE(Client());
    Engine::Object::DontDestroyOnLoad(Client()->GetGameObject());
    RunFor(2.5);
  }

  // The types of what the client sent from index `from` on.
  std::vector<std::string> SentFrom(std::size_t from) const {
    std::vector<std::string> types;
    const auto received = peer_.Received();
    for (std::size_t i = from; i < received.size(); ++i) types.push_back(received[i].Type.value_or(""));
    return types;
  }
  static std::string Joined(const std::vector<std::string>& types) {
    std::string out;
    for (const auto& type : types) out += type + " ";
    return out;
  }
  static std::size_t IndexOf(const std::vector<std::string>& types, std::string_view type,
                             std::size_t from = 0) {
    for (std::size_t i = from; i < types.size(); ++i) {
      if (types[i] == type) return i;
    }
    return types.size();
  }
};

TEST_F(LiveSessionRoadTest, ARoomMatchIsPlayedFromTheQueueToTheWinAndBackWithTheSocketOpen) {
  peer_.SetScriptedDuel(true);
  OpenQueueScene();
  if (HasFatalFailure()) return;
  const std::size_t before = peer_.Received().size();

  // A new room; the scripted member takes the other side and readies; the owner starts.
  ASSERT_TRUE(world_.Click("LiveQueue/QueueButtons/CreateButton"));
  // The popup pops in.
  RunFor(1.0);
  ASSERT_TRUE(world_.Click("RoomCreatePopup(Clone)/Window/Frame/CreateButton"));
  ASSERT_TRUE(Pump([] { return Active("LiveQueue/RoomLobby/SideB/Seats/Seat0/Ready"); }))
      << Joined(SentFrom(before));
  EXPECT_EQ(Engine::UiDriver::TextAt("LiveQueue/RoomLobby/SideB/Seats/Seat0/Name"),
            std::string(LiveSessionPeer::kMemberName));
  ASSERT_TRUE(world_.Click("LiveQueue/RoomLobby/RoomButtons/StartButton"));
  ASSERT_TRUE(Pump([] { return ActiveScene() == kBattleScene; }, 20));

  // The battle scene sets up, shows the load board for its time and hands over to the board.
  auto bar = BattleActionBar::TryGetInstance();
  ASSERT_TRUE(bar);
  ASSERT_TRUE(Pump([&] { return bar->IsOpen(); }, 30)) << Joined(SentFrom(before));
  // The tests' content serves no skill definitions: the bar gets the record the main strike's
  // definition makes.
  {
    auto skill = std::make_shared<Data::SkillRecord>();
    skill->SetSkillId(std::string(Config::KeyTexts::kMainActionKeys[0].DefinitionKey));
    bar->SetMainSkillForTesting(skill);
  }
  auto stage = LiveBoardStage::TryGetInstance();
  ASSERT_TRUE(stage && stage->Presenter());
  auto rook = stage->Presenter()->GetView(std::to_string(LiveSessionPeer::kMemberId));
  ASSERT_TRUE(rook);
  for (int strike = 1; strike <= 3; ++strike) {
    SCOPED_TRACE(strike);
    ASSERT_TRUE(Pump([&] { return bar->IsOpen() && !bar->Busy(); }, 30));
    // The main button's own click needs the served definition (the program's run clicks it);
    // here the bar hears the click it would pass on.
    bar->OnMainButtonClicked({});
    ASSERT_TRUE(Pump([&] { return peer_.Received(std::string(Types::kBoardSidesType)).size() ==
                                  static_cast<std::size_t>(strike); }));
  }

  // The last round plays, then the win notice; nothing goes out after the end.
  ASSERT_TRUE(Pump([] { return Active("LiveBattle/StateView/Window/Panel/WinLook"); }, 30))
      << Joined(SentFrom(before));
  EXPECT_EQ(Engine::UiDriver::TextAt("LiveBattle/StateView/Window/Panel/WinLook"), "Victory!");
  EXPECT_FALSE(Active("LiveBattle/StateView/Window/Panel/LossLook"));
  EXPECT_TRUE(rook->IsDefeated());
  const std::size_t atEnd = peer_.Received().size();
  RunFor(LiveBoardTimings::kTurn + 2.0);
  for (const std::string& type : SentFrom(atEnd)) {
    EXPECT_NE(type, std::string(Types::kBoardSidesType));
    EXPECT_NE(type, std::string(Types::kClientSignalAType));
  }

  // What the session sent, in order: the room, its start, the loading reports until the
  // client is ready, then one action per own turn.
  const auto sent = SentFrom(before);
  const std::size_t open = IndexOf(sent, Types::kRoomOpenType);
  const std::size_t confirm = IndexOf(sent, Types::kRoomConfirmType, open);
  const std::size_t firstReport = IndexOf(sent, Types::kProgressType, confirm);
  const std::size_t ready = IndexOf(sent, Types::kClientSignalAType, confirm);
  const std::size_t firstAction = IndexOf(sent, Types::kBoardSidesType, ready);
  ASSERT_LT(open, confirm);
  ASSERT_LT(confirm, firstReport);
  ASSERT_LT(firstReport, ready);
  ASSERT_LT(ready, firstAction);
  ASSERT_LT(firstAction, sent.size());
  EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(Types::kClientSignalAType)), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(Types::kBoardSidesType)), 3);
  EXPECT_EQ(IndexOf(sent, Types::kBoardSidesType), firstAction) << "no action before the ready signal";

  // The notice's close: the session is reset and the queue scene opens on the same socket.
  auto client = Client();
  ASSERT_TRUE(client);
  ASSERT_TRUE(world_.Click("LiveBattle/StateView/Window/Panel/CloseButton"));
  ASSERT_TRUE(Pump([] { return ActiveScene() == kQueueScene; }, 20));
  EXPECT_TRUE(Client() == client) << "the client lives on";
  EXPECT_TRUE(client->IsConnected());
  EXPECT_TRUE(!client->Session() || client->Session()->SessionId.value_or("").empty());
  EXPECT_EQ(peer_.Backend().Peers().size(), 1u) << "no second connection";
}

}  // namespace
}  // namespace Tarv::UI::Live
