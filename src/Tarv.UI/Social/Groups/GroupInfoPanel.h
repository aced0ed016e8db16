#pragma once
// The group home's first tab: the group the session holds (name, id, owner, members, slots E, B
// and A, the four facility levels with their tier texts and steps, and its picture), the two
// deposit buttons, and by ownership either leave (a member) or the request list, dissolve and
// the group's web page (the owner). Leaving and dissolving confirm first, then send the player
// to the hub with a notice Home shows once. The web page address carries the session token
// percent-encoded, and the address is never logged.
// The deposit panel and the request list are other prefab documents, placed by the two slots
// of this document; the panel finds them in the placed copies.
// Owned by: its GameObject (the prefab document UI/Groups/GroupInfoPanel, placed in the group
// home's first tab). Thread: main thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Game/Grants/ModeEvents.h"
#include "Tarv.UI/Social/Groups/GroupTabContent.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class GroupInfoPanel final : public GroupTabContent {
  ENGINE_COMPONENT(GroupInfoPanel, GroupTabContent)
  ENGINE_FIELDS(nameLabel_, idLabel_, ownerLabel_, membersLabel_, slotELabel_, slotBLabel_,
                slotALabel_, picture_, levelLabels_, tierLabels_, stepViews_, depositAButton_,
                depositBButton_, requestListButton_, leaveButton_, dissolveButton_,
                webPageButton_, depositSlot_, confirmDialog_, requestListSlot_)
  ENGINE_INVOKABLE(Refresh, OpenDepositA, OpenDepositB, OpenRequestList, ConfirmLeave,
                   ConfirmDissolve)

 public:
  // The facility key each of the four rows shows (rows 1 to 4: keys 1, 2, 4, 3).
  static constexpr std::array<std::int32_t, 4> kRowKeys{1, 2, 4, 3};
  // The delay before the picture is fetched, so a tab passed through fetches nothing.
  static constexpr float kPictureDelaySeconds = 0.8f;

  GroupInfoPanel() = default;

  // The group home selected the info tab.
  void OnTabSelected() override { Refresh(); }
  void Refresh();
  void FillTexts();
  void FillFacilities();
  void ShowButtons();
  void RefreshSlotA();
  void RefreshSlotB();
  void RefreshMembers();
  void RequestPicture();
  void ShowPicture();
  void OpenDepositA();
  void OpenDepositB();
  void OpenRequestList();
  void ConfirmLeave();
  void ConfirmDissolve();
  static void LeaveAsync();
  static void DissolveAsync();
  static void OpenWebPage();
  // The web page's address for a session token (percent-encoded; none is the empty token).
  static std::string WebPageAddress(std::string_view token);

  bool PictureRequested() const { return pictureRequested_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::Text>& MembersLabel() const { return membersLabel_; }
  const Engine::Ref<Engine::Text>& SlotALabel() const { return slotALabel_; }
  const Engine::Ref<Engine::Text>& SlotBLabel() const { return slotBLabel_; }
  const Engine::Ref<MessageDialog>& ConfirmDialog() const { return confirmDialog_; }
  const Engine::Ref<Engine::Button>& LeaveButton() const { return leaveButton_; }
  const Engine::Ref<Engine::Button>& DissolveButton() const { return dissolveButton_; }
  const Engine::Ref<Engine::Button>& RequestListButton() const { return requestListButton_; }
  const Engine::Ref<Engine::Button>& WebPageButton() const { return webPageButton_; }
  const std::vector<Engine::Ref<Engine::Text>>& LevelLabels() const { return levelLabels_; }
  const std::vector<Engine::Ref<Engine::Text>>& TierLabels() const { return tierLabels_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSlotA(const Game::ModeCounter4Changed&) { RefreshSlotA(); }
  void OnSlotB(const Game::ModeCounter5Changed&) { RefreshSlotB(); }
  void OnMembers(const Game::ModeCounters23Changed&) { RefreshMembers(); }
  void ConfirmThen(std::string_view title, std::string_view question, void (*action)());
  void OpenDeposit(std::string_view mode);
  // The component in the slot's placed copy (on its inactive window too); none when the slot
  // placed nothing.
  template <class T>
  static Engine::Ref<T> Placed(const Engine::Ref<BuiltinPrefabSlot>& slot);

  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> idLabel_;
  Engine::Ref<Engine::Text> ownerLabel_;
  Engine::Ref<Engine::Text> membersLabel_;
  Engine::Ref<Engine::Text> slotELabel_;
  Engine::Ref<Engine::Text> slotBLabel_;
  Engine::Ref<Engine::Text> slotALabel_;
  Engine::Ref<Engine::Image> picture_;
  std::vector<Engine::Ref<Engine::Text>> levelLabels_;
  std::vector<Engine::Ref<Engine::Text>> tierLabels_;
  std::vector<Engine::Ref<LevelStepView>> stepViews_;
  Engine::Ref<Engine::Button> depositAButton_;
  Engine::Ref<Engine::Button> depositBButton_;
  Engine::Ref<Engine::Button> requestListButton_;
  Engine::Ref<Engine::Button> leaveButton_;
  Engine::Ref<Engine::Button> dissolveButton_;
  Engine::Ref<Engine::Button> webPageButton_;
  Engine::Ref<BuiltinPrefabSlot> depositSlot_;
  Engine::Ref<MessageDialog> confirmDialog_;
  Engine::Ref<BuiltinPrefabSlot> requestListSlot_;
  bool pictureRequested_ = false;
};

}  // namespace Tarv::UI
