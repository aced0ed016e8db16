/*
 * Checks the fixed catalogue of status kinds, first as data and then through the StatusTable
 * filled from it. The first tests read the rows directly: their order, their counts per table and
 * mode, and the names, templates and values of single rows. The later ones enter a unit, look at
 * the tables InitUnit builds for it, and try keys that are recognised but have no row. A label
 * identifies one row, whereas a key can map to another row's name, so lookups by label and by key
 * may differ.
 */
#include "Tarv.Game/Battle/StatusCatalog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Table = Config::BattleKeys::StatusTableKind;

// Pads to two digits, so 1 gives Buff01 and 83 gives Debuff83. The parentheses matter: without
// them prefix + n would be pointer arithmetic.
std::string Label(const char* prefix, int n) {
  std::string text = std::to_string(n);
  return prefix + (n < 10 ? "0" + text : text);
}

// Creation order is not grouped by table: Debuff84 and Debuff85 follow Buff16, and the buffs
// resume at 17. Comparing whole vectors catches a moved, missing or doubled row, and a new row
// means changing the loop bounds here.
TEST(StatusCatalogTest, KindsRunInCreationOrder) {
  std::vector<std::string> expected;
  for (int i = 1; i <= 83; ++i) expected.push_back(Label("Debuff", i));
  for (int i = 1; i <= 16; ++i) expected.push_back(Label("Buff", i));
  expected.push_back("Debuff84");
  expected.push_back("Debuff85");
  for (int i = 17; i <= 87; ++i) expected.push_back(Label("Buff", i));
  for (int i = 1; i <= 14; ++i) expected.push_back(Label("Third", i));
  std::vector<std::string> labels;
  for (const StatusKind& kind : StatusCatalog::Kinds()) labels.emplace_back(kind.Label);
  EXPECT_EQ(labels, expected);
}

TEST(StatusCatalogTest, CountsOfTablesKeysNamesAndModes) {
  std::map<Table, int> perTable;
  std::map<std::string_view, int> perMode;
  // Starts with six keys that have no row under their own label. With 87, 85 and 14 rows that
  // makes 192 entries, of which 184 are distinct, so some keys repeat.
  std::set<std::string_view> keys{K::Buff88, K::Debuff86, K::Debuff87, K::Debuff88,
                                  K::NameOnly01, K::NameOnly02};
  for (const StatusKind& kind : StatusCatalog::Kinds()) {
    ++perTable[kind.Table];
    ++perMode[kind.Mode];
    keys.insert(kind.Key);
  }
  EXPECT_EQ(perTable[Table::Buff], 87);
  EXPECT_EQ(perTable[Table::Debuff], 85);
  EXPECT_EQ(perTable[Table::Third], 14);
  EXPECT_EQ(keys.size(), 184u);
  // The four mode counts add up to 186, the total number of rows, so no row can have a mode
  // outside these four.
  EXPECT_EQ(perMode[StatusCatalog::kFlatMode], 15);
  EXPECT_EQ(perMode[StatusCatalog::kModeC], 7);
  EXPECT_EQ(perMode[StatusCatalog::kModeD], 2);
  EXPECT_EQ(perMode[StatusCatalog::kPercentMode], 162);
  EXPECT_EQ(StatusCatalog::NameTable().size(), 136u);
  // Both lists are longer than their tables, 88 keys against 87 buff rows and 85 debuff rows.
  // Being a listed key does not mean having a row.
  EXPECT_EQ(StatusCatalog::BuffKeyList().size(), 88u);
  EXPECT_EQ(StatusCatalog::DebuffKeyList().size(), 88u);
}

TEST(StatusCatalogTest, SharedNamesTemplatesAndSpecialColumns) {
  auto name = [](const char* label) { return StatusCatalog::KindOf(label).Name; };
  EXPECT_EQ(name("Debuff01"), name("Debuff84"));
  EXPECT_EQ(name("Debuff62"), name("Buff55"));
  EXPECT_EQ(name("Buff06"), name("Buff78"));
  EXPECT_NE(name("Debuff38"), name("Buff26"));
  EXPECT_NE(name("Debuff03"), name("Debuff01"));
  for (const char* empty : {"Buff09", "Buff52", "Buff69", "Buff83", "Buff85", "Buff86", "Third07"})
    EXPECT_TRUE(name(empty).empty()) << empty;
  for (const char* named : {"Buff01", "Debuff60", "Third01"}) {
    // Third01 is unnamed, its name-table entry comes from Debuff66.
    if (std::string_view(named) == "Third01") continue;
    EXPECT_FALSE(name(named).empty()) << named;
  }

  // Template is optional: Buff01 has none, while Buff54 uses its own name as the template.
  auto templ = [](const char* label) { return StatusCatalog::KindOf(label).Template; };
  EXPECT_EQ(templ("Debuff13"), templ("Debuff19"));
  EXPECT_EQ(templ("Debuff20"), templ("Debuff70"));
  EXPECT_NE(templ("Debuff18"), templ("Debuff23"));
  EXPECT_EQ(templ("Debuff62"), std::optional<std::string>(""));
  EXPECT_EQ(templ("Buff54"), std::optional<std::string>(name("Buff54")));
  EXPECT_EQ(templ("Buff01"), std::nullopt);

  EXPECT_EQ(StatusCatalog::KindOf("Buff31").Value, 100.0f);
  EXPECT_FALSE(StatusCatalog::KindOf("Buff86").Visible);
  // Buff88 has a key but no row, and the lookup throws instead of returning a default.
  EXPECT_THROW(StatusCatalog::KindOf("Buff88"), Engine::KeyNotFoundError);
}

