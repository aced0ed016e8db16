// The goal board: progress capped at a full bar, a target of 0 reached, the lower target first,
// an empty board for an empty answer; and against the demo account a claim that credits the
// first reward once (a double click sends one claim) and hides the claim button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Rewards/Picks/GoalBoard.h"
#include "Tarv.UI/Shop/KindShop/KindShopTexts.h"
#include "tests/src/Tarv.UI/Shop/KindShop/KindShopDemoFixture.h"

namespace Tarv::UI {
namespace {

// The rule tests feed hand-made groups and progress to static functions and need no world. The
// GoalBoardTest cases enter the demo, place the real board and wait with Quiet before reading it,
// because loading, showing a goal and claiming finish later than the call. A claim is checked on
// both sides, in the player's account and in the demo's own balance.
Goal MakeGoal(std::int32_t id, std::int32_t target) {
  Goal goal;
  goal.goalId = id;
  goal.target = target;
  return goal;
}

// Sets the goal list, unlike a default GoalGroup, which the sorting test passes as a group without
// goals.
GoalGroup MakeGroup(std::string id, std::vector<Goal> goals) {
  GoalGroup group;
  group.groupId = std::move(id);
  group.goals = std::move(goals);
  return group;
}

GoalProgress MakeProgress(std::string id, std::int32_t value) {
  GoalProgress progress;
  progress.groupId = std::move(id);
  progress.value = value;
  return progress;
}

TEST(GoalBoardRulesTest, ProgressIsTheGroupValueOverTheTargetCappedAtOne) {
  // Group a has the value 5: 5 of 10 is 0.5, 5 of 4 is 1.25 and capped at 1, and the target 0
  // gives 1. Group b has no progress entry, so its goal counts as 0 of 5.
  const std::vector<GoalGroup> groups = {
      MakeGroup("a", {MakeGoal(1, 10), MakeGoal(2, 4), MakeGoal(3, 0)}),
      MakeGroup("b", {MakeGoal(4, 5)})};
  const std::vector<GoalProgress> progress = {MakeProgress("a", 5)};
  struct Case {
    const char* name;
    std::int32_t goal;
    float expected;
  };
  const Case cases[] = {{"half way", 1, 0.5f},
                        {"past the target: a full bar", 2, 1.0f},
                        {"a target of 0 is reached", 3, 1.0f},
                        {"a group without progress", 4, 0.0f},
                        {"a goal no group holds", 9, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(GoalBoard::ProgressOf(c.goal, groups, progress), c.expected) << c.name;
  }
}

TEST(GoalBoardRulesTest, AGroupListsItsGoalsLowerTargetFirstKeepingTies) {
  // Goals 2 and 4 share the target 1 and must keep their given order, so the sort has to be
  // stable.
  GoalGroup group = MakeGroup("a", {MakeGoal(1, 10), MakeGoal(2, 1), MakeGoal(3, 5), MakeGoal(4, 1)});
  std::vector<std::int32_t> order;
  for (const Goal& goal : GoalGroupView::SortedGoals(group)) order.push_back(goal.goalId);
  EXPECT_EQ(order, (std::vector<std::int32_t>{2, 4, 3, 1}));
  EXPECT_TRUE(GoalGroupView::SortedGoals(GoalGroup()).empty());
}

class GoalBoardTest : public Testing::KindShopDemoFixture {
 protected:
  // Returns the board only after Quiet, so callers can read the loaded goals at once. They assert
  // the reference themselves before using it.
  Engine::Ref<GoalBoard> Open() {
    Enter();
    Core::LoadingOverlay::ShowShared();
    Engine::Ref<GoalBoard> board = Place<GoalBoard>("UI/KindShop/GoalBoard");
    EXPECT_TRUE(board);
    Quiet();
    return board;
  }
};

TEST_F(GoalBoardTest, TheFirstGoalIsClaimedOnceForItsFirstReward) {
  auto board = Open();
  ASSERT_TRUE(board);
  ASSERT_TRUE(board->SelectedGoal());
  EXPECT_EQ(board->SelectedGoal()->goalId, 1);
  EXPECT_EQ(board->CounterText()->GetText(), "7");
  EXPECT_EQ(board->PercentText()->GetText(), "100%");
  EXPECT_TRUE(board->CanClaim());
  // The first tab shows the victories, lower target first.
  EXPECT_EQ(board->GroupContainer()->GetTransform()->ChildCount(), 1);

  // Kept so that the reward is checked as a difference of 20, whatever the demo account starts
  // with.
  const std::int64_t balance = account_->Balance;
  board->Claim();
  // The second call comes before Quiet lets the first one finish, so the claim has to be blocked
  // from the moment it starts and not only once its answer is in.
  board->Claim();
  Quiet();
  EXPECT_EQ(Sent("POST", "session-view/379"), 1u);
  EXPECT_EQ(account_->Balance, balance + 20);
  EXPECT_EQ(demo_->Balance(), balance + 20);
  EXPECT_FALSE(board->CanClaim());
  ASSERT_TRUE(board->FindProgressEntry(1));
  EXPECT_TRUE(board->FindProgressEntry(1)->claimed);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(GoalBoardTest, AGoalNotReachedCannotBeClaimed) {
  auto board = Open();
  ASSERT_TRUE(board);
  const GoalGroup* group = board->FindGroupOf(3);
  ASSERT_TRUE(group);
  // Forget drops the returned task, so Quiet has to run before the percentage is read.
  board->ShowGoal(group->goals->at(1)).Forget();  // Ten Victories, 3 of 10
  Quiet();
  EXPECT_EQ(board->PercentText()->GetText(), "30%");
  EXPECT_FALSE(board->CanClaim());
}

}  // namespace
}  // namespace Tarv::UI
