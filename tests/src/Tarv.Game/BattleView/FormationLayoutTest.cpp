// The formation layout: slot registration, the five layout kinds by side and marker, the
// direct placements, the three-row offsets and sorting pairs, and the timed slides.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/BattleView/FormationLayout.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

namespace Texts = Tarv::Game::BoardTexts;
using Sides = Tarv::Game::BattlePrep::BattleSideKeys;
using Engine::Vector2;
using Engine::Vector3;
using Tarv::Game::BattleView::FormationLayout;

// The keys and the marker come from the game's own constants, so these tests follow along if the
// texts change.
const std::string kPlayer(Sides::PlayerSideKey);
const std::string kOpponent(Sides::OpponentSideKey);
const std::string kMarked(Texts::kFormationMarker);
// Stands for the unmarked case; it only has to differ from the marker text.
const std::string kPlain = "plain";

// Each test starts with a slot registered as "s" at (5, 3) and an unparented view at (7, 8). The
// two positions differ on both axes, so an expected value shows which object it came from.
class FormationLayoutTest : public ::testing::Test {
 protected:
  // The slot gets its position before it is registered, because (5, 3) is the base that ResetSlot
  // later returns it to and whose y kind 2 keeps.
  void SetUp() override {
    layout_ = world_.CreateWith<FormationLayout>("Formation");
    slot_ = world_.CreateObject("Slot");
    slot_->GetTransform()->SetLocalPosition(Vector3{5.0f, 3.0f, 0.0f});
    layout_->RegisterSlot("s", slot_);
    view_ = world_.CreateObject("View");
    view_->GetTransform()->SetLocalPosition(Vector3{7.0f, 8.0f, 0.0f});
  }
  // Both helpers read local positions. The slot has no parent, so its values are also world
  // values, while the view's are relative to the slot once ApplyLayout has parented it.
  Vector3 SlotAt() const { return slot_->GetTransform()->LocalPosition(); }
  Vector3 ViewAt() const { return view_->GetTransform()->LocalPosition(); }

  // Declared before the refs, so it is destroyed after them.
  TestWorld world_;
  Engine::Ref<FormationLayout> layout_;
  Engine::Ref<Engine::GameObject> slot_;
  Engine::Ref<Engine::GameObject> view_;
};

TEST_F(FormationLayoutTest, EachKindMovesTheSlotBySideAndMarker) {
  // One ApplyLayout call and the slot position it must produce. p1 and p2 are passed through as
  // they stand; x and y are the expected slot coordinates, not the view's.
  struct Case {
    std::string kind;
    std::string side;
    std::string marker;
    bool useOffset;
    bool pinned;
    Vector2 p1;
    Vector2 p2;
    float x;
    float y;
  };
  const std::string k1(Texts::kFormationKind1), k2(Texts::kFormationKind2),
      k3(Texts::kFormationKind3), k4(Texts::kFormationKind4), k5(Texts::kFormationKind5);
  const Case cases[] = {
      // kind 1 without the offset: p1.x - 1, or +1 +1.1 for the marked player, +1 for the
      // marked opponent; y from p1.
      {k1, kPlayer, kMarked, false, false, {0.0f, 2.0f}, {}, 2.1f, 2.0f},
      {k1, kOpponent, kMarked, false, false, {0.0f, 2.0f}, {}, 1.0f, 2.0f},
      {k1, kPlayer, kPlain, false, false, {0.0f, 2.0f}, {}, -1.0f, 2.0f},
      // kind 1 with the offset: p1 - p2 plus 1.6 (marked) or -0.8.
      {k1, kOpponent, kMarked, true, false, {3.0f, 2.0f}, {1.0f, 0.5f}, 3.6f, 1.5f},
      {k1, kPlayer, kPlain, true, false, {3.0f, 2.0f}, {1.0f, 0.5f}, 1.2f, 1.5f},
      // kind 2: 1.0, 0.2 or -0.2 at the slot's base y.
      {k2, kPlayer, kPlain, false, false, {9.0f, 9.0f}, {}, 1.0f, 3.0f},
      {k2, kPlayer, kMarked, false, false, {}, {}, 0.2f, 3.0f},
      {k2, kOpponent, kMarked, false, false, {}, {}, -0.2f, 3.0f},
      // kind 3: the single-precision 1.1 - 1 for the marked player; pinned goes to 0.
      {k3, kPlayer, kMarked, false, false, {}, {}, 0.10000002f, 3.0f},
      {k3, kOpponent, kMarked, false, false, {}, {}, -1.0f, 3.0f},
      {k3, kOpponent, kPlain, false, false, {}, {}, 1.0f, 3.0f},
      {k3, kPlayer, kMarked, false, true, {}, {}, 0.0f, 3.0f},
      {"  " + k3 + "\t", kPlayer, kMarked, false, false, {}, {}, 0.10000002f, 3.0f},
      {k4, kOpponent, kMarked, false, false, {}, {}, -1.0f, 3.0f},
      {k4, kOpponent, kMarked, false, true, {}, {}, 0.0f, 3.0f},
      {k5, kPlayer, kMarked, false, true, {}, {}, 0.10000002f, 3.0f},  // no pinned case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " " + c.side + " " + c.marker);
    // Every case shares one slot, so it goes back to its base first; otherwise a kind that left x
    // or y alone would show the previous case's result.
    slot_->GetTransform()->SetLocalPosition(Vector3{5.0f, 3.0f, 0.0f});
    // Detaching the view makes the parent check below prove that this case's call did the
    // parenting, not an earlier one.
    view_->GetTransform()->SetParent({}, false);
    layout_->ApplyLayout(c.kind, view_, "s", c.marker, c.p1, c.p2, c.useOffset, c.side, c.pinned);
    EXPECT_FLOAT_EQ(SlotAt().x, c.x);
    EXPECT_FLOAT_EQ(SlotAt().y, c.y);
    EXPECT_EQ(SlotAt().z, 0.0f);
    EXPECT_EQ(view_->GetTransform()->Parent(), slot_->GetTransform());
  }
}