class StatusCatalogTableTest : public testing::Test {
 protected:
  // Declared first because table_ is created from it in its initialiser; on teardown table_ is
  // released before the world goes.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<StatusTable> table_ = world_.CreateWith<StatusTable>("Status table");
};

// InitUnit creates an entry for each row at once, so an inactive status is one with a Count of 0,
// not an absent one. The value is no sign of activity: Buff31 already holds 100 while inactive.
TEST_F(StatusCatalogTableTest, AnEnteredUnitHoldsTheWholeCatalogueInactive) {
  table_->InitUnit("u");
  EXPECT_EQ(table_->BuffTable("u").size(), 87u);
  EXPECT_EQ(table_->DebuffTable("u").size(), 85u);
  EXPECT_EQ(table_->ThirdTable("u").size(), 14u);
  EXPECT_EQ(table_->FourthTable("u").size(), 0u);
  for (const auto* table : {&table_->BuffTable("u"), &table_->DebuffTable("u"),
                            &table_->ThirdTable("u")}) {
    for (const auto& [key, entry] : *table) {
      EXPECT_EQ(entry->Count, 0) << key;
      EXPECT_EQ(entry->SourceA, std::string()) << key;
      EXPECT_EQ(entry->SourceB, std::string()) << key;
    }
  }
  EXPECT_TRUE(table_->ActiveBuffs("u").empty());
  EXPECT_EQ(table_->BuffTable("u").find(std::string(K::Buff31))->second->Value, 100.0f);
}

TEST_F(StatusCatalogTableTest, EveryStatusKeyByRoleIsInItsTableAfterInitUnit) {
  table_->InitUnit("u");
  std::vector<K::StatusKeyLabel> roles(K::kStatusKeyLabels.begin(), K::kStatusKeyLabels.end());
  roles.insert(roles.end(), K::kStatusEffectLabels.begin(), K::kStatusEffectLabels.end());
  for (const auto& role : roles) {
    // The branches are lvalues of one type, so the reference binds to the unit's own table without
    // a copy.
    const auto& table = role.Table == Table::Buff     ? table_->BuffTable("u")
                        : role.Table == Table::Debuff ? table_->DebuffTable("u")
                                                      : table_->ThirdTable("u");
    EXPECT_TRUE(table.contains(std::string(role.Key))) << role.Name;
  }
}

// TextKeyFor knows one name per key, while an entry keeps the name of its own row. The key of
// Buff26 therefore gives Debuff38's name here, but its entry in the buff table carries Buff26's. A
// key without a name of its own, such as Debuff32, falls back on the default.
TEST_F(StatusCatalogTableTest, NamesForSharedUnknownAndOutsideKeys) {
  table_->InitUnit("u");
  const std::string buff26(K::Buff26);
  EXPECT_EQ(StatusTable::TextKeyFor(buff26), StatusCatalog::KindOf("Debuff38").Name);
  EXPECT_EQ(table_->BuffTable("u").find(buff26)->second->TextKey,
            StatusCatalog::KindOf("Buff26").Name);
  EXPECT_EQ(StatusTable::TextKeyFor(std::string(K::Debuff32)), StatusCatalog::kDefaultName);
  EXPECT_EQ(StatusTable::TextKeyFor(std::string(K::Debuff86)),
            StatusCatalog::KindOf("Debuff60").Name);
  EXPECT_EQ(StatusTable::TextKeyFor(std::string(K::NameOnly01)),
            StatusCatalog::KindOf("Debuff10").Name);
  EXPECT_EQ(StatusTable::TextKeyFor(std::string(K::NameOnly02)),
            StatusCatalog::KindOf("Debuff01").Name);
  EXPECT_EQ(StatusTable::TextKeyFor(std::string(K::Third11)),
            StatusCatalog::KindOf("Debuff80").Name);

  // The key checks accept more than the tables hold. The unit was entered above, so the throw
  // comes from the missing entry: applying a status changes an existing entry and does not add
  // one.
  EXPECT_TRUE(StatusTable::IsDebuffKey(K::Debuff87));
  EXPECT_THROW(table_->ApplyDebuff("u", std::string(K::Debuff87), 2, 1.0f, "s", std::nullopt,
                                   "", ""),
               Engine::KeyNotFoundError);
  EXPECT_TRUE(StatusTable::IsBuffKey(K::Buff88));
  EXPECT_THROW(table_->ApplyBuff("u", std::string(K::Buff88), 2, 1.0f, "s", std::nullopt, "", ""),
               Engine::KeyNotFoundError);
}

}  // namespace
}  // namespace Tarv::Game
