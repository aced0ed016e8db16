// The encounter preparer on the loopback backend: the player's model comes through the session
// store, loaded from the backend only when the store holds none; other units bring their own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/net/NetPump.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Player.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

using Tarv::Game::BattlePrep::BattleContent;
using Tarv::Game::BattlePrep::KeyFamily;
using Tarv::Managers::UnitProfile;
using TestSupport::SessionAnswer;

// Runs the encounter preparation against a local HTTP backend and counts the requests on the model
// route, which shows whether the store or the backend supplied the player's model. The fixture
// sets up the client, completes the secure handshake and installs the route and a player profile
// before a test starts. Each test then starts the preparation and keeps the world running until
// its task is done, because the network is polled from the player loop.
constexpr const char* kModelPath = "battle-flow/1096";

// The id is pasted in without escaping, so it must be plain text that needs none in JSON.
std::string StateResult(const std::string& id) {
  return R"({"state":{"id":")" + id +
         R"(","variant":"v","listA":[],"listB":[],"selected":false},"success":true})";
}

class BattleContentBackendTest : public ::testing::Test {
 protected:
  // The order matters: the client is configured before it is initialized, and the polling system
  // is in the loop before the handshake starts, since the handshake finishes only if the frames
  // run below also poll the network.
  BattleContentBackendTest() : session_(http_) {
    session_.ConfigureClient();
    Tarv::Http::ApiClient::Initialize();
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    auto exchange = Tarv::Http::SecureSessionHandshake::Run();
    // EXPECT and not ASSERT, because fatal assertions return from the function and can't be used
    // in a constructor.
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return exchange.IsCompleted(); }, 10));
    EXPECT_TRUE(Tarv::Core::SessionCrypto::IsActive());
    session_.Route("GET", kModelPath, SessionAnswer::Json(StateResult("hero")));
    // The player's own unit reads the player state (its battle item and effect sources).
    Tarv::Managers::PlayerStateManager::Instance()->Profile =
        std::make_shared<Tarv::Managers::PlayerProfile>();
  }

  // Result is taken from the moved task and rethrows what ended it, so a failed preparation
  // surfaces in the calling test.
  Tarv::Core::ContentKeySet Prepare(std::vector<std::shared_ptr<UnitProfile>> profiles,
                                    Engine::CancellationToken token = {}) {
    auto task = BattleContent::PrepareEncounterAsync(std::move(profiles), {}, {}, token);
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
    return std::move(task).Result();
  }
  // The count runs from the start of the test, so the expected numbers add up over several calls
  // to Prepare.
  std::size_t ModelLoads() const { return session_.Requests("GET", kModelPath).size(); }
  static bool Holds(const Tarv::Core::ContentKeySet& keys, const std::string& key) {
    for (const std::string& k : keys.Keys()) {
      if (k == key) return true;
    }
    return false;
  }

  // Members are built in this order and destroyed in reverse: session_ is constructed from http_
  // and must come after it.
  TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
};

TEST_F(BattleContentBackendTest, ThePlayersModelIsLoadedOnlyWhileTheStoreHoldsNone) {
  auto player = std::make_shared<UnitProfile>();  // IsOwnUnit: the player's own unit
  const auto first = Prepare({player});
  EXPECT_EQ(ModelLoads(), 1u);
  EXPECT_TRUE(Holds(first, BattleContent::PrefabKey(KeyFamily::Model, "hero")));

  // The same profile twice gives neither a second request nor a second key.
  const auto second = Prepare({player, player});
  EXPECT_EQ(ModelLoads(), 1u) << "the store answered; nothing more was loaded";
  EXPECT_TRUE(Holds(second, BattleContent::PrefabKey(KeyFamily::Model, "hero")));

  // Emptying the store is what makes the third preparation go to the backend again, which brings
  // the total to 2.
  Tarv::Http::SessionStateStore::Require()->Invalidate();
  (void)Prepare({player});
  EXPECT_EQ(ModelLoads(), 2u);
}

TEST_F(BattleContentBackendTest, OtherUnitsBringTheirOwnModelAndAbsentProfilesNothing) {
  auto other = std::make_shared<UnitProfile>();
  other->IsOwnUnit = false;
  auto model = std::make_shared<Tarv::Dto::DataModel>();
  model->Id = "rival";
  other->StateData = model;
  // Null profiles stand before and after the real one, so skipping them must not end the run. The
  // exact key list shows that they add nothing.
  const auto keys = Prepare({nullptr, other, nullptr});
  EXPECT_EQ(ModelLoads(), 0u);
  EXPECT_EQ(keys.Keys(),
            std::vector<std::string>{BattleContent::PrefabKey(KeyFamily::Model, "rival")});
}

TEST_F(BattleContentBackendTest, ACancelledTokenEndsTheRunBeforeItsFirstProfile) {
  Engine::CancellationTokenSource source;
  source.Cancel();
  // This profile is the player's own and the store is still empty, so without the cancelled token
  // one model request would be made. The cancellation shows up when the result is taken, not when
  // the call is made.
  auto task = BattleContent::PrepareEncounterAsync({std::make_shared<UnitProfile>()}, {}, {},
                                                   source.Token());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
  EXPECT_THROW((void)std::move(task).Result(), Engine::OperationCanceledError);
  EXPECT_EQ(ModelLoads(), 0u);
}

}  // namespace
}  // namespace Orlith::Testing
