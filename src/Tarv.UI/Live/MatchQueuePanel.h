#pragma once
// MatchQueuePanel: the way into a match or a room. It joins and leaves the match queue (with
// the animated searching label), opens the room popups (join by id, create, the room list) and
// the room lobby when the client reports a new room, and remembers across a dropped connection
// whether the player was searching or in a room, to tell the service to leave the room, then
// the queue, once each when the connection is open again. The popups come from the popup
// registry by name (PopupNames.h); a field set in the document takes precedence.
// DotsAnimatedLabel: the searching text with 0 to 3 dots, one more every 0.5 s (scaled).
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.UI/Live/LiveSubscriptions.h"
#include "Tarv.UI/Live/RoomListPopup.h"
#include "Tarv.UI/Live/RoomLobbyPanel.h"
#include "Tarv.UI/Live/RoomPopups.h"
#include "Tarv.UI/Live/SlotPickerPanel.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Live {


class DotsAnimatedLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(DotsAnimatedLabel, Engine::Behaviour)
  ENGINE_FIELDS(label_)
  ENGINE_INVOKABLE(StartAnimation, StopAnimation)

 public:
  static constexpr float kStepSeconds = 0.5f;
  static constexpr int kCycle = 4;

  DotsAnimatedLabel() = default;

  // One coroutine at most: a second start does nothing.
  void StartAnimation();
  // The base text without dots; nothing when no animation runs.
  void StopAnimation();
  bool Running() const { return routine_.IsRunning(); }
  static std::string TextFor(int dots);

  const Engine::Ref<Engine::Text>& Label() const { return label_; }

 protected:
  void Start() override { StartAnimation(); }

 private:
  Engine::Coroutine Animate();

  Engine::Ref<Engine::Text> label_;
  Engine::CoroutineHandle routine_;
  bool started_ = false;
};

class MatchQueuePanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(MatchQueuePanel, Engine::Behaviour)
  ENGINE_FIELDS(searchButton_, joinButton_, createButton_, roomListButton_, cancelButton_,
                slotPickerButton_, searchingIndicator_, searchingLabel_, createPopup_, roomPanel_,
                joinPopup_, roomListPopup_, slotPicker_)
  ENGINE_INVOKABLE(StartSearch, OpenJoinPopup, OpenCreatePopup, OpenRoomList, CancelSearch,
                   OpenSlotPicker, HideIndicator)

 public:
  MatchQueuePanel() = default;

  // ---- button targets
  void StartSearch();
  void CancelSearch();
  void OpenJoinPopup();
  void OpenCreatePopup();
  void OpenRoomList();
  // Opens the slot picker's object (the picker opens itself when it is activated).
  void OpenSlotPicker();
  void HideIndicator();

  void ResetUi(bool hideOverlay);

  // ---- realtime handlers
  void OnRoomCreated();
  void OnRoomJoined();
  void OnRoomLost();
  void OnRoomClosed();
  void OnClosed(std::uint16_t code, const std::string& reason);
  void OnOpened();

  // ---- read-backs
  bool Searching() const { return searching_; }
  bool WasSearchingAtDrop() const { return wasSearchingAtDrop_; }
  bool WasInRoomAtDrop() const { return wasInRoomAtDrop_; }
  const Engine::Ref<RoomLobbyPanel>& RoomPanel() const { return roomPanel_; }
  const Engine::Ref<Engine::GameObject>& SearchingIndicator() const { return searchingIndicator_; }
  Engine::Ref<RoomCreatePopup> CreatePopup();
  Engine::Ref<RoomJoinPopup> JoinPopup();
  Engine::Ref<RoomListPopup> ListPopup();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowAlert(std::string_view title, std::string_view message);

  Engine::Ref<Engine::Button> searchButton_;
  Engine::Ref<Engine::Button> joinButton_;
  Engine::Ref<Engine::Button> createButton_;
  Engine::Ref<Engine::Button> roomListButton_;
  Engine::Ref<Engine::Button> cancelButton_;
  Engine::Ref<Engine::Button> slotPickerButton_;
  Engine::Ref<Engine::GameObject> searchingIndicator_;
  Engine::Ref<DotsAnimatedLabel> searchingLabel_;
  Engine::Ref<RoomCreatePopup> createPopup_;
  Engine::Ref<RoomLobbyPanel> roomPanel_;
  Engine::Ref<RoomJoinPopup> joinPopup_;
  Engine::Ref<RoomListPopup> roomListPopup_;
  Engine::Ref<SlotPickerPanel> slotPicker_;

  bool wasSearchingAtDrop_ = false;
  bool wasInRoomAtDrop_ = false;
  bool searching_ = false;
  LiveSubscriptions subscriptions_;
};

}  // namespace Tarv::UI::Live