// The exact comparison matters here: 1.1f - 1.0f is about 0.10000002, only three float steps above
// 0.1f, and EXPECT_FLOAT_EQ accepts four. The table test above would therefore also pass with a
// plain 0.1f.
TEST_F(FormationLayoutTest, KindThreeMarkedPlayerIsExactlyTheSinglePrecisionDifference) {
  layout_->ApplyLayout(std::string(Texts::kFormationKind3), view_, "s", kMarked, {}, {}, false,
                       kPlayer, false);
  EXPECT_EQ(SlotAt().x, 1.1f - 1.0f);
  EXPECT_NE(SlotAt().x, 0.1f);
}

TEST_F(FormationLayoutTest, KindsKeepTheViewsLocalValuesExceptKindFourAndFive) {
  // Kind 2 keeps the view's local values under the slot.
  layout_->ApplyLayout(std::string(Texts::kFormationKind2), view_, "s", kPlain, {}, {}, false,
                       kPlayer, false);
  EXPECT_FLOAT_EQ(ViewAt().x, 7.0f);
  EXPECT_FLOAT_EQ(ViewAt().y, 8.0f);
  // Kind 4 zeroes the view's local x first (y kept).
  layout_->ApplyLayout(std::string(Texts::kFormationKind4), view_, "s", kPlain, {}, {}, false,
                       kPlayer, false);
  EXPECT_FLOAT_EQ(ViewAt().x, 0.0f);
  EXPECT_FLOAT_EQ(ViewAt().y, 8.0f);
}

// The expected local values are the view's world position minus the slot's: 7 - 5 = 2 and 8 - 3 =
// 5. They hold only if the view is parented before the slot moves; the other way round, x would be
// measured from the slot's new place.
TEST_F(FormationLayoutTest, KindFiveKeepsTheViewsWorldPosition) {
  view_->GetTransform()->SetParent({}, false);
  view_->GetTransform()->SetLocalPosition(Vector3{7.0f, 8.0f, 0.0f});
  layout_->ApplyLayout(std::string(Texts::kFormationKind5), view_, "s", kPlain, {}, {}, false,
                       kPlayer, false);
  // Parented while the slot sat at (5, 3): the world position (7, 8) was kept.
  EXPECT_FLOAT_EQ(ViewAt().x, 2.0f);
  EXPECT_FLOAT_EQ(ViewAt().y, 5.0f);
}

// The slot key is deliberately unregistered. That no error is thrown shows the kind is settled
// before the slot is looked up, whereas kind 2 with a missing key does throw.
TEST_F(FormationLayoutTest, KindSixAndUnknownKindsChangeNothing) {
  for (const std::string& kind : {std::string(Texts::kFormationKind6), std::string("unknown")}) {
    layout_->ApplyLayout(kind, view_, "not registered", kMarked, {1.0f, 1.0f}, {}, false, kPlayer,
                         false);
    EXPECT_FLOAT_EQ(SlotAt().x, 5.0f);
    EXPECT_FALSE(view_->GetTransform()->Parent());
    EXPECT_FLOAT_EQ(ViewAt().x, 7.0f);
  }
}

