// The sheet view from its prefab document: the add marker on the first free badge (the third
// only when allowed; an empty key counts as present), item icons that keep what they show for
// an empty key, the stat and experience forms, and an empty bar when nothing is needed.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Character/Sheet/CharacterSheetView.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::DataScreens {
namespace {

using Key = CharacterSheetView::Key;

// Exercises the view on its own, with no session or screen behind it. The constructor instantiates
// the prefab and takes the view component from it; each test then calls setters and reads the
// resulting texts, images and active flags back. One instance serves a whole test, so later calls
// see what earlier ones left, which the icon test relies on.
class CharacterSheetViewTest : public testing::Test {
 protected:
  CharacterSheetViewTest() {
    Testing::UseKitResources();
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/DataScreens/CharacterSheetScreen");
    EXPECT_TRUE(prefab);
    sheet_ = Engine::Object::Instantiate(prefab);
    view_ = sheet_->GetComponent<CharacterSheetView>();
  }

  // Declared first, so the world exists before the prefab is loaded in the constructor body and
  // outlives the two references below.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> sheet_;
  Engine::Ref<CharacterSheetView> view_;
};

TEST_F(CharacterSheetViewTest, TheMarkerGoesOnTheFirstFreeBadge) {
  const Key none;
  const Key key = std::string(Config::KeyTexts::kVariant1);
  // A marked value of 0 means no marker. With a and b set and c absent, the result is 3 if the
  // third is allowed and 0 if not. When b and c are both absent, the marker goes to 2, the lower
  // one.
  const struct {
    const char* name;
    Key a, b, c;
    bool allowThird;
    int marked;
    bool shown[3];
  } cases[] = {
      {"all three, no third", key, key, key, false, 0, {true, true, true}},
      {"third absent, no third", key, key, none, false, 0, {true, true, false}},
      {"third absent, third allowed", key, key, none, true, 3, {true, true, false}},
      {"first absent", none, key, key, true, 1, {false, true, true}},
      {"second absent", key, none, none, true, 2, {true, false, false}},
      {"empty keys are present", std::string(), std::string(), std::string(), true, 0, {true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view_->SetBadges(c.a, c.b, c.c, c.allowThird);
    EXPECT_EQ(view_->MarkedBadge(), c.marked);
    EXPECT_EQ(view_->AddMarker()->ActiveSelf(), c.marked != 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(view_->Badge(i)->ActiveSelf(), c.shown[i - 1]) << i;
    if (c.marked != 0) {
      // The marked badge is itself hidden, so the marker has to stand exactly where it would be.
      EXPECT_EQ(view_->AddMarker()->GetTransform()->LocalPosition(),
                view_->Badge(c.marked)->GetTransform()->LocalPosition());
    }
  }
}

TEST_F(CharacterSheetViewTest, AnEmptyItemKeyKeepsTheIcon) {
  const auto& keys = kKeyedSpriteKeys;
  view_->SetItemIcons(keys[0], keys[1], keys[2]);
  // Icon 1 takes even a key that is not known, icon 2 keeps keys[1] because its new key is empty,
  // and icon 3 changes from keys[2] to keys[0].
  view_->SetItemIcons("unknown", "", keys[0]);
  EXPECT_EQ(view_->Icon(1)->Key(), "unknown");
  EXPECT_EQ(view_->Icon(2)->Key(), keys[1]);
  EXPECT_EQ(view_->Icon(3)->Key(), keys[0]);
}

TEST_F(CharacterSheetViewTest, ValuesTakeTheirForms) {
  // Stats 3, 4 and 6 are shown as percentages with one decimal, stat 1 as a plain number, and stat
  // 2 repeats its single value as current and maximum.
  view_->SetStat1(23);
  view_->SetStat3(5.8f);
  view_->SetStat4(6.2f);
  view_->SetStat6(1.6f);
  view_->SetStat2(580);
  view_->SetLevel(10);
  EXPECT_EQ(view_->StatText(1)->GetText(), "23");
  EXPECT_EQ(view_->StatText(3)->GetText(), "5.8%");
  EXPECT_EQ(view_->StatText(4)->GetText(), "6.2%");
  EXPECT_EQ(view_->StatText(6)->GetText(), "1.6%");
  EXPECT_NE(view_->StatText(2)->GetText().find("580 / 580"), std::string::npos);
  EXPECT_EQ(view_->LevelText()->GetText(), "10");

  view_->SetExperience(30, 120);
  EXPECT_EQ(view_->ExperienceText()->GetText(), "30 / 120");
  // 30 of 120 fills a quarter of the bar.
  EXPECT_FLOAT_EQ(view_->ExperienceBar()->FillAmount(), 0.25f);
  // With nothing needed, the fill must not come from a division by zero; the text still shows both
  // numbers.
  view_->SetExperience(30, 0);
  EXPECT_EQ(view_->ExperienceText()->GetText(), "30 / 0");
  EXPECT_FLOAT_EQ(view_->ExperienceBar()->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
