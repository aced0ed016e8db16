// The action sets 058 to 141 as their builders leave them: the values their tables give at
// the bases that matter, what a build without stats leaves, the resistance records and
// default bases, 121's default in its binding, the bindings that fail part-way, the overlay
// and placing members, and the members each set answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "tests/src/Tarv.DataGame/ActionSets/ActionSetKit.h"
#include "tests/src/Tarv.DataGame/ActionSets/Sets058_141Kit.h"

namespace Tarv::DataGame::ActionSets {
namespace {

namespace K = ActionSetKeys;
namespace M = ActionSetMembers;
using Testing::MakeSet;
using Testing::MakeStats;
using Testing::MakeUnitObject;
using Testing::Values;
using Int64s = std::vector<std::int64_t>;

// One row of the value tables: a set built from the given base and maximum hit points, and what
// its entries must then hold. Expected covers the complete list in order, so an entry too many or
// too few also fails. A row that gives no Uppers claims that no entry has an upper value.
struct ValuesCase {
  const char* Set;
  std::uint32_t Base;
  Int64s Expected;
  // (list position from 1, upper value) of every entry that has one.
  std::vector<std::pair<std::size_t, std::int64_t>> Uppers = {};
  // Comes last because few rows need it. The row of set 084 has to write an empty Uppers list to
  // reach it.
  std::int32_t MaxHp = 1000;
};

class SetValuesTest : public testing::TestWithParam<ValuesCase> {};

// Runs once for each row, in a world of its own, so no unit or stats record carries over from one
// row to the next.
TEST_P(SetValuesTest, BuildsTheValuesOfItsTable) {
  const ValuesCase& row = GetParam();
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, row.Set, row.Base, row.MaxHp);
  EXPECT_EQ(Values(*unit.Set), row.Expected);
  std::vector<std::pair<std::size_t, std::int64_t>> uppers;
  for (std::size_t i = 0; i < unit.Set->Entries().size(); ++i) {
    // The condition asks whether an upper value is present, not whether it differs from zero, so
    // an upper value of 0 would be collected as well. The index becomes a position from 1, to
    // match the rows.
    if (const auto& upper = unit.Set->Entries()[i]->UpperValue) uppers.emplace_back(i + 1, *upper);
  }
  EXPECT_EQ(uppers, row.Uppers);
}

// The bases are chosen to tell the ways of computing apart: 100 shows the plain factors, small or
// uneven bases such as 7, 10, 30 and 150 show how fractions are cut or rounded, and 0 shows
// whether a set brings its own base. Set 076 at 0 keeps zeros beside its fixed 2000, while set 131
// at 0 starts with 180, its default base. Entries that stay the same from base to base, such as
// the 2500 of set 134, do not depend on the base.
INSTANTIATE_TEST_SUITE_P(
    Tables, SetValuesTest,
    testing::Values(
        ValuesCase{"ActionSet058", 100, {100, 160, 200, 260, 400, 300, 360, 733, 733}},
        // 150 × 7.33 is 1099.5 in single precision: truncated
        ValuesCase{"ActionSet058", 150, {150, 240, 300, 390, 600, 450, 540, 1099, 1099}},
        ValuesCase{"ActionSet059", 100, {100, 150}},
        ValuesCase{"ActionSet061", 7, {4, 6, 5, 10, 7, 28}},
        ValuesCase{"ActionSet063", 100, {100, 80, 0, 0, 190, 400}},
        // base and base×1 part beyond the exact range of single precision
        ValuesCase{"ActionSet065", 16777217, {16777217, 16777216}},
        ValuesCase{"ActionSet067", 100, {200, 400, 450, 1000, 400, 460, 0}, {{4, 1500}}},
        ValuesCase{"ActionSet076", 100, {120, 150, 180, 2000, 140, 240}, {{4, 5000}}},
        ValuesCase{"ActionSet076", 0, {0, 0, 0, 2000, 0, 0}, {{4, 5000}}},
        ValuesCase{"ActionSet078", 150, {225, 240, 240, 232, 255, 255, 247, 270}},
        ValuesCase{"ActionSet084", 100, {100, 150, 50}, {}, 101},
        ValuesCase{"ActionSet086", 100, {160, 350, 419, 0}, {{2, 520}, {3, 600}}},
        ValuesCase{"ActionSet088",
                   100,
                   {100, 109, 109, 0, 0, 0, 79, 107, 193, 295, 132, 0, 131, 229, 323}},
        ValuesCase{"ActionSet090", 100, {80, 110, 600, 150, 150, 150}, {{3, 2000}}},
        // 100 × 2.1 is 209.99998 in single precision
        ValuesCase{"ActionSet095", 100, {209, 209, 209, 209, 209, 209}},
        ValuesCase{"ActionSet096", 100, {209, 209, 209, 209}},
        ValuesCase{"ActionSet097", 100, {209, 209, 209, 209}},
        ValuesCase{"ActionSet101", 100, {100, 130}}, ValuesCase{"ActionSet101", 7, {7, 9}},
        ValuesCase{"ActionSet103", 100, {100, 180, 190, 170, 160}},
        ValuesCase{"ActionSet108", 100, {120, 150, 170, 160, 100, 100}},
        ValuesCase{"ActionSet112", 7, {5, 18, 29}},
        // rounded halves go to the even neighbour
        ValuesCase{"ActionSet121", 30, {26, 12, 42, 36}},
        ValuesCase{"ActionSet121", 10, {8, 4, 14, 12}},
        ValuesCase{"ActionSet129",
                   0,
                   {81, 109, 190, 76, 190, 95, 95, 190, 0, 0, 0},
                   {{6, 200}, {7, 250}, {8, 400}}},
        ValuesCase{"ActionSet129",
                   10,
                   {8, 12, 20, 8, 20, 10, 10, 20, 0, 0, 0},
                   {{6, 200}, {7, 250}, {8, 400}}},
        ValuesCase{"ActionSet129",
                   30,
                   {26, 34, 60, 24, 60, 30, 30, 60, 0, 0, 0},
                   {{6, 200}, {7, 250}, {8, 400}}},
        ValuesCase{"ActionSet130", 100, {100, 150}}, ValuesCase{"ActionSet141", 100, {100, 150}},
        ValuesCase{"ActionSet131",
                   0,
                   {180, 198, 207, 216, 261, 288, 252, 288, 270, 342, 414, 0, 216, 243},
                   {{14, 500}}},
        ValuesCase{"ActionSet131",
                   150,
                   {150, 165, 172, 180, 217, 240, 210, 240, 225, 285, 345, 0, 180, 202},
                   {{14, 500}}},
        // round(180 × 1.3) is 234 where the truncated product would be 233
        ValuesCase{
            "ActionSet132", 180, {162, 288, 234, 252, 252, 234, 252, 0, 0, 450}, {{10, 500}}},
        ValuesCase{"ActionSet133", 0, {105, 210, 255, 240, 240, 240, 2000, 300, 0, 0}, {{7, 4000}}},
        ValuesCase{"ActionSet134",
                   0,
                   {162, 162, 342, 190, 200, 285, 380, 380, 2500, 0, 38},
                   {{2, 300}, {3, 300}, {5, 500}, {6, 550}, {9, 3750}}},
        ValuesCase{"ActionSet134",
                   150,
                   {128, 128, 270, 150, 200, 225, 300, 300, 2500, 0, 30},
                   {{2, 300}, {3, 300}, {5, 500}, {6, 550}, {9, 3750}}},
        ValuesCase{"ActionSet137", 100, {40, 130, 158, 600, 117}},
        ValuesCase{"ActionSet139",
                   100,
                   {80, 115, 200, 80, 115, 200, 80, 115, 200, 80, 115, 200, 80, 115, 200}}));

TEST(SetValues, HalfTheMaximumHitPointsIsReadAtBuildTime) {
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, "ActionSet084", 100, 101);
  // The maximum changes after the build, and no second build follows. Half of 101, cut to 50, must
  // stay; an entry that read the stats on demand would now give 2500.
  unit.Stats->MaxHp = 5000;
  EXPECT_EQ(unit.Set->Entries()[2]->Value, 50);
}

