#pragma once
// The group scene: GroupHomeScreen, its no-group view's GroupJoinPanel and the five-tab
// management view GroupTabsPanel.
//
// GroupHomeScreen loads the player's group state (GetGroupState) into the battle-mode state
// store and fills its panels; a 400 answer with home code 1 or 2 shows the no-group view (the
// load counts as done). It reports its first load to the scene loader when the loader's
// current request opened it: a failure at once, a success two frames later; without such a
// request it shows the overlay itself. A notice flagged in the member part shows the notice
// popup once; the popup flag opens the popup host.
// GroupJoinPanel founds a group (400 of the balance, a name of 3 to 20 characters as typed,
// sent trimmed), after which the home loads again, or lists the groups and sends a join
// request. Refusals with the known 400 codes are the panel's own dialogs; every other failure
// goes to the error handler and the overlay is hidden.
// GroupTabsPanel selects one of five tabs; each tab's content panel (a GroupTabContent under
// the tab's content object, placed by a slot) is told when its tab is chosen. The fifth tab's
// button is only shown to the group's owner.
// Owned by: their GameObjects. Thread: main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.UI/Social/Groups/GroupLogCells.h"
#include "Tarv.UI/Social/Groups/GroupPickers.h"
#include "Tarv.UI/Social/Groups/GroupPopups.h"
#include "Tarv.UI/Social/Groups/GroupRecordPanels.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Tarv::UI {

class GroupHomeScreen;

class GroupTabsPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupTabsPanel, Engine::Behaviour)
  ENGINE_FIELDS(tabButtons_, contents_)

 public:
  static constexpr float kFirstHighlightDelay = 0.05f;

  GroupTabsPanel() = default;

  // Selects tab 1 (its highlight a moment later the first time), binds the five buttons and
  // shows the fifth only to the owner.
  void Open();
  // Tab k from 1 to 5; the current tab again changes nothing.
  void SelectTab(std::int32_t tab);
  void HideContents();
  void DeselectAll();

  const std::string& CurrentTab() const { return currentTab_; }
  bool FirstOpen() const { return firstOpen_; }
  const std::vector<Engine::Ref<GroupTabButton>>& TabButtons() const { return tabButtons_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Contents() const { return contents_; }

 private:
  std::vector<Engine::Ref<GroupTabButton>> tabButtons_;
  std::vector<Engine::Ref<Engine::GameObject>> contents_;
  std::string currentTab_;
  bool firstOpen_ = false;
};

class GroupJoinPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupJoinPanel, Engine::Behaviour)
  ENGINE_FIELDS(leaveButton_, createButton_, browseButton_, nameField_, messageDialog_,
                homeScreen_, listView_)

 public:
  GroupJoinPanel() = default;

  static void Leave();
  void CreateAsync();
  void BrowseAsync();
  void JoinAsync(std::int64_t groupId);

  const Engine::Ref<Engine::InputField>& NameField() const { return nameField_; }
  // The group list: the picker itself or the slot that places its document.
  IdSearchPickerPanel* ListView() const;
  // The dialog the panel shows its messages in: its own, else the registry's.
  Engine::Ref<MessageDialog> Dialog() const;

 protected:
  void Start() override;

 private:
  void ShowMessage(std::string_view title, std::string_view message) const;

  Engine::Ref<Engine::Button> leaveButton_;
  Engine::Ref<Engine::Button> createButton_;
  Engine::Ref<Engine::Button> browseButton_;
  Engine::Ref<Engine::InputField> nameField_;
  Engine::Ref<MessageDialog> messageDialog_;
  Engine::Ref<GroupHomeScreen> homeScreen_;
  Engine::Ref<Engine::Behaviour> listView_;
};

class GroupHomeScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupHomeScreen, Engine::Behaviour)
  ENGINE_FIELDS(noGroupView_, mainViewA_, tabsView_, mainViewB_, overview_, facilities_,
                tabsPanel_, status_, leaveButton_, tabsButton_, contentSceneButton_, backButton_,
                valueButton_, noticePopup_, popupHost_, valuePopup_, secondPopupHost_)

 public:
  GroupHomeScreen() = default;

  void LoadAsync();
  void ReloadAsync() { LoadAsync(); }
  void ShowNoGroupView();
  void ShowMainView();
  void OpenTabs();
  static void OpenContentScene();
  static void Leave();
  void OpenPopupHost();
  void OpenValuePopup();
  void FinishLoad(bool success);

  bool RequestPending() const { return requestPending_; }
  bool FinishStarted() const { return finishStarted_; }
  std::int32_t RequestId() const { return requestId_; }
  const Engine::Ref<Engine::GameObject>& NoGroupView() const { return noGroupView_; }
  const Engine::Ref<Engine::GameObject>& MainViewA() const { return mainViewA_; }
  const Engine::Ref<Engine::GameObject>& TabsView() const { return tabsView_; }
  const Engine::Ref<GroupTabsPanel>& TabsPanel() const { return tabsPanel_; }
  const Engine::Ref<GroupNoticePopup>& NoticePopup() const { return noticePopup_; }

 protected:
  void Start() override;

 private:
  Engine::Coroutine FinishRoutine();
  void OnLoadRefused(std::exception_ptr failure);

  Engine::Ref<Engine::GameObject> noGroupView_;
  Engine::Ref<Engine::GameObject> mainViewA_;
  Engine::Ref<Engine::GameObject> tabsView_;
  Engine::Ref<Engine::GameObject> mainViewB_;
  Engine::Ref<GroupOverviewPanel> overview_;
  Engine::Ref<GroupFacilitiesPanel> facilities_;
  Engine::Ref<GroupTabsPanel> tabsPanel_;
  Engine::Ref<GroupStatusPanel> status_;
  Engine::Ref<Engine::Button> leaveButton_;
  Engine::Ref<Engine::Button> tabsButton_;
  Engine::Ref<Engine::Button> contentSceneButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::Button> valueButton_;
  Engine::Ref<GroupNoticePopup> noticePopup_;
  Engine::Ref<PopupHost> popupHost_;
  Engine::Ref<ValuePopup> valuePopup_;
  Engine::Ref<PopupHost> secondPopupHost_;

  bool requestPending_ = false;
  bool finishStarted_ = false;
  std::int32_t requestId_ = 0;
  // Set when a load has settled (shown the group or the no-group view), so the runner's exit
  // reports a failure only for a load that did neither.
  std::uint64_t loadGeneration_ = 0;
  std::uint64_t settledGeneration_ = 0;
};

}  // namespace Tarv::UI