TEST_F(FormationLayoutTest, BadArgumentsFailBeforeAnythingMoves) {
  EXPECT_THROW(
      layout_->ApplyLayout(std::nullopt, view_, "s", kMarked, {}, {}, false, kPlayer, false),
      Engine::NullReferenceError);
  EXPECT_THROW(layout_->ApplyLayout(std::string(Texts::kFormationKind2), view_, "missing", kMarked,
                                    {}, {}, false, kPlayer, false),
               Engine::KeyNotFoundError);
  // Neither failed call may leave the view half attached: the missing slot has to be noticed
  // before the parenting.
  EXPECT_FALSE(view_->GetTransform()->Parent());
  EXPECT_THROW(layout_->RegisterSlot("s", world_.CreateObject()), Engine::ArgumentError);
  EXPECT_THROW(layout_->RegisterSlot("t", {}), Engine::NullReferenceError);
  EXPECT_THROW(layout_->GetSlot("missing"), Engine::KeyNotFoundError);
  // The rejected duplicate must not have replaced the first registration.
  EXPECT_EQ(layout_->GetSlot("s"), slot_);
}

TEST_F(FormationLayoutTest, ResetPutsTheSlotBackAtItsRegisteredBase) {
  layout_->ApplyLayout(std::string(Texts::kFormationKind2), view_, "s", kPlain, {}, {}, false,
                       kPlayer, false);
  // Confirms that the slot really left its base, since the reset check would otherwise pass
  // without ResetSlot doing anything.
  ASSERT_FLOAT_EQ(SlotAt().x, 1.0f);
  layout_->ResetSlot("s");
  EXPECT_FLOAT_EQ(SlotAt().x, 5.0f);
  EXPECT_FLOAT_EQ(SlotAt().y, 3.0f);
  layout_->ClearSlots();
  EXPECT_THROW(layout_->GetSlot("s"), Engine::KeyNotFoundError);
}

// These helpers are static and write the view's own position, with no slot involved. In
// PlaceViewAt y comes from the first point (2, not 9), and the marked player ends 1.1 further
// right than the marked opponent.
TEST_F(FormationLayoutTest, DirectPlacements) {
  FormationLayout::PlaceViewAt(view_, {3.0f, 2.0f}, {1.0f, 9.0f}, kMarked, kPlayer);
  EXPECT_FLOAT_EQ(ViewAt().x, 3.1f);
  EXPECT_FLOAT_EQ(ViewAt().y, 2.0f);
  FormationLayout::PlaceViewAt(view_, {3.0f, 2.0f}, {1.0f, 9.0f}, kMarked, kOpponent);
  EXPECT_FLOAT_EQ(ViewAt().x, 2.0f);

  view_->GetTransform()->SetLocalPosition(Vector3{0.0f, 4.0f, 0.0f});
  // The marked view lands at 2 + 0.5 = 2.5, the plain one at 0.5 alone. Only x is written, so y
  // stays 4 instead of taking the point's 0.
  FormationLayout::PlaceViewX(view_, 2.0f, {0.5f, 0.0f}, kMarked);
  EXPECT_FLOAT_EQ(ViewAt().x, 2.5f);
  EXPECT_FLOAT_EQ(ViewAt().y, 4.0f);
  FormationLayout::PlaceViewX(view_, 2.0f, {0.5f, 0.0f}, kPlain);
  EXPECT_FLOAT_EQ(ViewAt().x, 0.5f);

  // A plain view gets the difference of the points less 1 in x: 3 - 1 - 1 = 1. Kind 1 with the
  // offset takes off 0.8 instead, so the two are not interchangeable. PlaceViewDelta below is the
  // bare difference.
  FormationLayout::PlaceViewOffset(view_, {3.0f, 2.0f}, {1.0f, 0.5f}, kPlain);
  EXPECT_FLOAT_EQ(ViewAt().x, 1.0f);
  EXPECT_FLOAT_EQ(ViewAt().y, 1.5f);
  FormationLayout::PlaceViewDelta(view_, {3.0f, 2.0f}, {1.0f, 0.5f});
  EXPECT_FLOAT_EQ(ViewAt().x, 2.0f);
  EXPECT_FLOAT_EQ(ViewAt().y, 1.5f);

  // First minus second plus third: 3 - 1 + 0.25 = 2.25 and 2 - 0.5 + 1 = 2.5.
  const Vector2 sum = FormationLayout::Offset({3.0f, 2.0f}, {1.0f, 0.5f}, {0.25f, 1.0f});
  EXPECT_FLOAT_EQ(sum.x, 2.25f);
  EXPECT_FLOAT_EQ(sum.y, 2.5f);
  EXPECT_THROW(FormationLayout::PlaceViewDelta({}, {}, {}), Engine::NullReferenceError);
}

