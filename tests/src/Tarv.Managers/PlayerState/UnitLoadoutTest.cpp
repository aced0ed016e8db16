/*
 * Checks how UnitLoadout copies a loadout record and keeps its loaded definitions in step with its
 * equipped ids. The fixture installs definition getters that note each request and return a task
 * the test finishes by hand, so the test decides when and in what order loads end. A refresh takes
 * the slot's current id, starts a load in a lease scope of its own and applies the result during a
 * later world step. Overtaken, failed and late results are dropped together with their scopes. The
 * usual order is therefore to set an id, refresh, complete the source, step the world and then
 * look at the definition and its scope.
 */
#include "Tarv.Managers/PlayerState/UnitLoadout.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/PlayerState/PlayerStateServices.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Managers {
namespace {

namespace Keys = Config::BattleKeys;
using Text = std::optional<std::string>;
using Core::AssetLeaseScope;

// A definition load completed by hand, with the lease scope it was started in.
template <class T>
struct PendingLoad {
  Text id;
  Engine::TaskCompletionSource<Engine::Ref<T>> source;
  // Sharing ownership keeps the scope object alive after the loadout has let go of it, so a test
  // can still ask whether it was disposed.
  std::shared_ptr<AssetLeaseScope> scope;
};

class UnitLoadoutTest : public testing::Test {
 protected:
  // There is no getter for category D, because that slot holds an id without a definition to load.
  void SetUp() override {
    PlayerStateServices services;
    services.GetCategoryADefinition = Recorder(loadsA_);
    services.GetCategoryBDefinition = Recorder(loadsB_);
    services.GetCategoryCDefinition = Recorder(loadsC_);
    services.GetCategoryEDefinition = Recorder(loadsE_);
    PlayerStateServices::Install(services);
  }

  // Builds a getter that adds each request to the given list. The list is captured by reference
  // and must outlive the installed service. Entries are held through shared pointers, so they stay
  // valid when the list grows.
  template <class T>
  static PlayerStateServices::DefinitionGetter<T> Recorder(
      std::vector<std::shared_ptr<PendingLoad<T>>>& loads) {
    return [&loads](Text id) {
      auto load = std::make_shared<PendingLoad<T>>();
      load->id = std::move(id);
      // The ambient scope has to be read during the call itself, as this is when the scope of the
      // refresh that asked is in force.
      load->scope = Core::AssetCache::AmbientScope();
      loads.push_back(load);
      return load->source.GetTask();
    };
  }

  // Creates a definition and keeps a share of it in kept_ until the fixture ends, so a definition
  // that reads as empty was dropped by the loadout and did not simply expire.
  template <class T>
  std::shared_ptr<T> Definition(const std::string& id) {
    auto definition = Engine::ScriptableObject::CreateInstance<T>();
    definition->Id = id;
    kept_.push_back(definition);
    return definition;
  }