TEST(SetValues, TheLevelAmountOfSet126) {
  Orlith::Testing::TestWorld world;
  // The levels sit on both sides of each step: 19 still gives 100 and 20 gives 150, 29 still gives
  // 150 and 30 gives 200. Levels 0 and 99 check that nothing else changes towards the ends.
  for (const auto& [level, amount] : std::vector<std::pair<std::int32_t, float>>{
           {0, 100.0f}, {19, 100.0f}, {20, 150.0f}, {29, 150.0f}, {30, 200.0f}, {99, 200.0f}}) {
    auto unit = MakeSet(world, "ActionSet126");
    unit.Stats->Level = level;
    // MakeSet has already built the set once with the record's initial level. The amount is fixed
    // during a build, so the new level needs another one.
    unit.Set->BuildEntries();
    const auto& lines = *unit.Set->Entries()[1]->Effects;
    // Asserted and not just expected, because the lines below read element 0.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Key, K::EffectPoolSteal);
    // Comparing floats exactly is fine here: 100, 150 and 200 have exact single-precision values.
    EXPECT_EQ(lines[0].Value, amount) << level;
    EXPECT_EQ(lines[0].Turns, 1);
  }
}

// What a build without stats leaves: the new, empty list where the set stores its list
// before the first read of the stats, the list it had where it stores it last or reads the
// stats before making it.
struct NoStatsCase {
  const char* Set;
  bool KeepsOldList;
};

