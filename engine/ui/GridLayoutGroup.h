#pragma once
// Engine::GridLayoutGroup: lays its children out in cells of one size (cellSize), with
// spacing between cells and the padding around them. Every child gets the cell size.
// Children fill the grid in sibling order from startCorner along startAxis (a row at a
// time for Horizontal, a column at a time for Vertical). The number of columns and rows:
//   Flexible          as many cells as fit across the room inside the padding along the
//                     start axis (at least one); the other count follows;
//   FixedColumnCount  constraintCount columns, as many rows as the children need;
//   FixedRowCount     constraintCount rows, as many columns as the children need.
// The block of used cells is placed inside the padding by childAlignment.
// Reported sizes: width min and preferred from the column count (Flexible: min one
// column, preferred ceil(sqrt(n)) columns); height min = preferred from the row count
// (Flexible: the rows needed at the current width); no flexible size.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup final : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup, LayoutGroup)
  ENGINE_FIELDS(startCorner_, startAxis_, cellSize_, spacing_, constraint_, constraintCount_)

 public:
  // The usual engine's numbering.
  enum class Corner : std::int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };
  enum class Constraint : std::int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  GridLayoutGroup() = default;

  // ---- Settings (enum values outside their range are ArgumentOutOfRangeError) ----
  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner value);
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis value);
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 value);
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 value);
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint value);
  // At least 1 (smaller values are raised to 1).
  std::int32_t ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(std::int32_t value);

  // ---- Layout ----
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  // Cells that fit across `room` along an axis, at least 1.
  std::int32_t CellsThatFit(int axis, float room) const;
  std::int32_t Count() const { return constraintCount_ < 1 ? 1 : constraintCount_; }

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_{0.0f, 0.0f};
  Constraint constraint_ = Constraint::Flexible;
  std::int32_t constraintCount_ = 2;
};

}  // namespace Engine
