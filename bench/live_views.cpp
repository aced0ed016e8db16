// The live session views' paths beside their anchors, in one run:
//   BM_RoomRefreshIntoLobby / BM_BareRoomRefresh: a room-refresh message (six seats, ready
//     markers, the host marker) through RealtimeClient::OnMessage into the open room lobby's
//     RefreshRoom, against the same bytes through OnMessage with no handler subscribed
//     (goal: within 3x).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "Tarv.Models/Wire/RoomPayload.h"
#include "Tarv.Models/Wire/WelcomePayload.h"
#include "Tarv.UI/Live/RoomLobbyPanel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "tests/support/realtime/RealtimeBackend.h"
#include "tests/support/world/TestWorld.h"

namespace {

using namespace Tarv;
namespace Types = Config::ProtocolTexts::Realtime;
using TestSupport::RealtimeBackend;

std::shared_ptr<Models::ParticipantRecord> Member(std::int64_t id) {
  auto member = std::make_shared<Models::ParticipantRecord>();
  member->Id = id;
  member->Text1 = "member " + std::to_string(id);
  return member;
}

Models::RoomPayload Room(int round) {
  Models::RoomPayload room;
  room.RoomId = std::string("ROOM01");
  room.Detail = std::string(Config::KeyTexts::kLiveModeTeamSix);
  room.OwnerId = 7;
  room.SideA.emplace();
  room.SideB.emplace();
  // Each round moves one member, so the lobby has a seat to redraw.
  for (int i = 0; i < 3; ++i) {
    room.SideA->push_back(Member(7 + i));
    room.SideB->push_back(Member(20 + ((i + round) % 4)));
  }
  room.ReadyIds = std::vector<std::int64_t>{8, 20, 21};
  return room;
}

std::vector<std::vector<std::uint8_t>> Messages() {
  std::vector<std::vector<std::uint8_t>> messages;
  for (int round = 0; round < 4; ++round) {
    messages.push_back(RealtimeBackend::Encode(RealtimeBackend::Reply(Types::kRoomRefreshType, Room(round))));
  }
  return messages;
}

struct World {
  World() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    client = world.CreateWith<Game::RealtimeClient>("Realtime");
    // The room the refreshes update: the welcome and a room-open message through the client.
    Models::WelcomePayload welcome;
    welcome.Participant = Member(7);
    auto bytes = RealtimeBackend::Encode(RealtimeBackend::Reply(Types::kWelcomeType, welcome));
    client->OnMessage(bytes);
    bytes = RealtimeBackend::Encode(RealtimeBackend::Reply(Types::kRoomOpenType, Room(0)));
    client->OnMessage(bytes);
  }
  Orlith::Testing::TestWorld world;
  Engine::Ref<Game::RealtimeClient> client;
};

void BM_RoomRefreshIntoLobby(benchmark::State& state) {
  World w;
  auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Live/LiveQueue");
  Engine::Ref<Engine::GameObject> root = Engine::Object::Instantiate(prefab);
  Engine::Ref<UI::Live::RoomLobbyPanel> lobby =
      root->GetTransform()->Find("RoomLobby")->GetComponent<UI::Live::RoomLobbyPanel>();
  UI::Live::RoomLobbyPanel::OpenAsync(lobby).Forget();
  w.world.Step();
  const auto messages = Messages();
  std::size_t i = 0;
  for (auto _ : state) {
    w.client->OnMessage(messages[i++ % messages.size()]);
  }
  benchmark::DoNotOptimize(lobby->ShownIdsB());
}
BENCHMARK(BM_RoomRefreshIntoLobby);

void BM_BareRoomRefresh(benchmark::State& state) {
  World w;
  const auto messages = Messages();
  std::size_t i = 0;
  for (auto _ : state) {
    w.client->OnMessage(messages[i++ % messages.size()]);
  }
  benchmark::DoNotOptimize(w.client->Session());
}
BENCHMARK(BM_BareRoomRefresh);

}  // namespace

BENCHMARK_MAIN();
