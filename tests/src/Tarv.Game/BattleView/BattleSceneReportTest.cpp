// An item used in battle, on the loopback backend: one of it leaves the inventory, the use is
// reported without waiting, and the controller is told; a failed report changes nothing else.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/net/NetPump.h"
#include "engine/scene/Player.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

using Tarv::Game::BattleView::BattleScene;
using TestSupport::SessionAnswer;

// Shared by the scripted route and by Sent(), so the request that is answered is also the one that
// is counted.
constexpr const char* kPath = "account/items/use";

// Stands in for the battle controller in slot 0. Both lists grow by one per call, so the same
// index in texts and items belongs to the same item use.
class ItemControllerProbe final : public Tarv::Core::IBattleControllerSlot {
 public:
  void ShowItemText(const std::string& text, const Engine::Ref<Engine::Object>& item) override {
    texts.push_back(text);
    items.push_back(item);
  }
  std::vector<std::string> texts;
  std::vector<Engine::Ref<Engine::Object>> items;
};

class BattleSceneReportTest : public ::testing::Test {
 protected:
  BattleSceneReportTest() : session_(http_) {
    session_.ConfigureClient();
    Tarv::Http::ApiClient::Initialize();
    // Registered before the handshake starts, since the exchange is awaited by running the loop
    // and its traffic needs NetPump polled there.
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    auto exchange = Tarv::Http::SecureSessionHandshake::Run();
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return exchange.IsCompleted(); }, 10));
    EXPECT_TRUE(Tarv::Core::SessionCrypto::IsActive());
    state_ = Tarv::Managers::PlayerStateManager::Instance();
    state_->Inventory = std::make_shared<Tarv::Managers::PlayerInventory>();
    const Tarv::Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    state_->Inventory->AddStackable(std::string("potion"), 3);
    // The slot gets the address of a member of this fixture, so the destructor has to empty it
    // again.
    Tarv::Core::SceneReferenceRegistry::SetSlot0(&controller_);
    scene_ = world_.CreateObject("Scene")->AddComponent<BattleScene>();
    itemHolder_ = Engine::ScriptableObject::CreateInstance<Tarv::Data::DataDefinition>();
    itemHolder_->Id = "potion";
    item_ = itemHolder_;
  }
  // The body runs before the members are destroyed, so the slot does not keep a pointer to a dead
  // controller_.
  ~BattleSceneReportTest() override { Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr); }

  std::size_t Sent() const { return session_.Requests("POST", kPath).size(); }

  // Declaration order counts here: session_ is constructed from http_, so http_ has to come before
  // it.
  TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
  ItemControllerProbe controller_;
  Engine::Ref<Tarv::Managers::PlayerStateManager> state_;
  Engine::Ref<BattleScene> scene_;
  std::shared_ptr<Tarv::Data::DataDefinition> itemHolder_;
  Engine::Ref<Tarv::Data::DataDefinition> item_;
};

TEST_F(BattleSceneReportTest, AnItemUseIsCountedReportedAndShownWhateverTheReportAnswers) {
  struct Case {
    const char* name;
    SessionAnswer answer;
  };
  const Case cases[] = {
      {"accepted", SessionAnswer::Empty()},
      {"refused", SessionAnswer::Error(500, "E500", "broken")},
  };
  std::int64_t left = 3;
  std::size_t sent = 0;
  // The counters carry over because both cases share one fixture: after the accepted use 2 potions
  // are left and 1 request was sent, after the refused one 1 potion and 2 requests.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("POST", kPath, c.answer);
    Tarv::Core::GameEventHub::RaiseEvent3(item_);
    --left;
    ++sent;
    // Counted and shown at once: nothing waits for the backend.
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("potion")), left);
    ASSERT_EQ(controller_.texts.size(), sent);
    EXPECT_EQ(controller_.items.back(), item_);

    ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent() >= sent; }, 10));
    // Lets the answer arrive before the checks below. Without it a duplicate request, or a potion
    // put back after the 500, could come too late to be noticed.
    ASSERT_TRUE(TestWorld::SettleNetwork());
    EXPECT_EQ(Sent(), sent);
    EXPECT_EQ(session_.Requests("POST", kPath).back().Json, R"({"id":"potion"})");
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("potion")), left);
  }
}

}  // namespace
}  // namespace Orlith::Testing
