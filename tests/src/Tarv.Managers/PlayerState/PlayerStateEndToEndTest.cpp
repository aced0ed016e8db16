// The player state end to end: the client asks the loopback backend for the state through a
// real session, the manager loads the answer, and the item timers run on virtual seconds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/net/NetPump.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Player.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/session/StateAnswer.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Managers {
namespace {

namespace Keys = Config::BattleKeys;
using Text = std::optional<std::string>;

// Fixture whose members are built in declaration order: world_ comes first so the engine calls in
// the constructor have a world to run in, and http_ must precede session_, which is constructed
// from it.
class PlayerStateEndToEndTest : public testing::Test {
 protected:
  PlayerStateEndToEndTest() : session_(http_) {
    session_.ConfigureClient();
    Http::ApiClient::Initialize();
    // engine_net's loop system is linked only in part here: poll in the same phase.
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    PlayerStateServices services;
    // The lookup runs when the manager asks, not when the service is installed, so a test can
    // still add definitions afterwards. An unknown id gives a null reference inside an already
    // completed task instead of an error, and because no answer is ever pending, SetTimersAsync
    // can finish without a frame.
    services.GetTimerItemDefinition = [this](Text id) {
      auto found = definitions_.find(id.value_or(""));
      return Engine::FromResult(found == definitions_.end()
                                    ? Engine::Ref<TimerItemDefinition>()
                                    : Engine::Ref<TimerItemDefinition>(found->second));
    };
    PlayerStateServices::Install(services);
  }

  // Runs the handshake to its end before asking for the state, since the request is meant to
  // travel through an active session. Serve must have been called first. The checks in here do not
  // stop the test, so callers have to assert that the returned record is not null.
  std::shared_ptr<Dto::StateRecord> FetchState() {
    Engine::Task<std::shared_ptr<Http::HandshakeResponse>> exchange =
        Http::SecureSessionHandshake::Run();
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return exchange.IsCompleted(); }, 10));
    EXPECT_TRUE(Core::SessionCrypto::IsActive());
    Engine::Task<std::shared_ptr<Dto::StateRecord>> call = Http::AccountApi::GetState();
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return call.IsCompleted(); }, 10));
    // Reading the result of an unfinished task is avoided: a call that runs past the limit gives
    // null.
    return call.IsCompleted() ? call.Result() : nullptr;
  }

  // Registers a timer definition for the getter installed by the constructor. Call it before
  // SetTimersAsync for the same id, or the lookup finds nothing and the timer has no link to
  // report.
  void Timed(const std::string& id, std::string linked) {
    auto definition = Engine::ScriptableObject::CreateInstance<TimerItemDefinition>();
    definition->LinkedId = std::move(linked);
    definition->DurationHours = 1;
    definitions_[id] = definition;
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
  std::map<std::string, std::shared_ptr<TimerItemDefinition>> definitions_;
};

