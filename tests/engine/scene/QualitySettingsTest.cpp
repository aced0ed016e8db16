#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/QualitySettings.h"

namespace Engine {
namespace {

TEST(QualitySettingsTest, FiveNamedLevelsStartingAtHigh) {
  const std::vector<std::string> expected = {"Very Low", "Low", "Medium", "High", "Very High"};
  EXPECT_EQ(QualitySettings::Names(), expected);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(QualitySettings::VSyncCount(), 1);
}

TEST(QualitySettingsTest, LevelsOutsideTheNamesAreRefused) {
  QualitySettings::SetQualityLevel(0, true);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  QualitySettings::SetQualityLevel(4);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
  EXPECT_THROW(QualitySettings::SetQualityLevel(5), ArgumentOutOfRangeError);
  EXPECT_THROW(QualitySettings::SetQualityLevel(-1), ArgumentOutOfRangeError);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
}

TEST(QualitySettingsTest, VSyncCountIsClampedToZeroToFour) {
  QualitySettings::SetVSyncCount(0);
  EXPECT_EQ(QualitySettings::VSyncCount(), 0);
  QualitySettings::SetVSyncCount(9);
  EXPECT_EQ(QualitySettings::VSyncCount(), 4);
  QualitySettings::SetVSyncCount(-2);
  EXPECT_EQ(QualitySettings::VSyncCount(), 0);
}

}  // namespace
}  // namespace Engine
