// The small parts the action panels share: the inventory cell's count, click and tooltip
// rules, the transition effect's callback and scene slot, the two icon state views with the
// pulse in scaled time, and the stage labels of the second mode.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.UI/Kit/Controls/IconStateViews.h"
#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Battle/Series/ModeLabelTable.h"
#include "Tarv.UI/Kit/Widgets/TransitionEffect.h"
#include "engine/anim/Animator.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using CellParts::Assign;
using CellParts::Child;
using CellParts::ChildWith;
using Engine::GameObject;
using Engine::Ref;

// The returned pointer is the relic's only owner. A Ref handed to a cell does not keep the relic
// alive, so the caller has to hold the pointer for as long as the cell should see the record. The
// number is what the tooltip shows while no cost is set.
std::shared_ptr<Data::DefinitionKind6> Relic(const char* name, std::int64_t number) {
  auto relic = Engine::ScriptableObject::CreateInstance<Data::DefinitionKind6>();
  relic->Name = name;
  relic->Description = "A relic.";
  relic->Number2 = number;
  return relic;
}

// The cell is added and wired by field name while its object is inactive, and the object is
// activated only once the fields are set. clicks_ takes the record of each raise, so its size
// counts the presses that got through.
class InventoryItemCellTest : public testing::Test {
 protected:
  InventoryItemCellTest() {
    Ref<GameObject> object = world_.CreateObject("Cell");
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    button_ = object->AddComponent<Engine::Button>();
    cell_ = object->AddComponent<InventoryItemCell>();
    Assign(cell_, "iconView", CellParts::MakeIconView(world_, material_));
    Assign(cell_, "countLabel", ChildWith<Engine::Text>(world_, object, "Count"));
    Assign(cell_, "badgeObject", Child(world_, object, "Badge"));
    Assign(cell_, "badgeLabel", ChildWith<Engine::Text>(world_, object, "BadgeLabel"));
    Assign(cell_, "button", button_);
    object->SetActive(true);
    cell_->Clicked().Add([this](Ref<Data::DataDefinition> record) { clicks_.push_back(record); });
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_;
  Ref<Engine::Button> button_;
  Ref<InventoryItemCell> cell_;
  std::vector<Ref<Data::DataDefinition>> clicks_;
};

// One cell goes through all the rows, so the expected clicks are running totals and the order of
// the rows matters.
TEST_F(InventoryItemCellTest, ACountingCellIgnoresClicksAndACountOfZeroMakesItClickable) {
  auto relic = Relic("Ember", 5);
  cell_->SetItem(Ref<Data::DataDefinition>(relic));
  struct Case {
    std::int64_t count;
    bool counting;
    const char* label;
    std::size_t clicks;  // after one press
  };
  // A press at count 3 is swallowed and the total stays 0; at 0 it gets through and makes 1. At -2
  // it is swallowed again, so the rule is a count other than zero, not one above it. Back at 0 the
  // total becomes 2.
  const Case cases[] = {
      {3, true, "3", 0}, {0, false, "", 1}, {-2, true, "-2", 1}, {0, false, "", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    cell_->SetCount(c.count);
    EXPECT_EQ(cell_->Counting(), c.counting);
    EXPECT_EQ(cell_->CountLabel()->GetText(), c.label);
    EXPECT_EQ(cell_->CountLabel()->GetGameObject()->ActiveSelf(), c.count != 0);
    button_->Press();
    EXPECT_EQ(clicks_.size(), c.clicks);
  }
  EXPECT_TRUE(clicks_.back() == Ref<Data::DataDefinition>(relic));
  // The count is 0 here and the total is 2. Two more presses end at 3, so one of these two states
  // has to swallow its press although the cell is not counting.
  cell_->ShowStateA();
  button_->Press();
  cell_->ShowStateB();
  button_->Press();
  EXPECT_EQ(clicks_.size(), 3u);
}

// A record can be missing because it was not set yet or because it was released after being set;
// the cell has to treat both alike.
TEST_F(InventoryItemCellTest, ACellWithoutItsRecordRaisesNothingAndShowsNoTooltip) {
  button_->Press();
  EXPECT_TRUE(clicks_.empty());
  EXPECT_FALSE(cell_->GetTooltipData().has_value());
  auto relic = Relic("Ember", 5);
  cell_->SetItem(Ref<Data::DataDefinition>(relic));
  // This drops the last owner without any call to the cell. The cell therefore has to check its
  // record when it is pressed or asked for a tooltip; a check made in SetItem alone would miss
  // this.
  relic.reset();  // the content system let the definition go
  button_->Press();
  EXPECT_TRUE(clicks_.empty());
  EXPECT_FALSE(cell_->GetTooltipData().has_value());
}

// A cost takes the place of the relic's own number, 40 instead of 5, but belongs to the item it
// was set for. SetItem has to drop it, or the second relic would show 40 instead of its own 9.
TEST_F(InventoryItemCellTest, TheTooltipShowsTheCostUntilTheNextItem) {
  auto first = Relic("Ember", 5);
  auto second = Relic("Frost", 9);
  cell_->SetItem(Ref<Data::DataDefinition>(first));
  EXPECT_EQ(cell_->GetTooltipData()->ShownValue, 5);
  cell_->SetCost(40);
  std::optional<Core::DisplayRecord> shown = cell_->GetTooltipData();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->ShownValue, 40);
  EXPECT_EQ(shown->Category, std::string(Config::BattleKeys::TargetKindDefault));
  cell_->SetItem(Ref<Data::DataDefinition>(second));
  EXPECT_EQ(cell_->GetTooltipData()->ShownValue, 9);
}

// In this fixture the label is a sibling of the badge object, not its child. Hiding the badge
// object alone would leave "12" on view, so HideBadge has to blank the text as well.
TEST_F(InventoryItemCellTest, TheBadgeShowsItsNumberAndHidesEmpty) {
  cell_->ShowBadge(12);
  EXPECT_TRUE(cell_->BadgeObject()->ActiveSelf());
  EXPECT_EQ(cell_->BadgeLabel()->GetText(), "12");
  cell_->HideBadge();
  EXPECT_FALSE(cell_->BadgeObject()->ActiveSelf());
  EXPECT_EQ(cell_->BadgeLabel()->GetText(), "");
}

// The constructor steps no frame, so the effect is active but not started, and a test that needs
// the cached animator steps one first. The effect object is a root of its own and begins active.
class TransitionEffectTest : public testing::Test {
 protected:
  TransitionEffectTest() {
    Ref<GameObject> object = world_.CreateObject("Transition");
    object->SetActive(false);
    object->AddComponent<Engine::Animator>();
    effect_ = object->AddComponent<TransitionEffect>();
    effectObject_ = world_.CreateObject("Effect");
    Assign(effect_, "effectObject", effectObject_);
    object->SetActive(true);
  }