TEST_F(PlayerStateEndToEndTest, TheStateAnswerLoadsAsThePlayerStateAndItsTimersRunOnGameTime) {
  TestSupport::StateAnswer::Serve(session_, TestSupport::StateAnswer::EdgeCases());
  const std::shared_ptr<Dto::StateRecord> state = FetchState();
  ASSERT_NE(state, nullptr);
  Engine::Ref<PlayerStateManager> manager = PlayerStateManager::Instance();
  manager->LoadFromState(state.get());

  const PlayerProfile& profile = *manager->Profile;
  EXPECT_EQ(profile.TextA, "pat");
  EXPECT_EQ(SessionValues::PlayerId(), "77");
  // The load puts the default id in front and prefixes the id that came with the answer, so "a"
  // appears as prefix + "a" in second place.
  const std::string prefix(Keys::OwnedIdPrefix);
  EXPECT_EQ(*profile.OwnedIds,
            (std::vector<std::string>{std::string(Keys::DefaultOwnedId), prefix + "a"}));
  EXPECT_EQ(profile.SelectionList(), (std::vector<std::string>{"part"}));

  const UnitLoadout& loadout = *manager->Loadout();
  // Nine is the cap of the short list; entries beyond it are dropped by the loadout's load.
  EXPECT_EQ(loadout.ShortList.size(), 9u);
  EXPECT_EQ(loadout.IdList, (std::vector<std::string>{"u1", "u2"}));
  EXPECT_EQ(loadout.CommitKey, "commit");
  EXPECT_EQ(loadout.LabelB, std::string(Keys::LoadoutLabelDefaultB));

  PlayerInventory& inventory = *manager->Inventory;
  // These arrays must exist even when they hold nothing, so null and empty are checked apart. The
  // assertion comes first because the next line dereferences the array.
  for (const InventoryArray* array : {&inventory.CategoryBEntries, &inventory.CategoryCEntries,
                                      &inventory.CategoryDEntries, &inventory.CategoryEEntries,
                                      &inventory.ExtraEntries}) {
    ASSERT_NE(*array, nullptr);
    EXPECT_TRUE((*array)->empty());
  }
  const Engine::DateTime noon(2026, 3, 4, 12, 0, 0, Engine::DateTimeKind::Utc);
  EXPECT_EQ(inventory.GetEntryTime("a1", Keys::AttackActionKind), noon);
  // A time that cannot be parsed does not fail the load. The entry keeps its raw text, and the
  // conversion on reading answers MinValue.
  EXPECT_EQ(inventory.FindEntry("a2", Keys::AttackActionKind)->TimeText, "not a time");
  EXPECT_EQ(inventory.GetEntryTime("a2", Keys::AttackActionKind), Engine::DateTime::MinValue);
  EXPECT_EQ(inventory.GetEntryTime("s1", Keys::StackableCategory), noon);
  // Amounts stop at the 64-bit maximum, so adding 1 leaves the value where it is. Wallet value A
  // behaves differently: its addition wraps round to the minimum.
  EXPECT_EQ(inventory.GetAmount("s1"), std::numeric_limits<std::int64_t>::max());
  inventory.AddById("s1", Keys::StackableCategory, 1);  // saturates at the limit
  EXPECT_EQ(inventory.GetAmount("s1"), std::numeric_limits<std::int64_t>::max());
  // A negative amount is kept as it came and is not raised to zero.
  EXPECT_EQ(inventory.GetAmount("s2"), -4);
  EXPECT_TRUE(inventory.Has("u1", Keys::TargetKindDefault));

  // The timers of a backend answer; "t2" was ended by a clear, then started again.
  Timed("t1", "link1");
  Timed("t2", "link2");
  // t1 starts with 2 seconds and t2 with 5. The definitions arrive in completed tasks, so the
  // links are already in place when the call returns.
  Engine::Task<void> set = inventory.SetTimersAsync({{"t1", 2}, {"t2", 5}});
  ASSERT_TRUE(set.IsCompleted());
  EXPECT_TRUE(inventory.HasTimerLink("link1"));
  // Clearing leaves a mark on the id that outlives the restart in the next line. The restarted
  // timer then runs for 1 second instead of 5, and the mark decides what happens when it ends.
  EXPECT_TRUE(inventory.ClearTimer("t2"));
  inventory.StartTimer("t2", 1);

  // Frames of a quarter second: the ticker's one-second waits end on frame boundaries.
  world_.RunUntil([] { return false; }, 1.125, 0.25);
  // One tick has passed: t1 went from 2 to 1, and t2 went from 1 to its end and was removed. Its
  // end also used up the cleared mark and took its link away.
  EXPECT_EQ(inventory.GetTimer("t1"), 1);
  EXPECT_EQ(inventory.GetTimer("t2"), std::nullopt);
  EXPECT_FALSE(inventory.IsTimerCleared("t2"));
  EXPECT_EQ(inventory.GetUnlock("t2"), nullptr);  // a cleared timer never unlocks
  EXPECT_FALSE(inventory.HasTimerLink("link2"));

  // A further second brings the second tick, which ends t1. It was never cleared, so its end
  // records an unlock as well as removing the timer and its link.
  world_.RunUntil([] { return false; }, 1.0, 0.25);
  EXPECT_EQ(inventory.GetTimer("t1"), std::nullopt);
  EXPECT_NE(inventory.GetUnlock("t1"), nullptr);
  EXPECT_FALSE(inventory.HasTimerLink("link1"));
}

