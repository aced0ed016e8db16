#pragma once
// LevelUpgradePanel: one of the group's four facilities, its level (0 to 3) and the next, a
// description of each and the cost of the next step, which the group's owner can buy with the
// group's funds: the steps to levels 1 and 2 cost 375000 of slot B, the step to 3 costs 1500 of
// slot A. Too little in the paying slot shows a notice and sends nothing; otherwise a
// confirmation starts the upgrade, after which the panel lowers the slot by its own cost (the
// answer carries only the new level), stores the level and closes. A failure hides the overlay
// and goes to the error handler; the panel stays as it was.
// The component sits on the document's root with its window and dialogs below: a notice shown
// as the panel closes stays up, and the panel goes once it is closed.
// Owned by: its GameObject (the facility panel opens it). Thread: main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Social/Groups/GroupPanelTargets.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class LevelUpgradePanel final : public GroupLevelUpgradeTarget {
  ENGINE_COMPONENT(LevelUpgradePanel, GroupLevelUpgradeTarget)
  ENGINE_FIELDS(closeButton_, upgradeButton_, titleLabel_, levelLabel_, nextLevelLabel_, levelTextLabel_,
                nextLevelTextLabel_, costLabel_, slotBCostObject_, slotACostObject_, upgradeArea_,
                currentSteps_, nextSteps_, confirmDialog_, infoDialog_, window_)
  ENGINE_INVOKABLE(Close, ConfirmUpgrade)

 public:
  LevelUpgradePanel() = default;

  // The facility of the key (one of GroupTexts::kFacilityKeys) at the level.
  void Open(std::string_view facilityKey, std::int64_t level) override;
  void Refresh();
  void Close();
  void ConfirmUpgrade();

  std::int64_t Level() const { return level_; }
  std::int64_t NextLevel() const { return nextLevel_; }
  std::int64_t CostSlotB() const { return costSlotB_; }
  std::int64_t CostSlotA() const { return costSlotA_; }
  const std::string& FacilityKey() const { return facilityKey_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void UpgradeAsync();
  // Hides the panel; while the info notice is up only the window goes, the rest when it closes.
  void CloseBehindNotice();

  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> upgradeButton_;
  Engine::Ref<Engine::Text> titleLabel_;
  Engine::Ref<Engine::Text> levelLabel_;
  Engine::Ref<Engine::Text> nextLevelLabel_;
  Engine::Ref<Engine::Text> levelTextLabel_;
  Engine::Ref<Engine::Text> nextLevelTextLabel_;
  Engine::Ref<Engine::Text> costLabel_;
  Engine::Ref<Engine::GameObject> slotBCostObject_;
  Engine::Ref<Engine::GameObject> slotACostObject_;
  Engine::Ref<Engine::GameObject> upgradeArea_;
  std::vector<Engine::Ref<LevelStepView>> currentSteps_;
  std::vector<Engine::Ref<LevelStepView>> nextSteps_;
  Engine::Ref<MessageDialog> confirmDialog_;
  Engine::Ref<MessageDialog> infoDialog_;
  Engine::Ref<Engine::GameObject> window_;
  bool closePending_ = false;
  std::int64_t level_ = 0;
  std::int64_t nextLevel_ = 0;
  std::int64_t costSlotB_ = GroupTexts::Upgrade::kCostSlotB;
  std::int64_t costSlotA_ = GroupTexts::Upgrade::kCostSlotA;
  std::string facilityKey_;
};

}  // namespace Tarv::UI