// Checks in which order a build stores its list and reads the stats, which can be seen only when
// the read fails. Whoever moves the store in a builder changes the result for that set's row.
class BuildWithoutStatsTest : public testing::TestWithParam<NoStatsCase> {};

TEST_P(BuildWithoutStatsTest, FailsLeavingTheListItsOrderGives) {
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, GetParam().Set);
  // Has to be a copy. A reference would follow the set's own list, and the comparison after the
  // failed build would compare that list with itself.
  const auto before = unit.Set->Entries();
  const std::size_t triggers = unit.Set->Triggers().size();
  // The first build, inside MakeSet, had its stats, so the set has an earlier list to keep or
  // lose. Unlinking the record now makes the second build fail at its first read.
  unit.Set->SetStats(nullptr);
  EXPECT_THROW(unit.Set->BuildEntries(), Engine::NullReferenceError);
  if (GetParam().KeepsOldList) {
    EXPECT_EQ(unit.Set->Entries(), before);
  } else {
    EXPECT_TRUE(unit.Set->Entries().empty());
  }
  // In both orders the failed build leaves the number of triggers as it was, so none is added
  // before the exception.
  EXPECT_EQ(unit.Set->Triggers().size(), triggers);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, BuildWithoutStatsTest,
    testing::Values(NoStatsCase{"ActionSet058", false}, NoStatsCase{"ActionSet061", true},
                    NoStatsCase{"ActionSet063", true}, NoStatsCase{"ActionSet068", true},
                    NoStatsCase{"ActionSet070", false}, NoStatsCase{"ActionSet083", true},
                    NoStatsCase{"ActionSet088", false}, NoStatsCase{"ActionSet108", true},
                    NoStatsCase{"ActionSet126", true}, NoStatsCase{"ActionSet129", false},
                    NoStatsCase{"ActionSet131", false}, NoStatsCase{"ActionSet135", false},
                    NoStatsCase{"ActionSet139", false}));

using Records = std::vector<std::pair<std::int32_t, std::string_view>>;

// Expected lists the records in the order in which the set writes them, chance first and key
// second. The comparison is by position, so the same records in another order fail.
struct RecordsCase {
  const char* Set;
  Records Expected;
};

class ResistanceRecordsTest : public testing::TestWithParam<RecordsCase> {};

