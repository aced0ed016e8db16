/*
 * Drives UnitViewRegistry through spawns in a TestWorld and checks how BattleSetup pairs unit
 * records with slot anchors. A test builds entries of a record and an anchor, and Run passes them
 * with the fixture's loader and view prefab to SpawnAsync, then steps the world until the task
 * ends and turns the outcome into a text. The loader logs the keys it is asked for, so tests can
 * tell whether a failure came before or after loading. Visual prefabs must be registered in
 * prefabs_ before the spawn starts, since the loader looks them up when called.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Game/BattleView/StageParts.h"
#include "Tarv.Game/BattleView/UnitViewRegistry.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::BattleView {
namespace {

using Engine::Ref;
using Orlith::Testing::TestWorld;

// A visual whose set-up the test finishes by hand.
class SpawnHeldVisual final : public UnitVisual {
  ENGINE_COMPONENT(SpawnHeldVisual, UnitVisual)

 public:
  // Starts the ordinary set-up but hands back a different task, so a spawn that awaits this visual
  // stays pending until Finish is called, however quickly the base set-up ends.
  Engine::Task<void> SetUpAsync(const std::string& definitionKey,
                                const std::shared_ptr<const void>& stats) override {
    // The base task is deliberately not awaited: its end must not release the spawn.
    UnitVisual::SetUpAsync(definitionKey, stats).Forget();
    return done_.GetTask();
  }
  // TrySetResult makes a second call harmless, where a plain set would object to a task that is
  // already complete.
  void Finish() { done_.TrySetResult(); }

 private:
  Engine::TaskCompletionSource<void> done_;
};

// A view prefab with its visual root, two slot anchors per side, and a loader that records
// every key it is asked for and hands out prefabs when the test releases them.
class UnitViewRegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    viewPrefab_ = world_.CreateObject("ViewPrefab");
    // The prefab is switched off before SpawnedUnitView is added, so the template itself does not
    // wake as if it were a unit on the board.
    viewPrefab_->SetActive(false);
    Ref<Engine::GameObject> root = world_.CreateObject("VisualRoot");
    root->GetTransform()->SetParent(viewPrefab_->GetTransform(), false);
    view_ = viewPrefab_->AddComponent<SpawnedUnitView>();
    view_->SetVisualRoot(root->GetTransform());
    // Anchors are stored side by side in the order of side and then slot, so the index is side * 2
    // + slot - 1. Side 1, slot 2 is therefore anchors_[3], and the tests rely on these indices.
    for (int side = 0; side < 2; ++side) {
      for (int slot = 1; slot <= 2; ++slot) {
        Ref<SlotAnchor> anchor = world_.CreateWith<SlotAnchor>("Anchor");
        anchor->Set(side, slot);
        anchors_.push_back(anchor);
      }
    }
  }

  // Registers nothing by itself: the caller puts the result into prefabs_ under the key a record
  // will name. With held set, the instances carry SpawnHeldVisual and keep their spawn waiting.
  Ref<Engine::GameObject> MakeVisualPrefab(const std::string& key, bool held = false) {
    Ref<Engine::GameObject> prefab = world_.CreateObject("Visual " + key);
    prefab->SetActive(false);
    if (held) {
      held_.push_back(prefab);
      prefab->AddComponent<SpawnHeldVisual>();
    } else {
      prefab->AddComponent<UnitVisual>();
    }
    return prefab;
  }

  // The returned function answers with a task that is already complete, so a spawn that has to
  // wait is waiting for a visual's set-up and not for this loader.
  UnitViewRegistry::PrefabLoader Loader() {
    return [this](const std::string& key) {
      asked_.push_back(key);
      // The count check comes first because operator[] would add an entry for an unknown key. Such
      // a key yields an empty reference, which is how a test stands in for a missing prefab.
      return Engine::FromResult(prefabs_.count(key) != 0 ? prefabs_[key]
                                                         : Ref<Engine::GameObject>());
    };
  }

  // Leaves unitObject unset, which is enough for the spawn tests; the definition key is derived
  // from the id, so "u1" gives "def.u1" and can be checked on the visual later.
  static std::shared_ptr<const UnitViewRecord> Record(const std::string& id,
                                                      const std::string& key) {
    auto record = std::make_shared<UnitViewRecord>();
    record->id = id;
    record->prefabKey = key;
    record->definitionKey = "def." + id;
    return record;
  }

  // Runs the spawn until it ends; answers the error text, or "" for success.
  std::string Run(std::vector<UnitViewEntry> entries, Engine::CancellationToken token = {}) {
    // view_ is read at each call, so a test can empty it between two runs to spawn without a view
    // prefab.
    Engine::Task<void> spawn = registry_.SpawnAsync(Loader(), std::move(entries), view_, token);
    // A spawn that never ends gives "hung", which matches neither success nor an expected error
    // text, so the test fails instead of blocking.
    if (!world_.RunUntil([&] { return spawn.IsCompleted(); }, 5.0)) return "hung";
    try {
      // Result rethrows what the spawn threw; that is the only way its error reaches the catch
      // below.
      spawn.Result();
      return "";
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  // Declared first, so it is built before the references below and destroyed after them and after
  // the registry.
  TestWorld world_;
  Ref<Engine::GameObject> viewPrefab_;
  Ref<SpawnedUnitView> view_;
  std::vector<Ref<SlotAnchor>> anchors_;
  std::map<std::string, Ref<Engine::GameObject>> prefabs_;
  std::vector<Ref<Engine::GameObject>> held_;
  std::vector<std::string> asked_;
  UnitViewRegistry registry_;
};

// Three entries share two prefab keys. The order of the keys asked for is that of their first use,
// and u3 gets its own view from the knight prefab already loaded for u1.
TEST_F(UnitViewRegistryTest, SpawnsOneViewPerEntryLoadingEachKeyOnce) {
  prefabs_["knight"] = MakeVisualPrefab("knight");
  prefabs_["mage"] = MakeVisualPrefab("mage");
  const std::string error = Run({{Record("u1", "knight"), anchors_[0]},
                                 {Record("u2", "mage"), anchors_[2]},
                                 {Record("u3", "knight"), anchors_[3]}});
  ASSERT_EQ(error, "");
  EXPECT_EQ(asked_, (std::vector<std::string>{"knight", "mage"}));
  const auto& views = registry_.ViewsById();
  ASSERT_EQ(views.size(), 3u);
  struct Expect {
    std::string id;
    std::size_t anchor;
    bool secondSide;
  };
  // The expected side follows from the anchor index: 0 belongs to side 0, while 2 and 3 belong to
  // side 1.
  for (const Expect& e : {Expect{"u1", 0, false}, Expect{"u2", 2, true}, Expect{"u3", 3, true}}) {
    SCOPED_TRACE(e.id);
    const Ref<SpawnedUnitView>& view = views.at(e.id);
    EXPECT_EQ(view->GetTransform()->Parent(), anchors_[e.anchor]->GetTransform());
    EXPECT_EQ(view->Name(), std::string(BoardTexts::kViewNamePrefix) + e.id);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->Started());
    EXPECT_EQ(view->SecondSide(), e.secondSide);
    // Asserted rather than expected, because the next lines dereference the visual.
    ASSERT_TRUE(view->Visual());
    EXPECT_EQ(view->Visual()->GetTransform()->Parent(), view->VisualRoot());
    EXPECT_EQ(view->Visual()->DefinitionKey(), "def." + e.id);
    EXPECT_EQ(view->BoundUnit()->id, e.id);
  }

  // The next spawn clears the views of the last one.
  const Ref<SpawnedUnitView> old = views.at("u1");
  ASSERT_EQ(Run({{Record("u9", "mage"), anchors_[1]}}), "");
  EXPECT_EQ(registry_.ViewsById().size(), 1u);
  // A step gives the destruction of the old view time to take effect; after it the kept reference
  // tests as false.
  world_.Step();
  EXPECT_FALSE(old);
}

TEST_F(UnitViewRegistryTest, BadEntriesFailBeforeAnythingLoads) {
  prefabs_["knight"] = MakeVisualPrefab("knight");
  Ref<SlotAnchor> gone = world_.CreateWith<SlotAnchor>("Gone");
  // The reference still exists but its object is gone, which must be refused just like a missing
  // record.
  Engine::Object::DestroyImmediate(gone->GetGameObject());
  struct Case {
    const char* name;
    std::vector<UnitViewEntry> entries;
    std::string_view error;
  };
  // An empty id shares the error text of a repeated one. In the repeated cases the first entry is
  // good by itself, so they also show that the whole list is checked before the first load.
  const std::vector<Case> cases = {
      {"no record", {{nullptr, anchors_[0]}}, BoardTexts::kErrorEntryIncomplete},
      {"destroyed anchor", {{Record("u1", "knight"), gone}}, BoardTexts::kErrorEntryIncomplete},
      {"empty id", {{Record("", "knight"), anchors_[0]}}, BoardTexts::kErrorEntryRepeated},
      {"repeated id",
       {{Record("u1", "knight"), anchors_[0]}, {Record("u1", "knight"), anchors_[1]}},
       BoardTexts::kErrorEntryRepeated},
      {"repeated anchor",
       {{Record("u1", "knight"), anchors_[0]}, {Record("u2", "knight"), anchors_[0]}},
       BoardTexts::kErrorEntryRepeated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log outlives a case, so it is cleared for the check below to speak of this case alone.
    asked_.clear();
    EXPECT_EQ(Run(c.entries), std::string(c.error));
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(registry_.ViewsById().empty());
  }
  // No entries: done, nothing asked; no view prefab: an error.
  EXPECT_EQ(Run({}), "");
  view_ = Ref<SpawnedUnitView>();
  EXPECT_EQ(Run({{Record("u1", "knight"), anchors_[0]}}),
            std::string(BoardTexts::kErrorNoViewPrefab));
}

// Two ways to fail after the key was asked for: "plain" loads but has no UnitVisual, and "absent"
// loads as an empty reference. Both errors end in the key, and no view stays registered.
TEST_F(UnitViewRegistryTest, AMissingOrUnfitPrefabNamesItsKey) {
  prefabs_["plain"] = world_.CreateObject("No visual");
  EXPECT_EQ(Run({{Record("u1", "plain"), anchors_[0]}}),
            std::string(BoardTexts::kErrorPrefabUnusable) + "plain");
  EXPECT_EQ(Run({{Record("u1", "absent"), anchors_[0]}}),
            std::string(BoardTexts::kErrorPrefabUnusable) + "absent");
  EXPECT_TRUE(registry_.ViewsById().empty());
}

TEST_F(UnitViewRegistryTest, ClearDuringASpawnCancelsItAndLeavesTheRegistryEmpty) {
  prefabs_["slow"] = MakeVisualPrefab("slow", true);
  Engine::Task<void> spawn = registry_.SpawnAsync(
      Loader(), {{Record("u1", "slow"), anchors_[0]}, {Record("u2", "slow"), anchors_[1]}}, view_,
      {});
  // Gives the spawn a few frames to load the prefab, create both views and reach the visuals'
  // set-ups.
  world_.StepFrames(3);
  ASSERT_FALSE(spawn.IsCompleted());  // waiting for the set-ups
  // The clear comes while both set-ups are pending. Finishing them afterwards lets the spawn run
  // on, notice that it was overtaken and end as canceled instead of filling the registry.
  registry_.Clear();
  for (const auto& anchor : {anchors_[0], anchors_[1]}) {
    for (const auto& visual :
         anchor->GetGameObject()->GetComponentsInChildren<SpawnHeldVisual>(true))
      visual->Finish();
  }
  ASSERT_TRUE(world_.RunUntil([&] { return spawn.IsCompleted(); }, 5.0));
  EXPECT_TRUE(spawn.IsCanceled());
  EXPECT_TRUE(registry_.ViewsById().empty());
  // The overtaken spawn's views stay inactive under their anchors.
  const auto left = anchors_[0]->GetGameObject()->GetComponentsInChildren<SpawnedUnitView>(true);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_FALSE(left[0]->GetGameObject()->ActiveSelf());
}

// Covers an unbound active view, a bound view and an unbound view that is already inactive, in
// that order.
TEST_F(UnitViewRegistryTest, HideUnboundHidesOnlyViewsWithoutAUnit) {
  Ref<Engine::GameObject> root = world_.CreateObject("Root");
  std::vector<Ref<SpawnedUnitView>> views;
  for (int i = 0; i < 3; ++i) {
    Ref<Engine::GameObject> child = world_.CreateObject("View");
    child->GetTransform()->SetParent(root->GetTransform(), false);
    views.push_back(child->AddComponent<SpawnedUnitView>());
  }
  views[1]->SetBoundUnit(Record("u1", "k"));
  views[2]->GetGameObject()->SetActive(false);
  // The result counts the views found, inactive and bound ones included, not those that were
  // hidden: three are found and only views[0] changes.
  EXPECT_EQ(UnitViewRegistry::HideUnbound(root->GetTransform()), 3);
  EXPECT_FALSE(views[0]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(views[1]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(UnitViewRegistry::HideUnbound(nullptr), 0);
}

TEST_F(UnitViewRegistryTest, TheStagePairsRecordsWithTheAnchorsOfTheirUnitsSlots) {
  Ref<Engine::GameObject> stageObject = world_.CreateObject("Stage");
  stageObject->SetActive(false);
  Ref<BattleSetup> stage = stageObject->AddComponent<BattleSetup>();
  stage->SlotAnchors() = {anchors_[0], anchors_[1], anchors_[2], anchors_[3]};
  // FindEntry takes the side from 0 and the slot from 1, so (1, 2) is the last anchor, and (1, 3)
  // lies past the two slots and gives an empty reference.
  EXPECT_EQ(stage->FindEntry(1, 2), anchors_[3]);
  EXPECT_FALSE(stage->FindEntry(1, 3));
  EXPECT_THROW(stage->PairWithSlot(nullptr), Engine::NullReferenceError);
  // A record whose unit object is no slot's pairs with no anchor, which the spawn refuses.
  const UnitViewEntry entry = stage->PairWithSlot(Record("u1", "k"));
  EXPECT_FALSE(entry.anchor);
}

// Each list of the stage pairs its units with the anchors of their slots: the party and the
// players' opponents by list position, the stage's opponents on the second side likewise, and
// the team members on the first side from slot 2 on (its first slot is the player's own).
TEST_F(UnitViewRegistryTest, EveryUnitListOfTheStagePairsItsUnitsWithTheirSlotsAnchor) {
  Ref<Engine::GameObject> stageObject = world_.CreateObject("Stage");
  stageObject->SetActive(false);
  Ref<BattleSetup> stage = stageObject->AddComponent<BattleSetup>();
  stage->SlotAnchors() = anchors_;
  const auto party = [&] { return world_.CreateWith<DataGame::PartyUnit>("Party unit"); };
  const auto enemy = [&] { return world_.CreateWith<DataGame::EnemyUnit>("Enemy unit"); };
  // The unit at list position i belongs to slot i + 1, so the second party unit stands at
  // anchors_[1].
  stage->PartySlots() = {party(), party()};
  stage->OpponentSlots() = {party()};
  stage->AltOpponentSlots() = {enemy(), enemy()};
  // Here position i belongs to slot i + 2, so the first team member shares anchors_[1] with the
  // second party unit.
  stage->ExtraPartySlots() = {enemy()};
  struct Case {
    const char* list;
    Ref<Engine::GameObject> unit;
    Ref<SlotAnchor> anchor;
  };
  const Case cases[] = {
      {"party 1", stage->PartySlots()[0]->GetGameObject(), anchors_[0]},
      {"party 2", stage->PartySlots()[1]->GetGameObject(), anchors_[1]},
      {"players' opponent 1", stage->OpponentSlots()[0]->GetGameObject(), anchors_[2]},
      {"stage opponent 1", stage->AltOpponentSlots()[0]->GetGameObject(), anchors_[2]},
      {"stage opponent 2", stage->AltOpponentSlots()[1]->GetGameObject(), anchors_[3]},
      {"team member 1", stage->ExtraPartySlots()[0]->GetGameObject(), anchors_[1]},
      {"no slot's unit", world_.CreateObject("Elsewhere"), Ref<SlotAnchor>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // Built by hand because Record returns a const record without a unit object, and the unit
    // object is what the pairing goes by.
    auto record = std::make_shared<UnitViewRecord>();
    record->id = "u";
    record->prefabKey = "k";
    record->unitObject = c.unit;
    EXPECT_EQ(stage->PairWithSlot(record).anchor, c.anchor);
  }
}

}  // namespace
}  // namespace Tarv::Game::BattleView
