/*
 * Shows one facility's current and next level with the cost of the step between them, and carries
 * the upgrade through. Open stores the facility and level and fills the labels; the upgrade button
 * checks the funds and asks for confirmation; the dialog's result then sends the request. A
 * successful answer updates the shared group record and closes the panel. While the result notice
 * is still showing, only the window is hidden and Update finishes the closing later.
 */
#include "Tarv.UI/Social/Groups/LevelUpgradePanel.h"

#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Dto/Endpoints/MenuActionsRecord585.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Libs/LibsTexts.h"
#include "Tarv.Libs/TextUtil.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace UpgradeTexts = GroupTexts::Upgrade;

void UpgradeLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void UpgradeShow(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The position found here also indexes the step views, the titles and the tier texts, so all of
// those lists have to keep the order of kFacilityKeys. An unknown key gives no index.
std::optional<std::size_t> FacilityIndex(std::string_view key) {
  for (std::size_t k = 0; k < GroupTexts::kFacilityKeys.size(); ++k) {
    if (GroupTexts::kFacilityKeys[k] == key) return k;
  }
  return std::nullopt;
}

// The description of facility k at a level. The group record's facility keys are not the
// description table's keys, so the table is read by the facility's position.
std::string TierDescription(std::size_t k, std::int64_t level) {
  return Libs::TextUtil::TierText(Libs::LibsTexts::kTierKeys[k], level);
}

}  // namespace

void LevelUpgradePanel::Start() {
  // Both buttons are bound once here and not in Open, so opening the panel repeatedly does not add
  // further listeners.
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &LevelUpgradePanel::Close));
  if (upgradeButton_) {
    upgradeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &LevelUpgradePanel::ConfirmUpgrade));
  }
}

void LevelUpgradePanel::OnEnable() {
  // Drops a close left waiting from an earlier showing, which would otherwise switch the panel off
  // again in the next Update.
  closePending_ = false;
  if (window_) window_->SetActive(true);
}

void LevelUpgradePanel::Update() {
  // Waits as long as the notice is active. Without a notice dialog a pending close goes through at
  // once.
  if (!closePending_ || (infoDialog_ && infoDialog_->GetGameObject()->ActiveSelf())) return;
  closePending_ = false;
  // The window is switched back on before the panel goes off, so the next showing does not start
  // with a hidden window.
  if (window_) window_->SetActive(true);
  GetGameObject()->SetActive(false);
}

void LevelUpgradePanel::CloseBehindNotice() {
  // The panel's own object stays active in this case, because Update has to keep running to notice
  // that the notice was dismissed.
  if (window_ && infoDialog_ && infoDialog_->GetGameObject()->ActiveSelf()) {
    window_->SetActive(false);
    closePending_ = true;
    return;
  }
  GetGameObject()->SetActive(false);
}

void LevelUpgradePanel::Open(std::string_view facilityKey, std::int64_t level) {
  closePending_ = false;
  if (window_) window_->SetActive(true);
  facilityKey_ = std::string(facilityKey);
  level_ = level;
  // Level 1 leads to 2, while the top level or anything above it stays at the top level.
  nextLevel_ = level >= UpgradeTexts::kTopLevel ? UpgradeTexts::kTopLevel : level + 1;
  // The content is filled in before the panel is activated, so the previous facility's values are
  // not seen.
  Refresh();
  GetGameObject()->SetActive(true);
}

void LevelUpgradePanel::Refresh() {
  // Every facility's views are hidden, since the panel may last have shown a different one.
  for (const auto* views : {&currentSteps_, &nextSteps_}) {
    for (const Engine::Ref<LevelStepView>& view : *views) {
      if (view) view->GetGameObject()->SetActive(false);
    }
  }
  UpgradeShow(slotACostObject_, false);
  UpgradeShow(slotBCostObject_, false);
  UpgradeShow(upgradeArea_, true);
  const std::optional<std::size_t> found = FacilityIndex(facilityKey_);
  if (!found) return;
  const std::size_t k = *found;
  if (k < currentSteps_.size() && currentSteps_[k]) {
    currentSteps_[k]->GetGameObject()->SetActive(true);
    currentSteps_[k]->ShowLevel(level_);
  }
  if (k < nextSteps_.size() && nextSteps_[k]) {
    nextSteps_[k]->GetGameObject()->SetActive(true);
    // May ask for one step past the top; LevelStepView lowers that to its last step.
    nextSteps_[k]->ShowLevel(level_ + 1);
  }
  UpgradeLabel(titleLabel_, std::string(UpgradeTexts::kFacilityTitles[k]));
  UpgradeLabel(levelLabel_, Engine::Format(UpgradeTexts::kLevelFormat, level_));
  UpgradeLabel(nextLevelLabel_, Engine::Format(UpgradeTexts::kLevelFormat, nextLevel_));
  UpgradeLabel(levelTextLabel_, TierDescription(k, level_));
  UpgradeLabel(nextLevelTextLabel_, TierDescription(k, nextLevel_));
  // The step from level 2 is paid from slot A and lower steps from slot B, so only one cost object
  // is visible. At the top level the whole upgrade area disappears.
  if (level_ == 2) {
    UpgradeShow(slotACostObject_, true);
    UpgradeShow(slotBCostObject_, false);
    UpgradeLabel(costLabel_, std::to_string(costSlotA_));
  } else if (level_ == UpgradeTexts::kTopLevel) {
    UpgradeShow(upgradeArea_, false);
  } else {
    UpgradeShow(slotBCostObject_, true);
    UpgradeShow(slotACostObject_, false);
    UpgradeLabel(costLabel_, std::to_string(costSlotB_));
  }
  if (upgradeButton_) {
    // Members who do not own the group can look at the levels but get no upgrade button.
    upgradeButton_->GetGameObject()->SetActive(GroupUtil::IsOwner() && level_ < UpgradeTexts::kTopLevel);
  }
}