// Reads the trait list without checking that there is one, so the caller must make sure of that
// first. The keys are views into the traits, so the result is good only as long as the stats
// record lives and its list is unchanged.
Records RecordsOf(const EnemyStats& stats) {
  Records records;
  for (const EnemyTrait& trait : *stats.Traits) records.emplace_back(trait.Chance, trait.Key);
  return records;
}

TEST_P(ResistanceRecordsTest, SeedsOnlyAStatsRecordWithoutAList) {
  const RecordsCase& row = GetParam();
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, row.Set);
  // MakeStats gives the record no trait list, so one that exists here was written by the set's
  // build. The assertion also guards RecordsOf, which needs the list.
  ASSERT_TRUE(unit.Stats->Traits.has_value());
  EXPECT_EQ(RecordsOf(*unit.Stats), row.Expected);
  // A second build on the same record finds the list already there and must leave it alone. A
  // builder that appended without looking would double the records.
  unit.Set->BuildEntries();
  EXPECT_EQ(RecordsOf(*unit.Stats), row.Expected);

  auto withEmptyList = MakeStats(100);
  // A list that is present but empty is not the same as no list: the set fills in its records only
  // where there is none, so this one has to stay empty through the build.
  withEmptyList->Traits.emplace();
  unit.Set->SetStats(withEmptyList);
  unit.Set->BuildEntries();
  EXPECT_TRUE(withEmptyList->Traits->empty());
}

// Shared by the rows of sets 078, 091, 106 and 107, so a change here changes what is expected of
// all four.
const Records kStun25Dot01At10 = {{25, K::StatusStun}, {10, K::StatusDot01}};
// Shared by the rows of sets 083 and 108.
const Records kFourRecords = {
    {25, K::StatusStun}, {5, K::StatusDot01}, {5, K::StatusDot04}, {5, K::StatusDot03}};

INSTANTIATE_TEST_SUITE_P(
    Sets, ResistanceRecordsTest,
    testing::Values(RecordsCase{"ActionSet070", {{30, K::StatusStun}}},
                    RecordsCase{"ActionSet076",
                                {{35, K::StatusStun}, {10, K::StatusDot01}, {5, K::StatusDot03}}},
                    RecordsCase{"ActionSet078", kStun25Dot01At10},
                    RecordsCase{"ActionSet083", kFourRecords},
                    RecordsCase{"ActionSet091", kStun25Dot01At10},
                    RecordsCase{"ActionSet106", kStun25Dot01At10},
                    RecordsCase{"ActionSet107", kStun25Dot01At10},
                    RecordsCase{"ActionSet108", kFourRecords},
                    RecordsCase{"ActionSet129", {{20, K::StatusStun}}},
                    RecordsCase{"ActionSet131", {{35, K::StatusStun}, {15, K::StatusDot01}}},
                    RecordsCase{"ActionSet132", {{15, K::StatusStun}}},
                    RecordsCase{"ActionSet133", {{15, K::StatusStun}}},
                    RecordsCase{"ActionSet134", {{25, K::StatusStun}}},
                    RecordsCase{"ActionSet135", {{5, K::StatusStun}}}));

TEST(DefaultBase, ReplacesOnlyAZeroBase) {
  Orlith::Testing::TestWorld world;
  // Each set is paired with the base it falls back to. The value tables above rest on the same
  // numbers: set 134 at base 0 gives 190 in its fourth entry.
  for (const auto& [type, fallback] :
       std::vector<std::pair<const char*, std::int32_t>>{{"ActionSet129", 95},
                                                         {"ActionSet131", 180},
                                                         {"ActionSet132", 180},
                                                         {"ActionSet133", 150},
                                                         {"ActionSet134", 190}}) {
    // The default is written into the linked stats record itself and not just used for the
    // entries, which is why the record is read here. A base of 200 passes through unchanged.
    EXPECT_EQ(MakeSet(world, type, 0).Stats->BaseValue, fallback) << type;
    EXPECT_EQ(MakeSet(world, type, 200).Stats->BaseValue, 200) << type;
  }
  // The other sets leave the base alone.
  EXPECT_EQ(MakeSet(world, "ActionSet130", 0).Stats->BaseValue, 0);
}

