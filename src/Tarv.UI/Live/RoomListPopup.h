/*
 * Declares a three-level list in which rooms flow down and clicks flow back up. The popup keeps
 * the full reply and the filtered part of it, and binds one cell to each shown room; the cell in
 * turn binds one icon to each seat. Cells know nothing of the service: they report their bound
 * room through callbacks that the popup installs when it creates them. The event subscription is
 * added in OnEnable and cleared in OnDisable, so list replies reach the popup only between the
 * two.
 */
#pragma once
// RoomListPopup: the open rooms of the realtime service, filtered by a mode tab and, on request,
// without the locked ones; rooms that are not full first, then by mode text, then by id (both
// ordinal). A cell joins or watches its room; a locked room asks for its password first (the
// prompt stays open on a wrong password and says so). RoomListCell and RoomMemberIcon draw one
// room and its seats (capacity / 2 a side, at least one); cells and icons are pooled.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Models/Wire/RoomListPayload.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "Tarv.UI/Live/LiveSubscriptions.h"
#include "Tarv.UI/Live/RoomPopups.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Tarv::UI::Live {

using RoomListing = std::shared_ptr<Models::RoomListEntry>;

// Bind and Clear switch the two objects in opposite directions, so a reused icon needs no reset in
// between.
class RoomMemberIcon final : public Engine::Behaviour {
  ENGINE_COMPONENT(RoomMemberIcon, Engine::Behaviour)
  ENGINE_FIELDS(occupiedObject_, emptyObject_, nameLabel_, levelLabel_)

 public:
  RoomMemberIcon() = default;

  void Bind(const std::string& name, std::int32_t level);
  void Clear();

  const Engine::Ref<Engine::GameObject>& OccupiedObject() const { return occupiedObject_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::GameObject> occupiedObject_;
  Engine::Ref<Engine::GameObject> emptyObject_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> levelLabel_;
};

// A row that is rebound rather than recreated. A part that depends on the room has to be written
// in both its states by Bind, or the previous room would show through.
class RoomListCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(RoomListCell, Engine::Behaviour)
  ENGINE_FIELDS(modeLabel_, countLabel_, lockObject_, joinButton_, watchButton_, fullMarker_,
                iconPrefab_, sideAParent_, sideBParent_)
  ENGINE_INVOKABLE(OnJoinClicked, OnWatchClicked)

 public:
  using Callback = std::function<void(const RoomListing&)>;

  RoomListCell() = default;

  // A null rooms gives an empty result, and an empty mode lets every mode through. Null entries
  // are dropped, so the entries of the result can be dereferenced without checks.
  static void Filter(const std::vector<RoomListing>* rooms, const std::string& mode,
                     bool hideLocked, std::vector<RoomListing>& result);
  static std::int32_t MemberCount(const Models::RoomListEntry& room);
  static bool IsFull(const Models::RoomListEntry& room);
  // Whether a sorts before b.
  static bool Compare(const RoomListing& a, const RoomListing& b);
  static std::int32_t SeatsPerSide(std::int32_t capacity);

  void Bind(const RoomListing& room);
  void OnJoinClicked();
  void OnWatchClicked();
  // Replaces both callbacks at once; an empty one makes its button do nothing.
  void SetCallbacks(Callback join, Callback watch) {
    join_ = std::move(join);
    watch_ = std::move(watch);
  }

  const RoomListing& Room() const { return room_; }
  const Engine::Ref<Engine::Button>& JoinButton() const { return joinButton_; }
  const Engine::Ref<Engine::Button>& WatchButton() const { return watchButton_; }
  const Engine::Ref<Engine::GameObject>& FullMarker() const { return fullMarker_; }
  const Engine::Ref<Engine::Text>& CountLabel() const { return countLabel_; }
  const std::vector<Engine::Ref<RoomMemberIcon>>& SideAIcons() const { return sideAIcons_; }
  const std::vector<Engine::Ref<RoomMemberIcon>>& SideBIcons() const { return sideBIcons_; }
  const Engine::Ref<Engine::Behaviour>& LockComponent() const { return lockComponent_; }

 protected:
  void Awake() override;

 private:
  void FillSide(std::vector<Engine::Ref<RoomMemberIcon>>& icons,
                const Engine::Ref<Engine::Transform>& parent,
                const Models::RecordList<Models::RoomListItem>& members, std::int32_t seats);

