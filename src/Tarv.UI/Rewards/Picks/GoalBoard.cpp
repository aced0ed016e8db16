/*
 * Loads the goal groups and the player's progress, keeps both in the board, and draws the category
 * rows, pinned cells and goal detail from them. Groups carry the goals and targets, progress
 * records carry the values and claimed marks; the two are joined by groupId. A cell keeps just its
 * own goal, asks the single board instance for its progress, and hands the goal back to ShowGoal
 * when clicked. A claim posts the selected goal, marks it claimed in the local progress, credits
 * its first reward and shows it again, without another load.
 */
#include "Tarv.UI/Rewards/Picks/GoalBoard.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Http/Endpoints/SessionViewApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Rewards/Picks/GoalBoardTexts.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// True also means that group.goals is set, which FillPinnedAsync relies on when it dereferences
// the goals of a found group.
bool HoldsGoal(const GoalGroup& group, std::int32_t goalId) {
  return group.goals && std::any_of(group.goals->begin(), group.goals->end(),
                                    [&](const Goal& goal) { return goal.goalId == goalId; });
}

// Pictures are keyed by the goal id in decimal, so goal 42 asks for "42".
Engine::Task<Engine::Ref<Engine::Sprite>> GoalPicture(std::int32_t goalId) {
  return Services::ContentGetters::GetSpriteSetHAsync(std::to_string(goalId));
}

}  // namespace

// ---- GoalCell

void GoalCell::Awake() {
  if (button_) button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &GoalCell::Open));
}

Engine::Task<void> GoalCell::SetupAsync(Goal goal) {
  // Stored before the picture is awaited, so a click during the load already opens the right goal.
  goal_ = goal;
  Engine::Ref<GoalCell> self(this);
  Engine::Ref<Engine::Sprite> sprite = co_await GoalPicture(goal.goalId);
  // ClearGroups may have destroyed this cell while its picture was loading, as happens on a quick
  // tab change.
  if (!self) co_return;
  if (sprite) {
    if (icon_) icon_->SetSprite(sprite);
    if (fill_) fill_->SetSprite(sprite);
  }
  Engine::Ref<GoalBoard> board = GoalBoard::TryGetInstance();
  // The fill covers the part still to do, so it shrinks as progress grows: 30 of 40 is 0.75 and
  // leaves a fill of 0.25. Without a board the progress counts as 0 and the fill stays full.
  if (fill_) fill_->SetFillAmount(1.0f - (board ? board->GetProgress(goal) : 0.0f));
}

void GoalCell::Open() {
  if (!goal_) return;
  if (Engine::Ref<GoalBoard> board = GoalBoard::TryGetInstance()) board->ShowGoal(*goal_).Forget();
}

void GoalCell::ResetScale() {
  if (icon_) icon_->GetTransform()->SetLocalScale(Engine::Vector3::One());
  if (fill_) fill_->GetTransform()->SetLocalScale(Engine::Vector3::One());
}

// ---- GoalGroupView

std::vector<Goal> GoalGroupView::SortedGoals(const GoalGroup& group) {
  // Sorts a copy, so the board's group keeps the order it was received in. Targets 10, 5, 5 become
  // 5, 5, 10, with the two fives in their received order.
  std::vector<Goal> goals = group.goals.value_or(std::vector<Goal>());
  std::stable_sort(goals.begin(), goals.end(),
                   [](const Goal& a, const Goal& b) { return a.target < b.target; });
  return goals;
}

Engine::Task<void> GoalGroupView::ShowAsync(GoalGroup group) {
  if (titleText_) titleText_->SetText(group.title.value_or(std::string()));
  std::vector<Engine::Task<void>> setups;
  if (cellPrefab_ && cellContainer_) {
    for (const Goal& goal : SortedGoals(group)) {
      Engine::Ref<Engine::GameObject> made =
          Engine::Object::Instantiate(cellPrefab_, cellContainer_->GetTransform());
      // Activated explicitly, so a prefab saved inactive still gives visible cells.
      made->SetActive(true);
      if (Engine::Ref<GoalCell> cell = made->GetComponent<GoalCell>()) {
        setups.push_back(cell->SetupAsync(goal));
      }
    }
  }
  // The row counts as shown only when its cells' setups, pictures included, have ended.
  co_await Engine::WhenAll(std::move(setups));
}

// ---- GoalBoard