TEST(DefaultBase, Set121DefaultsALinkedRecordInItsBinding) {
  Orlith::Testing::TestWorld world;
  auto unit = MakeUnitObject(world);
  auto set = unit->AddComponent("ActionSet121").As<ActionSetBase>();
  // Bound when it woke, before any record was linked: nothing defaulted.
  auto stats = MakeStats(0);
  // Linking a record does not bind the set again, and the build of this set applies no default.
  // The base is still 0, and so all four values are 0.
  set->SetStats(stats);
  set->BuildEntries();
  EXPECT_EQ(Values(*set), (Int64s{0, 0, 0, 0}));
  // Binding again, now with a record linked, replaces the zero base. The entries keep their old
  // values until the next build.
  set->BindAnchors();
  EXPECT_EQ(stats->BaseValue, 180);
  set->BuildEntries();
  // The values follow from the base of 180: 153 is 0.85 of it, 72 is 0.4, 252 is 1.4 and 216 is
  // 1.2. The same factor of 0.85 gives 25.5 at base 30, rounded to 26, and 8.5 at base 10, rounded
  // to 8, as in the value table.
  EXPECT_EQ(Values(*set), (Int64s{153, 72, 252, 216}));

  auto linked = MakeStats(30);
  set->SetStats(linked);
  // A base that is not zero survives the binding: 30 stays 30.
  set->BindAnchors();
  EXPECT_EQ(linked->BaseValue, 30);
  set->SetStats(nullptr);
  // This binding tolerates a missing stats record, unlike the builds above that throw without one.
  EXPECT_NO_THROW(set->BindAnchors());
}

// A child missing at the second binding: which registries keep their (here emptied) lists.
struct BindFailureCase {
  // A set, the child taken away before it binds again, and the number of anchors each registry
  // must hold afterwards. The counts show how far the binding got before it failed.
  const char* Set;
  int MissingPath;
  std::size_t PointsA;  // after the failed binding; 0: kept empty
  std::size_t PointsB;
};

class BindFailureTest : public testing::TestWithParam<BindFailureCase> {};

TEST_P(BindFailureTest, StopsAtTheMissingChild) {
  const BindFailureCase& row = GetParam();
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, row.Set);
  auto registryA = unit.Object->GetComponent<AnchorRegistryA>();
  auto registryB = unit.Object->GetComponent<AnchorRegistryB>();
  // The binding at waking had filled the registries. With both emptied, a count above zero can
  // come only from the second binding.
  registryA->SetAnchors({});
  registryB->SetAnchors({});
  // Destroyed at once, because no frame runs between this line and the binding, which has to find
  // the child gone.
  Engine::Object::DestroyImmediate(
      unit.Object->GetTransform()->Find(Testing::PathName(row.MissingPath))->GetGameObject());
  EXPECT_THROW(unit.Set->BindAnchors(), Engine::NullReferenceError);
  // The lists must still exist after the failure. A count of 0 stands for the empty list put in
  // above, not for a registry without one.
  EXPECT_EQ(registryA->Anchors()->size(), row.PointsA);
  EXPECT_EQ(registryB->Anchors()->size(), row.PointsB);
}

// With path 51 missing, set 132 has already stored three anchors in registry A and fails on the
// rows of registry B, which gives 3 and 0. A row with 0 twice means that the binding failed before
// it stored a list in either registry.
INSTANTIATE_TEST_SUITE_P(
    Sets, BindFailureTest,
    testing::Values(
        // registry A first: its list is stored before the registry B rows
        BindFailureCase{"ActionSet132", 51, 3, 0}, BindFailureCase{"ActionSet133", 27, 1, 0},
        BindFailureCase{"ActionSet129", 1, 0, 0}, BindFailureCase{"ActionSet058", 14, 2, 0},
        // 134 resolves every path before it touches a registry
        BindFailureCase{"ActionSet134", 61, 0, 0}, BindFailureCase{"ActionSet134", 63, 0, 0},
        BindFailureCase{"ActionSet070", 40, 0, 0}));

