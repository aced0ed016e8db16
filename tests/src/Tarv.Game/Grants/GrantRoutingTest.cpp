#include "Tarv.Game/Grants/CurrencyGrantRouter.h"

#include <gtest/gtest.h>

#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Grants/ModeEvents.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Game/StateRecords.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

namespace Protocol = Config::ProtocolTexts;

class GrantRoutingTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(GrantRoutingTest, CurrencyGrantsReachTheManagerOfTheirKindAndOthersNothing) {
  Dto::StateRecord state = Testing::FullState();
  auto players = Managers::PlayerStateManager::Instance();
  players->LoadFromState(&state);
  auto account = Managers::AccountManager::Instance();

  CurrencyGrantRouter::Apply(Protocol::kGrantKindA, 5);
  EXPECT_EQ(account->Balance, 5);
  CurrencyGrantRouter::Apply(Protocol::kGrantKindB, 7);
  EXPECT_EQ(players->WalletValueB(), 7);
  CurrencyGrantRouter::Apply(Protocol::kGrantKindC, -2);
  EXPECT_EQ(players->WalletValueC(), -2);
  CurrencyGrantRouter::Apply(Protocol::kGrantKindD, 100);
  CurrencyGrantRouter::Apply("COIN", 100);
  EXPECT_EQ(account->Balance, 5);
  EXPECT_EQ(account->Status, "");
  EXPECT_EQ(players->WalletValueB(), 7);
}

TEST_F(GrantRoutingTest, CostDefaultsToKindAAndTwentyBelowOne) {
  ModeSessionState::SetCost("", 0);
  EXPECT_EQ(ModeSessionState::CostKind(), Protocol::kGrantKindA);
  EXPECT_EQ(ModeSessionState::CostAmount(), 20);
  ModeSessionState::SetCost("gem", 1);
  EXPECT_EQ(ModeSessionState::CostKind(), "gem");
  EXPECT_EQ(ModeSessionState::CostAmount(), 1);
}

TEST_F(GrantRoutingTest, CapacityCapsTheStoredCurrentAndPublishesTheGivenValue) {
  Dto::ModeStateRecord response;
  response.status.emplace();
  response.capacity.emplace();
  ModeSessionState::LoadFrom(response);
  std::vector<std::int64_t> published;
  Core::TypeEventBus::Subscribe<ModeCurrentChanged>(Core::TypeEventBus::Handler<ModeCurrentChanged>(
      [&](const ModeCurrentChanged& event) { published.push_back(event.value); }));
  ModeCapacityRecord& capacity = *ModeSessionState::Capacity();
  capacity.SetMaximum(100);
  capacity.SetCurrentCapped(150);
  EXPECT_EQ(capacity.Current, 100);
  capacity.SetCurrentCapped(-5);
  EXPECT_EQ(capacity.Current, -5);
  EXPECT_EQ(published, (std::vector<std::int64_t>{150, -5}));
}

TEST_F(GrantRoutingTest, AnUnknownKeyStoresNothingButStillPublishes) {
  Dto::ModeStateRecord response;
  response.status.emplace();
  response.status->keyed3 = 3;
  ModeSessionState::LoadFrom(response);
  EXPECT_EQ(ModeSessionState::Capacity(), nullptr);
  int events = 0;
  Core::TypeEventBus::Subscribe<ModeKeyedValuesChanged>(
      Core::TypeEventBus::Handler<ModeKeyedValuesChanged>(
          [&](const ModeKeyedValuesChanged&) { ++events; }));
  ModeStatusRecord& status = *ModeSessionState::Status();
  status.SetKeyedValue("nothing", 9);
  EXPECT_EQ(status.KeyedValues, (std::array<std::int64_t, 4>{0, 0, 3, 0}));
  status.SetKeyedValue(Protocol::kModeValueKey2, 9);
  EXPECT_EQ(status.KeyedValues[1], 9);
  EXPECT_EQ(events, 2);
}

TEST_F(GrantRoutingTest, ResetKeepsTheRecordsAndClearRecordsKeepsTheLists) {
  Dto::ModeStateRecord response;
  response.status.emplace();
  response.capacity.emplace();
  ModeSessionState::LoadFrom(response);
  ModeSessionState::SetFirstList({Dto::AccountRecord395{}});
  ModeSessionState::SetContext(std::make_shared<int>(1));
  ModeSessionState::Reset();
  EXPECT_NE(ModeSessionState::Status(), nullptr);
  EXPECT_TRUE(ModeSessionState::FirstList().empty());
  EXPECT_EQ(ModeSessionState::Context(), nullptr);
  ModeSessionState::SetSecondList({Dto::AccountRecord395{}});
  ModeSessionState::ClearRecords();
  EXPECT_EQ(ModeSessionState::Status(), nullptr);
  EXPECT_EQ(ModeSessionState::Capacity(), nullptr);
  EXPECT_EQ(ModeSessionState::SecondList().size(), 1u);
}

TEST_F(GrantRoutingTest, TheCurrentEntryReadsItsTimestampAsIso8601) {
  ModeSessionState::SetCurrentEntry({"e1", "2024-03-01T10:00:00+02:00", 4});
  ASSERT_NE(ModeSessionState::CurrentEntry(), nullptr);
  EXPECT_EQ(ModeSessionState::CurrentEntry()->Timestamp.Hour(), 8);
  EXPECT_EQ(ModeSessionState::CurrentEntry()->Value, 4);
  EXPECT_THROW(ModeSessionState::SetCurrentEntry({"e2", "01.03.2024", 1}), Engine::FormatError);
  EXPECT_EQ(ModeSessionState::CurrentEntry()->Id, "e1");
  ModeSessionState::SetCurrentEntry({"", std::nullopt, 0});
  EXPECT_EQ(ModeSessionState::CurrentEntry(), nullptr);
}

}  // namespace
}  // namespace Tarv::Game