  Orlith::Testing::TestWorld world_;
  Ref<TransitionEffect> effect_;
  Ref<GameObject> effectObject_;
};

// The animator is cached at the start, which comes with the first frame. Without that frame Play
// fails at once instead of dropping the callback silently.
TEST_F(TransitionEffectTest, PlayBeforeStartIsANullReference) {
  EXPECT_THROW(effect_->Play([] {}), Engine::NullReferenceError);
}

TEST_F(TransitionEffectTest, TheEndHidesTheEffectAndRunsTheLatestCallbackOnEveryEnd) {
  world_.StepFrames(1);
  ASSERT_TRUE(effect_->CachedAnimator());
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot13().Holds(effect_.Get()));
  std::vector<std::string> calls;
  effect_->Play([&calls] { calls.push_back("first"); });
  // A second Play replaces the stored callback rather than queueing behind it, so "first" is not
  // run at all.
  effect_->Play([&calls] { calls.push_back("second"); });
  EXPECT_TRUE(effectObject_->ActiveSelf());  // Play leaves the effect object to the clip
  effect_->OnFinished();
  EXPECT_FALSE(effectObject_->ActiveSelf());
  // Running the callback does not clear it, so another end without a new Play runs "second" again.
  effect_->OnFinished();
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "second"}));
}

// The callback calls Play from inside OnFinished and so replaces the stored callback while it is
// itself running. OnFinished must neither destroy the running function nor clear the new one
// afterwards. The first end only stores the inner callback, leaving chained at 0; the second runs
// it and gives 1.
TEST_F(TransitionEffectTest, ACallbackMayPlayTheNextTransition) {
  world_.StepFrames(1);
  int chained = 0;
  effect_->Play([this, &chained] { effect_->Play([&chained] { ++chained; }); });
  effect_->OnFinished();
  EXPECT_EQ(chained, 0);
  effect_->OnFinished();
  EXPECT_EQ(chained, 1);
  Ref<GameObject> host = effect_->GetGameObject();
  // The slot has to read as empty once the host is gone, so that code testing the slot does not
  // reach a destroyed effect.
  Engine::Object::DestroyImmediate(host);
  EXPECT_FALSE(Core::SceneReferenceRegistry::GetSlot13());
}

class IconStateViewTest : public testing::Test {
 protected:
  // Both view types go through this one builder because they use the same four field names; a
  // field renamed in either view has to be renamed here too. The list holds two sprites, so the
  // valid icon indexes are 0 and 1.
  template <class View>
  Ref<View> Make() {
    Ref<GameObject> object = world_.CreateObject("View");
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    Ref<View> view = object->AddComponent<View>();
    Assign(view, "sprites", std::vector<Ref<Engine::Sprite>>{sprites_.Make(), sprites_.Make()});
    Assign(view, "emptyObject", Child(world_, object, "Empty"));
    Assign(view, "iconObject", ChildWith<Engine::Image>(world_, object, "Icon")->GetGameObject());
    Ref<Engine::Image> highlight = ChildWith<Engine::Image>(world_, object, "Highlight");
    // The three channels differ so that a view that mixed them up or reset the colour would be
    // noticed, and the full alpha makes a later change of it visible.
    highlight->SetColor(Engine::Color(1.0f, 0.5f, 0.25f, 1.0f));
    Assign(view, "highlightObject", highlight->GetGameObject());
    object->SetActive(true);
    return view;
  }
  static float Alpha(const Ref<PulsingIconStateView>& view) {
    return view->HighlightObject()->GetComponent<Engine::Image>()->Color().a;
  }
  static Ref<Engine::Sprite> Shown(const Ref<GameObject>& icon) {
    return icon->GetComponent<Engine::Image>()->Sprite();
  }

