/*
 * Shows one room as two sides of seats, with ready markers, a host marker, chat and the buttons
 * that act on the room. The session's room state is the source: OpenAsync draws it in full, and
 * later seat events go through RefreshRoom, which copies the sides again and redraws only the
 * seats that changed. ApplyRoom has to run before the seat helpers, since they read its copies.
 * Seat index and on-screen position are separate numbers: FindSlot turns a position into a seat,
 * and MapSlot turns a seat into a position.
 */
#include "Tarv.UI/Live/RoomLobbyPanel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "Tarv.UI/Live/LiveAlert.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "Tarv.UI/Live/RoomMemberFields.h"
#include "Tarv.UI/Live/RoomPopups.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Live {

namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = LiveTexts;
using Game::RealtimeClient;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
  if (button) button->GetGameObject()->SetActive(active);
}
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
// The returned pointer carries no length, so both constants must end in a null character, as
// string literals do.
const char* FlagText(bool flag) { return flag ? Texts::kFlagOn.data() : Texts::kFlagOff.data(); }

// The sides as the board draws them: a record of member id 0 is an empty seat there too, as it
// is for every later change of a seat.
RoomLobbyPanel::Members SeatedOnly(const RoomLobbyPanel::Members& members) {
  RoomLobbyPanel::Members seated = members;
  for (auto& member : seated) {
    if (!RoomMemberFields::Seated(member.get())) member = nullptr;
  }
  return seated;
}

}  // namespace

// Looked up on first use and kept once found; a failed lookup is not remembered, so the next call
// tries again. ResetView and OnMemberRemoved read memberPopup_ directly, since closing is no
// reason to fetch a popup.
Engine::Ref<MemberSlotPopup> RoomLobbyPanel::MemberPopup() {
  if (!memberPopup_) {
    if (Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance()) {
      memberPopup_ = registry->GetByName<MemberSlotPopup>(PopupNames::kMemberSlotPopup);
    }
  }
  return memberPopup_;
}

std::shared_ptr<Game::RoomState> RoomLobbyPanel::CurrentRoom() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  if (!client || !client->Session()) return nullptr;
  return client->Session()->Room;
}

std::int64_t RoomLobbyPanel::LocalId() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  if (!client || !client->Session() || !client->Session()->OwnParticipant) return 0;
  return client->Session()->OwnParticipant->Id;
}

// Folds an index out of range, a null record and id 0 into one answer: 0, an empty seat. A
// non-zero result therefore proves that members[index] exists, which KickMember,
// OpenMemberSlotPopup and SyncSlots rely on.
std::int64_t RoomLobbyPanel::MemberIdAt(const Members& members, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= members.size()) return 0;
  const auto& member = members[static_cast<std::size_t>(index)];
  return member ? member->Id : 0;
}

// A mode other than the two team modes needs 2, including the empty text StartMatch uses when
// there is no room.
std::size_t RoomLobbyPanel::RequiredReady(const std::string& mode) {
  if (mode == Keys::kLiveModeTeamFour) return 4;
  if (mode == Keys::kLiveModeTeamSix) return 6;
  return 2;
}

void RoomLobbyPanel::Awake() {
  auto listen = [this](const Engine::Ref<Engine::Button>& button, void (RoomLobbyPanel::*method)()) {
    if (button) button->OnClick().AddListener(Engine::Delegate<>::Bind(this, method));
  };
  listen(startButton_, &RoomLobbyPanel::StartMatch);
  listen(readyButton_, &RoomLobbyPanel::ToggleReady);
  listen(leaveButton_, &RoomLobbyPanel::LeaveRoom);
  listen(sendButton_, &RoomLobbyPanel::SendChat);
  chat_.Bind(*this, {chatScrollbar_, chatScroll_, chatContent_, chatLinePrefab_});
  if (chatLines_.empty()) chat_.FillPool(chatLines_);
  Engine::Ref<RoomLobbyPanel> self(this);
  auto bindEach = [self](const std::vector<Engine::Ref<Engine::Button>>& buttons, bool sideA, bool kick) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (!buttons[i]) continue;
      const auto position = static_cast<std::int32_t>(i);
      buttons[i]->OnClick().AddListener(Engine::Delegate<>([self, position, sideA, kick] {
        if (!self) return;
        // Seat and member list are read at the click, not when the handler is bound, because
        // ApplyRoom replaces the lists while the buttons stay.
        const std::int32_t slot = self->FindSlot(position);
        const Members& members = sideA ? self->membersA_ : self->membersB_;
        if (kick) {
          KickMember(members, slot);
        } else {
          self->OpenMemberSlotPopup(members, slot);
        }
      }));
    }
  };
  bindEach(kickButtonsA_, true, true);
  bindEach(kickButtonsB_, false, true);
  bindEach(moveButtonsA_, true, false);
  bindEach(moveButtonsB_, false, false);
}

