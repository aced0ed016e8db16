/*
 * Checks a pair of progress bars that take a progress and a divisor each: the first values snap
 * into place, later ones ease towards the new fraction under a moving shine. A fixture builds the
 * bars in a test world; the tests pass values in with SetValues, move time with Step or StepFrames
 * and read the state back through BarA and BarB. Because a first value snaps, the animation tests
 * call SetValues twice, once for the start and once for the move.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Maps/DualProgressBars.h"
#include "Tarv.UI/Maps/MapTexts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using namespace Tarv::UI;

class DualProgressBarsTest : public testing::Test {
 protected:
  // A bar of width 200: parent rect, fill image and text under it.
  Ref<Engine::Image> MakeFill(const std::string& name) {
    Ref<Engine::GameObject> parent = world_.CreateObject(name + "Bar");
    Ref<Engine::RectTransform> rect = parent->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({200.0f, 20.0f});
    Ref<Engine::GameObject> fill = world_.CreateObject(name + "Fill");
    fill->AddComponent<Engine::RectTransform>();
    fill->GetTransform()->SetParent(parent->GetTransform(), false);
    return fill->AddComponent<Engine::Image>();
  }
  // The object stays inactive until its fields are set, so the component first becomes active with
  // its fills and texts in place. Without fill B the second bar has only a text.
  Ref<DualProgressBars> MakeBars(bool withFillB = true) {
    Ref<Engine::GameObject> object = world_.CreateObject("Bars");
    object->SetActive(false);
    Ref<DualProgressBars> bars = object->AddComponent<DualProgressBars>();
    bars->fillA_ = MakeFill("A");
    bars->textA_ = world_.CreateWith<Engine::Text>("TextA");
    if (withFillB) bars->fillB_ = MakeFill("B");
    bars->textB_ = world_.CreateWith<Engine::Text>("TextB");
    object->SetActive(true);
    return bars;
  }
  // A bar that has no clip counts as showing no shine.
  static bool ShineShown(const ProgressBarState* bar) {
    return bar->shineClip && bar->shineClip->GetGameObject()->ActiveSelf();
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(DualProgressBarsTest, FirstValuesSnapToKnownFractionsAndPercents) {
  struct Case {
    std::int32_t a, b;
    float fill;
    const char* text;
  };
  const Case cases[] = {
      {1, 8, 0.125f, "12%"},  // tie to the even integer below
      {3, 8, 0.375f, "38%"},  // tie to the even integer above
      {5, 0, 0.0f, "0%"},     // no divisor: empty
      {5, -3, 0.0f, "0%"},    // negative divisor: empty
      {9, 4, 1.0f, "100%"},   // over the divisor: full
      {-2, 4, 0.0f, "0%"},    // negative progress clamps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
    // Each case needs new bars: on reused ones the value would be a later one and ease instead of
    // snapping.
    Ref<DualProgressBars> bars = MakeBars();
    bars->SetValues(c.a, c.b, c.a, c.b);
    for (ProgressBarState* bar : {bars->BarA(), bars->BarB()}) {
      EXPECT_FLOAT_EQ(bar->fill->FillAmount(), c.fill);
      EXPECT_EQ(bar->text->GetText(), c.text);
      EXPECT_FALSE(bar->animating);
      EXPECT_FALSE(ShineShown(bar));
    }
  }
}

TEST_F(DualProgressBarsTest, ALaterValueEasesOnUnscaledTimeWithTheShine) {
  Ref<DualProgressBars> bars = MakeBars();
  bars->SetValues(0, 4, 0, 4);
  bars->SetValues(2, 4, 0, 4);  // only the first bar moves
  ProgressBarState* a = bars->BarA();
  EXPECT_TRUE(a->animating);
  EXPECT_TRUE(ShineShown(a));
  EXPECT_FALSE(bars->BarB()->animating);

  Engine::Time::SetTimeScale(0.0f);  // paused game: the bar still moves
  // The full move takes 0.7 s, so the bar is at 0.5 * 0.875 = 0.4375 here, which the text rounds
  // to 44%.
  world_.Step(0.35);
  // Half the time: ease-out cubic gives 1 - 0.5^3 = 0.875 of the way.
  EXPECT_NEAR(a->current, 0.5f * 0.875f, 1e-3f);
  EXPECT_NEAR(a->fill->FillAmount(), a->current, 1e-6f);
  EXPECT_EQ(a->text->GetText(), "44%");
  // The clip covers the filled part; the shine is 0.45 of the width wide.
  EXPECT_NEAR(a->shineClip->AnchorMax().x, a->current, 1e-6f);
  // 0.45 * 200 = 90, measured on the whole bar and not on the filled part.
  EXPECT_NEAR(a->shine->SizeDelta().x, 90.0f, 1e-3f);

  // Another 0.6 s brings the total to 0.95 s, past the end at 0.7 s, so the value must rest on its
  // target.
  world_.StepFrames(30, 0.02);
  EXPECT_FALSE(a->animating);
  EXPECT_FLOAT_EQ(a->fill->FillAmount(), 0.5f);
  EXPECT_EQ(a->text->GetText(), "50%");
  EXPECT_FALSE(ShineShown(a));
}

TEST_F(DualProgressBarsTest, TheSameValueDuringAnAnimationEndsItAtOnce) {
  Ref<DualProgressBars> bars = MakeBars();
  bars->SetValues(0, 10, 0, 10);
  bars->SetValues(7, 10, 0, 10);
  world_.Step(0.1);
  ASSERT_TRUE(bars->BarA()->animating);
  // Repeating the running target jumps to it rather than restarting the easing; no time passes
  // between this call and the checks.
  bars->SetValues(7, 10, 0, 10);
  EXPECT_FALSE(bars->BarA()->animating);
  EXPECT_FLOAT_EQ(bars->BarA()->fill->FillAmount(), 0.7f);
  EXPECT_EQ(bars->BarA()->text->GetText(), "70%");
  EXPECT_FALSE(ShineShown(bars->BarA()));
}

TEST_F(DualProgressBarsTest, DisablingEndsAnAnimationAtItsTargetWhenEnabledAgain) {
  Ref<DualProgressBars> bars = MakeBars();
  bars->SetValues(0, 10, 0, 10);
  bars->SetValues(10, 10, 0, 10);
  world_.Step(0.1);
  // The move to 10/10 is only 0.1 s old here. Switching off and on must leave the bar full, not
  // stuck part way or still easing.
  bars->GetGameObject()->SetActive(false);
  bars->GetGameObject()->SetActive(true);
  EXPECT_FALSE(bars->BarA()->animating);
  EXPECT_FLOAT_EQ(bars->BarA()->fill->FillAmount(), 1.0f);
  EXPECT_FALSE(ShineShown(bars->BarA()));
}

TEST_F(DualProgressBarsTest, ABarWithoutAFillWritesItsTextOnlyWhenThePercentChanges) {
  Ref<DualProgressBars> bars = MakeBars(/*withFillB=*/false);
  ProgressBarState* b = bars->BarB();
  EXPECT_FALSE(b->shineClip);
  bars->SetValues(0, 1, 1, 3);
  EXPECT_EQ(b->text->GetText(), "33%");
  // The marker shows up a needless write. 100/300 is the same fraction as 1/3, so the marker must
  // survive the next call.
  b->text->SetText("marker");
  bars->SetValues(0, 1, 100, 300);  // the same target: nothing to write
  EXPECT_EQ(b->text->GetText(), "marker");
  bars->SetValues(0, 1, 2, 3);
  // 1.2 s is longer than the 0.7 s move, so the text has reached 2/3, rounded to 67%.
  world_.StepFrames(60, 0.02);
  EXPECT_EQ(b->text->GetText(), "67%");
}

