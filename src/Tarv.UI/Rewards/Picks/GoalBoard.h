#pragma once
// The goal board: goal groups by category tab, each group a row of goal cells (tiers by target,
// lower first) sharing one progress value the backend counts; a row of pinned goals, a counter
// and the detail of one goal (bar, percent, first reward, claim button). A goal is reached when
// its group's value reaches its target (a target of 0 counts as reached); a reached goal that
// is not claimed yet can be claimed once for its first reward. Loads once, at start.
// Owned by: their GameObjects (GoalBoard a single instance). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Dto/Endpoints/SessionViewRecord377.h"
#include "Tarv.Dto/Endpoints/SessionViewRecord378.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {


using GoalGroup = Dto::SessionViewRecord377;
using Goal = Dto::Goal377;
using GoalProgress = Dto::GoalProgress378;
using GoalProgressEntry = Dto::GoalProgressEntry378;

class GoalCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(GoalCell, Engine::Behaviour)
  ENGINE_FIELDS(icon_, fill_, button_)
  ENGINE_INVOKABLE(Open)

 public:
  Engine::Task<void> SetupAsync(Goal goal);
  void Open();
  void ResetScale();
  const std::optional<Goal>& GoalShown() const { return goal_; }
  float FillAmount() const { return fill_ ? fill_->FillAmount() : 0.0f; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Image> fill_;
  Engine::Ref<Engine::Button> button_;
  std::optional<Goal> goal_;
};

class GoalGroupView final : public Engine::Behaviour {
  ENGINE_COMPONENT(GoalGroupView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, cellContainer_, cellPrefab_)

 public:
  Engine::Task<void> ShowAsync(GoalGroup group);
  // The goals in the order the row shows them: by target, ascending, stable.
  static std::vector<Goal> SortedGoals(const GoalGroup& group);

 private:
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::GameObject> cellContainer_;
  Engine::Ref<Engine::GameObject> cellPrefab_;
};

class GoalBoard final : public Core::SingletonBehaviour<GoalBoard> {
  ENGINE_COMPONENT(GoalBoard, Core::SingletonBehaviour<GoalBoard>)
  ENGINE_FIELDS(groupContainer_, groupPrefab_, exitButton_, counterText_, pinnedSlots_, goalIcon_,
                progressBar_, percentText_, goalNameText_, goalDescriptionText_, rewardCell_,
                claimButton_, categoryTabs_, overviewObject_, walletBIcon_, balanceIcon_,
                walletCIcon_, currentTabKey_)
  ENGINE_INVOKABLE(Claim, Exit)

 public:
  // min(1, value / target) in single precision for the goal's group; 0 without a group or a
  // progress record; a target of 0 or less is reached.
  static float ProgressOf(std::int32_t goalId, const std::vector<GoalGroup>& groups,
                          const std::vector<GoalProgress>& progress);
  float GetProgress(const Goal& goal) const { return ProgressOf(goal.goalId, groups_, progress_); }
  GoalProgressEntry* FindProgressEntry(std::int32_t goalId);
  const GoalGroup* FindGroupOf(std::int32_t goalId) const;

  Engine::Task<void> LoadAsync();
  Engine::Task<void> BuildGroupsAsync();
  Engine::Task<void> FillPinnedAsync(std::vector<Dto::PinnedGoal378> pinned);
  Engine::Task<void> ShowGoal(Goal goal);
  void Claim();
  void OnTabSelected(const std::string& key);
  void ClearGroups();
  void Exit();

  bool CanClaim() const { return claimButton_ && claimButton_->GetGameObject()->ActiveSelf(); }
  const std::optional<Goal>& SelectedGoal() const { return selected_; }
  const std::vector<GoalGroup>& Groups() const { return groups_; }
  const std::vector<GoalProgress>& Progress() const { return progress_; }
  const Engine::Ref<Engine::Text>& PercentText() const { return percentText_; }
  const Engine::Ref<Engine::Text>& CounterText() const { return counterText_; }
  const Engine::Ref<Engine::GameObject>& GroupContainer() const { return groupContainer_; }
  std::int32_t ClaimCount() const { return claims_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Task<void> ApplyClaim(GoalGroup group, Goal goal);

  Engine::Ref<Engine::GameObject> groupContainer_;
  Engine::Ref<Engine::GameObject> groupPrefab_;
  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<Engine::Text> counterText_;
  std::vector<Engine::Ref<Engine::GameObject>> pinnedSlots_;
  Engine::Ref<Engine::Image> goalIcon_;
  Engine::Ref<Engine::Image> progressBar_;
  Engine::Ref<Engine::Text> percentText_;
  Engine::Ref<Engine::Text> goalNameText_;
  Engine::Ref<Engine::Text> goalDescriptionText_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<KeyedTabStrip> categoryTabs_;
  Engine::Ref<Engine::GameObject> overviewObject_;
  Engine::Ref<Engine::Sprite> walletBIcon_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
  Engine::Ref<Engine::Sprite> walletCIcon_;
  std::string currentTabKey_ = "overview";

  std::optional<Goal> selected_;
  std::vector<GoalGroup> groups_;
  std::vector<GoalProgress> progress_;
  bool claiming_ = false;
  std::int32_t claims_ = 0;
};

}  // namespace Tarv::UI