  // Fills the ids and the five equipped slots, and leaves the short list, texts, labels and commit
  // key absent so that a test can add them or see the defaults.
  static Dto::LoadoutPartRecord Record() {
    Dto::LoadoutPartRecord record;
    record.ids = std::vector<std::string>{"i1", "i2"};
    record.equippedA = "a1";
    record.equippedB = "b1";
    record.equippedC = "c1";
    record.equippedD = "d1";
    record.equippedE = "e1";
    return record;
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<UnitLoadout> loadout_ = std::make_shared<UnitLoadout>();
  std::vector<std::shared_ptr<PendingLoad<CategoryAItemDefinition>>> loadsA_;
  std::vector<std::shared_ptr<PendingLoad<CategoryBItemDefinition>>> loadsB_;
  std::vector<std::shared_ptr<PendingLoad<CategoryCItemDefinition>>> loadsC_;
  std::vector<std::shared_ptr<PendingLoad<CategoryEItemDefinition>>> loadsE_;
  std::vector<std::shared_ptr<Data::DataDefinition>> kept_;
};

TEST_F(UnitLoadoutTest, LoadFromCopiesTheRecordAndLoadsABAndCButNotE) {
  Dto::LoadoutPartRecord record = Record();
  record.shortList.emplace();
  // Twelve entries, s0 to s11, exceed the cap of nine. The first nine are kept in order, so the
  // last one left is s8.
  for (std::int64_t i = 0; i < 12; ++i) record.shortList->push_back({"s" + std::to_string(i), i});
  record.textA = "ta";
  record.commitKey = "key";
  // The record is copied and the loads are started before LoadFrom returns, which is why the
  // checks below need no world step.
  Engine::Task<void> loaded = loadout_->LoadFrom(&record);
  ASSERT_EQ(loadout_->ShortList.size(), 9u);
  EXPECT_EQ(loadout_->ShortList.back().id, "s8");
  EXPECT_EQ(loadout_->IdList, (std::vector<std::string>{"i1", "i2"}));
  EXPECT_EQ(loadout_->EquippedIds(), (std::array<Text, 5>{"a1", "b1", "c1", "d1", "e1"}));
  EXPECT_EQ(loadout_->TextA, "ta");
  EXPECT_EQ(loadout_->CommitKey, "key");
  // Labels absent: the empty text, then the content's defaults.
  EXPECT_EQ(loadout_->LabelA, std::string(Keys::EmptyText));
  EXPECT_EQ(loadout_->LabelB, std::string(Keys::LoadoutLabelDefaultB));
  EXPECT_EQ(loadout_->LabelC, std::string(Keys::LoadoutLabelDefaultC));
  EXPECT_EQ(loadout_->LabelD, std::string(Keys::LoadoutLabelDefaultC));
  ASSERT_EQ(loadsA_.size(), 1u);
  ASSERT_EQ(loadsB_.size(), 1u);
  ASSERT_EQ(loadsC_.size(), 1u);
  // The id "e1" was copied, yet its definition is not requested by a record load. Setting the E
  // slot is what loads it.
  EXPECT_TRUE(loadsE_.empty());
  EXPECT_EQ(loadsC_[0]->id, "c1");

  loadsC_[0]->source.SetResult(Definition<CategoryCItemDefinition>("c1"));
  world_.Step();
  // The loads of A and B are still open at this point, so a caller that awaits LoadFrom cannot
  // count on their definitions being there.
  EXPECT_TRUE(loaded.IsCompleted());  // LoadFrom answers the refresh of C
  EXPECT_EQ(loadout_->CategoryCDefinition->Id, "c1");
  EXPECT_FALSE(loadout_->CategoryEDefinition);

  // The argument order is A, B, D, C, E and then the text: D comes before C, so "d2" in third
  // place ends up in CategoryDId.
  Engine::Task<void> all = loadout_->SetAllAsync("a2", "b2", "d2", "c2", "e2", "t2");
  ASSERT_EQ(loadsE_.size(), 1u);
  EXPECT_EQ(loadsE_[0]->id, "e2");
  EXPECT_EQ(loadout_->CategoryDId, "d2");
  EXPECT_EQ(loadout_->TextA, "t2");
  loadsE_[0]->source.SetResult(Definition<CategoryEItemDefinition>("e2"));
  EXPECT_FALSE(all.IsCompleted());  // waits for all four
  // The latest request is completed because the ones LoadFrom made for A and B are still pending
  // at index 0. A null definition counts as a normal result and ends the wait.
  loadsA_.back()->source.SetResult(nullptr);
  loadsB_.back()->source.SetResult(nullptr);
  loadsC_.back()->source.SetResult(nullptr);
  world_.Step();
  EXPECT_TRUE(all.IsCompleted());
  EXPECT_EQ(loadout_->CategoryEDefinition->Id, "e2");
}

TEST_F(UnitLoadoutTest, ARecordWithoutIdsOrNoRecordFailsBeforeAnythingChanges) {
  Dto::LoadoutPartRecord record = Record();
  record.ids.reset();
  // The error comes from the call itself and not from the returned task. The ids are checked
  // before any slot is written, so "a1" has not reached CategoryAId and no load was started.
  EXPECT_THROW((void)loadout_->LoadFrom(&record), Engine::NullReferenceError);
  EXPECT_EQ(loadout_->CategoryAId, std::nullopt);
  EXPECT_TRUE(loadsA_.empty());
  EXPECT_THROW((void)loadout_->LoadFrom(nullptr), Engine::NullReferenceError);
}

TEST_F(UnitLoadoutTest, OfTwoRefreshesFinishingInReverseOrderOnlyTheSecondApplies) {
  // Each refresh takes the id that is set when it starts, so changing CategoryAId afterwards does
  // not redirect the load already under way.
  loadout_->CategoryAId = "first";
  Engine::Task<void> first = loadout_->RefreshCategoryAAsync();
  loadout_->CategoryAId = "second";
  Engine::Task<void> second = loadout_->RefreshCategoryAAsync();
  ASSERT_EQ(loadsA_.size(), 2u);
  EXPECT_EQ(loadsA_[0]->id, "first");
  ASSERT_NE(loadsA_[0]->scope, nullptr);
  EXPECT_NE(loadsA_[0]->scope, loadsA_[1]->scope);  // each load has its own lease scope

  // The newer load finishes first. If the order of completion decided, "first" would be written
  // last and would win.
  loadsA_[1]->source.SetResult(Definition<CategoryAItemDefinition>("second"));
  loadsA_[0]->source.SetResult(Definition<CategoryAItemDefinition>("first"));
  world_.Step();
  EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_EQ(loadout_->CategoryADefinition->Id, "second");
  // The slot holds the scope of the applied result, while the scope of the overtaken load is
  // disposed although that load succeeded.
  EXPECT_EQ(loadout_->LoadSlotA()->Scope(), loadsA_[1]->scope);
  EXPECT_TRUE(loadsA_[0]->scope->IsDisposed());
  EXPECT_FALSE(loadsA_[1]->scope->IsDisposed());

  // A refresh for no id applies none without loading, and only then lets the old assets go.
  loadout_->CategoryAId = std::nullopt;
  Engine::Task<void> cleared = loadout_->RefreshCategoryAAsync();
  EXPECT_TRUE(cleared.IsCompleted());
  // No third request was made, so the refresh for a missing id had nothing to wait for and
  // finished without a world step.
  EXPECT_EQ(loadsA_.size(), 2u);
  EXPECT_FALSE(loadout_->CategoryADefinition);
  EXPECT_TRUE(loadsA_[1]->scope->IsDisposed());
}

TEST_F(UnitLoadoutTest, AResultAfterReleaseIsDroppedAndReleased) {
  loadout_->CategoryBId = "b";
  Engine::Task<void> applied = loadout_->RefreshCategoryBAsync();
  loadsB_[0]->source.SetResult(Definition<CategoryBItemDefinition>("b"));
  world_.Step();
  // This load is still pending when Release runs, so two scopes are in play: the one of the
  // applied result goes at once, the other when its load ends.
  Engine::Task<void> late = loadout_->RefreshCategoryBAsync();
  loadout_->Release();
  EXPECT_TRUE(loadout_->IsReleased());
  EXPECT_FALSE(loadout_->CategoryBDefinition);
  EXPECT_TRUE(loadsB_[0]->scope->IsDisposed());  // the held result's assets go at once
  // The late result still completes its refresh normally, so whoever awaits it is not left
  // hanging; the definition is not applied and its scope is disposed.
  loadsB_[1]->source.SetResult(Definition<CategoryBItemDefinition>("late"));
  world_.Step();
  EXPECT_TRUE(late.IsCompleted());
  EXPECT_FALSE(loadout_->CategoryBDefinition);
  EXPECT_TRUE(loadsB_[1]->scope->IsDisposed());
  EXPECT_EQ(loadout_->LoadSlotB()->Scope(), nullptr);

  Engine::Task<void> afterwards = loadout_->RefreshCategoryBAsync();  // accepted, does nothing
  EXPECT_TRUE(afterwards.IsCompleted());
  EXPECT_EQ(loadsB_.size(), 2u);
}

TEST_F(UnitLoadoutTest, AFailedLoadFailsItsRefreshAndKeepsThePreviousDefinition) {
  loadout_->CategoryCId = "c";
  Engine::Task<void> ok = loadout_->RefreshCategoryCAsync();
  loadsC_[0]->source.SetResult(Definition<CategoryCItemDefinition>("c"));
  world_.Step();
  // Refreshing an unchanged id loads it again; the slot does not skip the request.
  Engine::Task<void> failing = loadout_->RefreshCategoryCAsync();
  loadsC_[1]->source.SetException(std::make_exception_ptr(Engine::InvalidOperationError("load")));
  world_.Step();
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_EQ(loadout_->CategoryCDefinition->Id, "c");
  // The earlier scope has to stay open because its definition remains in use. A failed load gives
  // up just its own scope.
  EXPECT_FALSE(loadsC_[0]->scope->IsDisposed());
  EXPECT_TRUE(loadsC_[1]->scope->IsDisposed());
}

// The new id is written if the caller's expected id equals the current one. On a mismatch the slot
// stays as it is and the task is already complete, without an error to tell the caller.
TEST_F(UnitLoadoutTest, SetEquippedIsACompareAndSetOfTheCategorysSlot) {
  Dto::LoadoutPartRecord record = Record();
  loadout_->LoadFrom(&record).Forget();
  struct Case {
    std::string_view category;
    // A pointer to member lets one loop run the same checks on all the slots.
    Text UnitLoadout::*slot;
    std::function<std::size_t()> loads;  // none: the slot loads nothing
  };
  // Two category names, ItemCategoryB and ItemCategoryBAlt, lead to the same slot B.
  const Case cases[] = {
      {Keys::AttackActionKind, &UnitLoadout::CategoryAId,
       [this] { return loadsA_.size(); }},
      {Keys::ItemCategoryB, &UnitLoadout::CategoryBId,
       [this] { return loadsB_.size(); }},
      {Keys::ItemCategoryBAlt, &UnitLoadout::CategoryBId,
       [this] { return loadsB_.size(); }},
      {Keys::ItemCategoryC, &UnitLoadout::CategoryCId,
       [this] { return loadsC_.size(); }},
      {Keys::ItemCategoryD, &UnitLoadout::CategoryDId, nullptr},
      {Keys::ItemCategoryE, &UnitLoadout::CategoryEId,
       [this] { return loadsE_.size(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    // The value is put back at the end of each pass. The second case for slot B then starts from
    // "b1" again, and the check of SetCategoryAIdAsync after the loop finds the "a1" it expects.
    const Text current = (*loadout_).*c.slot;
    const std::size_t before = c.loads ? c.loads() : 0;
    Engine::Task<void> mismatch = loadout_->SetEquippedAsync("not current", "new", c.category);
    EXPECT_TRUE(mismatch.IsCompleted());
    EXPECT_EQ((*loadout_).*c.slot, current);
    // The id changes before the load finishes, so for a while the slot can hold the new id
    // together with the old definition.
    Engine::Task<void> set = loadout_->SetEquippedAsync(current, "new", c.category);
    EXPECT_EQ((*loadout_).*c.slot, "new");
    if (c.loads) {
      EXPECT_EQ(c.loads(), before + 1);
    } else {
      EXPECT_TRUE(set.IsCompleted());  // slot D loads nothing
    }
    set.Forget();
    (*loadout_).*c.slot = current;
  }
  // An unknown category is ignored and not reported as an error.
  Engine::Task<void> unknown = loadout_->SetEquippedAsync(std::nullopt, "x", "no such slot");
  EXPECT_TRUE(unknown.IsCompleted());
  // Two none ids are equal.
  loadout_->CategoryDId = std::nullopt;
  loadout_->SetEquippedAsync(std::nullopt, "d", Keys::ItemCategoryD).Forget();
  EXPECT_EQ(loadout_->CategoryDId, "d");
  loadout_->SetCategoryAIdAsync("a1", "a9").Forget();
  EXPECT_EQ(loadout_->CategoryAId, "a9");
}

TEST_F(UnitLoadoutTest, TheLabelSettersPublishTheirEvents) {
  int a = 0;
  int b = 0;
  Core::TypeEventBus::Subscribe<LoadoutLabelAChanged>(
      Core::TypeEventBus::Handler<LoadoutLabelAChanged>([&a](const LoadoutLabelAChanged&) { ++a; }));
  Core::TypeEventBus::Subscribe<LoadoutLabelBChanged>(
      Core::TypeEventBus::Handler<LoadoutLabelBChanged>([&b](const LoadoutLabelBChanged&) { ++b; }));
  // The events are raised inside the setters, so the counters can be read without a world step.
  // Setting the commit key raises neither of the two.
  loadout_->SetLabelA("x");
  loadout_->SetLabelB("y");
  loadout_->SetCommitKey("k");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(loadout_->LabelA, "x");
  EXPECT_EQ(loadout_->CommitKey, "k");
  // Null is accepted and stands for an empty list.
  loadout_->SetShortList(nullptr);
  EXPECT_TRUE(loadout_->ShortList.empty());
}

}  // namespace
}  // namespace Tarv::Managers
