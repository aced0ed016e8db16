#pragma once
// What the live queue scene's tests share: the scripted realtime peer on the loopback backend,
// the client's configured address pointed at it, a session token, the popup registry with the
// kit's and the live popups, and the queue screen made from its shipped document. Frames step
// the virtual clocks; the socket I/O settles between frames.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "Tarv.UI/Kit/Popups/LivePopupEntries.h"
#include "Tarv.UI/Live/MatchQueuePanel.h"
#include "Tarv.UI/Live/RoomLobbyPanel.h"
#include "Tarv.UI/Live/SessionEntryScreen.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/net/NetPump.h"
#include "engine/scene/Object.h"
#include "engine/scene/Player.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/realtime/LiveSessionPeer.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Live::Testing {

namespace Types = Config::ProtocolTexts::Realtime;

class LiveQueueFixture : public testing::Test {
 protected:
  LiveQueueFixture() : peer_(backend_) {
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    UI::Testing::UseKitResources();
  }
  ~LiveQueueFixture() override { Config::ConfigValues::Reset(); }

  void SetUp() override {
    Config::SessionTokens::SetToken(std::string("live-token"));
    Config::ConfigValues::Addresses addresses = Config::ConfigValues::CompiledIn();
    addresses.realtimeUrl = peer_.Url();
    Config::ConfigValues::SetAddressesForTesting(addresses);
    registry_ = UI::Testing::MakeKitRegistry(world_);
    AddLivePopupEntries(*registry_);
  }

  // The queue screen from its document; its start connects the client.
  void OpenQueue() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Live/LiveQueue");
    ASSERT_TRUE(prefab);
    root_ = Engine::Object::Instantiate(prefab);
    screen_ = root_->GetComponent<SessionEntryScreen>();
    queue_ = root_->GetComponent<MatchQueuePanel>();
    ASSERT_TRUE(screen_ && queue_);
    world_.Step();
  }
  // The queue screen with the own card shown.
  void OpenQueueAndWait() {
    OpenQueue();
    ASSERT_TRUE(Pump([&] { return screen_->ProfileShown(); }));
  }

  bool Pump(const std::function<bool()>& done, double realSeconds = 10.0) {
    return world_.RunUntilRealTime(done, realSeconds);
  }
  void RunFor(double virtualSeconds) { ASSERT_TRUE(world_.RunForSettled(virtualSeconds)); }

  Engine::Ref<Game::RealtimeClient> Client() const { return Game::RealtimeClient::TryGetInstance(); }
  Engine::Ref<RoomLobbyPanel> Lobby() const { return queue_->RoomPanel(); }

  // Creates a room of the mode and waits until the lobby shows it with the member ready.
  void CreateRoom(std::string_view mode) {
    std::size_t readyBefore = peer_.Received(std::string(Types::kRoomOpenType)).size();
    Client()->SendRoomOpen(std::string(mode), std::string());
    ASSERT_TRUE(Pump([&] {
      return peer_.Received(std::string(Types::kRoomOpenType)).size() > readyBefore &&
             Lobby()->GetGameObject()->ActiveSelf() && Client()->Session() &&
             Client()->Session()->Room && !Client()->Session()->Room->ReadyIds.empty();
    }));
    RunFor(0.2);
  }

  static bool OverlayOpen() {
    Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance();
    return overlay && overlay->IsOpen();
  }
  // The alert's message while it is open, else "".
  std::string AlertMessage() {
    Engine::Ref<AlertPopup> alert = registry_->GetByName<AlertPopup>(PopupNames::kAlertPopup);
    if (!alert || !alert->GetGameObject()->ActiveSelf()) return {};
    return alert->MessageText()->GetText();
  }
  void CloseAlert() {
    if (auto alert = registry_->GetByName<AlertPopup>(PopupNames::kAlertPopup)) alert->Close();
  }
  // How often a built-in scene was asked for (scenes that are not in the tests' build log
  // their name).
  std::size_t SceneRequests(std::string_view scene) const {
    const std::string fragment = "Scene '" + std::string(scene) + "'";
    std::size_t count = 0;
    for (const auto& entry : world_.Logs()) {
      if (entry.type == Engine::LogType::Error && entry.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
  }
  // The types of what the client sent, in order, of the given types only.
  std::vector<std::string> SentTypes(std::initializer_list<std::string_view> types) const {
    std::vector<std::string> sent;
    for (const auto& message : peer_.Received()) {
      const std::string type = message.Type.value_or("");
      if (std::find(types.begin(), types.end(), type) != types.end()) sent.push_back(type);
    }
    return sent;
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend backend_;
  TestSupport::LiveSessionPeer peer_;
  Engine::Ref<PopupRegistry> registry_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<SessionEntryScreen> screen_;
  Engine::Ref<MatchQueuePanel> queue_;
};

}  // namespace Tarv::UI::Live::Testing
