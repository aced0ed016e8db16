#include "Tarv.Managers/ScreenStateStore.h"

#include <gtest/gtest.h>

#include "Tarv.Managers/ManagerTexts.h"

namespace Tarv::Managers {
namespace {

TEST(ScreenStateStore, ResetRestoresTheSessionFieldsAndKeepsDisplaySettingsAndJumps) {
  ScreenStateStore::VolumeText = "40";
  ScreenStateStore::Fullscreen = true;
  ScreenStateStore::JumpPending = true;
  ScreenStateStore::JumpTextA = "a";
  ScreenStateStore::ReturnFlag = false;
  ScreenStateStore::SectionText = "s";
  ScreenStateStore::PendingId = 9;
  ScreenStateStore::StageKey = "";
  ScreenStateStore::ModeText = "m";
  std::shared_ptr<ScreenSelection> kept = ScreenStateStore::Selection;
  kept->TextA = "chosen";
  ScreenStateStore::SharedHolder->Flag = true;

  ScreenStateStore::Reset();

  EXPECT_EQ(ScreenStateStore::VolumeText, "40");
  EXPECT_TRUE(ScreenStateStore::Fullscreen);
  EXPECT_TRUE(ScreenStateStore::JumpPending);
  EXPECT_EQ(ScreenStateStore::JumpTextA, "a");
  EXPECT_FALSE(ScreenStateStore::ReturnFlag);
  EXPECT_EQ(ScreenStateStore::SectionText, "");
  EXPECT_EQ(ScreenStateStore::PendingId, 0);
  EXPECT_EQ(ScreenStateStore::StageKey, ManagerTexts::kDefaultStageKey);
  EXPECT_FALSE(ScreenStateStore::ModeText.has_value());
  EXPECT_NE(ScreenStateStore::Selection, kept);
  EXPECT_EQ(kept->TextA, "chosen");
  EXPECT_EQ(ScreenStateStore::Selection->TextA, "");
  EXPECT_FALSE(ScreenStateStore::SharedHolder->Flag);
}

TEST(ScreenStateStore, StartsWithTheDefaults) {
  EXPECT_EQ(ScreenStateStore::QualityText, ManagerTexts::kDefaultQuality);
  EXPECT_EQ(ScreenStateStore::ResolutionText, ManagerTexts::kDefaultResolution);
  EXPECT_TRUE(ScreenStateStore::ReturnFlag);
  EXPECT_FALSE(ScreenStateStore::JumpTextB.has_value());
  EXPECT_EQ(ScreenStateStore::SessionRecord->Value, nullptr);
}

}  // namespace
}  // namespace Tarv::Managers
