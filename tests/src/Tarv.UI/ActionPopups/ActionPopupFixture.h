#pragma once
// What the action popup tests share: a signed-in session over the loopback backend (real
// session envelopes), the managers the popups read and credit, a popup registry with the
// kit's and the action popups' prefab documents, and the read-backs every case asserts
// (requests sent, the overlay, the notices, the alert).
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/ActionPopups/ActionPopupEntries.h"
#include "Tarv.UI/PopupNames.h"
#include "Tarv.UI/Popups/AlertPopup.h"
#include "Tarv.UI/Popups/PopupRegistry.h"
#include "engine/net/NetPump.h"
#include "engine/scene/Player.h"
#include "tests/src/Tarv.UI/Popups/KitTestSupport.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Testing {

class ActionPopupFixture : public testing::Test {
 protected:
  ActionPopupFixture() : session_(http_) {
    session_.ConfigureClient();
    Http::ApiClient::Initialize();
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    UseKitResources();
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
    AddActionPopupEntries(*registry_);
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
  void SetFeeItems(std::int64_t count) {
    const std::string id(Config::KeyTexts::kFeeItemId);
    state_->Inventory->AddStackable(id, count - state_->Inventory->GetAmount(id));
  }
  std::int64_t FeeItems() const {
    return state_->Inventory->GetAmount(std::string(Config::KeyTexts::kFeeItemId));
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
  Engine::Ref<Managers::AccountManager> account_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<PopupRegistry> registry_;
};

}  // namespace Tarv::UI::Testing