TEST_F(DualProgressBarsTest, ShineObjectsAreMadeOnceWithFixedNamesAndLeftoversGo) {
  Ref<Engine::Image> fill = MakeFill("Left");
  // The name only begins with the clip's name, so the clean-up must match more than the exact
  // name. The object sits beside the fill, where the new clip goes.
  Ref<Engine::GameObject> leftover =
      world_.CreateObject(std::string(MapTexts::kShineClipName) + " (old)");
  leftover->GetTransform()->SetParent(fill->GetTransform()->Parent(), false);

  Ref<Engine::GameObject> object = world_.CreateObject("Bars");
  object->SetActive(false);
  Ref<DualProgressBars> bars = object->AddComponent<DualProgressBars>();
  bars->fillA_ = fill;
  object->SetActive(true);
  bars->SetValues(1, 2, 0, 0);
  world_.Step();
  EXPECT_FALSE(leftover);
  const Ref<Engine::Transform> parent = fill->GetTransform()->Parent();
  ASSERT_EQ(parent->ChildCount(), 2);
  EXPECT_EQ(parent->GetChild(1)->GetGameObject()->Name(), MapTexts::kShineClipName);
  EXPECT_EQ(bars->BarA()->shine->GetGameObject()->Name(), MapTexts::kShineName);
  // Every bar shares one shine sprite.
  EXPECT_TRUE(DualProgressBars::ShineSprite() == DualProgressBars::ShineSprite());
  // Tick needs a bar and throws without one, while Snap accepts null.
  EXPECT_THROW(DualProgressBars::Tick(nullptr, 0.1f), Engine::NullReferenceError);
  DualProgressBars::Snap(nullptr);  // ignored
}

}  // namespace