float GoalBoard::ProgressOf(std::int32_t goalId, const std::vector<GoalGroup>& groups,
                            const std::vector<GoalProgress>& progress) {
  // The first group holding the goal decides, and its one value serves each of its goals: a value
  // of 30 gives 1.0 for a target of 20 and 0.75 for a target of 40.
  for (const GoalGroup& group : groups) {
    if (!group.goals) continue;
    const auto goal = std::find_if(group.goals->begin(), group.goals->end(),
                                   [&](const Goal& g) { return g.goalId == goalId; });
    if (goal == group.goals->end()) continue;
    const auto record = std::find_if(progress.begin(), progress.end(),
                                     [&](const GoalProgress& p) { return p.groupId == group.groupId; });
    // Checked before the target, so a goal without a progress record gives 0 even when its target
    // is 0.
    if (record == progress.end()) return 0.0f;
    // A goal without a target is reached (the value needs no dividing).
    if (goal->target <= 0) return 1.0f;
    // The cap keeps an exceeded target at exactly 1, as with 50 of 40, which the claim check in
    // ShowGoal compares against.
    return std::min(1.0f, static_cast<float>(record->value) / static_cast<float>(goal->target));
  }
  return 0.0f;
}

// The pointer leads into progress_ and is valid only until a load replaces that list, so it must
// not be kept across a co_await. Null means that no record lists the goal.
GoalProgressEntry* GoalBoard::FindProgressEntry(std::int32_t goalId) {
  for (GoalProgress& record : progress_) {
    if (!record.entries) continue;
    for (GoalProgressEntry& entry : *record.entries) {
      if (entry.goalId == goalId) return &entry;
    }
  }
  return nullptr;
}

// Points into groups_, with the same limit: Claim copies the group before it starts its request.
const GoalGroup* GoalBoard::FindGroupOf(std::int32_t goalId) const {
  for (const GoalGroup& group : groups_) {
    if (HoldsGoal(group, goalId)) return &group;
  }
  return nullptr;
}

void GoalBoard::Awake() {
  // This override hides the singleton base's Awake, so the base has to be called explicitly.
  Core::SingletonBehaviour<GoalBoard>::Awake();
  if (exitButton_) exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &GoalBoard::Exit));
  if (claimButton_) claimButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &GoalBoard::Claim));
  if (categoryTabs_) {
    categoryTabs_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &GoalBoard::OnTabSelected));
  }
}

void GoalBoard::Start() {
  if (categoryTabs_) categoryTabs_->SelectByKey(currentTabKey_);
  // Called directly as well, so the starting tab takes effect even without a tab strip. No groups
  // are loaded yet; the rows come from the BuildGroupsAsync call at the end of the load.
  OnTabSelected(currentTabKey_);
  LoadAsync().Forget();
}

Engine::Task<void> GoalBoard::LoadAsync() {
  Engine::Ref<GoalBoard> self(this);
  struct Loaded {
    Dto::SessionViewRecord378 summary;
    std::vector<GoalGroup> groups;
  };
  // Both responses are gathered before the board is touched, so groups and progress are replaced
  // together. If either request throws, there is no Loaded value to apply and the old state stays.
  auto call = []() -> Engine::Task<Loaded> {
    Loaded loaded;
    std::shared_ptr<Dto::SessionViewRecord378> summary = co_await Http::SessionViewApi::Get378();
    if (summary) loaded.summary = *summary;
    auto groups = co_await Http::SessionViewApi::Get377();
    if (groups) {
      for (const auto& group : *groups) {
        // Null groups are dropped here, so groups_ can hold plain values and later loops need no
        // null check.
        if (group) loaded.groups.push_back(*group);
      }
    }
    co_return loaded;
  };
  auto apply = [self](Loaded loaded) {
    if (!self) return;
    // Both lists must be in place before the calls below, because the pinned slots, the rows and
    // each cell's progress are looked up in them.
    self->groups_ = std::move(loaded.groups);
    self->progress_ = loaded.summary.progress.value_or(std::vector<GoalProgress>());
    if (self->counterText_) self->counterText_->SetText(std::to_string(loaded.summary.counter));
    self->FillPinnedAsync(loaded.summary.pinned.value_or(std::vector<Dto::PinnedGoal378>())).Forget();
    self->BuildGroupsAsync().Forget();
    // An empty list, or a first group without goals, is an empty board, not a failure.
    if (!self->groups_.empty() && self->groups_.front().goals &&
        !self->groups_.front().goals->empty()) {
      // This is the first goal as received, which need not be the lowest target that its row shows
      // first.
      self->ShowGoal(self->groups_.front().goals->front()).Forget();
    } else {
      if (self->rewardCell_) self->rewardCell_->GetGameObject()->SetActive(false);
      if (self->claimButton_) self->claimButton_->GetGameObject()->SetActive(false);
    }
  };
  return ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(GoalBoardTexts::kGoalLoadAction)).OverlayShownByCaller().FailWithHandle(),
      std::move(call), std::move(apply));
}

