#pragma once
// What the tests of screens that call the backend share: a session over the loopback backend
// (real session envelopes, the key exchange done), the managers the screens read and credit
// (an empty profile and inventory), a popup registry with the kit's prefab documents, and the
// read-backs the cases assert (requests sent, the overlay, the notices, the alert). A test's
// own set-up that must come before the key exchange (a content source, a clock) goes in its
// constructor before it calls StartSession.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Addressables.h"
#include "engine/net/NetPump.h"
#include "engine/scene/Player.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Testing {

class SessionScreenFixture : public testing::Test {
 protected:
  SessionScreenFixture() : session_(http_) {
    session_.ConfigureClient();
    Http::ApiClient::Initialize();
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    UseKitResources();
  }

  // The key exchange, the managers with an empty profile and inventory, and the registry.
  void StartSession() {
    Engine::Task<std::shared_ptr<Http::HandshakeResponse>> exchange =
        Http::SecureSessionHandshake::Run();
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return exchange.IsCompleted(); }, 10));
    EXPECT_TRUE(Core::SessionCrypto::IsActive());

    account_ = Managers::AccountManager::Instance();
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Inventory = std::make_shared<Managers::PlayerInventory>();
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    registry_ = MakeKitRegistry(world_);
    world_.ClearLog();
  }

  static bool OverlayOpen() {
    Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance();
    return overlay && overlay->IsOpen();
  }
  static int NoticeA() {
    auto panel = Game::SystemNoticePanel::TryGetInstance();
    return panel ? panel->NoticeACount() : 0;
  }
  static void HideNotices() {
    if (auto panel = Game::SystemNoticePanel::TryGetInstance()) panel->Hide();
  }
  std::size_t Sent(std::string_view method, std::string_view path) const {
    return session_.Requests(method, path).size();
  }
  Engine::Ref<AlertPopup> Alert() {
    return registry_->GetByName<AlertPopup>(PopupNames::kAlertPopup);
  }
  // The alert's message while it is open, else "".
  std::string AlertMessage() {
    Engine::Ref<AlertPopup> alert = Alert();
    if (!alert || !alert->GetGameObject()->ActiveSelf()) return {};
    return alert->MessageText()->GetText();
  }
  void CloseAlert() {
    if (Engine::Ref<AlertPopup> alert = Alert()) alert->Close();
  }
  // Runs until the action that started has ended: the overlay went and the wire is quiet.
  void Settle() {
    ASSERT_TRUE(world_.RunUntilRealTime([] { return !OverlayOpen(); }, 20));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
  Engine::Ref<Managers::AccountManager> account_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<PopupRegistry> registry_;
};

// Serves stackable item definitions (id, display name), all with one icon, from source, and
// registers the content hook the screens' item loads go through.
inline void ServeStackableItems(
    const std::shared_ptr<Engine::MemoryContentSource>& source,
    std::initializer_list<std::pair<std::string_view, std::string_view>> items) {
  Engine::Addressables::SetContentSource(source);
  Core::AssetCache::RegisterSceneHook();
  Engine::ContentPackager packager;
  packager.AddBundle("items");
  packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
  for (const auto& [id, name] : items) {
    const std::string key(id);
    packager.AddTextFile("items", key + ".asset.json",
                         R"({"type":"DefinitionKind5","fields":{"Id":")" + key + R"(","Name":")" +
                             std::string(name) + R"(","Icon":{"guid":"@Sprites/icon"}}})",
                         "Items/Stackable/" + key + ".def");
  }
  Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);
}

}  // namespace Tarv::UI::Testing
