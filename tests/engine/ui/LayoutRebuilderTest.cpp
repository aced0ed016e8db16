/*
 * Checks when layout is recomputed, by comparing child boxes and the rebuild counter before and
 * after a world step or a forced rebuild. Setters mark a layout root, a world step then rebuilds
 * what is marked, and ForceRebuildLayoutImmediate does it on the spot. The tests build their rects
 * through the shared fixture, let them settle with a step, and then change something. Later tests
 * cover several roots in one update, layouts that keep marking themselves, elements that throw,
 * the search for a root, and fields read from content data.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/LayoutTestSupport.h"

namespace Engine::UiTests {
namespace {

// A graphic that reports a preferred size, as images and texts do, and marks its layout
// through Graphic::SetLayoutDirty when the size changes.
class SizedGraphic final : public MaskableGraphic, public ILayoutElement {
  ENGINE_COMPONENT(SizedGraphic, MaskableGraphic)

 public:
  // Marks the layout on each call, even when the value is the same, because the old size is not
  // compared.
  void SetPreferred(Vector2 value) {
    preferred_ = value;
    SetLayoutDirty();
  }
  // Nothing to compute: the sizes are stored values, so a pass can read them as they are.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override { return preferred_.x; }
  // A negative size stands for "not set", so the graphic puts forward no flexible size of its own.
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override { return preferred_.y; }
  float FlexibleHeight() const override { return -1.0f; }
  std::int32_t LayoutPriority() const override { return 0; }

 private:
  Vector2 preferred_{10.0f, 10.0f};
};

// A row (300 x 100, children centred, so that every change of widths or order moves B)
// of three elements of preferred widths 50, 70 and 30.
class LayoutRebuilderTest : public LayoutFixture {
 protected:
  // The stretched row has no size delta, so it takes the parent's 300 x 100. The widths add up to
  // 150, which leaves 150 free; centring puts half of that on the left, so A starts at 75, B at
  // 125 and C at 195. Force-expand is off, as it would otherwise share out the free width and
  // these positions would not hold.
  void MakeRow() {
    parent_ = MakeRect("Parent", nullptr, {300, 100});
    row_ = MakeRect("Row", parent_, {0, 0});
    row_->SetAnchorMin({0, 0});
    row_->SetAnchorMax({1, 1});
    group_ = row_->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group_->SetChildAlignment(TextAnchor::UpperCenter);
    group_->SetChildForceExpandWidth(false);
    group_->SetChildForceExpandHeight(false);
    a_ = MakeElement("A", row_, {0, 0}, {50, 20});
    b_ = MakeElement("B", row_, {0, 0}, {70, 20});
    c_ = MakeElement("C", row_, {0, 0}, {30, 20});
    // Uses up the marks left by building the row, so a test's rebuild count starts from a settled
    // layout.
    world_.Step();
  }

  Ref<RectTransform> parent_;
  Ref<RectTransform> row_;
  Ref<HorizontalLayoutGroup> group_;
  Ref<TestLayoutElement> a_;
  Ref<TestLayoutElement> b_;
  Ref<TestLayoutElement> c_;
};

// Contrasts the two ways to get current values. The stale boxes are read between a setter and the
// step, so a step added in between would defeat those checks.
TEST_F(LayoutRebuilderTest, DrivenValuesAreStaleUntilTheCanvasUpdateAndCurrentAfterAForcedRebuild) {
  MakeRow();
  ExpectBox(*RectOf(a_), {75, 0, 50, 20}, "A laid out");
  ExpectBox(*RectOf(c_), {195, 0, 30, 20}, "C laid out");

  // Values set in code are visible at once; what the group drives is the last pass's.
  a_->SetSizes({0, 0}, {80, 20});
  EXPECT_FLOAT_EQ(RectOf(a_)->Rect().Width(), 50);
  ExpectBox(*RectOf(b_), {125, 0, 70, 20}, "B before the update");
  parent_->SetSizeDelta({400, 100});
  EXPECT_FLOAT_EQ(row_->Rect().Width(), 400);  // a stretched rect follows at once
  ExpectBox(*RectOf(c_), {195, 0, 30, 20}, "C before the update");
  // Puts the width back, so the boxes expected below depend on A's new size alone: 80 + 70 + 30 =
  // 180, 120 is free, and A starts at 60.
  parent_->SetSizeDelta({300, 100});
  world_.Step();
  ExpectBox(*RectOf(a_), {60, 0, 80, 20}, "A after the update");
  ExpectBox(*RectOf(b_), {140, 0, 70, 20}, "B after the update");

  // A forced rebuild makes them current at once, and the update then has nothing left.
  b_->SetSizes({0, 0}, {100, 20});
  // The widths are now 80 + 100 + 30 = 210, which leaves 90 free, so A starts at 45 and B at 125.
  LayoutRebuilder::ForceRebuildLayoutImmediate(row_);
  ExpectBox(*RectOf(a_), {45, 0, 80, 20}, "A after the forced rebuild");
  ExpectBox(*RectOf(b_), {125, 0, 100, 20}, "B after the forced rebuild");
  // Read after the forced rebuild, so an equal count after the step shows that the mark made by
  // SetSizes was used up and is not laid out a second time.
  const std::int64_t rebuilds = LayoutRebuilder::RebuildCount();
  world_.Step();
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds);
}

// The count is taken once and compared at the end of both stages, so a single extra rebuild in an
// idle frame would show up in either check.
TEST_F(LayoutRebuilderTest, AnUpdateWithNothingMarkedLaysNothingOut) {
  MakeRow();
  const std::int64_t rebuilds = LayoutRebuilder::RebuildCount();
  world_.StepFrames(3);
  Ref<LayoutElement> element = a_->GetGameObject()->AddComponent<LayoutElement>();
  world_.Step();  // adding it marks once
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + 1);
  element->SetPreferredWidth(-1);  // unchanged: no mark
  // Zero is the spacing the group already has, so this setter too must see that nothing changes
  // and leave the layout unmarked.
  group_->SetSpacing(0);
  world_.StepFrames(2);
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + 1);
}

// Each way of changing a group's layout marks it: nothing moves until the next update, one
// rebuild then makes everything current (a forced rebuild afterwards changes nothing).
class LayoutMarkingTest;

// One way to dirty the row. The functions take the fixture by reference, which is why it is
// declared ahead of this struct: the fixture itself needs MarkCase as its parameter type. An empty
// prepare means that the plain row is the starting point.
struct MarkCase {
  const char* name;
  std::function<void(LayoutMarkingTest&)> prepare;  // before the row settles
  std::function<void(LayoutMarkingTest&)> act;
};

// The accessors are public because the case lambdas are not members and cannot reach the protected
// fields of the base fixture.
class LayoutMarkingTest : public LayoutRebuilderTest, public testing::WithParamInterface<MarkCase> {
 public:
  Ref<RectTransform> Parent() const { return parent_; }
  Ref<RectTransform> Row() const { return row_; }
  Ref<HorizontalLayoutGroup> Group() const { return group_; }
  Ref<TestLayoutElement> A() const { return a_; }
  Ref<TestLayoutElement> C() const { return c_; }
  Ref<TestLayoutElement> AddElement(const std::string& name, Vector2 preferred) {
    return MakeElement(name, row_, {0, 0}, preferred);
  }
  // Adds a fourth child, 40 wide. The row then needs 190, so once it settles it starts at 55 and B
  // sits at 105 instead of 125.
  Ref<SizedGraphic> AddGraphic() {
    Ref<RectTransform> rect = MakeRect("Graphic", row_, {10, 10});
    Ref<SizedGraphic> graphic = rect->GetGameObject()->AddComponent<SizedGraphic>();
    graphic->SetPreferred({40, 20});
    return graphic;
  }
};

// Lets GoogleTest print a case by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const MarkCase& c) { return out << c.name; }

Ref<GameObject> ObjectNamed(LayoutMarkingTest& t, const std::string& name) {
  return t.Row()->Find(name)->GetGameObject();
}

// Each act must move B, which starts at 125 unless prepare shifts it, since the test fails if B's
// x stays the same. Moving C to the front, for instance, puts B at 75 + 30 + 50 = 155, and taking
// C away leaves 120 in use, so B goes to 90 + 50 = 140. B itself must survive each act, because
// the test keeps reading its rect.
const MarkCase kMarkCases[] = {
    {"a layout element's setting",
     [](LayoutMarkingTest& t) { t.A()->GetGameObject()->AddComponent<LayoutElement>(); },
     [](LayoutMarkingTest& t) {
       // A grows from 50 to 90, so the row starts at 55 and B moves from 125 to 145.
       t.A()->GetGameObject()->GetComponent<LayoutElement>()->SetPreferredWidth(90);
     }},
    {"ignoreLayout set",
     [](LayoutMarkingTest& t) { t.A()->GetGameObject()->AddComponent<LayoutElement>(); },
     [](LayoutMarkingTest& t) {
       // Without A the row needs 100 and starts at 100, which is where B then sits.
       t.A()->GetGameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
     }},
    {"a child added", nullptr,
     [](LayoutMarkingTest& t) {
       t.AddElement("D", {40, 20});
     }},
    {"a child reordered", nullptr,
     [](LayoutMarkingTest& t) { t.C()->GetTransform()->SetAsFirstSibling(); }},
    {"a child destroyed", nullptr,
     [](LayoutMarkingTest& t) { Object::DestroyImmediate(t.C()->GetGameObject()); }},
    {"a child moved to another parent", nullptr,
     [](LayoutMarkingTest& t) { t.C()->GetTransform()->SetParent(t.Parent(), false); }},
    {"a child's element disabled", nullptr, [](LayoutMarkingTest& t) { t.C()->SetEnabled(false); }},
    {"a child deactivated", nullptr,
     [](LayoutMarkingTest& t) { t.C()->GetGameObject()->SetActive(false); }},
    {"a group setting", nullptr,
     [](LayoutMarkingTest& t) {
       // Left padding of 40 leaves 260 for the children and 110 free, so A starts at 40 + 55 = 95
       // and B at 145.
       t.Group()->SetPadding({40, 0, 0, 0});
     }},
    {"the group resized by its parent", nullptr,
     [](LayoutMarkingTest& t) {
       // The row's rect widens at once, but B keeps its distance from the left edge until the
       // update moves it from 125 to 175.
       t.Parent()->SetSizeDelta({400, 100});
     }},
    {"the group enabled again",
     [](LayoutMarkingTest& t) {
       // The group must be off before A is resized. The step after prepare then leaves B at 125,
       // and enabling the group has to catch up with A's new width, which takes B to 145.
       t.Group()->SetEnabled(false);
       t.A()->SetSizes({0, 0}, {90, 20});  // marks nothing: no group, no controller
     },
     [](LayoutMarkingTest& t) { t.Group()->SetEnabled(true); }},
    {"a graphic's SetLayoutDirty", [](LayoutMarkingTest& t) { t.AddGraphic(); },
     [](LayoutMarkingTest& t) {
       // The graphic goes from 40 to 60 wide, so the row needs 210, starts at 45, and B moves from
       // 105 to 95.
       ObjectNamed(t, "Graphic")->GetComponent<SizedGraphic>()->SetPreferred({60, 20});
     }},
    {"a graphic deactivated", [](LayoutMarkingTest& t) { t.AddGraphic(); },
     [](LayoutMarkingTest& t) { ObjectNamed(t, "Graphic")->SetActive(false); }},
};

// Runs one case in a fixed order: settle, record, act, check that B has not moved, step, check
// that it has. The box and the count must be recorded after the step that follows prepare, or the
// marks made by prepare would be counted as the act's.
TEST_P(LayoutMarkingTest, AChangeIsLaidOutByTheNextUpdateOnly) {
  const MarkCase& c = GetParam();
  MakeRow();
  if (c.prepare) {
    c.prepare(*this);
    world_.Step();
  }
  const Ref<RectTransform> b = RectOf(b_);
  const Box before = BoxInParent(*b);
  const std::int64_t rebuilds = LayoutRebuilder::RebuildCount();
  c.act(*this);
  ExpectBox(*b, before, "B before the update");
  world_.Step();
  // Exactly one rebuild is expected, however many marks the act makes on the same root.
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + 1);
  const Box after = BoxInParent(*b);
  // Guards the case table: an act that left B in place would pass the "before the update" check
  // without proving anything.
  EXPECT_NE(after.x, before.x) << "B did not move";
  // If the update had left some part stale, this full pass would move B away from the recorded
  // box.
  LayoutRebuilder::ForceRebuildLayoutImmediate(row_);
  ExpectBox(*b, after, "B after a forced rebuild");
  EXPECT_EQ(world_.FailureCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutMarkingTest, testing::ValuesIn(kMarkCases));

// Uses probes to count size messages and to look at a sibling from inside one. Sizes must all be
// applied before the first message goes out, otherwise a handler would see a half-finished layout.
TEST_F(LayoutRebuilderTest, ALayoutThatResizesARectSendsOneSizeChangeWithEverythingFinal) {
  Ref<RectTransform> row = MakeRect("Row", nullptr, {300, 100});
  Ref<HorizontalLayoutGroup> group = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  Ref<TestLayoutElement> a = MakeElement("A", row, {0, 0}, {50, 30});
  Ref<TestLayoutElement> b = MakeElement("B", row, {0, 0}, {70, 40});
  Ref<LayoutSizeProbe> probeA = a->GetGameObject()->AddComponent<LayoutSizeProbe>();
  Ref<LayoutSizeProbe> probeB = b->GetGameObject()->AddComponent<LayoutSizeProbe>();
  Box bSeenFromA;
  // Captures locals by reference, so the callback depends on the test body still running. It looks
  // at B during A's message, the moment at which an unfinished sibling would show.
  probeA->inside = [&](LayoutSizeProbe&) { bSeenFromA = BoxInParent(*RectOf(b)); };

  // Both axes of both children change (from 100 x 100), in one message each.
  world_.Step();
  EXPECT_EQ(probeA->changes, 1);
  EXPECT_EQ(probeB->changes, 1);
  ASSERT_EQ(probeA->seen.size(), 1u);
  // The probe reads the rect inside the message, so 50 x 30 in one entry shows that width and
  // height had both been applied by then.
  EXPECT_FLOAT_EQ(probeA->seen[0].x, 50);
  EXPECT_FLOAT_EQ(probeA->seen[0].y, 30);
  EXPECT_FLOAT_EQ(bSeenFromA.x, 50);  // B was already final when A heard of its change
  EXPECT_FLOAT_EQ(bSeenFromA.height, 40);

  // Moves alone send nothing; a forced rebuild reports like an update.
  group->SetPadding({10, 0, 0, 0});
  world_.Step();
  EXPECT_EQ(probeA->changes, 1);
  // A widens from 50 to 60, while B is just pushed along, so A's count rises and B's stays at 1.
  a->SetSizes({0, 0}, {60, 30});
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_EQ(probeA->changes, 2);
  EXPECT_EQ(probeB->changes, 1);
  const std::int64_t rebuilds = LayoutRebuilder::RebuildCount();
  world_.StepFrames(2);
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds);
  EXPECT_EQ(probeA->changes, 2);
}

// Covers two roots that depend on each other through a stretched rect. Inner takes its width from
// Panel, which Column's group drives, so Inner's layout is right only if it runs after Column's.
TEST_F(LayoutRebuilderTest, ARootThatAPassResizesIsLaidOutInTheSameUpdate) {
  // Column (a group) > Panel (an element, no controller) > Inner (stretched, a group of
  // its own: a separate root, which no walk from Column reaches).
  Ref<RectTransform> column = MakeRect("Column", nullptr, {200, 300});
  Ref<VerticalLayoutGroup> columnGroup =
      column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  // Keeps Panel at its preferred height of 50 instead of filling the column's 300. Width expansion
  // stays on, which is how Panel, with a preferred width of 0, gets the full 200.
  columnGroup->SetChildForceExpandHeight(false);
  Ref<TestLayoutElement> panel = MakeElement("Panel", column, {0, 0}, {0, 50});
  Ref<RectTransform> inner = MakeRect("Inner", RectOf(panel), {0, 0});
  inner->SetAnchorMin({0, 0});
  inner->SetAnchorMax({1, 1});
  Ref<HorizontalLayoutGroup> innerGroup =
      inner->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  innerGroup->SetChildAlignment(TextAnchor::UpperRight);
  innerGroup->SetChildForceExpandWidth(false);
  Ref<TestLayoutElement> x = MakeElement("X", inner, {0, 0}, {20, 10});
  // Panel has no layout controller, so the climb from X stops at Inner and does not go on to
  // Column.
  EXPECT_EQ(LayoutRebuilder::FindLayoutRoot(RectOf(x)).Get(), inner.Get());
  world_.Step();
  ExpectBox(*RectOf(x), {180, 0, 20, 50}, "X at first");

  // The inner root is marked first, the outer one second; the outer pass resizes the inner.
  x->SetSizes({0, 0}, {30, 10});
  // Widens Panel, and with it Inner, to 260 during Column's pass. X then belongs at 260 - 30 =
  // 230; a result of 170 would mean that Inner had been laid out at the old width of 200 alone.
  column->SetSizeDelta({260, 300});
  world_.Step();
  ExpectBox(*RectOf(x), {230, 0, 30, 50}, "X after one update");
}

// Makes a layout that dirties itself in each pass, to check that one update ends anyway, reports
// the root by name and keeps the remaining mark for later.
TEST_F(LayoutRebuilderTest, ALayoutThatNeverSettlesIsCutAfterTheRoundLimit) {
  Ref<RectTransform> row = MakeRect("Restless", nullptr, {300, 100});
  row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  Ref<TestLayoutElement> element = MakeElement("A", row, {0, 0}, {50, 20});
  // Runs inside the horizontal calculation, so the row is marked again while it is being rebuilt
  // and each round creates the need for the next.
  element->onCalculate = [](TestLayoutElement& self) {
    LayoutRebuilder::MarkLayoutForRebuild(self.GetTransform().As<RectTransform>());
  };
  const std::int64_t rebuilds = LayoutRebuilder::RebuildCount();
  world_.Step();
  // Each round rebuilds the row once, so the count grows by the limit. The message checked below
  // spells that limit out as 8, so changing the constant means changing the text too.
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + LayoutRebuilder::kMaxLayoutRounds);
  EXPECT_TRUE(world_.Logged(LogType::Error, "'Restless' did not settle after 8 rounds"));
  EXPECT_EQ(world_.FailureCount(), 1u);

  // The rest waits for the next update, which settles once the element stops marking.
  element->onCalculate = nullptr;
  world_.Step();
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + LayoutRebuilder::kMaxLayoutRounds + 1);
  // The extra step shows that the leftover mark was used up by the single rebuild before it, as
  // the count stays put.
  world_.Step();
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + LayoutRebuilder::kMaxLayoutRounds + 1);
  EXPECT_EQ(world_.FailureCount(), 1u);
  world_.ClearLog();
}

// An exception thrown while one root is calculated must not end the update for the others. Broken
// is built and marked before Good.
TEST_F(LayoutRebuilderTest, AThrowingElementIsLoggedAndTheOtherRootsAreStillLaidOut) {
  Ref<RectTransform> broken = MakeRect("Broken", nullptr, {300, 100});
  broken->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  MakeElement("Bad", broken, {0, 0}, {50, 20})->onCalculate = [](TestLayoutElement&) {
    throw std::runtime_error("no size today");
  };
  Ref<RectTransform> good = MakeRect("Good", nullptr, {300, 100});
  Ref<HorizontalLayoutGroup> group = good->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  // With expansion on, Fine would fill the 300 instead of taking its preferred 50, and the width
  // check below would fail.
  group->SetChildForceExpandWidth(false);
  Ref<TestLayoutElement> fine = MakeElement("Fine", good, {0, 0}, {50, 20});
  world_.Step();
  // One entry means that the failing root is not tried again within the same update.
  EXPECT_EQ(world_.LogCount(LogType::Exception), 1u);
  EXPECT_TRUE(world_.Logged(LogType::Exception, "no size today"));
  // Fine's rect was created 100 wide, so 50 shows that its group really ran.
  EXPECT_FLOAT_EQ(RectOf(fine)->Rect().Width(), 50);
  world_.ClearLog();
}

// Exercises the search on its own: no step is run, so the answers come from the hierarchy and the
// enabled components as they stand. Leaf carries no layout element, which shows that a plain child
// is enough to find the groups above it.
TEST_F(LayoutRebuilderTest, MarkingFindsTheOutermostGroupOfTheChainOrNothing) {
  Ref<RectTransform> outer = MakeRect("Outer", nullptr, {300, 300});
  outer->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  Ref<RectTransform> middle = MakeRect("Middle", outer, {100, 100});
  middle->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  Ref<RectTransform> leaf = MakeRect("Leaf", middle, {10, 10});
  Ref<RectTransform> loose = MakeRect("Loose", nullptr, {10, 10});
  Ref<RectTransform> fitted = MakeRect("Fitted", nullptr, {10, 10});
  // A fitter drives its own rect, so a rect with no group above it can still be a layout root.
  fitted->GetGameObject()->AddComponent<ContentSizeFitter>();
  EXPECT_EQ(LayoutRebuilder::FindLayoutRoot(leaf).Get(), outer.Get());
  EXPECT_EQ(LayoutRebuilder::FindLayoutRoot(middle).Get(), outer.Get());
  EXPECT_EQ(LayoutRebuilder::FindLayoutRoot(loose).Get(), nullptr);  // nothing to lay out
  EXPECT_EQ(LayoutRebuilder::FindLayoutRoot(fitted).Get(), fitted.Get());
  // A disabled group breaks the chain.
  outer->GetGameObject()->GetComponent<VerticalLayoutGroup>()->SetEnabled(false);
  // With Outer's group off, the search from Leaf ends at Middle, the highest group still enabled.
  EXPECT_EQ(LayoutRebuilder::FindLayoutRoot(leaf).Get(), middle.Get());
}

// The fields as content writes them, and the layout they make.
constexpr const char* kList = R"({"objects": [{"name": "List", "id": 1,
  "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 300]}},
  "components": [
    {"type": "VerticalLayoutGroup", "fields": {
      "padding": {"left": 4, "right": 6, "top": 8, "bottom": 2}, "childAlignment": 4,
      "spacing": 3, "childForceExpandWidth": false, "childForceExpandHeight": false,
      "childControlWidth": true, "childControlHeight": true, "childScaleWidth": false,
      "childScaleHeight": false, "reverseArrangement": false}},
    {"type": "ContentSizeFitter", "fields": {"horizontalFit": 0, "verticalFit": 2}}],
  "children": [
    {"name": "Item", "transform": {"type": "RectTransform"}, "components": [
      {"type": "LayoutElement", "fields": {"ignoreLayout": false, "minWidth": -1,
        "minHeight": 10, "preferredWidth": 120, "preferredHeight": 30, "flexibleWidth": -1,
        "flexibleHeight": -1, "layoutPriority": 1}}]},
    {"name": "Grid", "transform": {"type": "RectTransform"}, "components": [
      {"type": "GridLayoutGroup", "fields": {"padding": {"top": 1}, "startCorner": 1,
        "startAxis": 1, "cellSize": [40, 40], "spacing": [2, 2], "constraint": 1,
        "constraintCount": 3}}]}]}]})";

// Checks first that each field arrives, with enums given as numbers (childAlignment 4 is
// MiddleCenter), and then that the layout uses them.
TEST_F(LayoutRebuilderTest, LayoutComponentsReadTheirFieldsFromContentData) {
  Ref<GameObject> list = world_.InstantiateJson(kList);
  Ref<VerticalLayoutGroup> group = list->GetComponent<VerticalLayoutGroup>();
  // Stops the test here if the component was not created, since the following lines dereference
  // it.
  ASSERT_TRUE(group);
  EXPECT_EQ(group->Padding(), (RectOffset{4, 6, 8, 2}));
  EXPECT_EQ(group->ChildAlignment(), TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(group->Spacing(), 3);
  EXPECT_FALSE(group->ChildForceExpandWidth());
  EXPECT_EQ(list->GetComponent<ContentSizeFitter>()->VerticalFit(),
            ContentSizeFitter::FitMode::PreferredSize);
  Ref<LayoutElement> item =
      list->GetTransform()->Find("Item")->GetGameObject()->GetComponent<LayoutElement>();
  EXPECT_FLOAT_EQ(item->MinHeight(), 10);
  EXPECT_FLOAT_EQ(item->PreferredWidth(), 120);
  EXPECT_FLOAT_EQ(item->MinWidth(), -1);
  Ref<GridLayoutGroup> grid =
      list->GetTransform()->Find("Grid")->GetGameObject()->GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid->StartCorner(), GridLayoutGroup::Corner::UpperRight);
  EXPECT_EQ(grid->StartAxis(), GridLayoutGroup::Axis::Vertical);
  EXPECT_EQ(grid->GetConstraint(), GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->ConstraintCount(), 3);
  // The data gives just the top padding; the sides it leaves out stay at zero.
  EXPECT_EQ(grid->Padding(), (RectOffset{0, 0, 1, 0}));
  EXPECT_FLOAT_EQ(grid->CellSize().x, 40);

  world_.Step();
  const Ref<RectTransform> listRect = list->GetTransform().As<RectTransform>();
  // The grid has no cells: its height is its padding, its width three columns.
  EXPECT_FLOAT_EQ(listRect->Rect().Height(), 8 + 30 + 3 + 1 + 2);
  // Padding leaves 200 - 4 - 6 = 190 across. The item is centred in it at 4 + (190 - 120) / 2 =
  // 39, and starts below the top padding of 8.
  ExpectBox(*item->GetTransform().As<RectTransform>(), {39, 8, 120, 30}, "item");
  // Three 40-wide columns with two gaps of 2 make 124, centred at 4 + (190 - 124) / 2 = 37. The
  // top is 8 + 30 + 3 = 41, below the item and the spacing.
  ExpectBox(*grid->GetTransform().As<RectTransform>(), {37, 41, 124, 1}, "grid");
}

}  // namespace
}  // namespace Engine::UiTests