  Engine::Ref<Engine::Text> modeLabel_;
  Engine::Ref<Engine::Text> countLabel_;
  Engine::Ref<Engine::GameObject> lockObject_;
  Engine::Ref<Engine::Button> joinButton_;
  Engine::Ref<Engine::Button> watchButton_;
  Engine::Ref<Engine::GameObject> fullMarker_;
  Engine::Ref<RoomMemberIcon> iconPrefab_;
  Engine::Ref<Engine::Transform> sideAParent_;
  Engine::Ref<Engine::Transform> sideBParent_;
  // Index i is seat i of the side; the vector only grows, and icons past the room's seat count are
  // hidden.
  std::vector<Engine::Ref<RoomMemberIcon>> sideAIcons_;
  std::vector<Engine::Ref<RoomMemberIcon>> sideBIcons_;
  // The room of the last Bind, null until then; a hidden cell keeps it.
  RoomListing room_;
  // The Behaviour found on lockObject_; Bind enables it for a locked room and disables it
  // otherwise, without touching the object's active state.
  Engine::Ref<Engine::Behaviour> lockComponent_;
  bool lockLooked_ = false;
  Callback join_;
  Callback watch_;
};

struct RoomListTab {
  ENGINE_STRUCT_FIELDS(button, mode, marker)
  Engine::Ref<Engine::Button> button;
  // Matched exactly against a room's Text3; an empty text shows the rooms of every mode.
  std::string mode;
  // Active on the tabs that are not selected, and off on the selected one.
  Engine::Ref<Engine::GameObject> marker;
};

class RoomListPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(RoomListPopup, Engine::Behaviour)
  ENGINE_FIELDS(window_, refreshButton_, lockFilter_, tabs_, cellPrefab_, scrollView_,
                contentParent_, emptyMarker_, passwordPrompt_)
  ENGINE_INVOKABLE(Open, Close, RequestList, Rebuild)

 public:
  RoomListPopup() = default;

  void Open();
  void Close();
  void RequestList();
  void OnRoomList(const std::vector<RoomListing>& rooms);
  void SetFilter(const std::string& mode);
  void UpdateTabs();
  void Rebuild();
  void JoinOrPrompt(const RoomListing& room, bool watch);
  void Join(const std::string& roomId, const std::string& password, bool watch);
  // Static, so the failure handler of a request needs no live popup to take the overlay down and
  // show the alert.
  static void OnRequestFailed(const Models::TextOrNil& code);
  void OnJoinFailed(const Models::TextOrNil& code);

  const std::vector<RoomListing>& ShownRooms() const { return shownRooms_; }
  const std::vector<Engine::Ref<RoomListCell>>& Cells() const { return cells_; }
  const std::string& FilterText() const { return filter_; }
  const Engine::Ref<RoomPasswordPrompt>& PasswordPrompt() const { return passwordPrompt_; }
  const Engine::Ref<Engine::Toggle>& LockFilter() const { return lockFilter_; }
  const Engine::Ref<Engine::GameObject>& EmptyMarker() const { return emptyMarker_; }
  const std::vector<RoomListTab>& Tabs() const { return tabs_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HidePrompt();

  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::Button> refreshButton_;
  Engine::Ref<Engine::Toggle> lockFilter_;
  std::vector<RoomListTab> tabs_;
  Engine::Ref<RoomListCell> cellPrefab_;
  Engine::Ref<Engine::ScrollRect> scrollView_;
  Engine::Ref<Engine::Transform> contentParent_;
  Engine::Ref<Engine::GameObject> emptyMarker_;
  Engine::Ref<RoomPasswordPrompt> passwordPrompt_;
  // The last reply, unfiltered; Rebuild derives shownRooms_ from it, so a change of filter needs
  // no new request.
  std::vector<RoomListing> allRooms_;
  std::vector<RoomListing> shownRooms_;
  // Cell i shows shownRooms_[i]; cells past its end are hidden and kept for a longer list.
  std::vector<Engine::Ref<RoomListCell>> cells_;
  // Mode text of the selected tab; Open clears it, which selects a tab whose mode is empty.
  std::string filter_;
  LiveSubscriptions subscriptions_;
};

}  // namespace Tarv::UI::Live
