/*
 * Handles the windows through which a player joins or creates a room, enters a password or moves a
 * member, plus the curtain animation. Join, create and move requests go through the realtime
 * client with a callback for failure only, so nothing here reacts to success. The move popup keeps
 * just a member id and a target side; it reads the client's current room on opening, on every
 * refresh while active and again at the click, and its seat buttons report their seat number back
 * through a callback. The password prompt sends nothing itself and passes the text to whoever
 * opened it.
 */
#include "Tarv.UI/Live/RoomPopups.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "Tarv.Game/Session/RoomState.h"
#include "Tarv.UI/Live/LiveAlert.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "Tarv.UI/Live/RoomMemberFields.h"
#include "engine/anim/Ease.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI::Live {

namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = LiveTexts;

void SetNoWrapEllipsis(const Engine::Ref<Engine::Text>& text) {
  if (!text) return;
  text->SetTextWrappingMode(Engine::TextWrappingModes::NoWrap);
  text->SetOverflowMode(Engine::TextOverflowModes::Ellipsis);
}

void Empty(const Engine::Ref<Engine::InputField>& input) {
  if (input) input->SetText("");
}

}  // namespace

// ---- RoomJoinPopup

void RoomJoinPopup::Awake() {
  // A repeated call would add a second listener, and one click would then send two join requests.
  if (wired_) return;
  wired_ = true;
  if (joinButton_) joinButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RoomJoinPopup::Join));
}

void RoomJoinPopup::Open() {
  ClearInputs();
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
}

void RoomJoinPopup::Close() {
  GetGameObject()->SetActive(false);
  if (window_) window_->Hide();
}

void RoomJoinPopup::ClearInputs() {
  Empty(roomIdInput_);
  Empty(passwordInput_);
}

// Checks the id locally before anything is sent. A missing id field reads as empty and gives the
// empty-id alert; the password is passed on unchecked.
void RoomJoinPopup::Join() {
  const std::string id = roomIdInput_ ? roomIdInput_->Text() : std::string();
  const std::string password = passwordInput_ ? passwordInput_->Text() : std::string();
  if (id.empty()) {
    ShowLiveAlert(Texts::kJoinTitle, Texts::kJoinEmptyIdMessage);
    return;
  }
  // The length is in UTF-16 units, not bytes or visible characters: with a minimum of 6, "abcde"
  // is refused, while three emoji outside the basic plane count as 6 and pass.
  if (Engine::Utf8::Utf16Length(id) < Texts::kMinRoomIdLength) {
    ShowLiveAlert(Texts::kJoinTitle, Texts::kJoinShortIdMessage);
    return;
  }
  ShowLiveOverlay();
  // The answer arrives later, when the popup may be gone, so the callback holds a reference and
  // tests it before use.
  Engine::Ref<RoomJoinPopup> self(this);
  Game::RealtimeClient::Instance()->SendRoomSlot(id, password, [self](const Models::TextOrNil& error) {
    if (self) self->OnJoinFailed(error);
  });
}

// The overlay raised by Join has to come down before the alert; the popup and its inputs stay as
// they are for another try.
void RoomJoinPopup::OnJoinFailed(const Models::TextOrNil& error) {
  HideLiveOverlay();
  ShowLiveError(Texts::kJoinFailedTitle, error);
}

// ---- CurtainReveal

float CurtainReveal::HalfWidth(std::int32_t screenWidth) {
  // The division comes before the cast, so an odd width loses its half pixel: 1081 gives 540.
  return static_cast<float>(screenWidth / 2);
}

