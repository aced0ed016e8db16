// The fixed encounters' table: the eight keys with their groups and item lists, and the keys
// another screen prepares before the selection screen opens (the fixed key, five encounter
// definitions, the first encounter's preview model and its one highlighted and two listed
// item definitions: ten keys).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Battle/Encounter/EncounterTable.h"
#include "Tarv.UI/Battle/Encounter/EncounterTexts.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = EncounterTexts;

TEST(EncounterTable, EightEncountersWithTheirGroupsAndItems) {
  const std::vector<EncounterEntry>& entries = EncounterTable::Entries();
  ASSERT_EQ(entries.size(), 8u);
  struct Row {
    int group;
    std::size_t listed;
    std::size_t highlighted;
  };
  const Row rows[8] = {{0, 2, 1}, {0, 3, 1}, {1, 3, 1}, {1, 4, 2},
                       {2, 5, 1}, {2, 5, 1}, {2, 5, 1}, {2, 5, 1}};
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(entries[i].Id);
    EXPECT_EQ(entries[i].Id, Texts::kKeys[i]);
    EXPECT_EQ(entries[i].GroupKey, Texts::kGroupKeys[rows[i].group]);
    const std::vector<std::string>& listed = EncounterTable::ListedItems(entries[i].Id);
    ASSERT_EQ(listed.size(), rows[i].listed);
    // Always a prefix of the five names.
    for (std::size_t n = 0; n < listed.size(); ++n) EXPECT_EQ(listed[n], Texts::kListedNames[n]);
    EXPECT_EQ(EncounterTable::HighlightedItems(entries[i].Id).size(), rows[i].highlighted);
  }
  EXPECT_TRUE(EncounterTable::ListedItems("unknown").empty());
  EXPECT_TRUE(EncounterTable::HighlightedItems("unknown").empty());
}

TEST(EncounterTable, PreloadKeysAreTheTenKeysOfTheFirstPageAndEncounter) {
  const std::vector<std::string> expected = {
      std::string(Texts::kPreloadKey),
      "Encounters/enc_meadow.def",
      "Encounters/enc_shore.def",
      "Encounters/enc_grove.def",
      "Encounters/enc_ridge.def",
      "Encounters/enc_marsh.def",
      "Encounters/enc_meadow.preview",
      "Items/EquipmentA/enc_blade_meadow.def",
      "Items/Stackable/enc_herb.def",
      "Items/Stackable/enc_ore.def",
  };
  EXPECT_EQ(EncounterTable::BuildPreloadKeys().Keys(), expected);
}

}  // namespace
}  // namespace Tarv::UI::Panels