Engine::Task<void> GoalBoard::BuildGroupsAsync() {
  // Clearing first keeps a second build, after a tab change or a load, from adding to the old
  // rows.
  ClearGroups();
  std::vector<Engine::Task<void>> setups;
  if (groupPrefab_ && groupContainer_ && currentTabKey_ != GoalBoardTexts::kOverviewKey) {
    for (const GoalGroup& group : groups_) {
      // Tab keys are text, so category 3 appears under the tab with the key "3".
      if (std::to_string(group.category) != currentTabKey_) continue;
      Engine::Ref<Engine::GameObject> row =
          Engine::Object::Instantiate(groupPrefab_, groupContainer_->GetTransform());
      row->SetActive(true);
      if (Engine::Ref<GoalGroupView> view = row->GetComponent<GoalGroupView>()) {
        setups.push_back(view->ShowAsync(group));
      }
    }
  }
  // The loop over groups_ ends before this wait, and ShowAsync takes its group by value, so a load
  // that replaces groups_ meanwhile does not disturb the rows.
  co_await Engine::WhenAll(std::move(setups));
}

Engine::Task<void> GoalBoard::FillPinnedAsync(std::vector<Dto::PinnedGoal378> pinned) {
  std::vector<Engine::Task<void>> setups;
  // Slot i belongs to pinned goal i, and the shorter list ends the loop: with four slots and three
  // pinned goals the last slot is left alone. A goal found in no group skips its own slot without
  // moving the later ones up.
  for (std::size_t i = 0; i < pinnedSlots_.size() && i < pinned.size(); ++i) {
    const GoalGroup* group = FindGroupOf(pinned[i].goalId);
    if (!group || !pinnedSlots_[i]) continue;
    // No end check is needed, since FindGroupOf returned this group for holding the very same id.
    const auto goal = std::find_if(group->goals->begin(), group->goals->end(),
                                   [&](const Goal& g) { return g.goalId == pinned[i].goalId; });
    Engine::Ref<GoalCell> cell = pinnedSlots_[i]->GetComponent<GoalCell>();
    if (!cell) continue;
    cell->ResetScale();
    setups.push_back(cell->SetupAsync(*goal));
  }
  co_await Engine::WhenAll(std::move(setups));
}

Engine::Task<void> GoalBoard::ShowGoal(Goal goal) {
  // Set before the first co_await, so Claim refers to this goal from the moment it is asked for.
  selected_ = goal;
  Engine::Ref<GoalBoard> self(this);
  Engine::Ref<Engine::Sprite> sprite = co_await GoalPicture(goal.goalId);
  if (!self) co_return;
  // Set even when null, unlike in GoalCell, so the previous goal's picture is not kept beside the
  // new name.
  if (goalIcon_) goalIcon_->SetSprite(sprite);
  if (goalNameText_) goalNameText_->SetText(goal.name.value_or(std::string()));
  if (goalDescriptionText_) goalDescriptionText_->SetText(goal.description.value_or(std::string()));
  const float progress = GetProgress(goal);
  if (progressBar_) progressBar_->SetFillAmount(progress);
  const GoalProgressEntry* entry = FindProgressEntry(goal.goalId);
  if (percentText_) percentText_->SetText(Engine::Format(GoalBoardTexts::kPercentFormat, progress * 100.0f));
  // A goal without rewards never offers a claim, even when it is reached.
  if (!goal.rewards || goal.rewards->empty()) {
    if (rewardCell_) rewardCell_->GetGameObject()->SetActive(false);
    if (claimButton_) claimButton_->GetGameObject()->SetActive(false);
    co_return;
  }
  // Needs a progress entry as well as full progress; a reached goal without an entry cannot be
  // claimed. It is worked out before the item is awaited, so the entry pointer is not used after
  // that wait.
  const bool claimable = entry && !entry->claimed && progress >= 1.0f;
  if (rewardCell_) {
    rewardCell_->GetGameObject()->SetActive(true);
    const Dto::GoalReward377& reward = goal.rewards->front();
    const std::string kind = reward.kind.value_or(std::string());
    // The two currencies are drawn with the board's own icons and their amount; any other kind
    // needs its item definition loaded first.
    if (kind == Keys::kOverlayCurrencyA || kind == Keys::kOverlayCurrencyB) {
      rewardCell_->ShowByKind(kind, kind == Keys::kOverlayCurrencyA ? balanceIcon_ : walletBIcon_, {},
                              reward.amount, {}, std::nullopt);
    } else {
      std::shared_ptr<Data::DataDefinition> item =
          co_await Services::ContentGetters::GetItemAsync(kind, reward.itemId);
      // The second wait needs its own check, as the board may have gone since the first one.
      if (!self) co_return;
      if (item && rewardCell_) rewardCell_->Show(Engine::Ref<Data::DataDefinition>(item.get()), kind, 1);
    }
  }
  if (claimButton_) claimButton_->GetGameObject()->SetActive(claimable);
}