void CurtainReveal::Layout() {
  if (!leftHalf_ || !rightHalf_) {
    Engine::Debug::LogError(Texts::kCurtainMissingError, this);
    return;
  }
  const float half = HalfWidth(Engine::Screen::Width());
  // Pins a panel to one vertical edge. Both anchors share the same x, so the size delta's x is the
  // panel's full width; vertically they span 0 to 1, so a delta of 0 keeps the parent's height.
  auto place = [half](const Engine::Ref<Engine::Graphic>& graphic, float anchorX) {
    Engine::Ref<Engine::RectTransform> rect = graphic->GetTransform().As<Engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin({anchorX, 0.0f});
    rect->SetAnchorMax({anchorX, 1.0f});
    rect->SetSizeDelta({half, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  };
  place(leftHalf_, 0.0f);
  place(rightHalf_, 1.0f);
}

void CurtainReveal::Open() {
  if (!leftHalf_ || !rightHalf_) {
    Engine::Debug::LogError(Texts::kCurtainMissingError, this);
    return;
  }
  // Measured again rather than taken from Layout, so the travel follows the current screen width:
  // at 1920 the left half goes to -960 and the right half to 960.
  const float half = HalfWidth(Engine::Screen::Width());
  Engine::Ref<CurtainReveal> self(this);
  auto slide = [&](const Engine::Ref<Engine::Graphic>& graphic, float x, bool left) {
    // A half that is already hidden is not animated again.
    if (!graphic->GetGameObject()->ActiveSelf()) return;
    Engine::Ref<Engine::RectTransform> rect = graphic->GetTransform().As<Engine::RectTransform>();
    if (!rect) return;
    // The completion handler outlives this call, so it captures by value, unlike the enclosing
    // lambda, which only runs before Open returns. Each half hides itself separately when its own
    // slide ends.
    Engine::UiTweens::AnchoredPositionXTo(rect, x, kOpenSeconds)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self, left] {
          if (!self) return;
          if (left) {
            self->HideLeft();
          } else {
            self->HideRight();
          }
        });
  };
  slide(leftHalf_, -half, true);
  slide(rightHalf_, half, false);
}

void CurtainReveal::HideLeft() {
  if (leftHalf_) leftHalf_->GetGameObject()->SetActive(false);
}

void CurtainReveal::HideRight() {
  if (rightHalf_) rightHalf_->GetGameObject()->SetActive(false);
}

// ---- RoomPasswordPrompt

void RoomPasswordPrompt::Awake() {
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RoomPasswordPrompt::Confirm));
  }
  if (cancelButton_) {
    cancelButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RoomPasswordPrompt::Cancel));
  }
  if (input_) input_->SetContentType(Engine::InputFieldContentType::Password);
}

// Replaces any earlier callback and clears the text and error left from the previous use, so one
// prompt can serve different rooms in turn.
void RoomPasswordPrompt::Open(const std::string& title, Callback onConfirm) {
  callback_ = std::move(onConfirm);
  if (title_) title_->SetText(title);
  Empty(input_);
  if (errorLine_) errorLine_->GetGameObject()->SetActive(false);
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
}

void RoomPasswordPrompt::ShowError(const std::string& text) {
  if (!errorLine_) return;
  errorLine_->SetText(text);
  errorLine_->GetGameObject()->SetActive(true);
}

// Empty text shows the hint and does not reach the callback. Otherwise the callback stays set and
// the prompt stays open, so the caller can report a refusal with ShowError and the player can
// confirm again.
void RoomPasswordPrompt::Confirm() {
  const std::string text = input_ ? input_->Text() : std::string();
  if (text.empty()) {
    ShowError(std::string(Texts::kPasswordHint));
    return;
  }
  if (errorLine_) errorLine_->GetGameObject()->SetActive(false);
  // The callback may close the prompt; a copy keeps it alive for the call.
  if (Callback callback = callback_) callback(text);
}

// Drops the callback without calling it, so the caller gets no notice of the cancel.
void RoomPasswordPrompt::Cancel() {
  callback_ = nullptr;
  GetGameObject()->SetActive(false);
}

// ---- RoomCreatePopup

RoomCreatePopup::RoomCreatePopup()
    : modeTexts_{std::string(Keys::kLiveModeDuel), std::string(Keys::kLiveModeTeamFour),
                 std::string(Keys::kLiveModeTeamSix)} {}

void RoomCreatePopup::Awake() {
  if (createButton_) {
    createButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RoomCreatePopup::Create));
  }
  if (modePager_) {
    modePager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &RoomCreatePopup::SetPage));
  }
}

// Turns the pager's page, counted from 1, into an index into modeTexts_: page 3 selects index 2,
// the six-member mode.
void RoomCreatePopup::SetPage(std::int32_t page) { selected_ = page - 1; }

