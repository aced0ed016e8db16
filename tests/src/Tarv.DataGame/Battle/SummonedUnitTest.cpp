/*
 * Runs a summoned unit through its public calls and checks stats, HP and second pool, label and
 * bar, popups, view placement and draw sorting. The fixture builds one unit with a home anchor
 * below it and recording widgets; tests bind a state to it and read the outcome from the unit, the
 * scene objects or the doubles. Widgets are set before a state is bound, because binding is what
 * fills the label and the bar. The popup presenter is found through the scene reference registry,
 * which is how a test can take it away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/SummonedUnit.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "tests/src/Tarv.DataGame/Battle/UnitTestDoubles.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;

// The copy gives a real string, so the text constants can be joined with + when an expected label
// is built.
std::string S(std::string_view text) { return std::string(text); }

class SummonedUnitTest : public ::testing::Test {
 protected:
  // The body runs after all members are initialised, so label_ and bar_ already exist here
  // although they are declared last.
  SummonedUnitTest() {
    definition_ = Engine::ScriptableObject::CreateInstance<SummonDefinition>();
    definition_->Id = "wisp";
    definition_->DisplayName = "Wisp";
    auto object = world_.CreateObject("Summon");
    unit_ = object->AddComponent<SummonedUnit>();
    home_ = world_.CreateObject("Home")->GetTransform();
    home_->SetParent(object->GetTransform(), false);
    unit_->SetHomeAnchor(home_);
    UnitWidgets widgets;
    widgets.NameLabel = label_;
    widgets.HpBar = bar_;
    unit_->SetWidgets(widgets);
  }

  // Builds a state at full HP, 100 of 100, so the bar reads 1.0 right after a bind. Speed, level
  // and name go into the record unchecked, which lets tests pass values out of range. SetHp
  // follows Init because the record carries the maximum.
  std::shared_ptr<SummonState> State(std::int64_t speed = 10, std::int64_t level = 3,
                                     std::string customName = "") {
    auto record = std::make_shared<SummonStateRecord>();
    record->SummonId = "wisp";
    record->CustomName = std::move(customName);
    record->Level = level;
    record->MaxHp = 100;
    record->MaxSecondPool = 40;
    record->Speed = speed;
    record->EvasionChance = 12.5f;
    record->CritChance = 7.0f;
    auto state = std::make_shared<SummonState>();
    state->Init(std::make_shared<int>(1), record, definition_);
    state->SetHp(100);
    return state;
  }

  // No parent is set here, so a parent seen later comes from the call under test.
  Engine::Ref<SummonActionView> AddView() {
    auto view = world_.CreateObject("View")->AddComponent<SummonActionView>();
    view->PlaysImmediately = false;
    return view;
  }

  // Declared first and so destroyed last: the doubles and scene references below go away while the
  // world still exists.
  Orlith::Testing::TestWorld world_;
  Testing::RegisteredDoubles doubles_;
  std::shared_ptr<SummonDefinition> definition_;
  Engine::Ref<SummonedUnit> unit_;
  Engine::Ref<Engine::Transform> home_;
  // The test shares ownership of the widgets with the unit and reads back what the unit wrote to
  // them.
  std::shared_ptr<RecordingUnitLabel> label_ = std::make_shared<RecordingUnitLabel>();
  std::shared_ptr<RecordingUnitBar> bar_ = std::make_shared<RecordingUnitBar>();
};

TEST_F(SummonedUnitTest, SpeedIsKeptWithinOneAndTheInt32Maximum) {
  struct Case {
    std::int64_t state;
    std::int32_t speed;
  };
  // 1 << 40 does not fit 32 bits and must stop at 2147483647. A bare cast would keep the low 32
  // bits, which are 0, and the lower bound would then turn that into 1.
  const Case cases[] = {
      {0, 1}, {-5, 1}, {77, 77}, {std::int64_t{1} << 40, std::numeric_limits<std::int32_t>::max()}};
  for (const Case& c : cases) {
    unit_->Bind(State(c.state));
    EXPECT_EQ(unit_->GetSpeed(), c.speed) << c.state;
  }
  EXPECT_EQ(SummonedUnit().GetSpeed(), 1);  // no state at all
}

// The steps build on each other: 50 stays 50 after the refused heal, damage of 20 gives 30, a heal
// of 1000 stops at 100, and defeat drops it to 0 for good.
TEST_F(SummonedUnitTest, OnlyHealsAndDamageMoveHpAndNothingRevivesIt) {
  auto state = State();
  unit_->Bind(state);
  // HP is lowered through the state because the unit's own SetHp does not lower it.
  state->SetHp(50);
  // A negative heal is ignored instead of acting as damage; otherwise this would leave 20.
  unit_->AddHp(-30);
  EXPECT_EQ(unit_->GetHp(), 50);
  unit_->AddHp(0);
  EXPECT_EQ(unit_->GetHp(), 50);
  unit_->TakeDamage(20);
  EXPECT_EQ(unit_->GetHp(), 30);
  unit_->TakeDamage(0);
  EXPECT_EQ(unit_->GetHp(), 30);
  unit_->AddHp(1000);
  EXPECT_EQ(unit_->GetHp(), 100);  // capped by the state
  // HP is 100 here, so a plain 64-bit sum would overflow. The cap has to hold without relying on
  // that sum.
  unit_->AddHp(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(unit_->GetHp(), 100);
  unit_->SetHp(40);  // never lowers
  EXPECT_EQ(unit_->GetHp(), 100);
  unit_->SetDefeated(false);
  EXPECT_FALSE(unit_->IsDefeated());
  unit_->SetDefeated(true);
  EXPECT_EQ(unit_->GetHp(), 0);
  EXPECT_TRUE(unit_->IsDefeated());
  // Clearing the flag does not undo a defeat: HP is 0 and the unit still counts as defeated.
  unit_->SetDefeated(false);
  EXPECT_TRUE(unit_->IsDefeated());
  // Damage on an empty pool leaves 0, not -10.
  unit_->TakeDamage(10);
  EXPECT_EQ(unit_->GetHp(), 0);
}

TEST_F(SummonedUnitTest, TheSecondPoolStaysWithinItsBounds) {
  unit_->Bind(State());
  struct Case {
    bool add;
    std::int64_t value, expected;
  };
  // Row order matters, since each row starts from the value the one before left: 25, then 35, then
  // 45 cut to 40, then -60 raised to 0. Unlike AddHp, a negative amount does lower this pool.
  const Case cases[] = {{false, 25, 25},
                        {true, 10, 35},
                        {true, 10, 40},
                        {true, -100, 0},
                        {false, 99, 40},
                        {false, -1, 0},
                        {true, std::numeric_limits<std::int64_t>::max(), 40},
                        {true, std::numeric_limits<std::int64_t>::min(), 0}};
  for (const Case& c : cases) {
    if (c.add) {
      unit_->AddEnergy(c.value);
    } else {
      unit_->SetEnergy(c.value);
    }
    EXPECT_EQ(unit_->GetEnergy(), c.expected) << c.add << " " << c.value;
  }
  EXPECT_EQ(unit_->GetMaxEnergy(), 40);
}

TEST_F(SummonedUnitTest, TheLabelShowsALevelOfAtLeastOneAndTheBarFollowsHp) {
  struct Case {
    std::int64_t level;
    std::string custom;
    std::string expected;
  };
  const std::string prefix = S(Texts::kLevelLabelPrefix);
  const std::string separator = S(Texts::kLevelLabelSeparator);
  // Levels 0 and -4 are both shown as 1. An empty custom name, or one of blanks only, falls back
  // to the definition's "Wisp".
  const Case cases[] = {{0, "", prefix + "1" + separator + "Wisp"},
                        {-4, "  ", prefix + "1" + separator + "Wisp"},
                        {12, "Sparky", prefix + "12" + separator + "Sparky"}};
  for (const Case& c : cases) {
    auto state = State(10, c.level, c.custom);
    unit_->Bind(state);
    EXPECT_EQ(label_->Text, c.expected);
    EXPECT_GE(unit_->GetLevel(), 1);
    // The bind itself refreshes the bar; from the second case on it would otherwise still show the
    // 0.25 of the case before.
    EXPECT_FLOAT_EQ(bar_->Fill, 1.0f);
    // Only the state is touched, so the bar reaching 25/100 = 0.25 shows that the unit follows its
    // state's HP changes.
    state->SetHp(25);
    EXPECT_FLOAT_EQ(bar_->Fill, 0.25f);
  }
  // A state bound earlier no longer moves the bar.
  auto first = State();
  unit_->Bind(first);
  unit_->Bind(State());
  // If the old link were still alive, the bar would drop to 10/100 = 0.1.
  first->SetHp(10);
  EXPECT_FLOAT_EQ(bar_->Fill, 1.0f);
  EXPECT_THROW(unit_->Bind(nullptr), Engine::ArgumentNullError);

  // A maximum of 0 gives an empty bar instead of a division by zero, and 500 of 100 is cut from
  // 5.0 to 1.0.
  unit_->SetHpBar(5, 0);
  EXPECT_FLOAT_EQ(bar_->Fill, 0.0f);
  unit_->SetHpBar(500, 100);
  EXPECT_FLOAT_EQ(bar_->Fill, 1.0f);
}

// The flip is the sign of x on the home anchor, so a view parented there is mirrored along with
// it.
TEST_F(SummonedUnitTest, FacingMirrorsTheAnchorAndNamesTheSide) {
  unit_->SetFacing(0);
  EXPECT_EQ(home_->LocalScale(), (Engine::Vector3{-1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(unit_->GetSideKey(), Keys::FacingTextA);
  unit_->SetFacing(2);
  EXPECT_EQ(home_->LocalScale(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(unit_->GetSideKey(), Keys::FacingTextB);
}

TEST_F(SummonedUnitTest, PopupsUseTheAnchorsAndAreSkippedWithoutAPresenter) {
  auto popupAnchor = world_.CreateObject("Popup")->GetTransform();
  auto numberAnchor = world_.CreateObject("Number")->GetTransform();
  unit_->SetPopupAnchor(popupAnchor);
  unit_->SetNumberAnchor(numberAnchor);
  unit_->ShowPopup("Shielded", "style-a");
  unit_->ShowDamageNumber("12");
  unit_->ShowCriticalNumber("24");
  const auto& shown = doubles_.popups->shown;
  // ASSERT ends the test on a wrong count, because the lines below index all three records.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].anchor, popupAnchor);
  EXPECT_EQ(shown[0].style, "style-a");
  EXPECT_EQ(shown[1].kind, "number");
  EXPECT_EQ(shown[1].anchor, numberAnchor);
  // Numbers get a fixed style, while a popup carries the style its caller passed.
  EXPECT_EQ(shown[1].style, Texts::kGaugeStyleText);
  EXPECT_EQ(shown[2].kind, "critical");
  Core::SceneReferenceRegistry::SetSlot2(nullptr);
  EXPECT_NO_THROW(unit_->ShowPopup("x", "y"));
  EXPECT_NO_THROW(unit_->ShowDamageNumber("1"));
}

TEST_F(SummonedUnitTest, TheViewSitsUnderTheAnchorAtItsBaseScaleAndIsSetUpOnce) {
  EXPECT_THROW(unit_->SetView(nullptr), Engine::ArgumentNullError);
  // This unit has no home anchor, so even a valid view is refused, with a different error than a
  // null view.
  auto loose = world_.CreateObject("Loose")->AddComponent<SummonedUnit>();
  EXPECT_THROW(loose->SetView(AddView()), Engine::InvalidOperationError);

  auto view = AddView();
  // A position other than zero makes the reset to the anchor's origin visible.
  view->GetTransform()->SetLocalPosition({3.0f, 4.0f, 0.0f});
  unit_->SetView(view);
  EXPECT_EQ(view->GetTransform()->Parent(), home_);
  EXPECT_EQ(view->GetTransform()->LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(view->GetTransform()->LocalScale(), view->BaseScaleVector());
  EXPECT_EQ(unit_->View(), view);
  EXPECT_EQ(unit_->RegisteredView(), view);
  EXPECT_EQ(unit_->GetVisualObject(), view->GetGameObject());
  unit_->HideVisual();
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  unit_->ShowVisual();
  EXPECT_TRUE(view->GetGameObject()->ActiveSelf());

  // Binding binds the view too, with a behaviour of its own.
  auto state = State();
  unit_->Bind(state);
  EXPECT_EQ(view->State(), state);
  EXPECT_NE(view->GetBehaviour(), nullptr);

  // A disabled unit registers nothing.
  auto other = world_.CreateObject("Other")->AddComponent<SummonedUnit>();
  auto otherHome = world_.CreateObject("Other home")->GetTransform();
  otherHome->SetParent(other->GetTransform(), false);
  other->SetHomeAnchor(otherHome);
  // The unit is switched off before SetView, so registration is skipped during that call.
  other->SetEnabled(false);
  auto otherView = AddView();
  other->SetView(otherView);
  EXPECT_FALSE(other->RegisteredView().IsAssigned());
}

TEST_F(SummonedUnitTest, AnActionDrawsTheSummonAboveItsTargetUntilTheSortingIsRestored) {
  auto view = AddView();
  unit_->SetView(view);
  auto target = world_.CreateObject("Target");
  auto targetGroup = target->AddComponent<Engine::SortingGroup>();
  targetGroup->SetSortingLayerName("Units");
  targetGroup->SetSortingOrder(7);
  auto targetChild = world_.CreateObject("Target child");
  // The sorting group sits on the parent of the object passed in, so the lookup has to climb the
  // hierarchy.
  targetChild->GetTransform()->SetParent(target->GetTransform(), false);

  unit_->PrepareAction(targetChild);
  // The test adds no group to the view; finding one shows that the code under test supplies it.
  // Its order is the target's 7 plus 1.
  auto group = view->GetComponent<Engine::SortingGroup>();
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->Enabled());
  EXPECT_TRUE(group->SortAtRoot());
  EXPECT_EQ(group->SortingLayerName(), "Units");
  EXPECT_EQ(group->SortingOrder(), 8);
  unit_->RestoreSorting();
  EXPECT_FALSE(group->Enabled());
  EXPECT_FALSE(group->SortAtRoot());
  EXPECT_EQ(group->SortingOrder(), 0);
  unit_->RestoreSorting();  // nothing remembered: nothing happens
  EXPECT_FALSE(group->Enabled());

  // No target: the group is remembered but not lifted.
  unit_->PrepareAction(nullptr);
  EXPECT_FALSE(group->Enabled());
}

TEST_F(SummonedUnitTest, TheViewKeepsItsWorldSizeOnTheStageAndComesHome) {
  auto view = AddView();
  unit_->SetView(view);
  unit_->PrepareAction(nullptr);
  // Read while the view still hangs under the anchor, since the move to the stage changes its
  // world size.
  const Engine::Vector3 world = view->GetTransform()->LossyScale();
  auto stage = world_.CreateObject("Stage")->GetTransform();
  // With x at 2 the local x must be halved to keep the size. With y at 0 no local value could
  // restore it, so the base scale is used.
  stage->SetLocalScale({2.0f, 0.0f, 1.0f});
  view->GetTransform()->SetParent(stage, false);
  unit_->KeepWorldScale();
  EXPECT_FLOAT_EQ(view->GetTransform()->LocalScale().x, world.x / 2.0f);
  EXPECT_FLOAT_EQ(view->GetTransform()->LocalScale().y, view->BaseScale.y);  // parent y is 0
  unit_->ReturnHome();
  EXPECT_EQ(view->GetTransform()->Parent(), home_);
  EXPECT_EQ(view->GetTransform()->LocalScale(), view->BaseScaleVector());
}

TEST_F(SummonedUnitTest, CanvasesTakeTheSortingOfTheRootGroupOrTheOutermost) {
  auto outer = world_.CreateObject("Outer");
  auto outerGroup = outer->AddComponent<Engine::SortingGroup>();
  outerGroup->SetSortingLayerName("Back");
  outerGroup->SetSortingOrder(3);
  unit_->GetTransform()->SetParent(outer->GetTransform(), false);
  auto ownGroup = unit_->GetGameObject()->AddComponent<Engine::SortingGroup>();
  ownGroup->SetSortingLayerName("Front");
  ownGroup->SetSortingOrder(9);
  auto canvas = world_.CreateObject("Label canvas")->AddComponent<Engine::Canvas>();
  // Switched on first, so that the copy can be seen to switch it off.
  canvas->SetOverrideSorting(true);
  unit_->SetLabelCanvas(canvas);

  unit_->CopySortingToCanvases();  // no group sorts at its root: the outermost
  EXPECT_FALSE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingLayerName(), "Back");
  EXPECT_EQ(canvas->SortingOrder(), 3);
  // A group that sorts at its root now wins over the outermost one.
  ownGroup->SetSortAtRoot(true);
  unit_->CopySortingToCanvases();
  EXPECT_EQ(canvas->SortingLayerName(), "Front");
  EXPECT_EQ(canvas->SortingOrder(), 9);
  ownGroup->SetEnabled(false);
  outerGroup->SetEnabled(false);
  // -1 is neither group's order, so an unwanted copy would show.
  canvas->SetSortingOrder(-1);
  unit_->CopySortingToCanvases();  // none enabled: nothing changes
  EXPECT_EQ(canvas->SortingOrder(), -1);
}

TEST_F(SummonedUnitTest, StatsComeFromTheStateRecordAndTheRestIsNeutral) {
  unit_->Bind(State());
  // The index counts from 0 and the slot number from 1.
  unit_->SetSlotIndex(1);
  EXPECT_EQ(unit_->GetSlotNumber(), 2);
  EXPECT_FLOAT_EQ(unit_->GetEvasionChance(), 12.5f);
  EXPECT_FLOAT_EQ(unit_->GetCritChance(), 7.0f);
  EXPECT_FLOAT_EQ(unit_->GetCleanseChance(), 0.0f);
  EXPECT_EQ(unit_->GetFlatDamageReduction(), 0);
  EXPECT_TRUE(unit_->GetEffectDefinitions().empty());
  EXPECT_TRUE(unit_->GetSkills().empty());
  unit_->SetExtraValues(4, 5);
  EXPECT_EQ(unit_->GetExtraValueA(), 4);
  EXPECT_EQ(unit_->GetExtraValueB(), 5);
}

}  // namespace
}  // namespace Tarv::DataGame
