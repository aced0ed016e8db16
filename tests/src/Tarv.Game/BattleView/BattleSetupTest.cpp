/*
 * Checks how a battle stage is set up and used, for BattleSetup and its board variant
 * BoardStageSetup. One templated fixture builds an inactive stage with anchors and holders, so a
 * test can fill slots first and then call Start() to activate it and run a frame. Slot numbers
 * count from 1 and list indices from 0, and a side key chooses the list. The later tests follow a
 * focus: BeginFocus picks a holder and remembers the actor's body and home, the placing calls work
 * from that state, and ReturnHome, ClearFocus or ResetView undo parts of it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/ContentDefinition.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/Figures/UnitFigure.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.DataGame/World/SortingOverride.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Game/BattleView/BoardStageSetup.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::BattleView {
namespace {

using DataGame::EnemyUnit;
using Engine::Ref;
using Engine::Vector3;
using Orlith::Testing::TestWorld;

// Named strings and not temporaries, because several case tables hold references to them and the
// marker test tells the sides apart by address.
const std::string kFirst(BoardTexts::kFirstSideKey);
const std::string kSecond(BoardTexts::kSecondSideKey);

// A stage with its two anchors at (0, 2, 3) and (0, -1, 4) and three holders in each of the
// four holder lists; T is BattleSetup or BoardStageSetup.
template <class T>
class StageFixture : public testing::Test {
 protected:
  // The stage stays inactive while it is filled, so it does not wake up without its anchors. Tests
  // that need an initialized stage call Start() themselves.
  void SetUp() override {
    stageObject_ = world_.CreateObject("Stage");
    stageObject_->SetActive(false);
    stage_ = stageObject_->AddComponent<T>();
    anchorA_ = Child(stageObject_, "AnchorA", Vector3(0, 2, 3));
    anchorB_ = Child(stageObject_, "AnchorB", Vector3(0, -1, 4));
    stage_->SetAnchors(anchorA_, anchorB_);
    for (auto* list : {&stage_->GroupHolders1(), &stage_->MainHolders1(), &stage_->GroupHolders2(),
                       &stage_->MainHolders2()}) {
      // Entry i sits at x = i, so the holders of one list differ in position, and index 3 is the
      // first one out of range.
      for (int i = 0; i < 3; ++i) list->push_back(Child(stageObject_, "Holder", Vector3(i, 0, 0)));
    }
  }

  // Activates the stage and runs its first frame (Awake, then the start step).
  void Start() {
    stageObject_->SetActive(true);
    world_.Step();
  }

  Ref<Engine::GameObject> Child(const Ref<Engine::GameObject>& parent, const std::string& name,
                                Vector3 local = Vector3::Zero()) {
    Ref<Engine::GameObject> child = world_.CreateObject(name);
    // With false the child does not keep its world position; the next line then sets its place
    // relative to the parent.
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    child->GetTransform()->SetLocalPosition(local);
    return child;
  }

  // An opponent-type unit in the scene with a headless visual, placed at (side, slot).
  Ref<EnemyUnit> MakeEnemy(const std::string& name, std::int32_t slot, bool inBattle = true) {
    // Builds a unit that can take part in a focus: the visual is the body that gets moved, and the
    // slot decides the holder. With inBattle false the unit exists but is left out of the unit
    // lists.
    Ref<EnemyUnit> unit = world_.CreateWith<EnemyUnit>(name);
    Ref<Engine::GameObject> visual = world_.CreateObject(name + " visual");
    visual->AddComponent<DataGame::UnitBehaviour>();
    visual->AddComponent<DataGame::ContentDefinition>();
    unit->AttachVisual(visual);
    unit->Place("Front", slot);
    unit->SetActive(inBattle);
    return unit;
  }

  // The local x of the two anchors, the one coordinate that ArrangeAnchors is meant to change.
  float AX() const { return anchorA_->GetTransform()->LocalPosition().x; }
  float BX() const { return anchorB_->GetTransform()->LocalPosition().x; }

  TestWorld world_;
  Ref<Engine::GameObject> stageObject_;
  Ref<T> stage_;
  Ref<Engine::GameObject> anchorA_;
  Ref<Engine::GameObject> anchorB_;
};

using BattleSetupTest = StageFixture<BattleSetup>;
using BoardStageSetupTest = StageFixture<BoardStageSetup>;

// ---- anchors

TEST_F(BattleSetupTest, ArrangeAnchorsSpreadsByTheUnitCountsAndKeepsTheCapturedBases) {
  // The first frame registers the stage in slot 3 and captures the bases, y and z of (0, 2, 3) and
  // (0, -1, 4). Anchor A is moved only afterwards, so its 9, 9 must not survive.
  Start();
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot3().Holds(stage_.Get()));
  // Moved after Register: ArrangeAnchors puts y and z back to the bases.
  anchorA_->GetTransform()->SetLocalPosition(Vector3(7, 9, 9));
  struct Case {
    std::int32_t a, b;
    float ax, bx;
  };
  // The pairs that add up to 2 give -1 and 1, even 0 and 2; the pairs that add up to 3 and 6 give
  // 0.5 and -0.5. Both anchors change together.
  const Case cases[] = {
      {1, 1, -1.0f, 1.0f}, {0, 2, -1.0f, 1.0f}, {2, 1, 0.5f, -0.5f}, {3, 3, 0.5f, -0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "+" + std::to_string(c.b));
    stage_->ArrangeAnchors(c.a, c.b);
    EXPECT_FLOAT_EQ(AX(), c.ax);
    EXPECT_FLOAT_EQ(BX(), c.bx);
    EXPECT_EQ(anchorA_->GetTransform()->LocalPosition(), Vector3(c.ax, 2, 3));
    EXPECT_EQ(anchorB_->GetTransform()->LocalPosition(), Vector3(c.bx, -1, 4));
  }
  // Setting x directly also leaves y and z at the captured bases.
  stage_->SetAnchorsX(4.0f, -4.0f);
  EXPECT_EQ(anchorA_->GetTransform()->LocalPosition(), Vector3(4, 2, 3));
  EXPECT_EQ(anchorB_->GetTransform()->LocalPosition(), Vector3(-4, -1, 4));
}

// Unlike BattleSetup, the board decides per side. A count of 0 or 1 puts anchor A at -0.5 and B at
// 0.5, a higher one puts A at 1 and B at -1, so 1 and 3 give -0.5 and -1.
TEST_F(BoardStageSetupTest, ArrangeAnchorsPlacesEachSideByItsOwnCountKeepingCurrentYAndZ) {
  Start();
  // Moved after the start on purpose: the board keeps the current 9 and 8, where BattleSetup would
  // go back to 2 and 3.
  anchorA_->GetTransform()->SetLocalPosition(Vector3(0, 9, 8));
  struct Case {
    std::int32_t a, b;
    float ax, bx;
  };
  const Case cases[] = {{1, 3, -0.5f, -1.0f}, {2, 1, 1.0f, 0.5f}, {0, 0, -0.5f, 0.5f}};
  for (const Case& c : cases) {
    stage_->ArrangeAnchors(c.a, c.b);
    EXPECT_EQ(anchorA_->GetTransform()->LocalPosition(), Vector3(c.ax, 9, 8));
    EXPECT_EQ(anchorB_->GetTransform()->LocalPosition(), Vector3(c.bx, -1, 4));
  }
  // The slot's call reaches the board's variant.
  Core::SceneReferenceRegistry::GetSlot3()->ArrangeAnchors(2, 2);
  EXPECT_FLOAT_EQ(AX(), 1.0f);
  EXPECT_FLOAT_EQ(BX(), -1.0f);
}

TEST(BattleSetupRegister, AMissingAnchorIsANullReference) {
  TestWorld world;
  Ref<Engine::GameObject> object = world.CreateObject("Stage");
  // Kept inactive so that Register runs from the explicit call below, where the error can be
  // caught.
  object->SetActive(false);
  Ref<BattleSetup> stage = object->AddComponent<BattleSetup>();
  EXPECT_THROW(stage->Register(), Engine::NullReferenceError);
}

// ---- slots

TEST(BattleSetupSlots, SlotIndexChecksTheSideAndTheRange) {
  struct Case {
    std::string side;
    std::int32_t slot;
    std::optional<std::int32_t> index;  // none: an error
    bool rangeError;
  };
  const Case cases[] = {
      {kFirst, 1, 0, false},
      {kSecond, 3, 2, false},
      {"middle", 1, std::nullopt, false},
      {"", 2, std::nullopt, false},
      {kFirst, 0, std::nullopt, true},
      {kSecond, 4, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side + " " + std::to_string(c.slot));
    if (c.index) {
      EXPECT_EQ(BattleSetup::SlotIndex(c.side, c.slot), *c.index);
    } else if (c.rangeError) {
      EXPECT_THROW(BattleSetup::SlotIndex(c.side, c.slot), Engine::ArgumentOutOfRangeError);
    } else {
      // Written out because EXPECT_THROW on ArgumentError would also accept a class derived from
      // it. The range error therefore has its own handler, placed first, which fails the test.
      try {
        BattleSetup::SlotIndex(c.side, c.slot);
        ADD_FAILURE() << "no error";
      } catch (const Engine::ArgumentOutOfRangeError&) {
        ADD_FAILURE() << "a range error for a bad side";
      } catch (const Engine::ArgumentError&) {
      }
    }
  }
}

// GetAltUnitAt on the first side reads the extra party list shifted by one, so slot 2 is entry 0
// and slot 1 has no entry. On the second side it reads the alternative opponents unshifted, so
// slot 1 is entry 0.
TEST_F(BattleSetupTest, TheAccessorsReadTheListOfTheSideAndTheAlternativeShiftsTheFirstSide) {
  std::vector<Ref<EnemyUnit>> extra, alt;
  for (int i = 1; i <= 3; ++i) {
    extra.push_back(MakeEnemy("Extra" + std::to_string(i), i));
    alt.push_back(MakeEnemy("Alt" + std::to_string(i), i));
  }
  stage_->ExtraPartySlots() = {extra[0], extra[1], extra[2]};
  stage_->AltOpponentSlots() = {alt[0], alt[1]};
  EXPECT_THROW(stage_->GetAltUnitAt(kFirst, 1), Engine::InvalidOperationError);
  EXPECT_EQ(stage_->GetAltUnitAt(kFirst, 2), extra[0]);
  EXPECT_EQ(stage_->GetAltUnitAt(kSecond, 1), alt[0]);
  // GetUnitAt on the second side reads the extra party list without the shift: slot 2 is entry 1.
  EXPECT_EQ(stage_->GetUnitAt(kSecond, 2), Ref<Engine::Component>(extra[1]));
  // Slot 3 is a valid number, so the failure comes from the list and is an index error, not the
  // argument error of SlotIndex.
  EXPECT_THROW(stage_->GetAltUnitAt(kSecond, 3), Engine::IndexOutOfRangeError);  // two only
  EXPECT_THROW(stage_->GetUnitAt(kFirst, 1), Engine::IndexOutOfRangeError);      // no party slots
  EXPECT_THROW(stage_->GetUnitAt("middle", 1), Engine::ArgumentError);
}

TEST_F(BattleSetupTest, UnitListsKeepListOrderAndSkipDestroyedAndBenchedUnits) {
  Ref<EnemyUnit> first = MakeEnemy("First", 1);
  Ref<EnemyUnit> benched = MakeEnemy("Benched", 2, false);
  Ref<EnemyUnit> gone = MakeEnemy("Gone", 3);
  Ref<EnemyUnit> last = MakeEnemy("Last", 3);
  // Neither sorted nor complete: the result has to be last and then first, the order of the list
  // and not of the slot numbers 3 and 1.
  stage_->AltOpponentSlots() = {last, benched, gone, first};
  // Leaves a dead reference in the list, which the read has to skip without touching the object.
  Engine::Object::DestroyImmediate(gone->GetGameObject());
  const std::vector<DataGame::BattleUnit*> units = stage_->GetAltOpponentUnits();
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0], static_cast<DataGame::BattleUnit*>(last.Get()));
  EXPECT_EQ(units[1], static_cast<DataGame::BattleUnit*>(first.Get()));

  // The reset deactivates the unit objects, and inactive units no longer count as opponents.
  stage_->ResetAltOpponents();
  EXPECT_TRUE(stage_->GetAltOpponentUnits().empty());
  EXPECT_FALSE(last->GetGameObject()->ActiveSelf());
}

// The stage flow reads the stage through its slots: the leader's anchor is the party side,
// the opponents' anchor the second side's alternative units; another anchor or a slot beyond
// the lists places nothing (no throw: the flow warns and goes on).
TEST_F(BattleSetupTest, TheStageFlowsSlotsReadTheLeadersAndTheOpponentsAnchors) {
  Ref<EnemyUnit> first = MakeEnemy("First", 1);
  Ref<EnemyUnit> second = MakeEnemy("Second", 2);
  stage_->AltOpponentSlots() = {first, second};
  Ref<DataGame::PartyUnit> leader = world_.CreateWith<DataGame::PartyUnit>("Leader");
  stage_->PartySlots() = {leader};
  // The same stage seen through the interface that the stage flow uses; the calls below go through
  // it.
  Tarv::Game::BattleStageSlots& slots = *stage_;
  const std::string leaderAnchor(Tarv::Game::BattleStageSlots::kLeaderAnchor);
  const std::string opponentAnchor(Tarv::Game::BattleStageSlots::kOpponentAnchor);

  EXPECT_EQ(slots.GetPartyUnitAt(leaderAnchor, 1), static_cast<DataGame::BattleUnit*>(leader.Get()));
  EXPECT_EQ(slots.GetOpponentUnitAt(opponentAnchor, 2),
            static_cast<DataGame::BattleUnit*>(second.Get()));
  struct Case {
    const std::string* anchor;
    bool party;
    std::int32_t index;
  };
  // The cases are slot 0, a slot beyond the single leader, the wrong anchor for each kind of unit,
  // and slot 3 of two opponents. GetUnitAt throws for such input, while these reads answer null.
  for (const Case& c : {Case{&leaderAnchor, true, 0}, Case{&leaderAnchor, true, 2},
                        Case{&opponentAnchor, true, 1}, Case{&leaderAnchor, false, 1},
                        Case{&opponentAnchor, false, 3}}) {
    DataGame::BattleUnit* unit = c.party ? slots.GetPartyUnitAt(*c.anchor, c.index)
                                         : slots.GetOpponentUnitAt(*c.anchor, c.index);
    EXPECT_EQ(unit, nullptr) << *c.anchor << " " << c.party << " " << c.index;
  }

  // The lists are the stage's own: the flow's reads agree with them, and its reset clears
  // the opponents before new visuals load.
  EXPECT_EQ(slots.GetAltOpponentUnits(), stage_->GetAltOpponentUnits());
  EXPECT_EQ(slots.GetAltOpponentUnits().size(), 2u);
  slots.ResetOpponentSlots();
  EXPECT_TRUE(slots.GetAltOpponentUnits().empty());
}

TEST_F(BattleSetupTest, InitializeShowsOnlyTheFirstPartySlot) {
  std::vector<Ref<DataGame::PartyUnit>> party;
  for (int i = 0; i < 3; ++i) party.push_back(world_.CreateWith<DataGame::PartyUnit>("Party"));
  stage_->PartySlots() = {party[0], party[1], party[2]};
  Ref<EnemyUnit> extra = MakeEnemy("Extra", 1);
  stage_->ExtraPartySlots() = {extra};
  Ref<Engine::GameObject> marker = world_.CreateObject("Marker");
  stage_->MarkerSlots(false).push_back(marker->GetTransform());
  Ref<Engine::GameObject> spare = world_.CreateObject("Spare");
  stage_->SetSpareSlots(true, {spare->GetTransform()});
  // Hidden beforehand, so finding it active later proves that the initialization shows the first
  // slot and does not merely leave it alone.
  party[0]->GetGameObject()->SetActive(false);
  // The first frame hides the other party units, the extra unit, the marker and the spare object,
  // although they were active when they were put into the lists.
  Start();
  EXPECT_TRUE(party[0]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(party[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(party[2]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(extra->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(marker->ActiveSelf());
  EXPECT_FALSE(spare->ActiveSelf());
  // Three party slots are filled, but the list counts active units, so the leader alone is left.
  const auto units = stage_->GetPartyUnits();
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0], static_cast<DataGame::BattleUnit*>(party[0].Get()));
}

// A battle that fills a cached stage in the frame it was placed makes the setup ready first; the
// setup's own Start then must not hide the opponents it has shown since (they would leave the
// battle without opponents).
TEST_F(BattleSetupTest, InitializedBeforeItsStartTheSetupKeepsTheUnitsShownSince) {
  std::vector<Ref<DataGame::PartyUnit>> opponents;
  for (int i = 0; i < 3; ++i) opponents.push_back(world_.CreateWith<DataGame::PartyUnit>("Opponent"));
  stage_->OpponentSlots() = {opponents[0], opponents[1], opponents[2]};
  stage_->PartySlots() = {world_.CreateWith<DataGame::PartyUnit>("Leader")};
  stageObject_->SetActive(true);
  // Stands for the battle that cannot wait for the first frame. It hides the opponents once, as
  // the next line checks, and the later start must not repeat that.
  stage_->EnsureInitialized();
  EXPECT_FALSE(opponents[0]->GetGameObject()->ActiveSelf());
  for (const auto& unit : opponents) unit->GetGameObject()->SetActive(true);
  // The step runs the setup's own start. If it initialized a second time, the three opponents
  // shown above would be hidden again and the count would be 0.
  world_.Step();
  EXPECT_EQ(stage_->GetOpponentUnits().size(), 3u);
  EXPECT_EQ(stage_->GetPartyUnits().size(), 1u);
}

TEST_F(BattleSetupTest, ASpareSlotIsHiddenAndAnsweredElseTheFallback) {
  Ref<Engine::GameObject> spare = world_.CreateObject("Spare");
  // False stands for the first side. Entry 0 is deliberately empty, so slot 1 has a list but no
  // object.
  stage_->SetSpareSlots(false, {Ref<Engine::Component>(), spare->GetTransform()});
  EXPECT_EQ(stage_->GetSpareTransformAt(kFirst, 2), spare->GetTransform());
  EXPECT_FALSE(spare->ActiveSelf());
  // BattleSetup itself has nothing to fall back to and answers an empty reference; the board
  // variant answers its spawn point instead.
  EXPECT_FALSE(stage_->GetSpareTransformAt(kFirst, 1));   // absent element
  EXPECT_FALSE(stage_->GetSpareTransformAt(kSecond, 1));  // no list
}

// The board fills its lists with three empty entries at the start, so a unit created later can be
// stored by slot index. The unit getters skip the empty entries.
TEST_F(BoardStageSetupTest, StartsWithThreeAbsentEntriesAndFindsSpawnPointsBySideAndSlot) {
  Start();
  EXPECT_EQ(stage_->PartySlots().size(), 3u);
  EXPECT_EQ(stage_->OpponentSlots().size(), 3u);
  EXPECT_EQ(stage_->ExtraPartySlots().size(), 3u);
  EXPECT_EQ(stage_->AltOpponentSlots().size(), 3u);
  EXPECT_EQ(stage_->MarkerSlots(false).size(), 3u);
  EXPECT_EQ(stage_->MarkerSlots(true).size(), 3u);
  EXPECT_TRUE(stage_->GetPartyUnits().empty());
  EXPECT_TRUE(stage_->GetAltOpponentUnits().empty());
  // The board registers as the one BattleSetup instance, so code that knows only the base class
  // finds it.
  EXPECT_EQ(BattleSetup::Instance(), Ref<BattleSetup>(stage_));

  std::vector<Ref<Engine::GameObject>> points;
  for (int i = 0; i < 6; ++i) {
    points.push_back(Child(stageObject_, "Point" + std::to_string(i)));
    stage_->SetSpawnPoint(i, points.back());
  }
  struct Case {
    const std::string& side;
    std::int32_t slot;
    std::size_t index;
  };
  // One array of six points serves both sides: the index is slot - 1 for the first side and slot -
  // 1 + 3 for the second, so slot 3 of the second side is point 5.
  const Case cases[] = {{kFirst, 1, 0}, {kFirst, 3, 2}, {kSecond, 1, 3}, {kSecond, 3, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(stage_->GetSpawnPoint(c.side, c.slot), points[c.index]);
    EXPECT_EQ(stage_->SlotObject(c.side, c.slot), points[c.index]);
    EXPECT_EQ(stage_->GetSpawnTransform(c.side, c.slot), points[c.index]->GetTransform());
  }
  // Without a spare slot the stage falls back to the spawn point.
  EXPECT_EQ(stage_->GetSpareTransformAt(kSecond, 2), points[4]->GetTransform());
  // Removes the point of the second side's slot 2 (1 + 3 = 4) to test a lookup with a valid slot
  // but no object.
  Engine::Object::DestroyImmediate(points[4]);
  try {
    stage_->GetSpawnPoint(kSecond, 2);
    ADD_FAILURE() << "no error";
  } catch (const Engine::InvalidOperationError& error) {
    // The message has to name side and slot, because the error type alone does not tell which
    // point of the stage is missing.
    EXPECT_NE(std::string(error.what()).find(kSecond + " slot 2"), std::string::npos)
        << error.what();
  }
  // The slot range is checked too: slot 4 would otherwise give index 6, one past the last point.
  EXPECT_THROW(stage_->GetSpawnPoint(kSecond, 4), Engine::ArgumentOutOfRangeError);
}

TEST_F(BoardStageSetupTest, CreatesUnitsAtSpawnPointsOncePerSlotIntoThatSidesList) {
  Start();
  std::vector<Ref<Engine::GameObject>> points;
  for (int i = 0; i < 6; ++i) {
    points.push_back(Child(stageObject_, "Point" + std::to_string(i)));
    stage_->SetSpawnPoint(i, points.back());
  }
  // The spawn points are already set, so the missing prefab is what makes this fail.
  EXPECT_THROW(stage_->CreateOpponentUnitAt(kFirst, 1),
               Engine::InvalidOperationError);  // no prefab
  Ref<Engine::GameObject> prefab = world_.CreateObject("Opponent prefab");
  // The prefab is inactive and has to stay so; the copies are made from it, and it must not appear
  // as a unit itself.
  prefab->SetActive(false);
  prefab->AddComponent<EnemyUnit>();
  stage_->SetOpponentUnitPrefab(prefab);

  // The second side's slot 2 uses two indices: point 4 for the parent and the spawn map, and entry
  // 1 in the list of its side.
  const Ref<EnemyUnit> second = stage_->CreateOpponentUnitAt(kSecond, 2);
  EXPECT_EQ(second->GetTransform()->Parent(), points[4]->GetTransform());
  EXPECT_EQ(second->GetSlotIndex(), 1);
  EXPECT_EQ(stage_->AltOpponentSlots()[1], second);
  EXPECT_EQ(stage_->SpawnedBySlot().at(4), second->GetGameObject());
  // The spawn map is looked up first, so a second request returns the same unit and the point
  // still has one child.
  EXPECT_EQ(stage_->CreateOpponentUnitAt(kSecond, 2), second);  // reused, not copied again
  EXPECT_EQ(points[4]->GetTransform()->ChildCount(), 1);

  // An opponent-type unit made on the first side belongs to the extra party list; slot 3 is entry
  // 2.
  const Ref<EnemyUnit> first = stage_->CreateOpponentUnitAt(kFirst, 3);
  EXPECT_EQ(stage_->ExtraPartySlots()[2], first);
  EXPECT_FALSE(prefab->ActiveSelf());
  // Another type asked for at a created slot.
  EXPECT_THROW(stage_->CreatePartyUnitAt(kSecond, 2), Engine::InvalidOperationError);
}

// Markers come from the prefab of their own side, know their slot, land in that side's
// marker list and are made once per spawn point; a marker asked for where a unit stands, or a
// prefab without the marker component, is refused.
TEST_F(BoardStageSetupTest, CreateMarkerAtUsesTheSidesPrefabAndStoresTheMarkerBySlot) {
  Start();
  std::vector<Ref<Engine::GameObject>> points;
  for (int i = 0; i < 6; ++i) {
    points.push_back(Child(stageObject_, "Point" + std::to_string(i)));
    stage_->SetSpawnPoint(i, points.back());
  }
  EXPECT_THROW(stage_->CreateMarkerAt(kFirst, 1), Engine::InvalidOperationError);  // no prefab
  Ref<Engine::GameObject> first = world_.CreateObject("Marker A");
  // Inactive like the other prefabs; the last check on it shows that copying did not switch it on.
  first->SetActive(false);
  first->AddComponent<SlotMarker>();
  Ref<Engine::GameObject> second = world_.CreateObject("Marker B");
  second->SetActive(false);
  second->AddComponent<SlotMarker>();
  // False is the first side and true the second. With just this one set, the second side must fail
  // and not borrow the first side's prefab.
  stage_->SetMarkerPrefab(false, first);
  EXPECT_THROW(stage_->CreateMarkerAt(kSecond, 1), Engine::InvalidOperationError)
      << "the second side has no prefab of its own yet";
  stage_->SetMarkerPrefab(true, second);

  struct Case {
    const std::string& side;
    std::int32_t slot;
    std::size_t point;
    const char* prefabName;
  };
  // Slot 2 of the first side is point 1 and marker entry 1; slot 3 of the second side is point 5
  // and marker entry 2.
  const Case cases[] = {{kFirst, 2, 1, "Marker A"}, {kSecond, 3, 5, "Marker B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side + " " + std::to_string(c.slot));
    const Ref<SlotMarker> marker = stage_->CreateMarkerAt(c.side, c.slot);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->SlotNumber(), c.slot);
    EXPECT_EQ(marker->SideText(), c.side);
    EXPECT_EQ(marker->GetTransform()->Parent(), points[c.point]->GetTransform());
    // An address comparison, valid because the case's side is a reference to kFirst or kSecond and
    // not a copy.
    const bool secondSide = &c.side == &kSecond;
    EXPECT_EQ(stage_->MarkerSlots(secondSide)[static_cast<std::size_t>(c.slot - 1)],
              Ref<Engine::Component>(marker));
    // Markers share the spawn map with the units. That is how a marker and a unit at one point
    // notice each other.
    EXPECT_EQ(stage_->SpawnedBySlot().at(static_cast<std::int32_t>(c.point)),
              marker->GetGameObject());
    EXPECT_EQ(stage_->CreateMarkerAt(c.side, c.slot), marker) << "reused, not copied again";
    EXPECT_EQ(points[c.point]->GetTransform()->ChildCount(), 1);
  }
  // Entries of slots that were not asked for stay empty: slot 1 on the first side and slot 2 on
  // the second.
  EXPECT_FALSE(stage_->MarkerSlots(false)[0]);
  EXPECT_FALSE(stage_->MarkerSlots(true)[1]);
  EXPECT_FALSE(first->ActiveSelf());

  // A unit already stands at the first side's slot 1: no marker there.
  Ref<Engine::GameObject> opponent = world_.CreateObject("Opponent prefab");
  opponent->SetActive(false);
  opponent->AddComponent<EnemyUnit>();
  stage_->SetOpponentUnitPrefab(opponent);
  stage_->CreateOpponentUnitAt(kFirst, 1);
  // Point 0 is taken by the unit just made, and the object found there is not a marker, so the
  // request throws.
  EXPECT_THROW(stage_->CreateMarkerAt(kFirst, 1), Engine::InvalidOperationError);
  // A prefab without the marker component.
  stage_->SetMarkerPrefab(true, opponent);
  // The second side's slot 1 is still free, so the refusal comes from the prefab, which carries an
  // EnemyUnit but no SlotMarker.
  EXPECT_THROW(stage_->CreateMarkerAt(kSecond, 1), Engine::InvalidOperationError);
}

// A figure that does nothing, for party units made from a prefab.
class StageSlotFigure final : public Engine::Behaviour, public DataGame::UnitFigure {
  ENGINE_COMPONENT(StageSlotFigure, Engine::Behaviour)

 public:
  void PlayStateA() override {}
  void PlayStateB() override {}
  void PlayStateC() override {}
  void PlayStateD() override {}
  void PlayStateE() override {}
  void PlayStateF() override {}
  void PlayStateG() override {}
  void Play(std::string_view) override {}
  void SetEventA(Moment) override {}
  void SetEventB(Moment) override {}
  void SetEventC(Moment) override {}
  // Returns a finished task, so whoever waits for the profile goes on without a frame passing.
  Engine::Task<void> ApplyProfileAsync(std::shared_ptr<Managers::UnitProfile>) override {
    return Engine::CompletedTask();
  }
};

// A party unit made at a spawn point from the stage's prefab is placed there: its copy keeps
// the prefab's home anchor and figure, each its own.
TEST_F(BoardStageSetupTest, APartyUnitMadeFromThePrefabIsPlacedAtItsSlot) {
  Start();
  std::vector<Ref<Engine::GameObject>> points;
  for (int i = 0; i < 6; ++i) {
    points.push_back(Child(stageObject_, "Point" + std::to_string(i)));
    stage_->SetSpawnPoint(i, points.back());
  }
  // The prefab is nested as party unit, home anchor, figure. The copy has to point to its own home
  // and figure; references still leading into the prefab would move the wrong objects.
  Ref<Engine::GameObject> prefab = world_.CreateObject("Party prefab");
  prefab->SetActive(false);
  Ref<DataGame::PartyUnit> original = prefab->AddComponent<DataGame::PartyUnit>();
  Ref<Engine::GameObject> home = Child(prefab, "Home");
  Ref<Engine::GameObject> figure = Child(home, "Figure");
  original->SetHomeAnchor(home);
  original->SetFigure(figure->AddComponent<StageSlotFigure>());
  stage_->SetPartyUnitPrefab(prefab);

  // Slot 2 of the first side is point 1, so the unit reports number 2 and index 1 and is stored in
  // party entry 1.
  const Ref<DataGame::PartyUnit> unit = stage_->CreatePartyUnitAt(kFirst, 2);
  ASSERT_TRUE(unit);
  EXPECT_NE(unit.Get(), original.Get());
  EXPECT_EQ(unit->GetTransform()->Parent(), points[1]->GetTransform());
  EXPECT_EQ(unit->GetSlotNumber(), 2);
  EXPECT_EQ(unit->GetSlotIndex(), 1);
  ASSERT_TRUE(unit->HomeAnchor());
  // Walks up from the copy's visual to its home and on to the unit itself, which proves that both
  // references were moved over to the copy.
  EXPECT_EQ(unit->HomeAnchor()->GetTransform()->Parent(), unit->GetTransform());
  EXPECT_EQ(unit->GetVisualObject()->GetTransform()->Parent(), unit->HomeAnchor()->GetTransform());
  EXPECT_EQ(stage_->PartySlots()[1], unit);
  // Moves the copy through its own references; afterwards the prefab must still hold its own
  // figure.
  unit->ReturnToHome();
  EXPECT_EQ(original->GetVisualObject(), figure) << "the prefab keeps its own";
}

// ---- focus

struct FocusCase {
  const char* name;
  std::string_view kind;
  // Refers to kFirst or kSecond, which outlive the table.
  const std::string& side;
  bool mirror;
  // Which holder list the focus should use; the target stands at slot 2.
  int list;  // 0 G1, 1 M1, 2 G2, 3 M2
};

// Side and kind choose among four lists. The second side uses lists 2 and 3. Kinds 1 and 2 take
// the group holders, others the main holders, and mirror sends a group kind to the main holders as
// well, so kind 1 on the second side with mirror gives list 3.
TEST_F(BattleSetupTest, BeginFocusChoosesTheHolderByKindSideAndMirror) {
  Start();
  Ref<EnemyUnit> actor = MakeEnemy("Actor", 1);
  Ref<EnemyUnit> target = MakeEnemy("Target", 2);
  const Ref<Engine::GameObject> body = actor->GetVisualObject();
  const FocusCase cases[] = {
      {"group row, first side", BoardTexts::kFormationKind1, kFirst, false, 0},
      {"group row, mirrored side", BoardTexts::kFormationKind2, kSecond, false, 2},
      {"spread row", BoardTexts::kFormationKind3, kFirst, false, 1},
      {"group row mirrored", BoardTexts::kFormationKind1, kFirst, true, 1},
      {"group row mirrored, mirrored side", BoardTexts::kFormationKind1, kSecond, true, 3},
      {"other kind, mirrored side", "plain", kSecond, false, 3},
  };
  // The order has to match the numbers in FocusCase::list.
  const std::vector<Ref<Engine::GameObject>>* lists[] = {
      &stage_->GroupHolders1(), &stage_->MainHolders1(), &stage_->GroupHolders2(),
      &stage_->MainHolders2()};
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.name);
    stage_->BeginFocus(std::string(c.kind), c.side, actor->GetGameObject(), target->GetGameObject(),
                       c.mirror);
    // The target's slot chooses the entry, so slot 2 is index 1 in each of the lists; the actor's
    // slot 1 is only remembered as 0.
    EXPECT_EQ(stage_->FocusHolder(), (*lists[c.list])[1]);
    EXPECT_EQ(stage_->ActorSlot(), 0);
    EXPECT_EQ(stage_->TargetSlot(), 1);
    EXPECT_EQ(stage_->FocusBody(), body);
    // The home is the parent the body has at the time of the call. No case moves the body, so it
    // stays the same throughout.
    EXPECT_EQ(stage_->HomeParent(), body->GetTransform()->Parent()->GetGameObject());
  }
  // A slot beyond the holder list is an index error.
  Ref<EnemyUnit> far = MakeEnemy("Far", 5);
  EXPECT_THROW(
      stage_->BeginFocus("plain", kFirst, actor->GetGameObject(), far->GetGameObject(), false),
      Engine::IndexOutOfRangeError);
  // The target's slot would be out of range as well, so this also shows that the null actor is
  // noticed before the holder is looked up.
  EXPECT_THROW(stage_->BeginFocus("plain", kFirst, nullptr, far->GetGameObject(), false),
               Engine::NullReferenceError);
}

TEST_F(BattleSetupTest, ATargetNamingAHolderOrACompanionTargetOverridesTheLists) {
  Start();
  Ref<EnemyUnit> actor = MakeEnemy("Actor", 1);
  Ref<EnemyUnit> named = MakeEnemy("Named", 1);
  Ref<Engine::GameObject> holder = world_.CreateObject("Own holder");
  // The component on the target names a holder directly, so slot 1 and the kind no longer matter.
  named->GetGameObject()->AddComponent<StageHolder>()->SetHolder(holder->GetTransform());
  stage_->BeginFocus("plain", kFirst, actor->GetGameObject(), named->GetGameObject(), false);
  EXPECT_EQ(stage_->FocusHolder(), holder);

  Ref<EnemyUnit> companion = MakeEnemy("Companion", 1);
  Ref<Engine::GameObject> owner = world_.CreateObject("Owner");
  // The tag counts only with the model kind key; its owner object then becomes the holder.
  companion->GetGameObject()->AddComponent<KindTaggedUnit>()->Set(
      std::string(BattlePrep::BattleSideKeys::ModelKindKey), owner);
  stage_->BeginFocus("plain", kFirst, actor->GetGameObject(), companion->GetGameObject(), false);
  EXPECT_EQ(stage_->FocusHolder(), owner);

  // Another kind tag falls through to the lists.
  Ref<EnemyUnit> other = MakeEnemy("Other", 1);
  other->GetGameObject()->AddComponent<KindTaggedUnit>()->Set("else", owner);
  stage_->BeginFocus("plain", kFirst, actor->GetGameObject(), other->GetGameObject(), false);
  // The owner is set here too, but the tag "else" does not match, so kind and slot decide again:
  // slot 1 on the first side is main holder 0.
  EXPECT_EQ(stage_->FocusHolder(), stage_->MainHolders1()[0]);
}

// The raised object goes one above the focus object, from 1 to 5 + 1 = 6. The second raise must
// not take 6 as the original order, or ClearFocus would restore 6 instead of 1.
TEST_F(BattleSetupTest, RaisingTwiceKeepsOneOverrideAndClearFocusRestoresTheSorting) {
  Start();
  Ref<Engine::GameObject> reference = world_.CreateObject("Reference");
  reference->AddComponent<Engine::SortingGroup>()->SetSortingOrder(5);
  Ref<Engine::GameObject> raised = world_.CreateObject("Raised");
  Ref<Engine::SortingGroup> group = raised->AddComponent<Engine::SortingGroup>();
  group->SetSortingOrder(1);

  // Without a focus object there is no order to go above, so the call is ignored and nothing is
  // recorded.
  stage_->RaiseAbove(raised);  // no focus object: nothing
  EXPECT_EQ(stage_->RaisedCount(), 0u);
  stage_->SetFocusObject(reference);
  stage_->RaiseAbove(raised);
  stage_->RaiseAbove(raised);
  EXPECT_EQ(stage_->RaisedCount(), 1u);
  EXPECT_EQ(group->SortingOrder(), 6);
  // Takes back the raised sorting and drops the focus object as well, so nothing of it carries
  // into the next focus.
  stage_->ClearFocus();
  EXPECT_EQ(stage_->RaisedCount(), 0u);
  EXPECT_EQ(group->SortingOrder(), 1);
  EXPECT_FALSE(stage_->FocusObject());
}

TEST_F(BattleSetupTest, OnlyFocusAndScaleMirrorsAndOnlyOnTheMirroredSide) {
  Start();
  Ref<EnemyUnit> actor = MakeEnemy("Actor", 1);
  Ref<EnemyUnit> target = MakeEnemy("Target", 1);
  struct Case {
    bool mirror;
    const std::string& side;
    float scaledX;
  };
  // The x scale turns negative only when mirror is set and the side is the second one; with either
  // missing it stays 2.
  const Case cases[] = {{true, kSecond, -2.0f}, {true, kFirst, 2.0f}, {false, kSecond, 2.0f}};
  for (const Case& c : cases) {
    stage_->BeginFocus("plain", c.side, actor->GetGameObject(), target->GetGameObject(), c.mirror);
    // New objects for each case, so a negative scale or a parent from the last case cannot leak
    // into the next.
    Ref<Engine::GameObject> prop = world_.CreateObject("Prop");
    stage_->FocusAndScale(prop, Engine::Vector2(2.0f, 3.0f));
    EXPECT_EQ(prop->GetTransform()->LocalScale(), Vector3(c.scaledX, 3.0f, 1.0f));
    EXPECT_EQ(prop->GetTransform()->Parent(), stage_->FocusHolder()->GetTransform());

    Ref<Engine::GameObject> layer = world_.CreateObject("Layer");
    // The last argument is an index and not a slot number: 2 picks the third holder, whatever slot
    // the target has. The scale is not mirrored here, even in the mirrored case.
    stage_->FocusAtHolder(layer, Engine::Vector2(2.0f, 3.0f), 2);
    EXPECT_EQ(layer->GetTransform()->LocalScale(), Vector3(2.0f, 3.0f, 1.0f));
    // The kind is "plain", so the main holders of the side are the list that the index refers to.
    const auto& holders = c.side == kSecond ? stage_->MainHolders2() : stage_->MainHolders1();
    EXPECT_EQ(layer->GetTransform()->Parent(), holders[2]->GetTransform());
    // Outside the list: as FocusAndScale.
    stage_->FocusAtHolder(layer, Engine::Vector2(2.0f, 3.0f), 7);
    EXPECT_EQ(layer->GetTransform()->LocalScale(), Vector3(c.scaledX, 3.0f, 1.0f));
  }
}

TEST_F(BattleSetupTest, PlaceForLayoutMovesTheBodyOrTheObjectByKind) {
  Start();
  Ref<EnemyUnit> actor = MakeEnemy("Actor", 1);
  Ref<EnemyUnit> target = MakeEnemy("Target", 2);
  const Ref<Engine::GameObject> body = actor->GetVisualObject();
  // Remembered before anything moves, as the place the body has to return to.
  const Ref<Engine::Transform> home = body->GetTransform()->Parent();
  Ref<Engine::GameObject> cutIn = world_.CreateObject("CutIn");

  stage_->BeginFocus(std::string(BoardTexts::kFormationKind1), kFirst, actor->GetGameObject(),
                     target->GetGameObject(), false);
  // With a group kind the flag decides what moves: false sends the body to the holder, true sends
  // the object. The target's slot 2 makes it holder 1.
  stage_->PlaceForLayout(cutIn, false);  // the body goes to the holder; the object stays
  EXPECT_EQ(body->GetTransform()->Parent(), stage_->GroupHolders1()[1]->GetTransform());
  EXPECT_FALSE(cutIn->GetTransform()->Parent());
  stage_->PlaceForLayout(cutIn, true);
  EXPECT_EQ(cutIn->GetTransform()->Parent(), stage_->GroupHolders1()[1]->GetTransform());

  // Has to come before the next BeginFocus, which takes the body's current parent as home;
  // otherwise the holder would be remembered instead.
  stage_->ReturnHome(body);
  EXPECT_EQ(body->GetTransform()->Parent(), home);
  stage_->BeginFocus(std::string(BoardTexts::kFormationKind3), kFirst, actor->GetGameObject(),
                     target->GetGameObject(), false);
  // Kind 3 puts the object under the body's home, at its origin, and not under the holder.
  stage_->PlaceForLayout(cutIn, true);
  EXPECT_EQ(cutIn->GetTransform()->Parent(), home);
  EXPECT_EQ(cutIn->GetTransform()->LocalPosition(), Vector3::Zero());

  Ref<Engine::GameObject> untouched = world_.CreateObject("Untouched");
  stage_->BeginFocus("plain", kFirst, actor->GetGameObject(), target->GetGameObject(), false);
  // A kind without a layout of its own leaves the object where it is, even with the flag set.
  stage_->PlaceForLayout(untouched, true);
  EXPECT_FALSE(untouched->GetTransform()->Parent());
}

TEST_F(BattleSetupTest, FocusAndMoveSlidesOntoTheHolderAndEndsExactlyOnTarget) {
  Start();
  Ref<EnemyUnit> actor = MakeEnemy("Actor", 1);
  Ref<EnemyUnit> target = MakeEnemy("Target", 3);
  stage_->BeginFocus("plain", kFirst, actor->GetGameObject(), target->GetGameObject(), false);
  Ref<Engine::GameObject> mover = world_.CreateObject("Mover");
  mover->GetTransform()->SetPosition(Vector3(10, 0, 0));
  // The offset is added to the holder's world position; slot 3 of the target is holder 2.
  const Vector3 goal = stage_->FocusHolder()->GetTransform()->Position() + Vector3(0, 1, 0);
  stage_->FocusAndMove(mover, 0.5f, Vector3(0, 1, 0));
  EXPECT_EQ(mover->GetTransform()->Parent(), stage_->FocusHolder()->GetTransform());
  // World position kept when it went under the holder; the first step moved it one frame's
  // share of the way at most.
  const float start = Vector3::Distance(Vector3(10, 0, 0), goal);
  const float now = Vector3::Distance(mover->GetTransform()->Position(), goal);
  // One frame's share is a thirtieth of the way, with a small margin for rounding. Jumping to the
  // holder when it becomes the parent would exceed that.
  EXPECT_LE(start - now, start / 30.0f + 1e-4f);
  // About half of the thirty frames, so the object must still be clearly short of the goal.
  world_.StepFrames(15);
  const float halfway = Vector3::Distance(mover->GetTransform()->Position(), goal);
  EXPECT_GT(halfway, 0.5f);
  // Makes 35 frames, a few more than the slide takes. The position is compared exactly, so the
  // last step has to set the goal itself and not just come close.
  world_.StepFrames(20);
  EXPECT_EQ(mover->GetTransform()->Position(), goal);

  // Through slot 3, the unit rigs' calls reach the same operations.
  Ref<Engine::GameObject> prop = world_.CreateObject("Prop");
  auto slot = Core::SceneReferenceRegistry::GetSlot3();
  // Present answers whether there was something to show: a prop goes under the current holder,
  // null gives false.
  EXPECT_TRUE(slot->Present(prop));
  EXPECT_EQ(prop->GetTransform()->Parent(), stage_->FocusHolder()->GetTransform());
  EXPECT_FALSE(slot->Present(nullptr));
}

}  // namespace
}  // namespace Tarv::Game::BattleView

namespace Tarv::Game::BattleView {
namespace {

// The rules reach the stage through their seam; the moves are the focus operations.
TEST_F(BattleSetupTest, TheRulesStageSeamDrivesTheFocus) {
  Start();
  Ref<EnemyUnit> actor = MakeEnemy("Actor", 1);
  Ref<EnemyUnit> target = MakeEnemy("Target", 2);
  Ref<Engine::GameObject> effects = world_.CreateObject("Effects");
  stage_->SetEffectAnchor(effects->GetTransform());
  Ref<Engine::GameObject> reference = world_.CreateObject("Reference");
  reference->AddComponent<Engine::SortingGroup>()->SetSortingOrder(3);
  Ref<Engine::GameObject> cutIn = world_.CreateObject("CutIn");
  // Needs a sorting group to be lifted by EndMove.
  cutIn->AddComponent<Engine::SortingGroup>();

  // From here the moves are made through the rules' interface, while the checks read the stage
  // behind it.
  BattleStagePresenter& seam = *stage_;
  // Arranges the anchors by the counts; 2 and 2 add up to more than 2, so anchor A goes to 0.5.
  seam.PrepareSlots(2, 2);
  EXPECT_FLOAT_EQ(AX(), 0.5f);
  EXPECT_EQ(seam.EffectRoot(), effects);
  seam.PlayMove(std::string(BoardTexts::kFormationKind5), kSecond, actor->GetGameObject(),
                target->GetGameObject(), false);
  // Kind 5 is not a group kind, so the second side takes its main holders, and slot 2 is index 1.
  EXPECT_EQ(stage_->FocusHolder(), stage_->MainHolders2()[1]);
  // Gives the focus object that EndMove raises above; without one, raising is ignored and the
  // count below would stay 0.
  seam.PlaceActor(reference);
  seam.EndMove(cutIn, true);  // kind 5 with raise: lifted, and parented to the body's home
  EXPECT_EQ(stage_->RaisedCount(), 1u);
  EXPECT_EQ(cutIn->GetTransform()->Parent(), stage_->HomeParent()->GetTransform());
  // Ends the move for the view: the override is taken back and the focus object forgotten, as with
  // ClearFocus.
  seam.ResetView();
  EXPECT_EQ(stage_->RaisedCount(), 0u);
  EXPECT_FALSE(stage_->FocusObject());
}

}  // namespace
}  // namespace Tarv::Game::BattleView
