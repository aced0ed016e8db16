#pragma once
// RoomLobbyPanel: one realtime room. Two sides of seats drawn as member cards by its
// TeamLoadBoard (which also maps seat numbers to card positions), the host marker, per-seat
// ready markers, kick and move buttons for the host of a team room, six room labels, start
// (host) and ready (the others), leave, and the room's chat (ChatListView). It keeps no room
// data of its own: everything is read from the room the client holds, and it follows six
// client events while enabled. Opening shows the overlay and hides it in every case (a failed
// card load is logged and alerted; what was drawn stays).
// Owned by: its GameObject (hidden until OpenAsync). Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Game/Session/RoomState.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.UI/Live/ChatListView.h"
#include "Tarv.UI/Live/LiveSubscriptions.h"
#include "Tarv.UI/Live/RoomPopups.h"
#include "Tarv.UI/Live/TeamLoadBoard.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Live {


class RoomLobbyPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(RoomLobbyPanel, Engine::Behaviour)
  ENGINE_FIELDS(board_, startButton_, readyButton_, leaveButton_, keyLabel_,
                textLabel_, modeLabel_, firstFlagLabel_, secondFlagLabel_, numberLabel_,
                readyMarkersA_, readyMarkersB_, kickButtonsA_, kickButtonsB_, moveButtonsA_,
                moveButtonsB_, memberPopup_, hostMarkerA_, hostMarkerB_, readOnlyIndicator_,
                sendButton_, chatInput_, chatScrollbar_, chatScroll_, chatContent_, chatLines_,
                chatLinePrefab_)
  ENGINE_INVOKABLE(StartMatch, ToggleReady, LeaveRoom, SendChat)

 public:
  using Members = Game::RoomState::Slots;

  RoomLobbyPanel() = default;

  // Opens the panel on the client's current room; started by the match queue, not awaited.
  static Engine::Task<void> OpenAsync(Engine::Ref<RoomLobbyPanel> panel);

  // ---- button targets
  void StartMatch();
  void ToggleReady();
  void LeaveRoom();
  void SendChat();
  void KickSideA(std::int32_t index) { KickMember(membersA_, index); }
  void KickSideB(std::int32_t index) { KickMember(membersB_, index); }
  void OpenMemberSlotPopup(const Members& members, std::int32_t index);

  // ---- realtime handlers and steps
  void RefreshRoom();
  void UpdateReadyMarkers();
  void OnMemberRemoved(std::int64_t id);
  void OnNumberChanged();
  void RebuildChat();
  void ResetView();
  void ApplyRoom(const Game::RoomState& room);
  void SyncSlots();
  void UpdateSlotButtons();
  void ShowHostMarker();
  void OnChatScrolled(float value) { chat_.OnScrolled(value); }

  static std::int64_t MemberIdAt(const Members& members, std::int32_t index);
  static void KickMember(const Members& members, std::int32_t index);
  // The ready count a start needs: 4 in the four-member mode, 6 in the six-member mode, else 2.
  static std::size_t RequiredReady(const std::string& mode);
  // The board's seat number to card position, and back (without a board, one and the same).
  std::int32_t MapSlot(std::int32_t slot) const { return board_ ? board_->MapSlot(slot) : slot; }
  std::int32_t FindSlot(std::int32_t position) const {
    return board_ ? board_->FindSlot(position) : position;
  }

  // ---- read-backs
  bool LocalReady() const { return localReady_; }
  bool ReadOnly() const { return readOnly_; }
  const std::vector<std::int64_t>& ShownIdsA() const { return shownIdsA_; }
  const std::vector<std::int64_t>& ShownIdsB() const { return shownIdsB_; }
  const Engine::Ref<TeamLoadBoard>& Board() const { return board_; }
  const std::vector<Engine::Ref<Engine::Text>>& ChatLines() const { return chatLines_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& ReadyMarkersA() const { return readyMarkersA_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& ReadyMarkersB() const { return readyMarkersB_; }
  const std::vector<Engine::Ref<Engine::Button>>& KickButtonsA() const { return kickButtonsA_; }
  const std::vector<Engine::Ref<Engine::Button>>& KickButtonsB() const { return kickButtonsB_; }
  const std::vector<Engine::Ref<Engine::Button>>& MoveButtonsA() const { return moveButtonsA_; }
  const std::vector<Engine::Ref<Engine::Button>>& MoveButtonsB() const { return moveButtonsB_; }
  const Engine::Ref<Engine::Button>& StartButton() const { return startButton_; }
  const Engine::Ref<Engine::Button>& ReadyButton() const { return readyButton_; }
  const Engine::Ref<Engine::Button>& SendButton() const { return sendButton_; }
  const Engine::Ref<Engine::InputField>& ChatInput() const { return chatInput_; }
  const Engine::Ref<Engine::GameObject>& HostMarkerA() const { return hostMarkerA_; }
  const Engine::Ref<Engine::GameObject>& HostMarkerB() const { return hostMarkerB_; }
  const Engine::Ref<Engine::GameObject>& ReadOnlyIndicator() const { return readOnlyIndicator_; }
  const Engine::Ref<Engine::Text>& NumberLabel() const { return numberLabel_; }
  const Engine::Ref<Engine::Text>& ModeLabel() const { return modeLabel_; }
  const ChatListView& Chat() const { return chat_; }
  const Engine::Ref<Engine::ScrollRect>& ChatScroll() const { return chatScroll_; }
  // The member slot popup: the document's, else the registry's.
  Engine::Ref<MemberSlotPopup> MemberPopup();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::shared_ptr<Game::RoomState> CurrentRoom();
  static std::int64_t LocalId();
  void ShowSeatCount();

  Engine::Ref<TeamLoadBoard> board_;
  Engine::Ref<Engine::Button> startButton_;
  Engine::Ref<Engine::Button> readyButton_;
  Engine::Ref<Engine::Button> leaveButton_;
  Engine::Ref<Engine::Text> keyLabel_;
  Engine::Ref<Engine::Text> textLabel_;
  Engine::Ref<Engine::Text> modeLabel_;
  Engine::Ref<Engine::Text> firstFlagLabel_;
  Engine::Ref<Engine::Text> secondFlagLabel_;
  Engine::Ref<Engine::Text> numberLabel_;
  std::vector<Engine::Ref<Engine::GameObject>> readyMarkersA_;
  std::vector<Engine::Ref<Engine::GameObject>> readyMarkersB_;
  std::vector<Engine::Ref<Engine::Button>> kickButtonsA_;
  std::vector<Engine::Ref<Engine::Button>> kickButtonsB_;
  std::vector<Engine::Ref<Engine::Button>> moveButtonsA_;
  std::vector<Engine::Ref<Engine::Button>> moveButtonsB_;
  Engine::Ref<MemberSlotPopup> memberPopup_;
  Engine::Ref<Engine::GameObject> hostMarkerA_;
  Engine::Ref<Engine::GameObject> hostMarkerB_;
  Engine::Ref<Engine::GameObject> readOnlyIndicator_;
  Engine::Ref<Engine::Button> sendButton_;
  Engine::Ref<Engine::InputField> chatInput_;
  Engine::Ref<Engine::Scrollbar> chatScrollbar_;
  Engine::Ref<Engine::ScrollRect> chatScroll_;
  Engine::Ref<Engine::Transform> chatContent_;
  std::vector<Engine::Ref<Engine::Text>> chatLines_;
  Engine::Ref<Engine::Text> chatLinePrefab_;

  bool localReady_ = false;
  bool readOnly_ = false;
  Members membersA_;
  Members membersB_;
  std::vector<std::int64_t> shownIdsA_;
  std::vector<std::int64_t> shownIdsB_;
  ChatListView chat_;
  LiveSubscriptions subscriptions_;
};

}  // namespace Tarv::UI::Live