// The parts a battle with the player's own units reads travel in the answer and land in the
// player state: the attributes, the effect sources, the battle item, the special key and the
// team. An answer without them (an older backend) loads zero attributes and nothing else.
TEST_F(PlayerStateEndToEndTest, TheCharacterAndTeamPartsTravelAndAreOptional) {
  Dto::StateRecord answer = TestSupport::StateAnswer::Minimal();
  answer.attributes = Dto::AttributePartRecord{6, 4, 5, 3, 8};
  Dto::StateActionRecord source;
  // The second effect has no key, and the second source below has no effects at all. Both must
  // keep their place in the loaded lists, so that positions still match the answer.
  source.effects = std::vector<Dto::StateEffectEntryRecord>{{"spark", 2}, {std::nullopt, 0}};
  answer.effectSources = std::vector<Dto::StateActionRecord>{source, Dto::StateActionRecord{}};
  answer.profile->equipped = "tonic";
  answer.profile->specialKey = std::string(Keys::IntroSkillId);
  answer.pickList = std::vector<std::int64_t>{101, 102};
  TestSupport::StateAnswer::Serve(session_, answer);
  std::shared_ptr<Dto::StateRecord> state = FetchState();
  ASSERT_NE(state, nullptr);
  Engine::Ref<PlayerStateManager> manager = PlayerStateManager::Instance();
  manager->LoadFromState(state.get());

  const AttributeRecord& attributes = *manager->Attributes;
  EXPECT_EQ((std::vector<std::int32_t>{attributes.Attribute0, attributes.Attribute1,
                                       attributes.Attribute2, attributes.Attribute3,
                                       attributes.Attribute4}),
            (std::vector<std::int32_t>{6, 4, 5, 3, 8}));
  // The size assertions guard the indexing below; without them a short list would be read past its
  // end.
  ASSERT_EQ(manager->EffectSources.size(), 2u);
  ASSERT_EQ(manager->EffectSources[0].Effects.size(), 2u);
  EXPECT_EQ(manager->EffectSources[0].Effects[0].Key, "spark");
  EXPECT_EQ(manager->EffectSources[0].Effects[0].Amount, 2);
  EXPECT_EQ(manager->EffectSources[0].Effects[1].Key, std::nullopt);
  EXPECT_TRUE(manager->EffectSources[1].Effects.empty());
  EXPECT_EQ(manager->Profile->EquippedText, "tonic");
  EXPECT_EQ(manager->Profile->SpecialKey, std::string(Keys::IntroSkillId));
  EXPECT_EQ(*manager->PickList, (std::vector<std::int64_t>{101, 102}));

  // The second request reuses the session from FetchState, so no new handshake is run. Loading
  // into the same manager shows that absent parts overwrite the values of the first load.
  TestSupport::StateAnswer::Serve(session_, TestSupport::StateAnswer::Minimal());
  Engine::Task<std::shared_ptr<Dto::StateRecord>> again = Http::AccountApi::GetState();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return again.IsCompleted(); }, 10));
  state = again.Result();
  ASSERT_NE(state, nullptr);
  manager->LoadFromState(state.get());
  // Absent attributes give a record of zeros and not a null pointer. The first and last fields
  // held 6 and 8 before, so zeros here prove they were reset.
  ASSERT_NE(manager->Attributes, nullptr);
  EXPECT_EQ(manager->Attributes->Attribute0, 0);
  EXPECT_EQ(manager->Attributes->Attribute4, 0);
  EXPECT_TRUE(manager->EffectSources.empty());
  EXPECT_EQ(manager->Profile->EquippedText, std::nullopt);
  EXPECT_EQ(manager->Profile->SpecialKey, std::nullopt);
}

TEST_F(PlayerStateEndToEndTest, AStateWithoutTheLoadoutIdsFailsAtTheLoadoutKeepingTheStepsBefore) {
  Dto::StateRecord broken = TestSupport::StateAnswer::EdgeCases();
  // The gap has to survive the trip through the backend: FetchState still returns a record, and
  // the failure belongs to the load that follows.
  broken.loadout->ids.reset();
  TestSupport::StateAnswer::Serve(session_, broken);
  const std::shared_ptr<Dto::StateRecord> state = FetchState();
  ASSERT_NE(state, nullptr);
  Engine::Ref<PlayerStateManager> manager = PlayerStateManager::Instance();
  // The error leaves LoadFromState directly and nothing is rolled back. Profile and totals are
  // applied before the loadout and stay; the inventory and the ticker come after it and are never
  // reached.
  EXPECT_THROW(manager->LoadFromState(state.get()), Engine::NullReferenceError);
  ASSERT_NE(manager->Profile, nullptr);
  EXPECT_EQ(manager->Profile->TextA, "pat");
  EXPECT_NE(manager->Totals, nullptr);
  EXPECT_EQ(manager->Inventory, nullptr);
  EXPECT_FALSE(manager->HasTicker());
}

}  // namespace
}  // namespace Tarv::Managers
