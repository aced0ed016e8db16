/*
 * Checks small display widgets by wiring their fields by name, switching their objects on, and
 * reading back the activation, sprite, colour, position or text they leave behind. The first
 * fixture supplies the world, child objects and sprites; a second one derives from it and adds a
 * complete milestone view fed by the shared player state. Fields are filled while the object is
 * inactive wherever the widget uses them on activation or start. Tests that change the static time
 * scale set it back to 1 at their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/TextUtil.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Kit/Widgets/DisplayWidgets.h"
#include "Tarv.UI/Kit/Widgets/KitWidgetTexts.h"
#include "Tarv.UI/Kit/Widgets/MilestoneProgressView.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
namespace UI = Tarv::UI;

class DisplayWidgetsTest : public testing::Test {
 protected:
  // The two vectors keep the shared pointers, so textures and sprites last as long as the fixture
  // and not just as long as the call.
  Ref<Engine::Sprite> MakeSprite() {
    textures_.push_back(Engine::Texture2D::Create(2, 2));
    sprites_.push_back(Engine::Sprite::Create(textures_.back(), Engine::Rect(0, 0, 2, 2)));
    return Ref<Engine::Sprite>(sprites_.back());
  }
  Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
};

// Text shows the label and hides the alternatives; an empty or absent text hides the label and
// leaves the alternatives as they are. The list holds a null entry on purpose, which the label has
// to skip.
TEST_F(DisplayWidgetsTest, OptionalLabelHidesWithoutTextAndHidesItsAlternativesWithIt) {
  Ref<GameObject> object = world_.CreateObject("Label");
  object->SetActive(false);
  // The text sits on a child object, so its own activation is visible.
  Ref<GameObject> textObject = Child(object, "Text");
  textObject->AddComponent<Engine::RectTransform>();
  Ref<Engine::Text> text = textObject->AddComponent<Engine::Text>();
  textObject->SetActive(false);
  Ref<GameObject> alternative = world_.CreateObject("Alternative");
  Ref<UI::OptionalLabel> label = object->AddComponent<UI::OptionalLabel>();
  *label->FindField<Ref<Engine::Text>>("text") = text;
  *label->FindField<std::vector<Ref<GameObject>>>("alternatives") = {alternative,
                                                                     Ref<GameObject>()};
  *label->FindField<bool>("hideAtStart") = true;
  object->SetActive(true);
  // Hiding at start takes effect during this first step, after activation.
  world_.Step();
  EXPECT_FALSE(object->ActiveSelf());  // hidden at start

  label->SetText(std::string("<b>Gold</b>"));
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_TRUE(textObject->ActiveSelf());
  EXPECT_FALSE(alternative->ActiveSelf());
  // Rich text is switched off, so the tags appear as plain characters instead of making the word
  // bold.
  EXPECT_FALSE(text->RichText());
  EXPECT_EQ(text->GetText(), "<b>Gold</b>");

  alternative->SetActive(true);
  for (const std::optional<std::string>& empty :
       {std::optional<std::string>(""), std::optional<std::string>()}) {
    // Both passes begin with a visible label; otherwise the second would find it already hidden by
    // the first and prove nothing.
    object->SetActive(true);
    label->SetText(empty);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(alternative->ActiveSelf());  // untouched
  }
}

TEST_F(DisplayWidgetsTest, DigitSpriteImageTakesOnlyTheKeysOneToNine) {
  Ref<GameObject> object = world_.CreateObject("Digit");
  object->AddComponent<Engine::RectTransform>();
  Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
  Ref<UI::DigitSpriteImage> digit = object->AddComponent<UI::DigitSpriteImage>();
  *digit->FindField<Ref<Engine::Image>>("image") = image;
  // Sprite i sits at index i - 1, so key "1" gives sprites[0] and key "9" gives sprites[8].
  std::vector<Ref<Engine::Sprite>> sprites;
  for (int i = 1; i <= 9; ++i) {
    sprites.push_back(MakeSprite());
    *digit->FindField<Ref<Engine::Sprite>>("sprite" + std::to_string(i)) = sprites.back();
  }
  digit->SetKey(std::string("1"));
  EXPECT_EQ(image->Sprite(), sprites[0]);
  digit->SetKey(std::string("9"));
  EXPECT_EQ(image->Sprite(), sprites[8]);
  // Rejected keys leave the last sprite in place. The one with a leading space would show
  // sprites[2] if it were parsed leniently as 3, and "10" would show sprites[0] if just its first
  // character counted.
  for (const char* key : {"0", "10", "", " 3", "x"}) {
    SCOPED_TRACE(key);
    digit->SetKey(std::string(key));
    EXPECT_EQ(image->Sprite(), sprites[8]);
  }
  digit->SetKey(std::nullopt);
  EXPECT_EQ(image->Sprite(), sprites[8]);
}

// The group writes the alpha channel and leaves red, green and blue alone, which is why the
// renderer starts with an uneven tint. The alpha field is applied on activation, before any call
// to SetAlpha.
TEST_F(DisplayWidgetsTest, SpriteGroupAlphaClampsAndKeepsEachTint) {
  Ref<GameObject> root = world_.CreateObject("Group");
  root->SetActive(false);
  Ref<Engine::SpriteRenderer> own = root->AddComponent<Engine::SpriteRenderer>();
  own->SetColor(Engine::Color(1, 0.5f, 0.5f, 1));
  Ref<GameObject> hidden = Child(root, "Hidden");
  hidden->SetActive(false);
  Ref<Engine::SpriteRenderer> inactive = hidden->AddComponent<Engine::SpriteRenderer>();
  Ref<UI::SpriteGroupAlpha> group = root->AddComponent<UI::SpriteGroupAlpha>();
  *group->FindField<float>("alpha") = 0.25f;
  root->SetActive(true);
  EXPECT_EQ(own->Color(), Engine::Color(1, 0.5f, 0.5f, 0.25f));
  EXPECT_EQ(inactive->Color().a, 0.25f);  // inactive ones included by default

  // Values outside 0 to 1 are clamped: 2 becomes 1 and -1 becomes 0.
  const struct {
    float given;
    float applied;
  } cases[] = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.6f, 0.6f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    group->SetAlpha(c.given);
    EXPECT_EQ(own->Color(), Engine::Color(1, 0.5f, 0.5f, c.applied));
  }
  // A renderer added later joins only when collected again.
  Ref<Engine::SpriteRenderer> late = Child(root, "Late")->AddComponent<Engine::SpriteRenderer>();
  group->SetAlpha(0.3f);
  EXPECT_EQ(late->Color().a, 1.0f);
  // Collect takes the new renderer into the group and Apply then writes the current alpha, 0.3, to
  // it. SetAlpha alone reaches just the renderers collected earlier.
  group->Collect();
  group->Apply();
  EXPECT_EQ(late->Color().a, 0.3f);
}

TEST_F(DisplayWidgetsTest, SpinnerTurnsOnScaledTimeOnly) {
  Ref<GameObject> object = world_.CreateObject("Spinner");
  object->AddComponent<UI::Spinner>();
  world_.Step(0.25);
  // A quarter of a second turns it by -90 degrees, a full turn per second; Euler angles are read
  // back as 270.
  EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 270.0f, 1e-3f);  // -90 degrees
  Engine::Time::SetTimeScale(0.0f);
  // With the time scale at 0 the same step adds no angle.
  world_.Step(0.25);
  EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 270.0f, 1e-3f);
  Engine::Time::SetTimeScale(1.0f);
}

// The base position is the one the rectangle has when the object is activated. Only y moves; x has
// to stay at 5 throughout.
TEST_F(DisplayWidgetsTest, BobbingMotionFollowsTheSineOnUnscaledTimeAndReturnsToItsBase) {
  Ref<GameObject> object = world_.CreateObject("Bob");
  object->SetActive(false);
  Ref<Engine::RectTransform> rect = object->AddComponent<Engine::RectTransform>();
  rect->SetAnchoredPosition(Vector2(5, 100));
  Ref<UI::BobbingMotion> bob = object->AddComponent<UI::BobbingMotion>();
  *bob->FindField<float>("period") = 2.0f;
  object->SetActive(true);
  Engine::Time::SetTimeScale(0.0f);  // paused: it keeps moving
  // With a period of 2 seconds, 0.5 is a quarter wave: y goes from 100 to 110, back through 100 at
  // 1.0 and down to 90 at 1.5. The last step of 1.0 reaches 2.5 seconds, a quarter into the next
  // wave, so y is 110 again.
  const struct {
    double step;
    float y;
  } steps[] = {{0.5, 110.0f}, {0.5, 100.0f}, {0.5, 90.0f}, {1.0, 110.0f}};
  for (const auto& s : steps) {
    world_.Step(s.step);
    EXPECT_NEAR(rect->AnchoredPosition().y, s.y, 1e-3f);
    EXPECT_EQ(rect->AnchoredPosition().x, 5.0f);
  }
  // Disabled at the top of the wave, so the return to (5, 100) cannot come from the sine passing
  // through zero.
  object->SetActive(false);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 100));
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(DisplayWidgetsTest, ChildSwitcherKeepsOneObjectActiveAndFallsBackToTheFirst) {
  Ref<UI::ChildSwitcher> switcher = world_.CreateWith<UI::ChildSwitcher>("Switcher");
  std::vector<Ref<GameObject>> objects;
  for (int i = 0; i < 3; ++i) objects.push_back(world_.CreateObject("Choice"));
  switcher->SetObjects(objects);
  // With three objects the valid indices are 0 to 2. The neighbours 3 and -1 as well as the
  // distant 9 select object 0, so one object stays active whatever index is given.
  const struct {
    std::int32_t given;
    std::int32_t shown;
  } cases[] = {{2, 2}, {1, 1}, {3, 0}, {-1, 0}, {9, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    switcher->SetIndex(c.given);
    for (std::int32_t k = 0; k < 3; ++k) EXPECT_EQ(objects[k]->ActiveSelf(), k == c.shown);
  }
}

// ---- Milestone progress view ----

class MilestoneProgressViewTest : public DisplayWidgetsTest {
 protected:
  // The state manager is a shared instance, so a new profile is put in for each test to keep
  // values of an earlier one out.
  MilestoneProgressViewTest() {
    state_ = Tarv::Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
  }

  // Ten children make the indices 0 to 9 valid, which is what lets the table test tell a real
  // stage from one that falls back to 0.
  Ref<UI::ChildSwitcher> Switcher(const Ref<UI::MilestoneProgressView>& view, const char* field) {
    Ref<UI::ChildSwitcher> switcher = world_.CreateWith<UI::ChildSwitcher>(field);
    std::vector<Ref<GameObject>> children;
    for (int i = 0; i < 10; ++i) children.push_back(Child(switcher->GetGameObject(), "Art"));
    switcher->SetObjects(children);
    *view->FindField<Ref<UI::ChildSwitcher>>(field) = switcher;
    return switcher;
  }
  Ref<Engine::Text> TextField(const Ref<UI::MilestoneProgressView>& view, const char* field) {
    Ref<GameObject> object = world_.CreateObject(field);
    object->AddComponent<Engine::RectTransform>();
    Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
    *view->FindField<Ref<Engine::Text>>(field) = text;
    return text;
  }
  // Wires every field while the object is inactive and activates it last. Start has not run when
  // this returns; it needs a step of the world, so a test may call Refresh itself or step first.
  void MakeView() {
    Ref<GameObject> object = world_.CreateObject("Milestone");
    object->SetActive(false);
    view_ = object->AddComponent<UI::MilestoneProgressView>();
    stageSwitcher_ = Switcher(view_, "stageSwitcher");
    nextSwitcher_ = Switcher(view_, "nextSwitcher");
    status_ = TextField(view_, "statusText");
    stage_ = TextField(view_, "stageText");
    next_ = TextField(view_, "nextText");
    Ref<GameObject> fill = world_.CreateObject("Fill");
    fill->AddComponent<Engine::RectTransform>();
    fill_ = fill->AddComponent<Engine::Image>();
    *view_->FindField<Ref<GameObject>>("fillObject") = fill;
    pending_ = world_.CreateObject("Pending");
    *view_->FindField<Ref<GameObject>>("pendingObject") = pending_;
    object->SetActive(true);
  }

  Ref<Tarv::Managers::PlayerStateManager> state_;
  Ref<UI::MilestoneProgressView> view_;
  Ref<UI::ChildSwitcher> stageSwitcher_, nextSwitcher_;
  Ref<Engine::Text> status_, stage_, next_;
  Ref<Engine::Image> fill_;
  Ref<GameObject> pending_;
};

// Each row sets stage, level and flag, refreshes once and checks all outputs. The target is ten
// times the milestone number, and the remaining count is target minus level: milestone 4 at level
// 30 leaves 10, and at 45 gives -5.
TEST_F(MilestoneProgressViewTest, TheStageTableGivesTargetFillStatusAndArtwork) {
  MakeView();
  struct Case {
    std::int64_t stage;
    std::int64_t level;
    bool flag;
    std::int32_t milestone;
    float fill;
    bool reached;
    std::int64_t remaining;
  };
  // The fill covers the 20 levels before the target: level 50 of 60 gives 10 / 20 = 0.5 and level
  // 75 of 80 gives 15 / 20 = 0.75. The two rows with stage 0 and level 20 differ in the flag
  // alone, which decides there whether the milestone counts as reached. In reached rows the
  // remaining number is not compared, since the status shows the other text.
  const Case cases[] = {
      {1, 30, false, 4, 0.5f, false, 10},
      {1, 40, false, 4, 1.0f, true, 0},
      {0, 20, false, 2, 1.0f, false, 0},
      {0, 20, true, 2, 1.0f, true, 0},
      {3, 20, true, 6, 1.0f, true, 40},  // reached at 20 although the target is 60
      {4, 50, false, 6, 0.5f, false, 10},
      {6, 75, false, 8, 0.75f, false, 5},
      {9, 10, false, 2, 0.5f, false, 10},  // any other stage: the default row
      // Past the target the quotient grows again, beyond 1: the image clamps it.
      {-2, 25, false, 2, 1.0f, false, -5},
      {2, 45, false, 4, 1.0f, false, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " level " << c.level);
    state_->Profile->ValueF = c.stage;
    state_->Profile->WalletE = c.level;
    // A new record for each row, because a null one would make the refresh throw at level 20.
    state_->Profile->FlagsA = std::make_shared<Tarv::Managers::ProfileFlags>();
    state_->Profile->FlagsA->First = c.flag;
    view_->Refresh();
    EXPECT_FLOAT_EQ(fill_->FillAmount(), c.fill);
    EXPECT_EQ(nextSwitcher_->Index(), c.milestone);
    // Stage -2 falls back to the first artwork, while the stage text below is still made from the
    // stage itself.
    EXPECT_EQ(stageSwitcher_->Index(), c.stage >= 0 && c.stage < 10 ? c.stage : 0);
    EXPECT_EQ(status_->GetText(),
              c.reached
                  ? std::string(UI::KitWidgetTexts::kMilestoneReached)
                  : Engine::Format(UI::KitWidgetTexts::kMilestoneRemainingFormat, c.remaining));
    EXPECT_EQ(pending_->ActiveSelf(), !c.reached);
    EXPECT_EQ(stage_->GetText(),
              Tarv::Data::TextUtil::LiteralForCodePair(static_cast<int>(c.stage)));
    EXPECT_EQ(next_->GetText(), Tarv::Data::TextUtil::LiteralForCodePair(c.milestone));
  }
}

// The profile is filled before the view starts, since the refresh made by Start reads it during
// the first step. Stage 1 at level 30 has milestone 4 and is not reached, so the pending object is
// on.
TEST_F(MilestoneProgressViewTest, StartRefreshesOnceAndAMissingFlagRecordAtTwentyIsAnError) {
  state_->Profile->ValueF = 1;
  state_->Profile->WalletE = 30;
  MakeView();
  world_.Step();
  EXPECT_EQ(nextSwitcher_->Index(), 4);
  EXPECT_TRUE(pending_->ActiveSelf());

  state_->Profile->WalletE = 20;
  // Dropping the record matters at level 20 alone: there the refresh throws, and one level higher
  // the same null record goes unread.
  state_->Profile->FlagsA.reset();
  EXPECT_THROW(view_->Refresh(), Engine::NullReferenceError);
  // The flag record is read only at level 20.
  state_->Profile->WalletE = 21;
  EXPECT_NO_THROW(view_->Refresh());
}

}  // namespace