TEST(Binding, Set131TakesItsTargetsFromItsFieldsAndAnEmptyFieldIsNoFailure) {
  Orlith::Testing::TestWorld world;
  // TargetObject2 is left out on purpose. The registries stand before the set in the component
  // list, and no call to BindAnchors follows: the binding happens while the unit is created,
  // without stats or a build.
  auto unit = world.InstantiateJson(
      R"({"objects": [{"name": "Unit", "components": [{"type": "AnchorRegistryA"},
          {"type": "AnchorRegistryB"}, {"type": "ActionSet131", "fields": {
          "TargetObject1": {"ref": 11}, "TargetObject3": {"ref": 13}, "TargetObject4": {"ref": 14}}}],
        "children": [{"name": "One", "id": 11}, {"name": "Three", "id": 13},
          {"name": "Four", "id": 14}]}]})");
  const auto& a = *unit->GetComponent<AnchorRegistryA>()->Anchors();
  const auto& b = *unit->GetComponent<AnchorRegistryB>()->Anchors();
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0].Target->Name(), "One");
  // The empty field still takes its place as the second row, without a target. Dropping the row
  // would move the third target forward and leave only two anchors.
  EXPECT_FALSE(a[1].Target);
  EXPECT_EQ(a[2].Target->Name(), "Three");
  EXPECT_EQ(a[2].Key, K::Anim13);
  EXPECT_EQ(b[0].Target->Name(), "Four");
  EXPECT_EQ(b[0].Key, K::Anim10);
}

TEST(Binding, Set135PutsItsMovingPartBack) {
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, "ActionSet135");
  auto part = unit.Object->GetTransform()->Find("Path31");
  // Path31 has siblings on both sides. Giving it back its parent alone would put it last among
  // them, so the index has to be restored as well.
  const std::int32_t sibling = part->GetSiblingIndex();
  part->SetLocalPosition({1.0f, 2.0f, 3.0f});
  part->SetLocalScale({2.0f, 2.0f, 2.0f});
  // The position and scale above were set after the first binding, so this second one has to run
  // to take them as the state to go back to.
  unit.Set->BindAnchors();
  EXPECT_EQ((*unit.Object->GetComponent<AnchorRegistryB>()->Anchors())[0].Target.Get(),
            part->GetGameObject().Get());
  auto elsewhere = world.CreateObject("Stage");
  // Parent, position and scale are all changed, so that each check below fails if the restore
  // leaves out its part. The position checks use local values, since those are what the set puts
  // back.
  part->SetParent(elsewhere->GetTransform(), true);
  part->SetLocalPosition({9.0f, 9.0f, 0.0f});
  part->SetLocalScale({1.0f, 1.0f, 1.0f});
  ASSERT_TRUE(unit.Set->CallMember(M::RestoreMovingPart));
  EXPECT_EQ(part->Parent().Get(), unit.Object->GetTransform().Get());
  EXPECT_EQ(part->GetSiblingIndex(), sibling);
  EXPECT_EQ(part->LocalPosition(), (Engine::Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(part->LocalScale(), (Engine::Vector3{2.0f, 2.0f, 2.0f}));
}

// The overlay sets share the scene's one host: a show replaces whatever it holds.
TEST(Overlays, EachShowReplacesTheHostsOverlayAndAClearWithNoneChangesNothing) {
  Orlith::Testing::TestWorld world;
  auto host = std::make_shared<Orlith::Testing::ActionSetKit::RecordingOverlayHost>(world);
  // The slot belongs to the whole process and not to this world, so the test empties it again near
  // its end.
  Core::SceneReferenceRegistry::SetSlot4(host);
  std::vector<Engine::Ref<ActionSetBase>> sets;
  for (const char* type : {"ActionSet069", "ActionSet129", "ActionSet132"}) {
    auto unit = MakeSet(world, type);
    // The prefab field is looked up by its member name. The result is a pointer into the set, null
    // where there is no such field, and writing through it gives each set a prefab of its own.
    auto* prefab = unit.Set->FindField<Engine::Ref<Engine::GameObject>>(M::OverlayPrefab);
    ASSERT_NE(prefab, nullptr) << type;
    *prefab = world.CreateObject(std::string("Prefab") + type);
    sets.push_back(unit.Set);
  }
  // No overlay has been shown yet. The member still answers, and the host stays empty.
  ASSERT_TRUE(sets[1]->CallMember(M::ClearOverlay));
  EXPECT_FALSE(host->shown);
  ASSERT_TRUE(sets[0]->CallMember(M::ShowOverlay));
  // Keeps its own reference to the first overlay. After the next show it must test false, which
  // proves that the old overlay object was destroyed and not merely forgotten by the host.
  auto first = host->shown;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->ActiveSelf());
  ASSERT_TRUE(sets[2]->CallMember(M::ShowOverlay));
  EXPECT_FALSE(first);
  EXPECT_EQ(host->shown->Name(), "Overlay of PrefabActionSet132");
  // Set 129 clears an overlay that set 132 has shown: the clear acts on whatever the host holds,
  // no matter which set put it there.
  ASSERT_TRUE(sets[1]->CallMember(M::ClearOverlay));
  EXPECT_FALSE(host->shown);
  Core::SceneReferenceRegistry::SetSlot4(nullptr);
  // With the slot empty, showing an overlay throws instead of being skipped.
  EXPECT_THROW(sets[1]->CallMember(M::ShowOverlay), Engine::NullReferenceError);
}