void LevelUpgradePanel::Close() {
  GetGameObject()->SetActive(false);
  if (confirmDialog_) confirmDialog_->OnResult().RemoveAllListeners();
}

void LevelUpgradePanel::ConfirmUpgrade() {
  // Listeners from an earlier press are removed first; otherwise one result of the dialog would
  // start several requests.
  if (confirmDialog_) confirmDialog_->OnResult().RemoveAllListeners();
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  // The slot follows from the level being bought, not from the current one: reaching the top level
  // uses Counter4, every other step Counter5.
  const bool fromSlotA = nextLevel_ == UpgradeTexts::kTopLevel;
  // Without a group the funds count as 0, so any positive cost ends in the shortage notice.
  const std::int64_t funds = group ? (fromSlotA ? group->Counter4 : group->Counter5) : 0;
  const std::int64_t cost = fromSlotA ? costSlotA_ : costSlotB_;
  // Funds equal to the cost are enough: 50 against a cost of 50 passes, 49 does not.
  if (funds < cost) {
    if (infoDialog_) {
      infoDialog_->Show(std::string(UpgradeTexts::kTitle),
                        std::string(fromSlotA ? UpgradeTexts::kShortageSlotA : UpgradeTexts::kShortageSlotB));
    }
    return;
  }
  if (!confirmDialog_) return;
  confirmDialog_->Show(std::string(UpgradeTexts::kTitle), std::string(UpgradeTexts::kQuestion));
  Engine::Ref<LevelUpgradePanel> self(this);
  confirmDialog_->OnResult().AddListener(Engine::Delegate<bool>([self](bool) {
    if (self) self->UpgradeAsync();
  }));
}

void LevelUpgradePanel::UpgradeAsync() {
  Engine::Ref<LevelUpgradePanel> self(this);
  // Key and costs are copied before the request, so opening the panel for another facility
  // meanwhile does not change what the answer is booked against.
  const std::string key = facilityKey_;
  const std::int64_t costA = costSlotA_;
  const std::int64_t costB = costSlotB_;
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(UpgradeTexts::kActionId)).FailWithHandle(),
      [key] { return Http::MenuActionsApi::Post585(key); },
      [self, key, costA, costB](std::shared_ptr<Dto::MenuActionsRecord585> answer, ScreenActionScope& scope) {
        const std::int64_t level = answer ? answer->level : 0;
        // The notice has to be shown before CloseBehindNotice runs, which looks at whether it is
        // active to choose between closing now and later.
        if (self && self->infoDialog_) {
          self->infoDialog_->Show(std::string(UpgradeTexts::kTitle), std::string(UpgradeTexts::kDone));
        }
        // The answer carries no funds: the slot is lowered by the panel's own cost.
        if (const auto& group = Game::ModeSessionState::Status()) {
          // The same rule as in ConfirmUpgrade, applied to the level in the answer: arriving at
          // the top level lowers Counter4 by costA, another level lowers Counter5 by costB.
          if (level == UpgradeTexts::kTopLevel) {
            group->SetCounter4(group->Counter4 - costA);
          } else {
            group->SetCounter5(group->Counter5 - costB);
          }
          // The group record is shared state, so it is updated even when the panel is gone by now.
          group->SetKeyedValue(key, level);
        }
        // Comes before the test of self, so the overlay is also removed when the panel no longer
        // exists.
        scope.HideOverlay();
        if (!self) return;
        self->CloseBehindNotice();
        // The finished upgrade leaves no listener behind on the dialog, so a later result there
        // cannot send this request again.
        if (self->confirmDialog_) self->confirmDialog_->OnResult().RemoveAllListeners();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::LevelUpgradePanel)