void RoomLobbyPanel::OnEnable() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::Instance();
  Engine::Ref<RoomLobbyPanel> self(this);
  // Wraps a parameterless method as an event handler that does nothing once the panel is gone.
  auto call = [self](void (RoomLobbyPanel::*method)()) {
    return [self, method] {
      if (self) ((*self).*method)();
    };
  };
  subscriptions_.Add(client, &RealtimeClient::ReadyListChanged, call(&RoomLobbyPanel::UpdateReadyMarkers));
  subscriptions_.Add(client, &RealtimeClient::RoomSlotChanged,
                     [self](const Models::TextOrNil&, std::int32_t,
                            RealtimeClient::Record<Models::ParticipantRecord>) {
                       if (self) self->RefreshRoom();
                     });
  subscriptions_.Add(client, &RealtimeClient::ParticipantLeft, [self](std::int64_t id) {
    if (self) self->OnMemberRemoved(id);
  });
  subscriptions_.Add(client, &RealtimeClient::RoomRefreshed, call(&RoomLobbyPanel::RefreshRoom));
  subscriptions_.Add(client, &RealtimeClient::RoomValueChanged, call(&RoomLobbyPanel::OnNumberChanged));
  subscriptions_.Add(client, &RealtimeClient::RoomTextsChanged, call(&RoomLobbyPanel::RebuildChat));
}

void RoomLobbyPanel::OnDisable() {
  subscriptions_.Clear();
  chat_.StopRoutines();
}

// The sides are set up before the await because the board draws them; labels, buttons and markers
// follow once it is done. The normal end, the early return after the await and a caught failure
// all take the overlay down again.
Engine::Task<void> RoomLobbyPanel::OpenAsync(Engine::Ref<RoomLobbyPanel> panel) {
  if (!panel) co_return;
  ShowLiveOverlay();
  try {
    panel->GetGameObject()->SetActive(true);
    panel->ResetView();
    // The shared pointer keeps this state alive across the await even if the session drops or
    // replaces its room. Without a room the default state is drawn instead.
    std::shared_ptr<Game::RoomState> room = CurrentRoom();
    const Game::RoomState empty;
    const Game::RoomState& current = room ? *room : empty;
    panel->readOnly_ = current.RoomFlag;
    SetActive(panel->readOnlyIndicator_, panel->readOnly_);
    SetActive(panel->chatInput_ ? panel->chatInput_->GetGameObject() : Engine::Ref<Engine::GameObject>(),
              !panel->readOnly_);
    SetActive(panel->sendButton_, !panel->readOnly_);
    panel->ApplyRoom(current);
    panel->ShowSeatCount();
    if (panel->board_) {
      co_await panel->board_->ShowTeamsAsync(SeatedOnly(panel->membersA_), SeatedOnly(panel->membersB_));
    }
    // The panel may have been destroyed while the board was loading, so nothing of it is touched
    // before this test.
    if (!panel) {
      HideLiveOverlay();
      co_return;
    }
    // Records what the board was given; otherwise the next SyncSlots would compare with the zeros
    // from ResetView and draw each seated member again.
    for (std::size_t i = 0; i < panel->shownIdsA_.size(); ++i) {
      panel->shownIdsA_[i] = MemberIdAt(panel->membersA_, static_cast<std::int32_t>(i));
    }
    for (std::size_t i = 0; i < panel->shownIdsB_.size(); ++i) {
      panel->shownIdsB_[i] = MemberIdAt(panel->membersB_, static_cast<std::int32_t>(i));
    }
    SetText(panel->keyLabel_, current.RoomId.value_or(std::string()));
    SetText(panel->textLabel_, current.Label.value_or(std::string()));
    SetText(panel->modeLabel_, current.Detail.value_or(std::string()));
    SetText(panel->numberLabel_, std::to_string(current.Value));
    SetText(panel->firstFlagLabel_, FlagText(current.FlagA));
    SetText(panel->secondFlagLabel_, FlagText(current.FlagB));
    // An unknown local id is 0 and must not match an owner id of 0, or the start button would
    // appear with no known host.
    const bool host = LocalId() != 0 && LocalId() == current.OwnerId;
    SetActive(panel->startButton_, !panel->readOnly_ && host);
    SetActive(panel->readyButton_, !panel->readOnly_ && !host);
    panel->UpdateSlotButtons();
    panel->ShowHostMarker();
    panel->UpdateReadyMarkers();
    panel->RebuildChat();
  } catch (const std::exception& failure) {
    // A member's figure that failed to load: what was drawn stays, and the player still has
    // the leave button and a message.
    Engine::Debug::LogError(std::string(Texts::kLobbyOpenFailedLog) + failure.what());
    ShowLiveAlert(Texts::kLobbyTitle, Texts::kLobbyOpenFailedMessage);
  }
  HideLiveOverlay();
}