void GoalBoard::Claim() {
  if (!selected_) return;
  const GoalGroup* found = FindGroupOf(selected_->goalId);
  if (!found) return;
  // Copies, because during the request a load may replace groups_ and a click on another cell may
  // change selected_. The claim must finish for the goal it was started with.
  const GoalGroup group = *found;
  const Goal goal = *selected_;
  Engine::Ref<GoalBoard> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(GoalBoardTexts::kGoalClaimAction)).Busy(claiming_).FailWithHandle(),
      [goal, group] {
        return Http::SessionViewApi::Post379(goal.goalId, group.groupId.value_or(std::string()));
      },
      [self, group, goal]() -> Engine::Task<void> {
        if (!self) co_return;
        co_await self->ApplyClaim(group, goal);
      })
      .Forget();
}

Engine::Task<void> GoalBoard::ApplyClaim(GoalGroup group, Goal goal) {
  ++claims_;
  // Marked before the reward is awaited, so showing the goal again in the meantime already finds
  // it claimed. Only existing entries are changed; none is added.
  for (GoalProgress& record : progress_) {
    if (record.groupId != group.groupId || !record.entries) continue;
    for (GoalProgressEntry& entry : *record.entries) {
      if (entry.goalId == goal.goalId) entry.claimed = true;
    }
  }
  Engine::Ref<GoalBoard> self(this);
  // Only the first reward is credited here; the others reach the player with the next state.
  if (goal.rewards && !goal.rewards->empty()) {
    const Dto::GoalReward377& reward = goal.rewards->front();
    std::vector<GrantEntry> entries{GrantEntry{reward.kind.value_or(std::string()),
                                               reward.itemId.value_or(std::string()), reward.amount}};
    // Awaited so that the confirmation below appears after the reward has been applied.
    co_await GrantApplier::ApplyAsync(GrantPresets::OverlayClaim(), std::move(entries));
    if (!self) co_return;
  }
  // Without a registry or dialog just the message is skipped; the claim stands and the goal is
  // still redrawn.
  if (Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance()) {
    if (Engine::Ref<MessageDialog> dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
      dialog->ShowWithConfirm(std::string(GoalBoardTexts::kClaimTitle),
                              std::string(GoalBoardTexts::kClaimPrefix) + goal.name.value_or(std::string()),
                              [] {});
    }
  }
  // Redraws from the updated entry: progress is still 1.0, but the claimed mark now hides the
  // claim button.
  ShowGoal(goal).Forget();
}

void GoalBoard::OnTabSelected(const std::string& key) {
  // Stored first, because BuildGroupsAsync picks the groups by this key.
  currentTabKey_ = key;
  if (key == GoalBoardTexts::kOverviewKey) {
    ClearGroups();
    if (overviewObject_) overviewObject_->SetActive(true);
    return;
  }
  if (overviewObject_) overviewObject_->SetActive(false);
  BuildGroupsAsync().Forget();
}

void GoalBoard::ClearGroups() {
  if (!groupContainer_) return;
  Engine::Ref<Engine::Transform> container = groupContainer_->GetTransform();
  // Runs from the last child to the first, so the remaining indexes stay right whether a destroyed
  // child leaves the container at once or later.
  for (std::int32_t i = container->ChildCount() - 1; i >= 0; --i) {
    Engine::Object::Destroy(container->GetChild(i)->GetGameObject());
  }
}

void GoalBoard::Exit() {
  // The overlay goes up first, so it covers the board while the home scene opens.
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

}  // namespace Tarv::UI

// The field lists name the widget references and currentTabKey_; loaded state such as goal_,
// groups_ and progress_ is not among them.
ENGINE_DEFINE_FIELDS(Tarv::UI::GoalCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::GoalGroupView)
ENGINE_DEFINE_FIELDS(Tarv::UI::GoalBoard)
