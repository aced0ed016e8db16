#include <gtest/gtest.h>

#include "Tarv.Core/CoreRecordTexts.h"
#include "Tarv.Core/ScaledValueRecord.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Core/VisualSettingsBase.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Core {
namespace {

TEST(StatusEntryTest, ANewEntryIsInactiveWithDefaultSourcesAndEnabled) {
  StatusEntry entry;
  EXPECT_EQ(entry.Count, 0);
  EXPECT_EQ(entry.Value, 0.0f);
  EXPECT_EQ(entry.Value2, 0.0f);
  EXPECT_EQ(entry.Amount, 0);
  EXPECT_EQ(entry.SourceA, std::string(CoreRecordTexts::kStatusSourceDefault));
  EXPECT_EQ(entry.SourceB, std::string(CoreRecordTexts::kStatusSourceDefault));
  EXPECT_TRUE(entry.Enabled);
  EXPECT_FALSE(entry.Key.has_value());
  EXPECT_FALSE(entry.IdList.has_value());
  EXPECT_EQ(entry.Extra, nullptr);
}

TEST(StatusEntryTest, ListsIdFindsWholeNumbersOnly) {
  StatusEntry entry;
  EXPECT_FALSE(entry.ListsId(7));  // no list
  entry.IdList = "3,7,12";
  EXPECT_TRUE(entry.ListsId(7));
  EXPECT_TRUE(entry.ListsId(12));
  EXPECT_FALSE(entry.ListsId(1));
  entry.IdList = "3,17";
  EXPECT_FALSE(entry.ListsId(7));
  entry.IdList = " -4 , +9";
  EXPECT_TRUE(entry.ListsId(-4));
  EXPECT_TRUE(entry.ListsId(9));
}

TEST(StatusEntryTest, ListsIdRejectsAListWithABadPartEvenAfterAMatch) {
  StatusEntry entry;
  for (const char* list : {"", "3,", ",3", "3,,7", "7,x", "7,1.5"}) {
    entry.IdList = list;
    EXPECT_THROW(entry.ListsId(7), Engine::FormatError) << list;
  }
  entry.IdList = "7,2147483648";
  EXPECT_THROW(entry.ListsId(7), Engine::ArgumentOutOfRangeError);
}

TEST(SharedRecordsTest, ConstructorsSetTheirDefaults) {
  ScaledValueRecord scaled;
  EXPECT_EQ(scaled.Scale, 1.0f);
  EXPECT_EQ(scaled.Number, 0);
  EXPECT_EQ(scaled.Factor, 0.0f);
  EXPECT_EQ(scaled.Reference, nullptr);

  VisualSettingsBase visual;
  EXPECT_EQ(visual.FirstSize, 4.0f);
  EXPECT_EQ(visual.SecondSize, 4.0f);
  EXPECT_TRUE(visual.Enabled);
}

}  // namespace
}  // namespace Tarv::Core