void RoomLobbyPanel::ResetView() {
  for (auto* list : {&kickButtonsA_, &kickButtonsB_, &moveButtonsA_, &moveButtonsB_}) {
    for (auto& button : *list) SetActive(button, false);
  }
  for (auto* list : {&readyMarkersA_, &readyMarkersB_}) {
    for (auto& marker : *list) SetActive(marker, false);
  }
  SetActive(hostMarkerA_, false);
  SetActive(hostMarkerB_, false);
  SetActive(readOnlyIndicator_, false);
  membersA_.clear();
  membersB_.clear();
  // One entry per ready marker, with 0 for an empty seat; this size also sets how many seats a
  // side SyncSlots looks at.
  shownIdsA_.assign(readyMarkersA_.size(), 0);
  shownIdsB_.assign(readyMarkersB_.size(), 0);
  localReady_ = false;
  if (memberPopup_ && memberPopup_->GetGameObject()->ActiveSelf()) memberPopup_->Close();
}

void RoomLobbyPanel::ApplyRoom(const Game::RoomState& room) {
  membersA_ = room.SideA;
  membersB_ = room.SideB;
  // The drawn ids are reset only when the size is off, since clearing them on every refresh would
  // make SyncSlots redraw seats that did not change.
  if (shownIdsA_.size() != readyMarkersA_.size()) shownIdsA_.assign(readyMarkersA_.size(), 0);
  if (shownIdsB_.size() != readyMarkersB_.size()) shownIdsB_.assign(readyMarkersB_.size(), 0);
}

void RoomLobbyPanel::ShowSeatCount() {
  // The document holds three cards a side for every mode; a room has as many seats a side as
  // its lists are long, and the cards past them are hidden rather than offered as open seats.
  if (!board_) return;
  auto show = [this](const std::vector<Engine::Ref<MemberCardView>>& cards, const Members& members) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (!cards[i]) continue;
      // With lists of length 2, the card that maps to seat 2 is hidden because 2 < 2 fails; a
      // negative slot hides its card too.
      const std::int32_t slot = FindSlot(static_cast<std::int32_t>(i));
      cards[i]->GetGameObject()->SetActive(slot >= 0 && static_cast<std::size_t>(slot) < members.size());
    }
  };
  show(board_->CardsA(), membersA_);
  show(board_->CardsB(), membersB_);
}

// The lists are taken over first because the seat steps after it read them. Without a room the
// view stays as it was last drawn.
void RoomLobbyPanel::RefreshRoom() {
  std::shared_ptr<Game::RoomState> room = CurrentRoom();
  if (!room) return;
  ApplyRoom(*room);
  ShowSeatCount();
  SyncSlots();
  UpdateSlotButtons();
  ShowHostMarker();
  UpdateReadyMarkers();
}

