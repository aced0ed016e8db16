#pragma once
// The hub panel of the player's group: the current group (name, leader, member count, a
// number, the other members' names) or the offer to found one; leave for every member and two leader-only actions; a
// search whose rows let a player without a group ask to join; and two lists of pending
// entries with accept and decline. Pages slide sideways when a tab is chosen.
//
// Reads (the group, the search, the two lists) show no overlay of their own; the seven actions
// run with the overlay and end in an information dialog. A refused action (a 400 answer whose
// error code is one of the 26 known) shows the panel's own message; everything else goes to
// the error handler. Rows of an earlier fill wait for their deferred destroy until the frame
// ends; a list is rebuilt only when its request answers with a list.
// Three ways out, each an optional button: the close button runs CloseAction (else the
// panel's own further scene); the back button runs BackAction (else Home, the common exit);
// the exit button loads the exit scene by name (Home when it names none).
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord758.h"
#include "Tarv.UI/Social/Groups/GroupPanelParts.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

using GroupRecord = Dto::GroupRecord;
using GroupSearchEntry = Dto::GroupSearchEntry;

class GroupPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupPanel, Engine::Behaviour)
  ENGINE_FIELDS(closeButton_, backButton_, exitButton_, exitScene_, tabs_, pages_, slideDuration_,
                pageWidth_, searchResults_, pendingListA_, pendingListB_, rowPrefab_, searchField_,
                groupNameText_, leaderNameText_, memberCountText_, numberText_, otherMembersText_,
                createButton_,
                playerIdButton_, leaderActionButton_, leaveButton_, activityKey_, capacity_, groupInfo_,
                noGroupNotice_)

 public:
  using RowBinder = std::function<void(std::int32_t, Engine::Ref<GroupEntryRow>,
                                       std::shared_ptr<const PendingGroupEntry>)>;
  using PendingList = std::optional<std::vector<std::shared_ptr<PendingGroupEntry>>>;

  GroupPanel();

  // ---- life cycle (run by the engine: Setup at Awake, Open at enable, hide at disable)
  void Setup();
  void Open();
  void HideActionButtons();

  // ---- reads
  void RefreshAsync(bool reloadLists);
  void OnSearchTextChanged(std::string text);
  void SearchAsync(std::string text);
  void LoadPendingListA();
  void LoadPendingListB();

  // ---- buttons and actions
  void OnCloseClicked();
  void OnBackClicked();
  void OnExitClicked();
  void OnCreateClicked();
  void OnPlayerIdClicked();
  void OnLeaderActionClicked();
  void OnLeaveClicked();
  void CreateAsync(std::string name);
  void PlayerIdActionAsync(std::string text);
  void LeaderActionAsync();
  void LeaveAsync();
  void JoinAsync(std::int64_t groupId);
  void AcceptAsync(std::shared_ptr<const PendingGroupEntry> entry);
  void DeclineAsync(std::shared_ptr<const PendingGroupEntry> entry);
  void HandleError(std::exception_ptr error);

  // ---- tabs and pages
  void ResetTabs();
  void RegisterTabs();
  void LayoutPages();
  void SelectTab(std::int32_t index);
  Engine::Coroutine SlideTo(Engine::Ref<Engine::GameObject> page, float targetX);

  // The player-number text as a signed 64-bit decimal (blanks around it and a sign allowed).
  static std::optional<std::int64_t> ParsePlayerNumber(std::string_view text);
  // The message of a known error code, or none.
  static std::optional<std::string_view> ErrorMessage(std::string_view code);

  std::function<void()> CloseAction;
  std::function<void()> BackAction;

  bool HasGroup() const { return hasGroup_; }
  bool IsLeader() const { return isLeader_; }
  bool IsFull() const { return isFull_; }
  std::int32_t CurrentTab() const { return currentTab_; }
  const std::shared_ptr<GroupRecord>& Record() const { return record_; }
  // The rows of the current fill of a list container (rows awaiting their destroy left out).
  static std::vector<Engine::Ref<GroupEntryRow>> RowsOf(const Engine::Ref<Engine::GameObject>& c);

  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> backButton_, exitButton_;
  std::string exitScene_;
  std::vector<Engine::Ref<GroupPanelTab>> tabs_;
  std::vector<Engine::Ref<Engine::GameObject>> pages_;
  float slideDuration_ = 0.5f;
  float pageWidth_ = 1920.0f;
  Engine::Ref<Engine::GameObject> searchResults_, pendingListA_, pendingListB_, rowPrefab_;
  Engine::Ref<Engine::InputField> searchField_;
  Engine::Ref<Engine::Text> groupNameText_, leaderNameText_, memberCountText_, numberText_;
  // The names of the members other than the player, or a placeholder when alone.
  Engine::Ref<Engine::Text> otherMembersText_;
  Engine::Ref<Engine::Button> createButton_, playerIdButton_, leaderActionButton_, leaveButton_;
  // The own group's fields, and the notice shown in their place while the player has none
  // (either may be left unset).
  Engine::Ref<Engine::GameObject> groupInfo_, noGroupNotice_;
  std::string activityKey_;
  std::int32_t capacity_;

 protected:
  void Awake() override { Setup(); }
  void OnEnable() override { Open(); }
  void OnDisable() override { HideActionButtons(); }

 private:
  void FillListAsync(Engine::Task<PendingList> task, Engine::Ref<Engine::GameObject> container,
                     RowBinder binder);
  void BindRowA(std::int32_t index, Engine::Ref<GroupEntryRow> row,
                std::shared_ptr<const PendingGroupEntry> entry);
  void BindRowB(std::int32_t index, Engine::Ref<GroupEntryRow> row,
                std::shared_ptr<const PendingGroupEntry> entry);
  void ClearChildren(const Engine::Ref<Engine::GameObject>& container);
  Engine::Ref<GroupEntryRow> AddRow(const Engine::Ref<Engine::GameObject>& container);
  void ShowMessage(std::string_view title, std::string_view text, std::function<void()> confirm);
  void ShowInput(std::string_view title, std::string_view message, std::string_view label,
                 std::function<void(std::string)> submit);
  template <class Call, class Success>
  void RunAction(const char* id, Call call, Success success);

  bool hasGroup_ = false;
  bool isLeader_ = false;
  bool isFull_ = false;
  std::int32_t currentTab_ = 0;
  std::shared_ptr<GroupRecord> record_;
  bool setUp_ = false;
};

}  // namespace Tarv::UI
