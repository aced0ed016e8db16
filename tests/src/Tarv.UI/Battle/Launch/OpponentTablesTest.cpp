// The opponent tables of the two battle kinds: which stat of a start answer's opponent lands in
// which value of the definition, the defaults that stay, the first of equal ids, and entries
// without an id.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Battle/Launch/OpponentTables.h"

namespace Tarv::UI {
namespace {

// Opponent builds the entries of a start answer, the Team and Encounter builders turn them into
// tables of definitions keyed by id, and ExpectValues compares a definition field by field. The
// same entries go through both builders, so the tests show where the two mappings differ and which
// rules for ids they share.
Dto::OpponentStatEntry Opponent(std::optional<std::string> id, int v1, int v2, int v3,
                                std::optional<int> speed, int v4) {
  Dto::OpponentStatEntry entry;
  entry.id = std::move(id);
  entry.value1 = v1;
  entry.value2 = v2;
  entry.value3 = v3;
  entry.speed = speed;
  entry.value4 = v4;
  return entry;
}

struct Expected {
  // The cases fill these by position, so the order here must match their brace lists.
  int first, speed, maxHp, furtherA, furtherB, furtherC, furtherD;
};

void ExpectValues(const DataGame::EnemyDefinition& definition, const Expected& e) {
  EXPECT_EQ(definition.FirstValue, e.first);
  EXPECT_EQ(definition.Speed, e.speed);
  EXPECT_EQ(definition.MaxHp, e.maxHp);
  EXPECT_EQ(definition.FurtherA, e.furtherA);
  EXPECT_EQ(definition.FurtherB, e.furtherB);
  EXPECT_EQ(definition.FurtherC, e.furtherC);
  EXPECT_EQ(definition.FurtherD, e.furtherD);
}

TEST(OpponentTablesTest, EachKindReadsItsStats) {
  const OpponentTables::Entries entries = std::vector<Dto::OpponentStatEntry>{
      Opponent("wolf", 3, 120, 40, 9, 7), Opponent("bat", 1, 50, 20, std::nullopt, 2)};
  struct Case {
    const char* name;
    std::shared_ptr<OpponentTables::Table> table;
    Expected wolf;
    Expected bat;
  };
  // For the wolf, team takes value1 3 as FirstValue, value2 120 as MaxHp and value3 40 as
  // FurtherA. Encounter uses value3 for both MaxHp and FurtherA. FurtherD is value4 in both, and
  // the bat's missing speed leaves 0.
  const Case cases[] = {
      {"team", OpponentTables::Team(entries), {3, 9, 120, 40, 0, 0, 7}, {1, 0, 50, 20, 0, 0, 2}},
      {"encounter: value1, value2 and the speed change nothing",
       OpponentTables::Encounter(entries),
       {0, 0, 40, 40, 0, 0, 7},
       {0, 0, 20, 20, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.table->size(), 2u);
    EXPECT_EQ(c.table->at("wolf")->Key, "wolf");
    ExpectValues(*c.table->at("wolf"), c.wolf);
    ExpectValues(*c.table->at("bat"), c.bat);
  }
}

TEST(OpponentTablesTest, TheFirstOfEqualIdsWinsAndEntriesWithoutIdsAreLeftOut) {
  const OpponentTables::Entries entries = std::vector<Dto::OpponentStatEntry>{
      Opponent("wolf", 3, 120, 40, 9, 7), Opponent(std::nullopt, 1, 1, 1, 1, 1),
      Opponent("", 1, 1, 1, 1, 1), Opponent("wolf", 8, 999, 999, 1, 1)};
  // Both builders have the same signature, so one loop holds them to the same id rules.
  for (auto build : {&OpponentTables::Team, &OpponentTables::Encounter}) {
    std::vector<std::string> duplicates;
    const auto table = build(entries, &duplicates);
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ(table->at("wolf")->FurtherD, 7);
    // The repeated id is reported, while the entries with a null or empty id are dropped without a
    // report.
    EXPECT_EQ(duplicates, std::vector<std::string>{"wolf"});
  }
  // An answer without a list gives an empty table, not a null pointer.
  EXPECT_TRUE(OpponentTables::Team(std::nullopt)->empty());
}

}  // namespace
}  // namespace Tarv::UI