  Orlith::Testing::TestWorld world_;
  CellParts::Sprites sprites_;
};

// The index has to be checked before any object is switched. With two sprites, ShowIcon(2) is the
// first index past the end: it throws, and the empty look stays as it was.
TEST_F(IconStateViewTest, AnIconOutsideTheListChangesNothing) {
  Ref<IconStateView> plain = Make<IconStateView>();
  plain->ShowEmpty();
  EXPECT_THROW(plain->ShowIcon(2), Engine::IndexOutOfRangeError);
  EXPECT_TRUE(plain->EmptyObject()->ActiveSelf());
  EXPECT_FALSE(plain->IconObject()->ActiveSelf());
  plain->ShowIcon(1);
  EXPECT_FALSE(plain->EmptyObject()->ActiveSelf());
  EXPECT_TRUE(Shown(plain->IconObject()) == plain->Sprites()[1]);

  Ref<PulsingIconStateView> pulsing = Make<PulsingIconStateView>();
  pulsing->ShowEmpty();
  EXPECT_THROW(pulsing->ShowIcon(7), Engine::IndexOutOfRangeError);
  // The highlight belongs to the empty look, so finding it still on shows that the failed call did
  // not begin the switch to an icon.
  EXPECT_TRUE(pulsing->HighlightObject()->ActiveSelf());
  pulsing->ShowIcon(0);
  EXPECT_FALSE(pulsing->HighlightObject()->ActiveSelf());
  EXPECT_TRUE(Shown(pulsing->IconObject()) == pulsing->Sprites()[0]);
}

TEST_F(IconStateViewTest, TheEmptyLookKeepsTheHighlightsColourAtHalfAlpha) {
  Ref<PulsingIconStateView> view = Make<PulsingIconStateView>();
  view->ShowEmpty();
  const Engine::Color color = view->HighlightObject()->GetComponent<Engine::Image>()->Color();
  EXPECT_FLOAT_EQ(color.r, 1.0f);
  EXPECT_FLOAT_EQ(color.g, 0.5f);
  EXPECT_FLOAT_EQ(color.b, 0.25f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
}

// The alpha moves in a straight line between 0 and 0.6, half a second each way. Two steps make
// 0.25 seconds, half of the rise, and so give 0.3.
TEST_F(IconStateViewTest, APulseRisesToItsPeakInHalfASecondAndEndsItsFadeAfterAStop) {
  Ref<PulsingIconStateView> view = Make<PulsingIconStateView>();
  constexpr double kStep = 0.125;  // exact in binary: four steps are half a second
  view->StartPulse();
  EXPECT_FLOAT_EQ(Alpha(view), 0.0f);
  world_.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(Alpha(view), 0.3f);
  world_.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(Alpha(view), 0.6f);
  // Frozen time holds the pulse where it is.
  Engine::Time::SetTimeScale(0.0f);
  // Five steps are 0.625 seconds of unscaled time, enough for the whole half-second fade-out, so a
  // pulse that ignored the time scale could not still be at 0.6.
  world_.StepFrames(5, kStep);
  EXPECT_FLOAT_EQ(Alpha(view), 0.6f);
  Engine::Time::SetTimeScale(1.0f);
  view->StopPulse();
  world_.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(Alpha(view), 0.3f);  // the fade-out in progress goes on
  world_.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(Alpha(view), 0.0f);
  // Another half second is enough for a pulse that was still looping to rise back to 0.6; staying
  // at 0 shows that the stop took effect when the fade ended.
  world_.StepFrames(4, kStep);
  EXPECT_FLOAT_EQ(Alpha(view), 0.0f);
  view->StartPulse();
  world_.StepFrames(4, kStep);
  EXPECT_FLOAT_EQ(Alpha(view), 0.6f);
}

// Stages count from 1. The values just outside, 0 and 5, and a negative one raise an error instead
// of falling back to some other stage's texts.
TEST(ModeLabelTableTest, FourStagesHaveATitleAndASubtitle) {
  for (std::int32_t stage = 1; stage <= 4; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_FALSE(ModeLabelTable::Get(stage).title.empty());
    EXPECT_FALSE(ModeLabelTable::Get(stage).subtitle.empty());
  }
  EXPECT_NE(ModeLabelTable::Get(1).title, ModeLabelTable::Get(2).title);
  for (std::int32_t stage : {0, 5, -1}) {
    EXPECT_THROW(ModeLabelTable::Get(stage), Engine::KeyNotFoundError) << stage;
  }
}

}  // namespace
}  // namespace Tarv::UI
