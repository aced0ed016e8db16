#pragma once
// What the activity panel tests share: a signed-in session over the loopback backend (real
// session envelopes), the managers the panels read and credit, one served item definition
// (kind "item", id "s1"), a popup registry with the kit's prefab documents, a fixed local
// clock, and the read-backs the cases assert (requests sent, overlay, notices, alert, the scene
// the navigator was asked for).
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/PopupNames.h"
#include "Tarv.UI/Popups/AlertPopup.h"
#include "Tarv.UI/Popups/LinkPopups.h"
#include "Tarv.UI/Popups/MessageDialog.h"
#include "Tarv.UI/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/net/NetPump.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Player.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Popups/KitTestSupport.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Testing {

class ActivityFixture : public testing::Test {
 protected:
  ActivityFixture() : session_(http_) {
    session_.ConfigureClient();
    Http::ApiClient::Initialize();
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    UseKitResources();
    ServeItems();
    Engine::Clock::SetTimeZone("UTC");
    SetNow(Engine::DateTime(2026, 12, 28, 10, 10, 20, Engine::DateTimeKind::Utc));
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

  void ServeItems() {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("items");
    packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
    packager.AddTextFile("items", "s1.asset.json",
                         R"({"type":"DefinitionKind5","fields":{"Id":"s1","Name":"Potion",
                             "Icon":{"guid":"@Sprites/icon"}}})",
                         "Items/Stackable/s1.def");
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
  }

  static void SetNow(Engine::DateTime utc) {
    Engine::Clock::SetSource([utc] { return utc; });
  }

  // Instantiates a shipped prefab document and answers its component of type T.
  template <class T>
  Engine::Ref<T> Instantiate(std::string_view path) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(path);
    EXPECT_TRUE(prefab) << path;
    if (!prefab) return {};
    return Engine::Object::Instantiate(prefab)->GetComponent<T>();
  }

  static bool OverlayOpen() {
    Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance();
    return overlay && overlay->IsOpen();
  }
  static int NoticeA() {
    auto panel = Game::SystemNoticePanel::TryGetInstance();
    return panel ? panel->NoticeACount() : 0;
  }
  std::size_t Sent(std::string_view method, std::string_view path) const {
    return session_.Requests(method, path).size();
  }
  Engine::Ref<AlertPopup> Alert() {
    return registry_->GetByName<AlertPopup>(PopupNames::kAlertPopup);
  }
  std::string AlertMessage() {
    Engine::Ref<AlertPopup> alert = Alert();
    if (!alert || !alert->GetGameObject()->ActiveSelf()) return {};
    return alert->MessageText()->GetText();
  }
  void CloseAlert() {
    if (Engine::Ref<AlertPopup> alert = Alert()) alert->Close();
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  bool DialogOpen() {
    Engine::Ref<MessageDialog> dialog = Dialog();
    return dialog && dialog->GetGameObject()->ActiveSelf();
  }
  bool LinkPopupOpen() {
    auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveSelf();
  }
  // Runs a few frames and answers whether the navigator was asked for the built-in scene: the
  // tests have no such scene, so the request ends in the scene manager's error line naming it.
  // The overlay the navigator shows for the move is hidden again.
  bool Opened(std::string_view scene) {
    world_.StepFrames(10);
    const bool asked = world_.Logged(Engine::LogType::Error, "Scene '" + std::string(scene) + "'");
    if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
    world_.ClearLog();
    return asked;
  }
  // Runs until the running action has ended: the overlay went and the wire is quiet.
  void Settle() {
    ASSERT_TRUE(world_.RunUntilRealTime([] { return !OverlayOpen(); }, 20));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<Managers::AccountManager> account_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<PopupRegistry> registry_;
};

}  // namespace Tarv::UI::Testing
