/*
 * Checks where a grid group puts its children and what preferred size it reports. A table of cases
 * runs through one parameterised test, which builds a grid from the case, steps the world once and
 * compares each child's box with the one computed from its expected column and row. The tests
 * after it cover what the table leaves out: alignment of a block smaller than the group, a new
 * flow after a resize, and settings out of range. Layout happens in the world's step, so boxes and
 * preferred sizes are read after it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/LayoutTestSupport.h"

namespace Engine::UiTests {
namespace {

struct GridCase {
  const char* name;
  Vector2 groupSize{400.0f, 300.0f};
  RectOffset padding{};
  Vector2 cellSize{50.0f, 40.0f};
  Vector2 spacing{0.0f, 0.0f};
  GridLayoutGroup::Corner corner = GridLayoutGroup::Corner::UpperLeft;
  GridLayoutGroup::Axis axis = GridLayoutGroup::Axis::Horizontal;
  GridLayoutGroup::Constraint constraint = GridLayoutGroup::Constraint::Flexible;
  // Has an effect only with one of the two fixed constraints; a flexible grid derives its columns
  // from the width.
  std::int32_t count = 2;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Must equal the number of entries in the cell list, which the test asserts before it indexes
  // that list.
  int children = 0;
  // Each child's cell (column, row) in the grid's top-left-first numbering.
  std::vector<std::pair<int, int>> cells;
  Vector2 preferred{};  // the grid's reported preferred size
};

// GoogleTest uses this to print the case when it fails.
std::ostream& operator<<(std::ostream& out, const GridCase& c) { return out << c.name; }

using Corner = GridLayoutGroup::Corner;
using GridAxis = GridLayoutGroup::Axis;
using Constraint = GridLayoutGroup::Constraint;

// In the flexible case (230 + 10) / (50 + 10) gives 4 columns, so children 4 and 5 open a second
// row. The preferred width there assumes 3 columns, while the preferred height counts the 2 rows
// really laid out. In the lower right case 5 children in 2 columns need 3 rows: filling starts at
// column 1, row 2, climbs to row 0 and goes on in column 0, leaving the upper left cell empty.
const GridCase kGridCases[] = {
    {.name = "fixed column count fills rows from the upper left",
     .padding = {10, 0, 20, 0},
     .spacing = {5, 10},
     .constraint = Constraint::FixedColumnCount,
     .count = 3,
     .children = 7,
     .cells = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}},
     .preferred = {10 + 3 * 50 + 2 * 5, 20 + 3 * 40 + 2 * 10}},
    {.name = "flexible: as many columns as fit the width",
     .groupSize = {230, 300},
     .spacing = {10, 10},
     .children = 6,
     .cells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}},
     // Preferred width: ceil(sqrt(6)) = 3 columns; height: the 2 rows at this width.
     .preferred = {3 * 50 + 2 * 10, 2 * 40 + 10}},
    {.name = "lower right corner, vertical start axis, fixed columns",
     .corner = Corner::LowerRight,
     .axis = GridAxis::Vertical,
     .constraint = Constraint::FixedColumnCount,
     .count = 2,
     .children = 5,
     .cells = {{1, 2}, {1, 1}, {1, 0}, {0, 2}, {0, 1}},
     .preferred = {2 * 50, 3 * 40}},
    {.name = "fixed row count fills the rows it needs",
     .constraint = Constraint::FixedRowCount,
     .count = 2,
     .children = 5,
     .cells = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}},
     .preferred = {3 * 50, 2 * 40}},
};

class LayoutGridTableTest : public LayoutFixture, public testing::WithParamInterface<GridCase> {};

TEST_P(LayoutGridTableTest, CellsFollowTheConstraintCornerAndAxis) {
  const GridCase& c = GetParam();
  Ref<RectTransform> root = MakeRect("Grid", nullptr, c.groupSize);
  Ref<GridLayoutGroup> grid = root->GetGameObject()->AddComponent<GridLayoutGroup>();
  grid->SetPadding(c.padding);
  grid->SetCellSize(c.cellSize);
  grid->SetSpacing(c.spacing);
  grid->SetStartCorner(c.corner);
  grid->SetStartAxis(c.axis);
  grid->SetConstraint(c.constraint);
  grid->SetConstraintCount(c.count);
  grid->SetChildAlignment(c.alignment);
  std::vector<Ref<RectTransform>> children;
  for (int i = 0; i < c.children; ++i) {
    // Children bring sizes of their own; the grid gives each the cell size.
    children.push_back(MakeElement("Cell" + std::to_string(i), root, {1, 1}, {500, 500})
                           ->GetTransform()
                           .As<RectTransform>());
  }
  world_.Step();

  ASSERT_EQ(children.size(), c.cells.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto [column, row] = c.cells[i];
    // A cell's origin is the padding plus whole steps of cell size and spacing. In the first case
    // the last child, at column 0 and row 2, lands at x 10 and y 20 + 2 * (40 + 10) = 120.
    const Box expected{static_cast<float>(c.padding.left) + (c.cellSize.x + c.spacing.x) * column,
                       static_cast<float>(c.padding.top) + (c.cellSize.y + c.spacing.y) * row,
                       c.cellSize.x, c.cellSize.y};
    ExpectBox(*children[i], expected, "cell " + std::to_string(i));
  }
  EXPECT_FLOAT_EQ(grid->PreferredWidth(), c.preferred.x);
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), c.preferred.y);
  EXPECT_FLOAT_EQ(grid->FlexibleWidth(), -1);  // not set: a grid does not stretch
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutGridTableTest, testing::ValuesIn(kGridCases));

using LayoutGridTest = LayoutFixture;

TEST_F(LayoutGridTest, ChildAlignmentPlacesTheBlockOfUsedCells) {
  Ref<RectTransform> root = MakeRect("Grid", nullptr, {200, 200});
  Ref<GridLayoutGroup> grid = root->GetGameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({50, 50});
  grid->SetConstraint(Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  // The block that is centred is 2 x 2 cells, or 100 x 100, so it starts at (200 - 100) / 2 = 50
  // on both axes. The third child stays in the left column of its row; it is not centred by
  // itself.
  grid->SetChildAlignment(TextAnchor::MiddleCenter);
  std::vector<Ref<RectTransform>> cells;
  for (int i = 0; i < 3; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), root, {7, 7}));
  world_.Step();
  ExpectBox(*cells[0], {50, 50, 50, 50}, "cell 0");
  ExpectBox(*cells[1], {100, 50, 50, 50}, "cell 1");
  ExpectBox(*cells[2], {50, 100, 50, 50}, "cell 2");
}

TEST_F(LayoutGridTest, AFlexibleGridReflowsWhenItsWidthChanges) {
  Ref<RectTransform> root = MakeRect("Grid", nullptr, {230, 300});
  Ref<GridLayoutGroup> grid = root->GetGameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({50, 40});
  grid->SetSpacing({10, 10});
  std::vector<Ref<RectTransform>> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), root, {7, 7}));
  world_.Step();
  ExpectBox(*cells[4], {0, 50, 50, 40}, "4 columns: cell 4 opens the second row");

  // (120 + 10) / (50 + 10) is a little over 2, so two whole columns fit. Six children then take
  // three rows, and cell 5 lands in column 1, row 2, at x 60 and y 100.
  root->SetSizeDelta({120, 300});  // two columns fit now
  world_.Step();
  ExpectBox(*cells[2], {0, 50, 50, 40}, "2 columns: cell 2 opens the second row");
  ExpectBox(*cells[5], {60, 100, 50, 40}, "2 columns: cell 5");
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 3 * 40 + 2 * 10);
}

TEST_F(LayoutGridTest, SettingsRefuseValuesOutsideTheirRange) {
  Ref<GridLayoutGroup> grid = world_.CreateWith<GridLayoutGroup>("Grid");
  // Enum values out of range throw, while a constraint count below 1 is raised to 1 without an
  // error.
  EXPECT_THROW(grid->SetStartCorner(static_cast<Corner>(4)), ArgumentOutOfRangeError);
  EXPECT_THROW(grid->SetConstraint(static_cast<Constraint>(3)), ArgumentOutOfRangeError);
  grid->SetConstraintCount(0);
  EXPECT_EQ(grid->ConstraintCount(), 1);
}

}  // namespace
}  // namespace Engine::UiTests
