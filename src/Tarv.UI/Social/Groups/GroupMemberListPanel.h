#pragma once
// The group home's member tab: the members of the player's group, ten to a page, with the
// number of members and of flagged members. The owner picks one member (never the own row) and
// removes that member or hands the group over, each after a confirmation; a member who is not
// the owner only sees the list. Every page change drops the pick, so an action always names the
// member the player picked on the page in view.
// Owned by: its GameObject (the prefab document UI/Groups/GroupMemberListPanel, placed in the
// group home's third tab). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Social/Groups/GroupTabContent.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// One member as the list shows it.
struct GroupMemberEntry {
  std::int64_t Id = 0;
  std::string Name;
  std::int32_t Value = 0;
  std::int64_t Number1 = 0;
  std::int64_t Number2 = 0;
  std::int64_t Number3 = 0;
  std::int64_t Number4 = 0;
  bool Flag = false;
};

class GroupMemberCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupMemberCell, Engine::Behaviour)
  ENGINE_FIELDS(nameLabel_, valueLabel_, numberLabels_, ownerMarker_, flagSetObject_,
                flagClearObject_, image_)
  ENGINE_INVOKABLE(RaiseClicked)

 public:
  static constexpr float kDimAlpha = 0.2f;
  static constexpr float kHighlightAlpha = 0.75f;

  GroupMemberCell() = default;

  void Set(const GroupMemberEntry& entry);
  void Dim();
  void Highlight();
  // The row's click target: tells the listeners which row was clicked.
  void RaiseClicked();

  const GroupMemberEntry& Entry() const { return entry_; }
  void SetEntry(GroupMemberEntry entry) { entry_ = std::move(entry); }
  Engine::Event<Engine::Ref<GroupMemberCell>>& Clicked() { return clicked_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::GameObject>& OwnerMarker() const { return ownerMarker_; }
  const Engine::Ref<Engine::GameObject>& FlagSetObject() const { return flagSetObject_; }
  const Engine::Ref<Engine::Image>& RowImage() const { return image_; }

 private:
  void SetAlpha(float alpha);

  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> valueLabel_;
  std::vector<Engine::Ref<Engine::Text>> numberLabels_;
  Engine::Ref<Engine::GameObject> ownerMarker_;
  Engine::Ref<Engine::GameObject> flagSetObject_;
  Engine::Ref<Engine::GameObject> flagClearObject_;
  Engine::Ref<Engine::Image> image_;
  Engine::Event<Engine::Ref<GroupMemberCell>> clicked_;
  GroupMemberEntry entry_;
};

class GroupMemberListPanel final : public GroupTabContent {
  ENGINE_COMPONENT(GroupMemberListPanel, GroupTabContent)
  ENGINE_FIELDS(removeButton_, transferButton_, cells_, pager_, confirmDialog_, infoDialog_,
                countLabel_, flagCountLabel_)
  ENGINE_INVOKABLE(Open, UpdateButtons, ConfirmRemove, ConfirmTransfer)

 public:
  static constexpr std::int32_t kPageSize = 10;

  GroupMemberListPanel() = default;

  // The group home selected the member tab.
  void OnTabSelected() override { Open(); }
  void Open();
  void UpdateButtons();
  void LoadAsync(bool showOverlay);
  void ShowPage();
  void OnPageChanged(std::int32_t page);
  void OnCellClicked(const Engine::Ref<GroupMemberCell>& cell);
  void ConfirmRemove();
  void ConfirmTransfer();
  void RemoveAsync();
  void TransferAsync();

  // The number of pages of count members: ceil(count / 10), in double precision.
  static std::int32_t PageCount(std::size_t count);

  const std::vector<GroupMemberEntry>& Entries() const { return entries_; }
  std::int32_t Page() const { return page_; }
  bool CanManage() const { return canManage_; }
  const Engine::Ref<GroupMemberCell>& Selected() const { return selected_; }
  const std::vector<Engine::Ref<GroupMemberCell>>& Cells() const { return cells_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const Engine::Ref<MessageDialog>& ConfirmDialog() const { return confirmDialog_; }
  const Engine::Ref<MessageDialog>& InfoDialog() const { return infoDialog_; }
  const Engine::Ref<Engine::Text>& CountLabel() const { return countLabel_; }
  const Engine::Ref<Engine::Text>& FlagCountLabel() const { return flagCountLabel_; }
  const Engine::Ref<Engine::Button>& RemoveButton() const { return removeButton_; }
  const Engine::Ref<Engine::Button>& TransferButton() const { return transferButton_; }

 protected:
  void Start() override;

 private:
  void SetButtonsActive(bool active);
  void ShowInfo(std::string_view title, std::string_view text);
  // The picked row's entry, none without a live pick.
  std::optional<GroupMemberEntry> SelectedEntry() const;

  Engine::Ref<Engine::Button> removeButton_;
  Engine::Ref<Engine::Button> transferButton_;
  std::vector<Engine::Ref<GroupMemberCell>> cells_;
  Engine::Ref<PagerControl> pager_;
  Engine::Ref<MessageDialog> confirmDialog_;
  Engine::Ref<MessageDialog> infoDialog_;
  Engine::Ref<Engine::Text> countLabel_;
  Engine::Ref<Engine::Text> flagCountLabel_;
  std::vector<GroupMemberEntry> entries_;
  std::int32_t page_ = 1;
  bool canManage_ = false;
  Engine::Ref<GroupMemberCell> selected_;
};

}  // namespace Tarv::UI
