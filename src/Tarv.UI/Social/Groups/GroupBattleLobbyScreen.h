#pragma once
// The group battle lobby: lists the groups the player's group can challenge (with the event's
// banner), asks for the player's candidates once a group is picked (not below 10 energy), lets
// the player choose up to two and confirm, then either has the backend settle the battle at
// once (applied to the session's group values and shown in the result panel) or starts it:
// the pending battle goes into the session's mode state and the group battle scene opens.
// Every request but the start carries a pointer activity sample of the screen's tracker.
// Owned by: its GameObject (the prefab document UI/Groups/GroupBattleLobby, in the scene
// SessionTab2). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuActionsRecord582.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Social/Groups/GroupPickRecords.h"
#include "Tarv.UI/Social/Groups/GroupPickers.h"
#include "Tarv.UI/Social/Groups/InputActivityTracker.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class GroupBattleLobbyScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupBattleLobbyScreen, Engine::Behaviour)
  ENGINE_FIELDS(refreshTrigger_, opponentPicker_, candidatePicker_, confirmPanel_, resultView_,
                dialog_, backButton_, refreshButton_)
  ENGINE_INVOKABLE(Load)

 public:
  GroupBattleLobbyScreen() = default;

  void Load();
  void Select(const GroupListEntry& entry);
  void ShowConfirm(const std::vector<BattleCandidate>& selection);
  void ResolveBattle();
  void StartBattle(std::vector<std::int64_t> candidateIds);
  void BeginAction();
  void ApplyResult(const Dto::MenuActionsRecord582& result);
  void Launch(const Dto::MenuActionsRecord582& result);
  // Back to the group home.
  static void GoBack();

  // The platform's name (lower case) and the screen's size, read once at start-up.
  static void CaptureDeviceValues();
  static const std::string& PlatformName() { return platformName_; }

  const std::optional<std::string>& EventKey() const { return eventKey_; }
  const GroupListEntry& SelectedOpponent() const { return selectedOpponent_; }
  InputActivityTracker* Activity() { return activity_.get(); }
  const Engine::Ref<IdSearchPickerPanel>& OpponentPicker() const { return opponentPicker_; }
  const Engine::Ref<DualSelectPanel>& CandidatePicker() const { return candidatePicker_; }
  const Engine::Ref<ChoiceConfirmPanel>& ConfirmPanel() const { return confirmPanel_; }
  const Engine::Ref<ResultPanel>& ResultView() const { return resultView_; }
  const Engine::Ref<MessageDialog>& Dialog() const { return dialog_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The tracker's next sample; an empty list before the screen woke.
  std::vector<Dto::MenuActionsEntry> Sample();
  void ShowBanner(const std::string& image);

  Engine::Ref<CallbackRelay> refreshTrigger_;
  Engine::Ref<IdSearchPickerPanel> opponentPicker_;
  Engine::Ref<DualSelectPanel> candidatePicker_;
  Engine::Ref<ChoiceConfirmPanel> confirmPanel_;
  Engine::Ref<ResultPanel> resultView_;
  Engine::Ref<MessageDialog> dialog_;
  Engine::Ref<Engine::Button> backButton_;
  // Fires the refresh trigger: a new list (needed again after a settled battle).
  Engine::Ref<Engine::Button> refreshButton_;
  std::optional<std::string> eventKey_;
  GroupListEntry selectedOpponent_;
  std::unique_ptr<InputActivityTracker> activity_;

  static inline std::string platformName_;
  static inline std::int32_t screenWidth_ = 0;
  static inline std::int32_t screenHeight_ = 0;
};

}  // namespace Tarv::UI
