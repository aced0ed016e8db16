/*
 * Drives PlayerStateManager with records built in memory and checks what a load replaces, which
 * events the operations publish and what becomes of work that is overtaken. The fixture collects
 * bus events and the manager's calls to its services; a content build stays open until the test
 * completes it, and a world step then lets the waiting refresh continue. A load must come before
 * operations on the player's parts, because a fresh manager has none and throws. Each load brings
 * a new loadout, inventory and ticker and drops the owned content applied before. The ticker runs
 * on the world's virtual time.
 */
#include "Tarv.Managers/PlayerStateManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/ManagerTexts.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Managers {
namespace {

using Core::TypeEventBus;

// Builds a record that loads without error; tests remove or change single parts of it. The loadout
// ids and the flags must be present even if they say nothing, as the load throws without them.
Dto::StateRecord State() {
  Dto::StateRecord state;
  state.profile.emplace();
  state.profile->name = "pat";
  // This value comes back as SessionValues::ProfileValue and is also the number handed to
  // BuildOwnedContent. The 77 below becomes the player id "77".
  state.profile->value1 = 10;
  state.profile->value2 = 150;
  state.profile->amount5 = 77;
  state.counters = Dto::CountersPartRecord{1, 2, 3, 4, 5};
  // The first total is larger than 32 bits can hold, so any narrowing on the way into the manager
  // would show.
  state.totals = Dto::TotalsPartRecord{6'000'000'000, 0, 0, 0, 9};
  state.loadout.emplace();
  state.loadout->ids.emplace();
  state.loadout->commitKey = "";
  state.roster = std::vector<Dto::RosterEntryRecord>{
      {"e1", "d", std::vector<Dto::RosterItemRecord>{{"i1", 1}, {"i2", 2}}},
      {"e2", std::nullopt, {}}};
  state.flags = Dto::FlagPartRecord{true};
  state.pickList = std::vector<std::int64_t>{};
  state.inventory.emplace();
  state.stateFlag = true;
  return state;
}

class PlayerStateManagerTest : public testing::Test {
 protected:
  // Subscribes before the manager is fetched and before any load, so that an event published by a
  // load would be caught too.
  void SetUp() override {
    Count<WalletValueAChanged>(aEvents_);
    Count<WalletValueBChanged>(bEvents_);
    Count<WalletValueEChanged>(eEvents_);
    Count<PickListChanged>(pickEvents_);
    Count<ProfileNameChanged>(nameEvents_);
    PlayerStateServices services;
    // Each call opens a new build and returns its unfinished task. The position in builds_ is the
    // order in which the refreshes started, which lets a test finish them in another order.
    services.BuildOwnedContent = [this](PlayerStateServices::Roster, std::int64_t value) {
      buildValues_.push_back(value);
      builds_.emplace_back();
      return builds_.back().GetTask();
    };
    // Notes which inventory was refreshed, so a test can count the ticker's passes and see that
    // they go to the current inventory.
    services.RefreshCounters = [this](std::shared_ptr<PlayerInventory> inventory) {
      counterRefreshes_.push_back(inventory);
      return Engine::CompletedTask();
    };
    PlayerStateServices::Install(services);
    manager_ = PlayerStateManager::Instance();
  }

  // Adds the event's value to the sink. An event type without a value member adds 0, so the size
  // of the sink still counts the events.
  template <class Event>
  void Count(std::vector<std::int64_t>& sink) {
    TypeEventBus::Subscribe<Event>(TypeEventBus::Handler<Event>([&sink](const Event& event) {
      if constexpr (requires { event.value; }) {
        sink.push_back(event.value);
      } else {
        sink.push_back(0);
      }
    }));
  }

  // The record is local and gone when this returns, so the manager may not keep pointers into it.
  void Load() {
    Dto::StateRecord state = State();
    manager_->LoadFromState(&state);
  }

  static std::shared_ptr<OwnedContent> Content(std::int16_t value) {
    auto content = std::make_shared<OwnedContent>();
    content->Value = value;
    return content;
  }

  Orlith::Testing::TestWorld world_;
  // This reference does not keep the manager alive: it tests false once the manager has been
  // destroyed.
  Engine::Ref<PlayerStateManager> manager_;
  std::vector<Engine::TaskCompletionSource<std::shared_ptr<OwnedContent>>> builds_;
  std::vector<std::int64_t> buildValues_;
  std::vector<std::shared_ptr<PlayerInventory>> counterRefreshes_;
  std::vector<std::int64_t> aEvents_, bEvents_, eEvents_, pickEvents_, nameEvents_;
};

TEST_F(PlayerStateManagerTest, LoadFromStateRebuildsEverythingAndPublishesNothing) {
  SessionValues::StateStore& store = SessionValues::Store();
  // Read before the load, because each load moves the owner number on by one.
  const std::int64_t owner = store.Owner();
  Load();
  EXPECT_EQ(manager_->Profile->TextA, "pat");
  EXPECT_EQ(SessionValues::ProfileValue(), 10);
  EXPECT_EQ(SessionValues::PlayerId(), "77");
  EXPECT_EQ(manager_->Counters->Counter5, 5);
  EXPECT_EQ(manager_->Totals->Amount1, 6'000'000'000);
  ASSERT_EQ(manager_->Roster->size(), 2u);
  EXPECT_EQ((*manager_->Roster)[0]->Items[1].Count, 2);
  EXPECT_EQ((*manager_->Roster)[0]->Detail, "d");
  EXPECT_TRUE(manager_->Flags->Value);
  EXPECT_TRUE(manager_->StateFlag);
  // The inventory shares the manager's profile object itself, so a change to one is seen through
  // the other.
  EXPECT_EQ(manager_->Inventory->Profile, manager_->Profile);
  // The store was invalidated, then committed none for the empty commit key.
  EXPECT_EQ(store.Owner(), owner + 1);
  // A store can be valid and still hold nothing: the commit of none ends the invalid state without
  // providing a value.
  EXPECT_TRUE(store.IsValid());
  EXPECT_EQ(store.GetValueClone(), nullptr);
  EXPECT_TRUE(aEvents_.empty() && bEvents_.empty() && eEvents_.empty() && pickEvents_.empty());

  // Held across the second load to see what happens to the loadout being replaced. It is released,
  // so loads it still has under way can no longer apply.
  std::shared_ptr<UnitLoadout> first = manager_->Loadout();
  Load();
  EXPECT_TRUE(first->IsReleased());
  EXPECT_FALSE(manager_->Loadout()->IsReleased());
}

TEST_F(PlayerStateManagerTest, AMissingPartStopsTheLoadThereAndStartsNoTicker) {
  Dto::StateRecord state = State();
  state.flags.reset();
  EXPECT_THROW(manager_->LoadFromState(&state), Engine::NullReferenceError);
  EXPECT_NE(manager_->Loadout(), nullptr);  // the steps before stay applied
  // The loadout is applied before the flags and the roster is not, so a failed load leaves a mix
  // of parts behind. A caller has to load again before relying on it.
  EXPECT_FALSE(manager_->Roster.has_value());
  EXPECT_FALSE(manager_->HasTicker());
  EXPECT_THROW(manager_->LoadFromState(nullptr), Engine::NullReferenceError);
}

TEST_F(PlayerStateManagerTest, EachLoadRestartsTheOneCounterTicker) {
  Load();
  Load();
  EXPECT_TRUE(manager_->HasTicker());
  // Passes made before the clock is advanced are left out by taking the count here.
  const std::size_t before = counterRefreshes_.size();
  world_.RunUntil([] { return false; }, 3.05, 0.05);
  // One ticker: one pass a second (two would make six).
  const std::size_t passes = counterRefreshes_.size() - before;
  // Three passes fit into 3.05 seconds; a fourth is allowed for one that falls on the edge of the
  // window.
  EXPECT_GE(passes, 3u);
  EXPECT_LE(passes, 4u);
  EXPECT_EQ(counterRefreshes_.back(), manager_->Inventory);
}

TEST_F(PlayerStateManagerTest, WalletOperationsPublishOneEventPerChangeWithTheNewValue) {
  Load();
  manager_->AddWalletValueB(5);
  manager_->AddWalletValueB(-2);
  // Events carry the new total and not the change: 0 + 5 gives 5, then 5 - 2 gives 3.
  EXPECT_EQ(bEvents_, (std::vector<std::int64_t>{5, 3}));
  manager_->AddWalletValueC(4);
  manager_->AddWalletValueG(-1);
  EXPECT_EQ(manager_->WalletValueC(), 4);
  // Wallet values may go below zero; nothing holds them at 0.
  EXPECT_EQ(manager_->WalletValueG(), -1);
  // The value has to be stored before the event goes out, since a handler may read it back through
  // SessionValues, as this one does.
  TypeEventBus::Subscribe<WalletValueEChanged>(
      TypeEventBus::Handler<WalletValueEChanged>([](const WalletValueEChanged& event) {
        EXPECT_EQ(SessionValues::ProfileValue(), event.value);
      }));
  manager_->SetWalletValueE(5'000'000'001);
  EXPECT_EQ(eEvents_, (std::vector<std::int64_t>{5'000'000'001}));
  manager_->SetProfileName("kim");
  EXPECT_EQ(nameEvents_.size(), 1u);
  manager_->SetWalletValueA(std::numeric_limits<std::int64_t>::max());
  // This addition wraps: the maximum plus 1 becomes the minimum. Item amounts in the inventory
  // stop at the maximum instead.
  manager_->AddWalletValueA(1);
  EXPECT_EQ(manager_->WalletValueA(), std::numeric_limits<std::int64_t>::min());
}

TEST_F(PlayerStateManagerTest, PercentAdditionsRoundUpTowardsPositiveInfinity) {
  Load();
  // The added share is rounded up, and the sign matters: 1% of 150 is 1.5 and adds 2, giving 152,
  // while 1% of -150 is -1.5 and adds -1, giving -151. For 99 the share of 0.99 becomes 1.
  const std::pair<std::pair<std::int64_t, std::int64_t>, std::int64_t> cases[] = {
      {{150, 1}, 152}, {{-150, 1}, -151}, {{200, 5}, 210}, {{0, 50}, 0}, {{99, 1}, 100}};
  for (const auto& [input, expected] : cases) {
    manager_->SetWalletValueA(input.first);
    manager_->AddWalletValueAPercent(input.second);
    EXPECT_EQ(manager_->WalletValueA(), expected) << input.first << " + " << input.second << "%";
  }
  // Setting the value publishes as well, so the last event belongs to the final addition, 99 + 1.
  EXPECT_EQ(aEvents_.back(), 100);
}

TEST_F(PlayerStateManagerTest, ThePickListTakesTwoIdsThroughAddPickedId) {
  Load();
  // With room in the list, an id that is not picked has an empty label. Once two are picked, any
  // other id gets the "full" text while a picked one keeps its own.
  EXPECT_EQ(manager_->GetPickLabel(4), "");
  manager_->AddPickedId(4);
  EXPECT_EQ(manager_->GetPickLabel(4), ManagerTexts::kPickListPicked);
  manager_->AddPickedId(4);  // duplicates are not checked
  EXPECT_EQ(manager_->PickList->size(), 2u);
  EXPECT_EQ(manager_->GetPickLabel(9), ManagerTexts::kPickListFull);
  // A third id is turned away silently: the list stays as it is and no event is published.
  manager_->AddPickedId(5);
  EXPECT_EQ(manager_->PickList->size(), 2u);
  EXPECT_EQ(pickEvents_.size(), 2u);

  Dto::StateRecord three = State();
  // A loaded list is not cut to two. The refusal applies at a count of exactly two, so a list of
  // three takes a fourth id.
  three.pickList = std::vector<std::int64_t>{1, 2, 3};
  manager_->LoadFromState(&three);
  manager_->AddPickedId(4);
  EXPECT_EQ(*manager_->PickList, (std::vector<std::int64_t>{1, 2, 3, 4}));

  manager_->SetEntries(PlayerStateManager::Profiles{std::make_shared<UnitProfile>()});
  std::shared_ptr<Core::AssetLeaseScope> scope = manager_->EntriesScope();
  ASSERT_NE(scope, nullptr);
  // Clears the picks and the entries together and disposes the scope that held the entries'
  // assets. The pointer taken above keeps the scope object alive for the check.
  manager_->ResetList();
  EXPECT_TRUE(manager_->PickList->empty());
  EXPECT_FALSE(manager_->Entries().has_value());
  EXPECT_TRUE(scope->IsDisposed());
  // Two picks, the one added to the loaded list and the reset make four; the loads and the refused
  // pick add nothing.
  EXPECT_EQ(pickEvents_.size(), 4u);
}

TEST_F(PlayerStateManagerTest, OnlyTheRefreshStartedLastAppliesItsResult) {
  Load();
  Engine::Task<void> first = manager_->RefreshOwnedContentAsync();
  Engine::Task<void> second = manager_->RefreshOwnedContentAsync();
  ASSERT_EQ(builds_.size(), 2u);
  EXPECT_EQ(buildValues_[0], 10);
  // Finished in reverse order, so the result of the older refresh arrives last and still must not
  // replace the newer one.
  builds_[1].SetResult(Content(2));
  builds_[0].SetResult(Content(1));
  world_.Step();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
  ASSERT_NE(manager_->OwnedContent, nullptr);
  EXPECT_EQ(manager_->OwnedContent->Value, 2);
  EXPECT_TRUE(manager_->OwnedListA.has_value());
  std::shared_ptr<Core::AssetLeaseScope> applied = manager_->OwnedContentScope();
  ASSERT_NE(applied, nullptr);
  EXPECT_FALSE(applied->IsDisposed());

  // A refresh overtaken by a load drops its result and releases its scope.
  Engine::Task<void> stale = manager_->RefreshOwnedContentAsync();
  Load();
  // The load itself drops the applied content and its scope, without waiting for the build that is
  // still open.
  EXPECT_TRUE(applied->IsDisposed());
  builds_.back().SetResult(Content(3));
  world_.Step();
  // The overtaken refresh ends normally, so its caller sees no error and must not take completion
  // as proof that content was applied.
  EXPECT_TRUE(stale.IsCompleted());
  EXPECT_EQ(manager_->OwnedContent, nullptr);
  EXPECT_EQ(manager_->OwnedContentScope(), nullptr);
}

TEST_F(PlayerStateManagerTest, AFailedBuildFaultsTheRefreshAndKeepsThePreviousContent) {
  Load();
  Engine::Task<void> ok = manager_->RefreshOwnedContentAsync();
  builds_.back().SetResult(Content(1));
  world_.Step();
  Engine::Task<void> failing = manager_->RefreshOwnedContentAsync();
  builds_.back().SetException(std::make_exception_ptr(Engine::InvalidOperationError("build")));
  world_.Step();
  EXPECT_TRUE(failing.IsFaulted());
  // The old content stays usable after a failed build, and the build's own error comes out when
  // the result of the refresh is read.
  EXPECT_EQ(manager_->OwnedContent->Value, 1);
  EXPECT_THROW(failing.Result(), Engine::InvalidOperationError);
}

TEST_F(PlayerStateManagerTest, CombinedEntriesNeedAnAppliedRefreshAndRefreshFromNeedsAList) {
  Load();
  // A load alone is not enough here: the combined entries need the result of an applied refresh.
  EXPECT_THROW(manager_->GetCombinedEntries(), Engine::ArgumentError);
  EXPECT_THROW(manager_->RefreshFrom(nullptr), Engine::NullReferenceError);
  PlayerStateManager::Profiles none;
  // An empty list is valid input and gives entries that are present but empty, unlike the state
  // before, where there are none.
  manager_->RefreshFrom(&none);
  ASSERT_TRUE(manager_->Entries().has_value());
  EXPECT_TRUE(manager_->Entries()->empty());
  EXPECT_TRUE(manager_->GetEntriesCopy().empty());
}

TEST_F(PlayerStateManagerTest, RosterLookupsAndTheIncrementThatRefreshes) {
  Load();
  EXPECT_EQ(manager_->GetRosterItems("e1")->size(), 2u);
  // Entry ids are compared with case, so "E1" does not find "e1".
  EXPECT_EQ(manager_->GetRosterItems("E1"), nullptr);
  // An unknown item changes nothing, so no content build is started and the task is complete on
  // return.
  Engine::Task<void> missing = PlayerStateManager::IncrementRosterItemAsync(manager_, "nope");
  EXPECT_TRUE(missing.IsCompleted());
  EXPECT_TRUE(builds_.empty());
  Engine::Task<void> increment = PlayerStateManager::IncrementRosterItemAsync(manager_, "i2");
  // The count rises from 2 to 3 before the build has finished; the task itself waits for the
  // refresh.
  EXPECT_EQ(manager_->FindRosterItem("i2")->Count, 3);
  ASSERT_EQ(builds_.size(), 1u);
  builds_.back().SetResult(Content(5));
  world_.Step();
  EXPECT_TRUE(increment.IsCompleted());
  manager_->RemoveRosterEntry("e1");
  // Items belong to their roster entry and disappear with it.
  EXPECT_EQ(manager_->FindRosterItem("i2"), nullptr);
  manager_->MarkOwned("skin");
  // Marking an id twice leaves a single unlock entry.
  manager_->MarkOwned("skin");
  EXPECT_TRUE(manager_->IsOwned("skin"));
  EXPECT_EQ(manager_->Inventory->UnlockEntries->size(), 1u);
}

TEST_F(PlayerStateManagerTest, ChangingTheSelectionsEmptiesTheCachesOrResetsTheTimers) {
  Load();
  PlayerInventory& inventory = *manager_->Inventory;
  inventory.CountCache["a"] = 1;
  inventory.StartTimer("t", 10);
  // Missing selections are left out of the list and leave no gap, so "x" in second place is the
  // sole element. This variant empties the count cache but lets running timers go on.
  manager_->SetSelectedParts(std::nullopt, "x", std::nullopt);
  EXPECT_EQ(manager_->Profile->SelectionList(), (std::vector<std::string>{"x"}));
  EXPECT_TRUE(inventory.CountCache.empty());
  EXPECT_EQ(inventory.TimerCount(), 1u);
  inventory.AddTimerLink("link");
  // The variant with the reset removes the timer links along with the timers.
  manager_->SetSelectionsAndResetTimers("a", std::nullopt, "c");
  EXPECT_EQ(manager_->Profile->SelectionList(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(inventory.TimerCount(), 0u);
  EXPECT_FALSE(inventory.HasTimerLink("link"));
}

TEST_F(PlayerStateManagerTest, TheTickerCountsTheLoadedInventorysTimersOncePerSecond) {
  Load();
  // Keeps the first inventory alive after the second load, so its timer can show whether an old
  // ticker is still counting it down.
  std::shared_ptr<PlayerInventory> first = manager_->Inventory;
  first->StartTimer("t", 3);
  Load();  // the new ticker ticks the new inventory only
  manager_->Inventory->StartTimer("t", 3);
  world_.RunUntil([] { return false; }, 2.125, 0.25);
  // Two ticks fit into the time run: the current timer drops from 3 to 1 while the replaced one
  // still shows 3.
  EXPECT_EQ(first->GetTimer("t"), 3);
  EXPECT_EQ(manager_->Inventory->GetTimer("t"), 1);
}

TEST_F(PlayerStateManagerTest, TheSessionResetDestroysTheManagerAndTheNextOneIsEmptyAndOutlivesTheSceneLoads) {
  Load();
  const std::int64_t owner = SessionValues::Store().Owner();
  std::shared_ptr<UnitLoadout> loadout = manager_->Loadout();
  TypeEventBus::Publish(SessionResetEvent{});
  // The destruction is checked after a step, once the world has had a frame to carry it out.
  world_.Step();
  EXPECT_FALSE(manager_);
  // The reset also invalidates the session store, so data tied to the old owner number no longer
  // matches.
  EXPECT_GT(SessionValues::Store().Owner(), owner);
  EXPECT_TRUE(loadout->IsReleased());
  Engine::Ref<PlayerStateManager> fresh = PlayerStateManager::Instance();
  ASSERT_TRUE(fresh);
  // A new manager starts without parts, and operations on them throw until a state has been
  // loaded.
  EXPECT_EQ(fresh->Profile, nullptr);
  EXPECT_THROW(fresh->AddWalletValueB(1), Engine::NullReferenceError);
  // The next sign-in loads its state into this one from the entry selection, then opens the
  // hub: that scene load must not take the state with it.
  auto next = Engine::SceneManager::LoadSceneAsync("Hub", [](Engine::Scene) {},
                                                   Engine::LoadSceneMode::Single);
  ASSERT_TRUE(next);
  ASSERT_TRUE(world_.RunUntil([&] { return next->IsDone(); }, 5.0));
  EXPECT_TRUE(fresh);
  // Being alive is not enough: the lookup must still find this same manager, or later callers
  // would work on an empty one.
  EXPECT_EQ(PlayerStateManager::TryGetInstance(), fresh);
}

}  // namespace
}  // namespace Tarv::Managers