void RoomCreatePopup::Reset() {
  Empty(input_);
  // Index 0 and page 1 below name the same mode; the two must change together or the pager would
  // show one mode while Create sends another.
  selected_ = 0;
  if (modePager_) modePager_->SetPageLabels(1, modeTexts_);
}

void RoomCreatePopup::Open() {
  Reset();
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
}

void RoomCreatePopup::Close() {
  GetGameObject()->SetActive(false);
  if (window_) window_->Hide();
}

void RoomCreatePopup::Create() {
  // Raised before the request so that a failure, which hides it, always finds it shown.
  ShowLiveOverlay();
  // A page the pager should never report still names a mode the service knows.
  const std::size_t index =
      selected_ >= 0 && static_cast<std::size_t>(selected_) < modeTexts_.size()
          ? static_cast<std::size_t>(selected_)
          : 0;
  const std::string text = input_ ? input_->Text() : std::string();
  Game::RealtimeClient::Instance()->SendRoomOpen(modeTexts_[index], text, &RoomCreatePopup::OnCreateFailed);
}

// Static, so a late answer needs no live popup.
void RoomCreatePopup::OnCreateFailed(const Models::TextOrNil& code) {
  HideLiveOverlay();
  ShowLiveError(Texts::kCreateFailedTitle, code);
}

// ---- MemberSlotButton

void MemberSlotButton::Awake() {
  if (button_) button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &MemberSlotButton::OnClick));
  SetNoWrapEllipsis(nameLabel_);
}

// The seat number is stored even for an empty seat, because a click there must still report which
// seat was chosen. A null record or one with id 0 counts as empty and returns before the record is
// read.
void MemberSlotButton::Bind(std::int32_t slotIndex,
                            const std::shared_ptr<Models::ParticipantRecord>& member) {
  slotIndex_ = slotIndex;
  const bool present = RoomMemberFields::Seated(member.get());
  if (occupiedObject_) occupiedObject_->SetActive(present);
  if (emptyObject_) emptyObject_->SetActive(!present);
  if (tintTarget_) tintTarget_->SetColor(present ? occupiedColour_ : emptyColour_);
  if (!present) return;
  if (nameLabel_) nameLabel_->SetText(member->Text1.value_or(std::string()));
  if (levelLabel_) levelLabel_->SetText(std::string(Texts::kLevelPrefix) + std::to_string(member->Int2));
}

void MemberSlotButton::OnClick() {
  // Calls a copy, so the callback may replace callback_ while it runs.
  if (auto callback = callback_) callback(slotIndex_);
}

// ---- MemberSlotPopup

std::int32_t MemberSlotPopup::SeatOfButton(std::size_t button) {
  // Buttons 0, 1 and 2 give seats 1, 0 and 2; button 3 falls past the table and gives seat 3.
  return button < std::size(kButtonOrder) ? kButtonOrder[button] : static_cast<std::int32_t>(button);
}

void MemberSlotPopup::Awake() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &MemberSlotPopup::Close));
  SetNoWrapEllipsis(title_);
  Engine::Ref<MemberSlotPopup> self(this);
  for (auto& button : slotButtons_) {
    if (!button) continue;
    button->SetCallback([self](std::int32_t slot) {
      if (self) self->OnSlotChosen(slot);
    });
  }
}

void MemberSlotPopup::OnEnable() {
  if (Engine::Ref<Game::RealtimeClient> client = Game::RealtimeClient::TryGetInstance()) {
    Engine::Ref<MemberSlotPopup> self(this);
    subscriptions_.Add(client, &Game::RealtimeClient::RoomRefreshed, [self] {
      if (self) self->OnRoomChanged();
    });
  }
}

// Matches the subscription made in OnEnable; without it, each new activation would add another
// handler.
void MemberSlotPopup::OnDisable() { subscriptions_.Clear(); }

namespace {

// Null when there is no client, no session or no room. Returning shared ownership keeps the room
// alive while the caller reads it, even if the session switches to another.
std::shared_ptr<Game::RoomState> CurrentRoom() {
  Engine::Ref<Game::RealtimeClient> client = Game::RealtimeClient::TryGetInstance();
  if (!client || !client->Session()) return nullptr;
  return client->Session()->Room;
}

}  // namespace