void RoomLobbyPanel::SyncSlots() {
  // Only the seats whose member changed are drawn again; a member id of 0 is an empty seat.
  auto sync = [this](std::vector<std::int64_t>& shown, const Members& members, bool sideA) {
    // With shown ids 11, 0, 0 and members 11, 25, seat 0 is skipped, seat 1 goes from 0 to 25 and
    // is drawn, and seat 2 stays 0 because MemberIdAt answers 0 past the end. A member who leaves
    // turns the entry to 0, and the seat is cleared.
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const auto slot = static_cast<std::int32_t>(i);
      const std::int64_t id = MemberIdAt(members, slot);
      if (id == shown[i]) continue;
      shown[i] = id;
      if (!board_) continue;
      if (id != 0) {
        sideA ? board_->SetSlotA(slot, members[i]) : board_->SetSlotB(slot, members[i]);
      } else {
        sideA ? board_->ClearSlotA(slot) : board_->ClearSlotB(slot);
      }
    }
  };
  sync(shownIdsA_, membersA_, true);
  sync(shownIdsB_, membersB_, false);
}

void RoomLobbyPanel::UpdateSlotButtons() {
  std::shared_ptr<Game::RoomState> room = CurrentRoom();
  const std::string mode = room ? room->Detail.value_or(std::string()) : std::string();
  const bool teamMode = mode == Keys::kLiveModeTeamFour || mode == Keys::kLiveModeTeamSix;
  // Only the owner of a team-mode room gets these buttons, and not in the read-only view. For an
  // owner with id 7 and seated members 7 and 9, the buttons appear for 9 alone, as the owner's own
  // seat is left out below.
  const bool canManage = !readOnly_ && room && teamMode && room->IsOwner(LocalId());
  const std::int64_t hostId = room ? room->OwnerId : 0;
  auto update = [&](const std::vector<Engine::Ref<Engine::Button>>& kicks,
                    const std::vector<Engine::Ref<Engine::Button>>& moves, const Members& members) {
    for (std::size_t i = 0; i < kicks.size(); ++i) {
      const std::int32_t slot = FindSlot(static_cast<std::int32_t>(i));
      const bool inside = slot >= 0 && static_cast<std::size_t>(slot) < members.size();
      const auto& member = inside ? members[static_cast<std::size_t>(slot)] : nullptr;
      // Seated is asked first: member may be null here, and its id is read only after that test.
      const bool visible = canManage && RoomMemberFields::Seated(member.get()) && member->Id != hostId;
      SetActive(kicks[i], visible);
      if (i < moves.size()) SetActive(moves[i], visible);
    }
  };
  update(kickButtonsA_, moveButtonsA_, membersA_);
  update(kickButtonsB_, moveButtonsB_, membersB_);
}

void RoomLobbyPanel::ShowHostMarker() {
  // The marker that stands, and where: each marker is switched once, to its final state, so a
  // refresh that leaves the host where it was toggles nothing.
  Engine::Ref<Engine::GameObject> shown;
  Engine::Ref<Engine::Transform> anchor;
  if (std::shared_ptr<Game::RoomState> room = CurrentRoom()) {
    if (const auto location = room->FindParticipant(room->OwnerId)) {
      const bool sideA = location->side == Config::ProtocolTexts::Realtime::kSideA;
      const Engine::Ref<Engine::GameObject>& marker = sideA ? hostMarkerA_ : hostMarkerB_;
      const auto& readyMarkers = sideA ? readyMarkersA_ : readyMarkersB_;
      // The participant is found by seat, while the marker is placed by position. A seat without a
      // position or without a ready marker leaves shown null, and both host markers go off.
      const std::int32_t position = MapSlot(location->index);
      if (marker && position >= 0 && static_cast<std::size_t>(position) < readyMarkers.size()) {
        if (const auto& readyMarker = readyMarkers[static_cast<std::size_t>(position)]) {
          shown = marker;
          // The host marker is hung under the parent of the seat's ready marker, so it moves to
          // the host's place.
          anchor = readyMarker->GetTransform()->Parent();
        }
      }
    }
  }
  for (const Engine::Ref<Engine::GameObject>& marker : {hostMarkerA_, hostMarkerB_}) {
    if (marker && marker != shown) SetActive(marker, false);
  }
  if (!shown) return;
  if (shown->GetTransform()->Parent() != anchor) shown->GetTransform()->SetParent(anchor, false);
  SetActive(shown, true);
}