TEST(Placing, Set058PutsItsSharedTargetAtEachStartPositionBeforeTheMove) {
  Orlith::Testing::TestWorld world;
  auto stageObject = world.CreateObject("Stage");
  auto stage =
      std::make_shared<Orlith::Testing::ActionSetKit::RecordingStage>(stageObject->GetTransform());
  // Registered before the placing members are called, because they reach the stage through this
  // slot.
  Core::SceneReferenceRegistry::SetSlot3(stage);
  auto unit = MakeSet(world, "ActionSet058");
  // Both placing members work on this one child, so the second call overwrites the position left
  // by the first.
  auto target = unit.Object->GetTransform()->Find("Path09");
  ASSERT_TRUE(unit.Set->CallMember(M::PlaceAtAnchor1));
  EXPECT_EQ(target->Position(), (Engine::Vector3{0.0f, 3.14f, 0.0f}));
  ASSERT_TRUE(unit.Set->CallMember(M::PlaceAtAnchor2));
  // The target still stands at its start position after the call, and the stage has recorded the
  // move with its duration and offset. Calls count from 0, so calls[1] belongs to this second
  // placing.
  EXPECT_EQ(target->Position(), (Engine::Vector3{-10.76f, 8.44f, 0.0f}));
  ASSERT_EQ(stage->calls.size(), 2u);
  EXPECT_EQ(stage->calls[1].seconds, 0.65f);
  EXPECT_EQ(stage->calls[1].offset, (Engine::Vector3{1.0f, 1.2f, 0.0f}));
}

// Exactly the declared members answer.
struct MembersCase {
  const char* Set;
  std::vector<std::string_view> Members;
};