// Does nothing if there is no room or the member is not in it, leaving the earlier target
// untouched. The side must be set before RefreshSlots, which reads it to pick the seats to draw.
void MemberSlotPopup::Open(std::int64_t memberId, const std::string& name) {
  std::shared_ptr<Game::RoomState> room = CurrentRoom();
  if (!room) return;
  const auto location = room->FindParticipant(memberId);
  if (!location) return;
  memberId_ = memberId;
  targetSide_ = std::string(Game::RoomState::OtherSide(location->side));
  if (title_) {
    title_->SetText(std::string(Texts::kMoveTitleOpening) + name + std::string(Texts::kMoveTitleClosing));
  }
  GetGameObject()->SetActive(true);
  RefreshSlots(*room);
  if (window_) window_->Show();
}

void MemberSlotPopup::Close() {
  // Id 0 means no member is being moved.
  memberId_ = 0;
  GetGameObject()->SetActive(false);
  if (window_) window_->Hide();
}

void MemberSlotPopup::CloseIfMember(std::int64_t memberId) {
  if (GetGameObject()->ActiveSelf() && memberId == memberId_) Close();
}

// The member may have changed sides since the popup opened, so the target side is worked out again
// before redrawing; if the member has left the room, the popup closes.
void MemberSlotPopup::OnRoomChanged() {
  if (!GetGameObject()->ActiveSelf()) return;
  std::shared_ptr<Game::RoomState> room = CurrentRoom();
  if (!room) return;
  if (const auto location = room->FindParticipant(memberId_)) {
    targetSide_ = std::string(Game::RoomState::OtherSide(location->side));
    RefreshSlots(*room);
  } else {
    Close();
  }
}

void MemberSlotPopup::RefreshSlots(const Game::RoomState& room) {
  const Game::RoomState::Slots& slots = room.SideSlots(targetSide_);
  for (std::size_t i = 0; i < slotButtons_.size(); ++i) {
    const Engine::Ref<MemberSlotButton>& button = slotButtons_[i];
    if (!button) continue;
    const std::int32_t position = SeatOfButton(i);
    // Keeps the lookup below within range. With two seats on the side, buttons 0 and 1 show seats
    // 1 and 0, and button 2 is hidden.
    const bool shown = position < static_cast<std::int32_t>(slots.size());
    button->GetGameObject()->SetActive(shown);
    if (shown) button->Bind(position, slots[static_cast<std::size_t>(position)]);
  }
}

// Looks the seat up again at the click, since its occupant may have changed after the buttons were
// drawn. Choosing seat 2 sends occupant 0 and index 2 when it is empty, or occupant 45 and index 0
// when member 45 sits there.
void MemberSlotPopup::OnSlotChosen(std::int32_t slotIndex) {
  std::shared_ptr<Game::RoomState> room = CurrentRoom();
  if (!room) return;
  const Game::RoomState::Slots& slots = room->SideSlots(targetSide_);
  std::shared_ptr<Models::ParticipantRecord> occupant;
  if (slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < slots.size() &&
      RoomMemberFields::Seated(slots[static_cast<std::size_t>(slotIndex)].get())) {
    occupant = slots[static_cast<std::size_t>(slotIndex)];
  }
  // A swap is named by the occupant's id, a move into an empty seat by the seat's index: a
  // record of id 0 named as the occupant would read as a move into seat 0.
  Game::RealtimeClient::Instance()->SendRoomPlace(memberId_, targetSide_, occupant ? occupant->Id : 0,
                                                  occupant ? 0 : slotIndex,
                                                  &MemberSlotPopup::OnMoveFailed);
  // Cleared only after the request has taken the id. The popup closes without waiting for the
  // answer, which is why the failure handler is static and only shows an alert.
  memberId_ = 0;
  GetGameObject()->SetActive(false);
  if (window_) window_->Hide();
}

void MemberSlotPopup::OnMoveFailed(const Models::TextOrNil& code) {
  ShowLiveError(Texts::kMoveFailedTitle, code);
}

}  // namespace Tarv::UI::Live

// One line for each component class in the header; being outside the namespace, they need full
// names.
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::RoomJoinPopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::CurtainReveal)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::RoomPasswordPrompt)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::RoomCreatePopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::MemberSlotButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::MemberSlotPopup)
