/*
 * Arranges children in a grid of equally sized cells. The two input passes report the width and
 * height the grid wants, and the two layout passes then set sizes and finally positions. The
 * passes depend on their order: without a fixed row or column count, the wanted height follows
 * from the current width, so the width must be settled first. Setters mark the layout dirty when a
 * value changes rather than moving children themselves.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

// An enum can hold any integer through a cast, so the value is checked before it is stored; a
// rejected value leaves the setting as it was.
template <class E>
void CheckEnum(E value, std::int32_t last, const char* step) {
  const auto index = static_cast<std::int32_t>(value);
  if (index < 0 || index > last) {
    throw ArgumentOutOfRangeError(std::string("GridLayoutGroup::") + step + ": " +
                                  std::to_string(index) + " is out of range (0.." +
                                  std::to_string(last) + ")");
  }
}

// Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
std::int32_t CeilDiv(std::int32_t a, std::int32_t b) { return b <= 0 ? a : (a + b - 1) / b; }

// The extent of `cells` cells with spacing between them (none for no cell).
float Extent(std::int32_t cells, float cell, float spacing) {
  // Spacing lies only between cells: 3 cells of 100 with spacing 10 take 320, not 330.
  if (cells <= 0) return 0.0f;
  return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
}

}  // namespace

// ---- Settings ----

void GridLayoutGroup::SetStartCorner(Corner value) {
  CheckEnum(value, 3, "SetStartCorner");
  SetProperty(startCorner_, value);
}

void GridLayoutGroup::SetStartAxis(Axis value) {
  CheckEnum(value, 1, "SetStartAxis");
  SetProperty(startAxis_, value);
}

void GridLayoutGroup::SetCellSize(Vector2 value) {
  // Setting the same size again does not trigger a new layout.
  if (value.x == cellSize_.x && value.y == cellSize_.y) return;
  cellSize_ = value;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 value) {
  if (value.x == spacing_.x && value.y == spacing_.y) return;
  spacing_ = value;
  SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value) {
  CheckEnum(value, 2, "SetConstraint");
  SetProperty(constraint_, value);
}

void GridLayoutGroup::SetConstraintCount(std::int32_t value) {
  // Zero and negative counts become 1, so the stored count can serve as a divisor.
  SetProperty(constraintCount_, std::max<std::int32_t>(1, value));
}

// ---- Layout ----

std::int32_t GridLayoutGroup::CellsThatFit(int axis, float room) const {
  // The last cell has no spacing after it, so one spacing is added to the room before dividing by
  // the step. With cells of 100 and spacing 10, a room of 320 gives 330 / 110 = 3 cells, and 319
  // gives 2.
  const float step = cellSize_[axis] + spacing_[axis];
  // Cells that do not advance never fill the room, and a zero step must not reach the division.
  if (step <= 0.0f) return std::numeric_limits<std::int32_t>::max();
  // The small allowance keeps a room of exactly n cells from losing one to rounding.
  const float fit = std::floor((room + spacing_[axis] + 0.001f) / step);
  // The negated comparison also catches NaN; a room too small for one cell still gets one.
  if (!(fit >= 1.0f)) return 1;
  // The bound is the largest float below the int32 limit, so the cast stays in range.
  return fit >= 2147483520.0f ? std::numeric_limits<std::int32_t>::max()
                              : static_cast<std::int32_t>(fit);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const auto n = static_cast<std::int32_t>(RectChildren().size());
  std::int32_t minColumns = 0;
  std::int32_t preferredColumns = 0;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      minColumns = preferredColumns = Count();
      break;
    case Constraint::FixedRowCount:
      // With the rows fixed, the columns follow from the child count: 7 children in 3 rows need 3.
      minColumns = preferredColumns = CeilDiv(n, Count());
      break;
    default:
      // Without a constraint the grid can shrink to one column and prefers a roughly square shape:
      // 10 children ask for 4 columns.
      minColumns = 1;
      preferredColumns = static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<double>(n))));
      break;
  }
  const float padding = static_cast<float>(Padding().Horizontal());
  const float min = padding + Extent(minColumns, cellSize_.x, spacing_.x);
  const float preferred = padding + Extent(preferredColumns, cellSize_.x, spacing_.x);
  // Preferred must not fall below min: with no children and no constraint it covers 0 columns,
  // while min still covers one.
  SetLayoutInputForAxis(min, std::max(min, preferred), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const auto n = static_cast<std::int32_t>(RectChildren().size());
  std::int32_t rows = 0;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      rows = CeilDiv(n, Count());
      break;
    case Constraint::FixedRowCount:
      rows = Count();
      break;
    default: {
      // Reads the width as it is now. With room for 320, cells of 100, spacing 10 and 7 children,
      // 3 columns fit and 3 rows are asked for.
      const float room = OwnRectNow().Width() - static_cast<float>(Padding().Horizontal());
      rows = CeilDiv(n, CellsThatFit(0, room));
      break;
    }
  }
  const float height =
      static_cast<float>(Padding().Vertical()) + Extent(rows, cellSize_.y, spacing_.y);
  // Minimum and preferred height are the same, because the row count is already decided.
  SetLayoutInputForAxis(height, height, -1.0f, 1);
}

// Sizes first; positions in the vertical pass, when the room on both axes is final (the
// column count may depend on the height). Moving a child sideways there changes no width.
void GridLayoutGroup::SetLayoutHorizontal() {
  const Engine::Rect ownRect = OwnRectNow();
  for (const Ref<RectTransform>& child : RectChildren()) {
    // No position is passed, so this pass settles only the cell size.
    if (child) SetChildCell(*child, ownRect, std::nullopt, cellSize_);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const std::vector<Ref<RectTransform>>& children = RectChildren();
  const auto n = static_cast<std::int32_t>(children.size());
  // The clamps below use n as their upper bound and 1 as their lower, which requires at least one
  // child.
  if (n == 0) return;
  const Engine::Rect ownRect = OwnRectNow();
  const Vector2 size = ownRect.Size();
  const RectOffset padding = Padding();

  std::int32_t cellCountX = 1;
  std::int32_t cellCountY = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      cellCountX = Count();
      cellCountY = std::max(1, CeilDiv(n, cellCountX));
      break;
    case Constraint::FixedRowCount:
      cellCountY = Count();
      cellCountX = std::max(1, CeilDiv(n, cellCountY));
      break;
    default:
      cellCountX = CellsThatFit(0, size.x - static_cast<float>(padding.Horizontal()));
      cellCountY = CellsThatFit(1, size.y - static_cast<float>(padding.Vertical()));
      break;
  }

  // Odd corner values mirror the columns, and values 2 and 3 mirror the rows.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  // The main axis count is where a line wraps; actualX and actualY are the size of the block that
  // gets aligned, which can be smaller than what fits.
  std::int32_t cellsPerMainAxis = 0;
  std::int32_t actualX = 0;
  std::int32_t actualY = 0;
  if (startAxis_ == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    actualX = std::clamp(cellCountX, 1, n);
    // A fixed row count keeps its rows in the block even if filling by row leaves some empty: 4
    // children in 3 rows get 2 columns and fill 2 rows, yet the block stays 3 high.
    actualY = constraint_ == Constraint::FixedRowCount
                  ? std::min(cellCountY, n)
                  : std::clamp(cellCountY, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    // The same rule with the axes swapped: a fixed column count keeps its columns.
    actualX = constraint_ == Constraint::FixedColumnCount
                  ? std::min(cellCountX, n)
                  : std::clamp(cellCountX, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
  }

  const Vector2 required(Extent(actualX, cellSize_.x, spacing_.x),
                         Extent(actualY, cellSize_.y, spacing_.y));
  // Alignment goes by the used block, not by all the cells that would fit.
  const Vector2 start(GetStartOffset(0, required.x, size), GetStartOffset(1, required.y, size));
  for (std::int32_t i = 0; i < n; ++i) {
    // A child that is gone still uses up its index, so the others keep their cells.
    if (!children[static_cast<std::size_t>(i)]) continue;
    std::int32_t x = 0;
    std::int32_t y = 0;
    // With 3 cells to a line, child 5 lands at column 2, row 1 when filling by row, and at column
    // 1, row 2 when filling by column.
    if (startAxis_ == Axis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    // Mirroring happens inside the used block: with 3 columns, column 0 becomes 2 and column 1
    // stays.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    const Vector2 pos(start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                      start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y));
    SetChildCell(*children[static_cast<std::size_t>(i)], ownRect, pos, cellSize_);
  }
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::GridLayoutGroup)