void RoomLobbyPanel::UpdateReadyMarkers() {
  std::shared_ptr<Game::RoomState> room = CurrentRoom();
  const std::vector<std::int64_t> ready = room ? room->ReadyIds : std::vector<std::int64_t>{};
  auto contains = [&ready](std::int64_t id) {
    return std::find(ready.begin(), ready.end(), id) != ready.end();
  };
  auto update = [&](const std::vector<Engine::Ref<Engine::GameObject>>& markers, const Members& members) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
      const std::int32_t slot = FindSlot(static_cast<std::int32_t>(i));
      const bool inside = slot >= 0 && static_cast<std::size_t>(slot) < members.size();
      const auto& member = inside ? members[static_cast<std::size_t>(slot)] : nullptr;
      SetActive(markers[i], RoomMemberFields::Seated(member.get()) && contains(member->Id));
    }
  };
  update(readyMarkersA_, membersA_);
  update(readyMarkersB_, membersB_);
  // ToggleReady sends the opposite of this flag and does not change it itself; the value follows
  // the room's ready list.
  localReady_ = contains(LocalId());
}

void RoomLobbyPanel::StartMatch() {
  std::shared_ptr<Game::RoomState> room = CurrentRoom();
  const std::string mode = room ? room->Detail.value_or(std::string()) : std::string();
  const std::size_t ready = room ? room->ReadyIds.size() : 0;
  // The count has to match exactly. In the mode that needs 4, four ready ids send the
  // confirmation, while 3 or 5 raise the alert; without a room, 0 is compared with 2.
  if (ready == RequiredReady(mode)) {
    RealtimeClient::Instance()->SendRoomConfirm();
  } else {
    ShowLiveAlert(Texts::kLobbyTitle, Texts::kNotAllReadyMessage);
  }
}

void RoomLobbyPanel::ToggleReady() { RealtimeClient::Instance()->SendRoomReady(!localReady_); }

void RoomLobbyPanel::LeaveRoom() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::Instance();
  client->SendRoomLeave();
  // The local room state is reset right after the message goes out, without waiting for an answer.
  if (client->Session()) client->Session()->ResetRoom();
  GetGameObject()->SetActive(false);
}

void RoomLobbyPanel::KickMember(const Members& members, std::int32_t index) {
  if (MemberIdAt(members, index) == 0) return;
  RealtimeClient::Instance()->SendRoomTarget(
      members[static_cast<std::size_t>(index)]->Id,
      [](const Models::TextOrNil& error) { ShowLiveAlert(Texts::kLobbyTitle, error.value_or(std::string())); });
}

void RoomLobbyPanel::OpenMemberSlotPopup(const Members& members, std::int32_t index) {
  if (MemberIdAt(members, index) == 0) return;
  Engine::Ref<MemberSlotPopup> popup = MemberPopup();
  if (!popup) return;
  const auto& member = members[static_cast<std::size_t>(index)];
  popup->Open(member->Id, member->Text1.value_or(std::string()));
}

void RoomLobbyPanel::OnMemberRemoved(std::int64_t id) {
  RefreshRoom();
  if (memberPopup_) memberPopup_->CloseIfMember(id);
}

void RoomLobbyPanel::OnNumberChanged() {
  std::shared_ptr<Game::RoomState> room = CurrentRoom();
  if (!room) return;
  SetText(numberLabel_, std::to_string(room->Value));
}

void RoomLobbyPanel::RebuildChat() {
  std::shared_ptr<Game::RoomState> room = CurrentRoom();
  // Without a room an empty list is passed on, rather than skipping the rebuild.
  chat_.Rebuild(chatLines_, room ? room->Texts : std::vector<Models::TextOrNil>{});
}

void RoomLobbyPanel::SendChat() {
  if (readOnly_ || !chatInput_) return;
  const std::string text = chatInput_->Text();
  if (Engine::Utf8::IsNullOrWhiteSpace(text)) return;
  const std::string id = std::string(Texts::kChatMessageIdPrefix) + Engine::Guid::NewGuid().ToString();
  RealtimeClient::Instance()->SendChat(text, id, [](const Models::TextOrNil& error) {
    ShowLiveAlert(Texts::kLobbyTitle, error.value_or(std::string()));
  });
  // The input is emptied without waiting for the result, and a failed send does not put the text
  // back, only raises the alert.
  chatInput_->SetText("");
  chat_.StartCooldown(sendButton_);
}

}  // namespace Tarv::UI::Live

ENGINE_DEFINE_FIELDS(Tarv::UI::Live::RoomLobbyPanel)
