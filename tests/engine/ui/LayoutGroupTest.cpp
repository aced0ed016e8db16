/*
 * Checks how horizontal and vertical groups place and size their children. A table describes a
 * group and its children, and one parameterised test builds them, steps the world and compares
 * each box with the expected one, or with the box from before the step for children the group must
 * leave alone. The tests after the table cover the sizes a group reports, groups inside groups,
 * heights that depend on the width, and refused settings. Boxes are measured from the parent's top
 * left corner with y growing downwards.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/LayoutTestSupport.h"

namespace Engine::UiTests {
namespace {

// In min, preferred and flexible, -1 means not given. A child with none of the three gets no test
// layout element, and its own size is all the group has to go by.
struct ChildSpec {
  Vector2 min{-1.0f, -1.0f};
  Vector2 preferred{-1.0f, -1.0f};
  Vector2 flexible{-1.0f, -1.0f};
  Vector2 size{100.0f, 100.0f};  // its size delta before the layout
  bool active = true;
  // Sets the flag through a LayoutElement of its own, next to the test element that reports the
  // sizes.
  bool ignore = false;
  float scaleX = 1.0f;
  std::optional<Box> expected{};  // none: the group leaves it where it was
};

// The defaults let the group control both sizes and expand neither, so a case names only what it
// changes.
struct GroupCase {
  const char* name;
  bool vertical = false;
  Vector2 groupSize{300.0f, 100.0f};
  RectOffset padding{};
  float spacing = 0.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // With control off a child keeps its own size and is aligned inside its cell; with control on it
  // is resized to fill the cell.
  bool controlWidth = true;
  bool controlHeight = true;
  // Shares the surplus equally. Preferred widths 50 and 70 in 300 leave 180, so each gains 90 and
  // the boxes are 140 and 160 wide. Without control, widths 40 and 60 leave 200 and make cells of
  // 140 and 160; centred in them, the children start at 50 and 140 + 50 = 190.
  bool expandWidth = false;
  bool expandHeight = false;
  // Counts a child by its scaled width: 50 at scale 2 takes 100, so the next child starts at 100.
  bool scaleWidth = false;
  // Lays the last child out first: the one 70 wide starts at 0 and the one 50 wide follows at 70.
  bool reverse = false;
  std::vector<ChildSpec> children{};
};

std::ostream& operator<<(std::ostream& out, const GroupCase& c) { return out << c.name; }

const RectOffset kPadding{10, 20, 5, 15};  // left, right, top, bottom
const Vector2 kUnset{-1.0f, -1.0f};

// For children that give a preferred size only; min and flexible stay unset.
ChildSpec Sized(Vector2 preferred, Box expected) {
  return {.preferred = preferred, .expected = expected};
}

// Between the totals, min sizes need 50 + 20 + 10 = 80 and preferred ones 100 + 80 + 10 = 190. A
// width of 150 is 70 / 110 of the way, so the children get 50 + 50 * 0.636 = 81.8 and 20 + 60 *
// 0.636 = 58.2. With flexible sizes 1 and 3 the surplus of 200 splits into 50 and 150. For lower
// right alignment the row is 120 wide and starts at 300 - 120 = 180.
const GroupCase kGroupCases[] = {
    {.name = "horizontal: padding and spacing around preferred sizes",
     .padding = kPadding,
     .spacing = 4.0f,
     .children = {Sized({50, 30}, {10, 5, 50, 30}), Sized({70, 40}, {64, 5, 70, 40})}},
    {.name = "horizontal: inactive and ignored children take no place",
     .padding = kPadding,
     .spacing = 4.0f,
     .children = {Sized({50, 30}, {10, 5, 50, 30}),
                  {.preferred = {999, 999}, .active = false},
                  {.preferred = {999, 999}, .ignore = true},
                  Sized({70, 40}, {64, 5, 70, 40})}},
    {.name = "vertical: padding, spacing, inactive and ignored children",
     .vertical = true,
     .groupSize = {100, 300},
     .padding = kPadding,
     .spacing = 4.0f,
     .children = {Sized({30, 50}, {10, 5, 30, 50}),
                  {.preferred = {999, 999}, .ignore = true},
                  {.preferred = {999, 999}, .active = false},
                  Sized({40, 70}, {10, 59, 40, 70})}},
    {.name = "horizontal: lower right alignment",
     .spacing = 10.0f,
     .alignment = TextAnchor::LowerRight,
     .children = {Sized({50, 20}, {180, 80, 50, 20}), Sized({60, 30}, {240, 70, 60, 30})}},
    {.name = "vertical: middle centre alignment",
     .vertical = true,
     .groupSize = {100, 300},
     .alignment = TextAnchor::MiddleCenter,
     .children = {Sized({30, 40}, {35, 100, 30, 40}), Sized({50, 60}, {25, 140, 50, 60})}},
    {.name = "horizontal: force expand with control fills the room",
     .expandWidth = true,
     .expandHeight = true,
     .children = {Sized({50, 20}, {0, 0, 140, 100}), Sized({70, 20}, {140, 0, 160, 100})}},
    {.name = "horizontal: force expand without control aligns children in their cells",
     .alignment = TextAnchor::UpperCenter,
     .controlWidth = false,
     .controlHeight = false,
     .expandWidth = true,
     .children = {{.size = {40, 20}, .expected = Box{50, 0, 40, 20}},
                  {.size = {60, 30}, .expected = Box{190, 0, 60, 30}}}},
    {.name = "horizontal: between the min and preferred totals, sizes interpolate",
     .groupSize = {150, 100},
     .spacing = 10.0f,
     .children = {{.min = {50, 10}, .preferred = {100, 10}, .expected = Box{0, 0, 81.81818f, 10}},
                  {.min = {20, 10},
                   .preferred = {80, 10},
                   .expected = Box{91.81818f, 0, 58.18182f, 10}}}},
    {.name = "horizontal: below the min total, children keep their min and overflow",
     .groupSize = {60, 100},
     .spacing = 10.0f,
     .children = {{.min = {50, 10}, .preferred = {100, 10}, .expected = Box{0, 0, 50, 10}},
                  {.min = {20, 10}, .preferred = {80, 10}, .expected = Box{60, 0, 20, 10}}}},
    {.name = "horizontal: the surplus goes to flexible sizes in proportion",
     .children = {{.preferred = {50, 10}, .flexible = {1, 0}, .expected = Box{0, 0, 100, 10}},
                  {.preferred = {50, 10}, .flexible = {3, 1}, .expected = Box{100, 0, 200, 100}}}},
    {.name = "horizontal: reverse arrangement",
     .reverse = true,
     .children = {Sized({50, 10}, {70, 0, 50, 10}), Sized({70, 10}, {0, 0, 70, 10})}},
    {.name = "horizontal: child scale counts the scaled width",
     .scaleWidth = true,
     .children = {{.preferred = {50, 10}, .scaleX = 2.0f, .expected = Box{0, 0, 100, 10}},
                  Sized({50, 10}, {100, 0, 50, 10})}},
};

class LayoutGroupTableTest : public LayoutFixture, public testing::WithParamInterface<GroupCase> {};

TEST_P(LayoutGroupTableTest, ChildrenArePlacedAndSizedByTheGroupsRules) {
  const GroupCase& c = GetParam();
  Ref<RectTransform> root = MakeRect("Group", nullptr, c.groupSize);
  // Held by the common base type, so the settings below are applied by the same calls in both
  // directions.
  Ref<HorizontalOrVerticalLayoutGroup> group;
  if (c.vertical) {
    group = root->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  } else {
    group = root->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  }
  group->SetPadding(c.padding);
  group->SetSpacing(c.spacing);
  group->SetChildAlignment(c.alignment);
  group->SetChildControlWidth(c.controlWidth);
  group->SetChildControlHeight(c.controlHeight);
  group->SetChildForceExpandWidth(c.expandWidth);
  group->SetChildForceExpandHeight(c.expandHeight);
  group->SetChildScaleWidth(c.scaleWidth);
  group->SetReverseArrangement(c.reverse);

  std::vector<Ref<RectTransform>> children;
  for (std::size_t i = 0; i < c.children.size(); ++i) {
    const ChildSpec& spec = c.children[i];
    Ref<RectTransform> child = MakeRect("Child" + std::to_string(i), root, spec.size);
    // Adding the element to a child without sizes would change the case that tests a group without
    // control, where the size comes from the rect alone.
    const bool hasSizes = spec.min.x != kUnset.x || spec.min.y != kUnset.y ||
                          spec.preferred.x != kUnset.x || spec.preferred.y != kUnset.y ||
                          spec.flexible.x != kUnset.x || spec.flexible.y != kUnset.y;
    if (hasSizes) {
      child->GetGameObject()->AddComponent<TestLayoutElement>()->SetSizes(spec.min, spec.preferred,
                                                                          spec.flexible);
    }
    if (spec.ignore) child->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    if (spec.scaleX != 1.0f) child->SetLocalScale({spec.scaleX, 1.0f, 1.0f});
    if (!spec.active) child->GetGameObject()->SetActive(false);
    children.push_back(child);
  }
  std::vector<Box> before;
  // Taken before the step, since the layout runs in it. Inactive and ignored children have no
  // expected box and are compared with these.
  for (const Ref<RectTransform>& child : children) before.push_back(BoxInParent(*child));

  world_.Step();

  for (std::size_t i = 0; i < children.size(); ++i) {
    const ChildSpec& spec = c.children[i];
    ExpectBox(*children[i], spec.expected ? *spec.expected : before[i],
              "child " + std::to_string(i));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutGroupTableTest, testing::ValuesIn(kGroupCases));

using LayoutGroupTest = LayoutFixture;

TEST_F(LayoutGroupTest, AGroupReportsItsChildrensTotalsAsALayoutElement) {
  Ref<RectTransform> root = MakeRect("Row", nullptr, {300, 100});
  Ref<HorizontalLayoutGroup> row = root->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  row->SetPadding(kPadding);
  row->SetSpacing(4.0f);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  MakeElement("A", root, {10, 20}, {50, 30}, {1, 0});
  MakeElement("B", root, {5, 25}, {70, 40}, {2, 0});
  MakeElement("Inactive", root, {99, 99}, {99, 99}, {9, 9})->GetGameObject()->SetActive(false);
  // Rebuilds at once instead of waiting for a step, so the totals can be read directly afterwards.
  LayoutRebuilder::ForceRebuildLayoutImmediate(root);

  // Along the row: sums plus padding and one spacing; across: the largest plus padding.
  EXPECT_FLOAT_EQ(row->MinWidth(), 30 + 10 + 4 + 5);
  // The 30 is the left and right padding, 10 + 20, and the 4 is the single gap between the two
  // active children. The inactive child's 99 and 9 must show up in none of the totals.
  EXPECT_FLOAT_EQ(row->PreferredWidth(), 30 + 50 + 4 + 70);
  EXPECT_FLOAT_EQ(row->FlexibleWidth(), 3);
  EXPECT_FLOAT_EQ(row->MinHeight(), 20 + 25);
  EXPECT_FLOAT_EQ(row->PreferredHeight(), 20 + 40);
  EXPECT_FLOAT_EQ(row->FlexibleHeight(), 0);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(root), 154);
}

TEST_F(LayoutGroupTest, NestedGroupsLayOutRowsFromTheirPreferredSizesInOneUpdate) {
  // A column of two rows; each row lays out two elements in the width the column gives it.
  Ref<RectTransform> columnRect = MakeRect("Column", nullptr, {400, 300});
  Ref<VerticalLayoutGroup> column =
      columnRect->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(10.0f);
  column->SetChildForceExpandHeight(false);  // widths stretch, heights are the preferred ones
  std::vector<Ref<RectTransform>> rows;
  std::vector<Ref<TestLayoutElement>> cells;
  for (int r = 0; r < 2; ++r) {
    // The size of 100 x 100 is replaced: the column gives the row its full width of 400 and the
    // row's preferred height.
    Ref<RectTransform> rowRect = MakeRect("Row" + std::to_string(r), columnRect, {100, 100});
    Ref<HorizontalLayoutGroup> row =
        rowRect->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({5, 5, 2, 2});
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);  // else the row reports flexible height 1
    rows.push_back(rowRect);
    // The label is 20 high in row 0 and 30 in row 1. With 2 px of padding above and below, the
    // rows come out 24 and 34 high, and row 1 starts at 24 + 10 = 34.
    cells.push_back(
        MakeElement("Label" + std::to_string(r), rowRect, {0, 0}, {100, 20 + 10.0f * r}));
    cells.push_back(MakeElement("Value" + std::to_string(r), rowRect, {0, 0}, {50, 20}, {1, -1}));
  }
  // The root is the outermost group, not the row that directly holds the cell. That is why a
  // change in a cell can also move the rows next to its own.
  EXPECT_EQ(LayoutRebuilder::FindLayoutRoot(RectOf(cells[3])).Get(), columnRect.Get());
  world_.Step();

  ExpectBox(*rows[0], {0, 0, 400, 24}, "row 0");
  ExpectBox(*rows[1], {0, 34, 400, 34}, "row 1");
  // Inside a row: the label at its preferred width, the value takes the rest.
  ExpectBox(*RectOf(cells[0]), {5, 2, 100, 20}, "label 0");
  // The value is the only flexible cell: 400 less 10 padding and 100 for the label leaves 290.
  ExpectBox(*RectOf(cells[1]), {105, 2, 290, 20}, "value 0");
  ExpectBox(*RectOf(cells[2]), {5, 2, 100, 30}, "label 1");
  ExpectBox(*RectOf(cells[3]), {105, 2, 290, 20}, "value 1");

  // A cell deep down grows: its row and the row below follow in the next update.
  cells[0]->SetSizes({0, 0}, {100, 40});
  // Row 0 grows to 40 + 4 = 44, so row 1 moves to 54. One step must carry the change up to the
  // column and back down.
  world_.Step();
  ExpectBox(*rows[0], {0, 0, 400, 44}, "row 0 grown");
  ExpectBox(*rows[1], {0, 54, 400, 34}, "row 1 moved");
}

TEST_F(LayoutGroupTest, AWidthDependentHeightSeesTheWidthTheHorizontalPassGave) {
  Ref<RectTransform> columnRect = MakeRect("Column", nullptr, {240, 500});
  Ref<VerticalLayoutGroup> column =
      columnRect->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  column->SetChildForceExpandHeight(false);
  // The preferred width of 1000 is far more than the column has. A height worked out from it would
  // be one line of 20; the width really given, 240, needs ceil(1000 / 240) = 5 lines, or 100.
  Ref<TestLayoutElement> text = MakeElement("Text", columnRect, {0, 0}, {1000, 0});
  // Wraps like a text of 1000 units in lines of 20 units height.
  text->heightForWidth = [](float width) { return 20.0f * std::ceil(1000.0f / width); };
  Ref<TestLayoutElement> below = MakeElement("Below", columnRect, {0, 0}, {10, 10});
  world_.Step();
  ExpectBox(*RectOf(text), {0, 0, 240, 100}, "text");  // 5 lines at width 240
  ExpectBox(*RectOf(below), {0, 100, 240, 10}, "below");
}

TEST_F(LayoutGroupTest, SettingsRefuseAnAlignmentOutsideTheNineAnchors) {
  Ref<VerticalLayoutGroup> group = world_.CreateWith<VerticalLayoutGroup>("Group");
  // One value past each end of the range. The last check shows that a refused call leaves the old
  // setting in place.
  EXPECT_THROW(group->SetChildAlignment(static_cast<TextAnchor>(9)), ArgumentOutOfRangeError);
  EXPECT_THROW(group->SetChildAlignment(static_cast<TextAnchor>(-1)), ArgumentOutOfRangeError);
  EXPECT_EQ(group->ChildAlignment(), TextAnchor::UpperLeft);
}

}  // namespace
}  // namespace Engine::UiTests
