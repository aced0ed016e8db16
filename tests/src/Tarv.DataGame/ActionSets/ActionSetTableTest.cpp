// Every set at several bases (and, where a set reads them, maximum HP and level) against the
// committed rows: values and upper values of its entries in list order. The rows were
// computed from the catalogue tables independently of the declarations, in emulated single
// precision.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "tests/src/Tarv.DataGame/ActionSets/ActionSetKit.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Orlith::Testing::TestWorld;

namespace Kit = Orlith::Testing::ActionSetKit;

// One line of a values file: type, base, maximum HP, level, a bar, the values, a bar, the upper
// values. For example, "T 100 1000 1 | 120 264 | - 300" gives values {120, 264} and uppers {none,
// 300}.
struct Row {
  std::string file;
  std::int32_t line = 0;
  std::string type;
  std::uint32_t base = 0;
  std::int32_t maxHp = 0;
  std::int32_t level = 0;
  std::vector<std::int64_t> values;
  std::vector<std::optional<std::int64_t>> uppers;
};

std::vector<Row> ReadRows() {
  std::vector<Row> rows;
  for (const auto& item : std::filesystem::directory_iterator(Kit::DataDir())) {
    const std::string name = item.path().filename().string();
    if (name.rfind("values_", 0) != 0) continue;
    std::ifstream in(item.path());
    std::string text;
    std::int32_t number = 0;
    while (std::getline(in, text)) {
      // Counted before the skip below, so comments and blank lines are included and the number
      // matches the line in the file.
      ++number;
      if (text.empty() || text[0] == '#') continue;
      Row row;
      row.file = name;
      row.line = number;
      std::istringstream line(text);
      std::string bar;
      line >> row.type >> row.base >> row.maxHp >> row.level >> bar;
      std::string word;
      while (line >> word && word != "|") row.values.push_back(std::stoll(word));
      // The loop above has consumed the second bar, so the words left are upper values. Without
      // that bar this list stays empty, and the size check in the table test fails for a row with
      // values.
      while (line >> word) {
        row.uppers.push_back(word == "-" ? std::nullopt
                                         : std::optional<std::int64_t>(std::stoll(word)));
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

TEST(ActionSetTable, EverySetGivesItsRowsValuesAndUpperValues) {
  TestWorld world;
  const std::vector<Row> rows = ReadRows();
  // With no rows the loop below would check nothing and the test would pass.
  ASSERT_FALSE(rows.empty()) << "no rows under " << Kit::DataDir();
  std::int32_t checked = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file + ":" + std::to_string(row.line) + " " + row.type + " base " +
                 std::to_string(row.base));
    Kit::Unit unit = Kit::MakeUnit(world, row.type);
    ASSERT_TRUE(unit.set);
    // The entries are computed from the linked stats, so these must be filled and set before
    // BuildEntries runs.
    unit.stats = Kit::Stats(row.base, row.maxHp, row.level);
    unit.set->SetStats(unit.stats);
    unit.set->BuildEntries();
    const auto& entries = unit.Entries();
    // The sizes are asserted, not just expected, because the loop below indexes both row lists by
    // entry.
    ASSERT_EQ(entries.size(), row.values.size());
    ASSERT_EQ(row.uppers.size(), row.values.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i]->Value, row.values[i]) << "entry " << i + 1;
      EXPECT_EQ(entries[i]->UpperValue, row.uppers[i]) << "entry " << i + 1;
    }
    // The rows share one world, so each unit is removed before the next one is made.
    Engine::Object::DestroyImmediate(unit.object);
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<std::int32_t>(rows.size()));
}

// Every catalogued set has rows, so no set escapes the table.
TEST(ActionSetTable, EveryCataloguedSetHasRows) {
  const std::vector<Row> rows = ReadRows();
  // Goes from the declarations to the rows, the reverse of the test above, which cannot notice a
  // set that no row names.
  for (const auto* decl : Tarv::DataGame::ActionSets::ActionSetBase::AllDeclarations()) {
    bool found = false;
    for (const Row& row : rows) found = found || row.type == decl->TypeName;
    EXPECT_TRUE(found) << decl->TypeName;
  }
}

}  // namespace