TEST(FormationRowsTest, RowOffsetsDeltasAndSortingPairs) {
  EXPECT_FLOAT_EQ(FormationLayout::RowOff(0), 0.0f);
  EXPECT_FLOAT_EQ(FormationLayout::RowOff(1), 1.7f);
  EXPECT_FLOAT_EQ(FormationLayout::RowOff(2), -1.7f);
  // A row number outside 0 to 2 is treated like row 2 and does not fail.
  EXPECT_FLOAT_EQ(FormationLayout::RowOff(9), -1.7f);

  struct DeltaCase {
    std::int32_t from, to;
    float y;
  };
  // The delta is the target row's offset minus the starting row's: from 1 to 2 it is -1.7 - 1.7 =
  // -3.4, and from 2 to 0 it is 0 + 1.7 = 1.7.
  for (const DeltaCase& c : {DeltaCase{1, 2, -3.4f}, DeltaCase{2, 1, 3.4f}, DeltaCase{0, 1, 1.7f},
                             DeltaCase{2, 0, 1.7f}, DeltaCase{1, 1, 0.0f}}) {
    const Vector2 d = FormationLayout::RowDelta(c.from, c.to);
    EXPECT_EQ(d.x, 0.0f);
    EXPECT_FLOAT_EQ(d.y, c.y) << c.from << "->" << c.to;
  }
  // The flag raises row 0 to 0.2 but leaves row 1 at its usual 1.7.
  EXPECT_FLOAT_EQ(FormationLayout::RowOffset(true, 0).y, 0.2f);
  EXPECT_FLOAT_EQ(FormationLayout::RowOffset(true, 1).y, 1.7f);
  EXPECT_FLOAT_EQ(FormationLayout::RowOffset(false, 0).y, 0.0f);

  struct PairCase {
    std::int32_t target, own;
    std::string kind;
    std::int32_t first, second;
  };
  const std::string k1(Texts::kFormationKind1), k2(Texts::kFormationKind2);
  // For kind 2, swapping rows 0 and 1 swaps the pair, (4, 2) against (2, 4). Rows 5 and 7 still
  // yield a pair. The kind matters too: target row 1 gives 6 first with the padded kind 1 but 4
  // with kind 2.
  for (const PairCase& c :
       {PairCase{2, 1, k1, 6, 6}, PairCase{5, 7, k2, 6, 4}, PairCase{1, 0, k2, 4, 2},
        PairCase{0, 1, k2, 2, 4}, PairCase{1, 2, " " + k1, 6, 2}}) {
    const auto pair = FormationLayout::SortingPair(c.target, c.own, c.kind);
    EXPECT_EQ(pair[0], c.first) << c.target << "," << c.own << "," << c.kind;
    EXPECT_EQ(pair[1], c.second) << c.target << "," << c.own << "," << c.kind;
  }
}

// The last argument is the start point, and the first step runs inside StartMove, so the view
// jumps from x 7 to 0 before any frame passes.
TEST_F(FormationLayoutTest, MovesSlideOnScaledTimeAndEndOnTheTarget) {
  layout_->StartMove(view_, {4.0f, 2.0f}, {}, 1.0f, {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(ViewAt().x, 0.0f);  // the first step, at its start time
  // 30 frames are 0.5 s of a 1 s move, so x should be near 2. At an even pace a frame covers about
  // 0.067, so the tolerance allows roughly two frames of slack.
  world_.StepFrames(30, 1.0 / 60.0);
  EXPECT_NEAR(ViewAt().x, 2.0f, 0.15f);
  EXPECT_LT(ViewAt().x, 4.0f);
  // 70 frames in all run past the end, so the view must sit exactly on the target, with no
  // overshoot or rounding left over.
  world_.StepFrames(40, 1.0 / 60.0);
  EXPECT_EQ(ViewAt().x, 4.0f);
  EXPECT_EQ(ViewAt().y, 2.0f);

  layout_->StartMove(view_, {-1.0f, 6.0f}, {}, 0.0f, {9.0f, 9.0f});
  EXPECT_EQ(ViewAt().x, -1.0f);  // 0 s: on the target on its first step
  EXPECT_EQ(ViewAt().y, 6.0f);
}

TEST_F(FormationLayoutTest, AMoveKeepingYStartsAtTheViewsYAndFlattensItsDepthScale) {
  view_->GetTransform()->SetLocalScale(Vector3{2.0f, 3.0f, 4.0f});
  // The target is the first point minus the second, (5 - 1, 1 - 0) = (4, 1). With 0 s the move
  // ends at once, so y is 1 and not the view's earlier 8: the kept y applies to the start, not the
  // end.
  layout_->StartMoveKeepY(view_, {5.0f, 1.0f}, {1.0f, 0.0f}, 0.0f, {0.0f, 0.0f}, kMarked);
  EXPECT_EQ(view_->GetTransform()->LocalScale().z, 0.0f);
  EXPECT_EQ(view_->GetTransform()->LocalScale().x, 2.0f);
  EXPECT_EQ(ViewAt().x, 4.0f);
  EXPECT_EQ(ViewAt().y, 1.0f);
}

}  // namespace
}  // namespace Orlith::Testing
