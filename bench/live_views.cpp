// The live session views' paths beside their anchors, in one run:
//   BM_RoomRefreshIntoLobby / BM_BareRoomRefresh: a room-refresh message (six seats, ready
//     markers, the host marker) through RealtimeClient::OnMessage into the open room lobby's
//     RefreshRoom, against the same bytes through OnMessage with no handler subscribed
//     (goal: within 3x).
//   BM_HostileInLobby/N: one hostile message through RealtimeClient::OnMessage into the open
//     room lobby, then the frame that shows it (world step: the lobby's chat and seats laid
//     out): 0 a room chat list whose newest line is 100,000 bytes, 1 a text log at the message
//     limit (128 KiB of short lines), 2 a room update for another room, 3 a 16 MiB text log
//     handed over whole (the socket refuses it on its frame header; this is the receive
//     path's own check behind it). Goal: one such frame under 100 ms.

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
#include "Tarv.Models/Wire/RoomTextsPayload.h"
#include "Tarv.Models/Wire/TextLogPayload.h"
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

// The live queue's room lobby, opened and given its first frame.
Engine::Ref<UI::Live::RoomLobbyPanel> OpenLobby(World& w) {
  auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Live/LiveQueue");
  Engine::Ref<Engine::GameObject> root = Engine::Object::Instantiate(prefab);
  Engine::Ref<UI::Live::RoomLobbyPanel> lobby =
      root->GetTransform()->Find("RoomLobby")->GetComponent<UI::Live::RoomLobbyPanel>();
  UI::Live::RoomLobbyPanel::OpenAsync(lobby).Forget();
  w.world.Step();
  return lobby;
}

void BM_RoomRefreshIntoLobby(benchmark::State& state) {
  World w;
  Engine::Ref<UI::Live::RoomLobbyPanel> lobby = OpenLobby(w);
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

std::vector<std::uint8_t> Hostile(int kind) {
  switch (kind) {
    case 0: {
      Models::RoomTextsPayload texts;
      texts.Texts.emplace();
      for (int i = 0; i < 99; ++i) texts.Texts->push_back("member " + std::to_string(i) + ": hello");
      texts.Texts->push_back("Mallory: " + std::string(100'000, 'x'));
      return RealtimeBackend::Encode(RealtimeBackend::Reply(Types::kRoomTextsType, texts));
    }
    case 1: {
      Models::TextLogPayload log;
      log.Lines.emplace();
      std::size_t bytes = 0;
      for (int i = 0; bytes < Game::RealtimeClient::kMaxMessageBytes - 64; ++i) {
        log.Lines->push_back("line " + std::to_string(i));
        bytes += log.Lines->back()->size() + 1;
      }
      auto encoded = RealtimeBackend::Encode(RealtimeBackend::Reply(Types::kTextLogType, log));
      while (encoded.size() > Game::RealtimeClient::kMaxMessageBytes) {
        log.Lines->pop_back();
        encoded = RealtimeBackend::Encode(RealtimeBackend::Reply(Types::kTextLogType, log));
      }
      return encoded;
    }
    case 2: {
      Models::RoomPayload room = Room(1);
      room.RoomId = std::string("ROOM99");
      return RealtimeBackend::Encode(RealtimeBackend::Reply(Types::kRoomRefreshType, room));
    }
    default: {
      const std::uint32_t count = 16u << 20;
      std::vector<std::uint8_t> payload = {0x81, 0xA1, '0', 0xDD};
      for (int shift = 24; shift >= 0; shift -= 8) payload.push_back((count >> shift) & 0xFF);
      payload.insert(payload.end(), count, 0xA0);
      Models::RealtimeReply reply = RealtimeBackend::Reply(Types::kTextLogType);
      reply.Payload = std::move(payload);
      return RealtimeBackend::Encode(reply);
    }
  }
}

void BM_HostileInLobby(benchmark::State& state) {
  World w;
  Engine::Ref<UI::Live::RoomLobbyPanel> lobby = OpenLobby(w);
  const auto message = Hostile(static_cast<int>(state.range(0)));
  const auto calm = Messages();
  std::size_t i = 0;
  for (auto _ : state) {
    w.client->OnMessage(message);
    w.world.Step();
    state.PauseTiming();
    // The room as it was, so each pass meets the same lobby.
    w.client->OnMessage(calm[i++ % calm.size()]);
    w.world.Step();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(message.size()) + " bytes");
  benchmark::DoNotOptimize(lobby->ShownIdsB());
}
BENCHMARK(BM_HostileInLobby)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