// The pool of names that every set is asked about. A member that is missing here is never asked
// for, so neither a wrong answer nor a wrong row would be noticed: add new members to this list as
// well.
const std::vector<std::string_view> kEveryMember = {
    M::GetAnchorAnim01,   M::GetAnchorAnim02,      M::GetAnchorAnim03,   M::GetAnchorAnim04,
    M::GetAnchorAnim05,   M::GetAnchorAnim06,      M::GetAnchorAnim07,   M::GetAnchorAnim08,
    M::GetAnchorAnim10,   M::GetAnchorAnim11,      M::GetAnchorAnim13,   M::GetAnchorAnchor01,
    M::StageAnchorAnim01, M::StageAnchorAnim02,    M::StageAnchorAnim04, M::StageAnchorAnim06,
    M::StageAtAnchor,     M::RestoreAnchorTargets, M::AttachTarget,      M::RestoreMovingPart,
    M::ShowOverlay,       M::ClearOverlay,         M::ShowOverlay2,      M::ClearOverlay2,
    M::PlaceAtAnchor1,    M::PlaceAtAnchor2,       M::PlayBoostVisual,   M::EndBoostVisual,
    M::SelectSection,     M::SelectSection1,       M::SelectSection2,    M::SelectSection3,
    M::SelectSection4,    M::SelectSection5,       M::HideSections,      M::LockAllEntries};

class SetMembersTest : public testing::TestWithParam<MembersCase> {};

// Checks both directions: a listed member must be declared, and any other name in the pool must
// not be. A set that picked up a member by mistake fails just like one that lost its own.
TEST_P(SetMembersTest, AnswersExactlyItsOwnMembers) {
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, GetParam().Set);
  const auto& own = GetParam().Members;
  for (const std::string_view member : kEveryMember) {
    const bool declared = std::find(own.begin(), own.end(), member) != own.end();
    EXPECT_EQ(unit.Set->DeclaresMember(member), declared) << GetParam().Set << " " << member;
  }
}

// An empty list is a claim too: sets 059, 060 and 101 must answer none of the names in the pool.
// Similar sets can differ by a single member, as 061 and 063 do in the stage members they declare.
INSTANTIATE_TEST_SUITE_P(
    Sets, SetMembersTest,
    testing::Values(
        MembersCase{"ActionSet058",
                    {M::GetAnchorAnim04, M::GetAnchorAnim07, M::AttachTarget, M::PlaceAtAnchor1,
                     M::PlaceAtAnchor2}},
        MembersCase{"ActionSet059", {}}, MembersCase{"ActionSet060", {}},
        MembersCase{"ActionSet061",
                    {M::StageAnchorAnim04, M::StageAnchorAnim06, M::StageAtAnchor,
                     M::RestoreAnchorTargets}},
        MembersCase{"ActionSet063",
                    {M::StageAnchorAnim02, M::StageAtAnchor, M::RestoreAnchorTargets}},
        MembersCase{"ActionSet069",
                    {M::GetAnchorAnim02, M::GetAnchorAnim03, M::AttachTarget, M::ShowOverlay,
                     M::ClearOverlay}},
        MembersCase{"ActionSet086",
                    {M::GetAnchorAnim02, M::GetAnchorAnim03, M::GetAnchorAnim04, M::AttachTarget}},
        MembersCase{"ActionSet088", {M::GetAnchorAnim13, M::RestoreMovingPart}},
        MembersCase{"ActionSet101", {}},
        MembersCase{"ActionSet108", {M::PlayBoostVisual, M::EndBoostVisual}},
        MembersCase{"ActionSet129",
                    {M::GetAnchorAnim07, M::GetAnchorAnim08, M::AttachTarget, M::ShowOverlay,
                     M::ClearOverlay}},
        MembersCase{"ActionSet132", {M::ShowOverlay, M::ClearOverlay}},
        MembersCase{"ActionSet134", {M::GetAnchorAnim08, M::GetAnchorAnim11}},
        MembersCase{"ActionSet135", {M::GetAnchorAnim08, M::RestoreMovingPart}},
        MembersCase{"ActionSet139",
                    {M::SelectSection, M::SelectSection1, M::SelectSection2, M::SelectSection3,
                     M::SelectSection4, M::SelectSection5, M::HideSections, M::LockAllEntries}},
        MembersCase{"ActionSet140", {M::GetAnchorAnim04, M::AttachTarget}}));

}  // namespace
}  // namespace Tarv::DataGame::ActionSets
