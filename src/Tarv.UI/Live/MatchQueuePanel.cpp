/*
 * Turns button clicks into queue requests and popups, and realtime events into changes of the
 * panel. Subscriptions and button listeners last from OnEnable to OnDisable. The searching state
 * follows the buttons and does not wait for an answer from the service. When the connection drops
 * abnormally, OnClosed records that state and the lobby's visibility in two flags, which OnOpened
 * uses up by sending the leave messages.
 */
#include "Tarv.UI/Live/MatchQueuePanel.h"

#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.UI/Live/LiveAlert.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "Tarv.UI/Live/RoomListPopup.h"
#include "Tarv.UI/Live/RoomLobbyPanel.h"
#include "Tarv.UI/Live/RoomPopups.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::UI::Live {

namespace {

namespace Texts = LiveTexts;
using Game::RealtimeClient;

// Gives an empty Ref when there is no registry, so callers test the result before using it.
template <class T>
Engine::Ref<T> FromRegistry(std::string_view name) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  return registry ? registry->GetByName<T>(name) : Engine::Ref<T>();
}

}  // namespace

// ---- DotsAnimatedLabel

std::string DotsAnimatedLabel::TextFor(int dots) {
  // TextFor(2) gives the base text followed by two dots. The count must not be negative, since the
  // cast would turn -1 into a huge length.
  return std::string(Texts::kSearchingText) + std::string(static_cast<std::size_t>(dots), '.');
}

void DotsAnimatedLabel::StartAnimation() {
  if (started_) return;
  // An inactive label leaves started_ false, so a later call can still start the animation.
  if (!IsActiveAndEnabled()) return;
  started_ = true;
  routine_ = StartCoroutine(Animate());
}

void DotsAnimatedLabel::StopAnimation() {
  if (!started_) return;
  started_ = false;
  // started_ only says that a start was made, so the handle is asked whether the routine still
  // runs.
  if (routine_.IsRunning()) StopCoroutine(routine_);
  routine_ = {};
  if (label_) label_->SetText(TextFor(0));
}

Engine::Coroutine DotsAnimatedLabel::Animate() {
  int count = 0;
  while (true) {
    if (label_) label_->SetText(TextFor(count));
    // The count runs 0, 1, 2, 3 and then (3 + 1) % 4 = 0, so one round takes 4 x 0.5 = 2 seconds.
    count = (count + 1) % kCycle;
    co_yield Engine::WaitForSeconds(kStepSeconds);
  }
}

// ---- MatchQueuePanel

Engine::Ref<RoomCreatePopup> MatchQueuePanel::CreatePopup() {
  // A popup found once is kept in the field, which is also where ResetUi looks for popups to
  // close. A lookup that finds nothing is repeated at the next call.
  if (!createPopup_) createPopup_ = FromRegistry<RoomCreatePopup>(PopupNames::kRoomCreatePopup);
  return createPopup_;
}

Engine::Ref<RoomJoinPopup> MatchQueuePanel::JoinPopup() {
  if (!joinPopup_) joinPopup_ = FromRegistry<RoomJoinPopup>(PopupNames::kRoomJoinPopup);
  return joinPopup_;
}

Engine::Ref<RoomListPopup> MatchQueuePanel::ListPopup() {
  if (!roomListPopup_) roomListPopup_ = FromRegistry<RoomListPopup>(PopupNames::kRoomListPopup);
  return roomListPopup_;
}

void MatchQueuePanel::OnEnable() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::Instance();
  Engine::Ref<MatchQueuePanel> self(this);
  // Makes a handler without arguments from a method; the Ref is tested when the event arrives, not
  // when the handler is added.
  auto call = [self](void (MatchQueuePanel::*method)()) {
    return [self, method] {
      if (self) ((*self).*method)();
    };
  };
  subscriptions_.Add(client, &RealtimeClient::RoomOpened, call(&MatchQueuePanel::OnRoomCreated));
  subscriptions_.Add(client, &RealtimeClient::RoomJoined, call(&MatchQueuePanel::OnRoomJoined));
  subscriptions_.Add(client, &RealtimeClient::RoomCleared, call(&MatchQueuePanel::OnRoomLost));
  subscriptions_.Add(client, &RealtimeClient::RoomClosed, call(&MatchQueuePanel::OnRoomClosed));
  subscriptions_.Add(client, &RealtimeClient::Closed,
                     [self](std::uint16_t code, const std::string& reason) {
                       if (self) self->OnClosed(code, reason);
                     });
  subscriptions_.Add(client, &RealtimeClient::Opened, call(&MatchQueuePanel::OnOpened));
  auto listen = [this](const Engine::Ref<Engine::Button>& button, void (MatchQueuePanel::*method)()) {
    if (button) button->OnClick().AddListener(Engine::Delegate<>::Bind(this, method));
  };
  listen(searchButton_, &MatchQueuePanel::StartSearch);
  listen(joinButton_, &MatchQueuePanel::OpenJoinPopup);
  listen(createButton_, &MatchQueuePanel::OpenCreatePopup);
  listen(roomListButton_, &MatchQueuePanel::OpenRoomList);
  listen(cancelButton_, &MatchQueuePanel::CancelSearch);
  listen(slotPickerButton_, &MatchQueuePanel::OpenSlotPicker);
}

void MatchQueuePanel::OnDisable() {
  subscriptions_.Clear();
  // The pairs below must match those in OnEnable: a listener left in place would be joined by a
  // second one at the next enabling, and one click would run the method twice.
  auto unlisten = [this](const Engine::Ref<Engine::Button>& button, void (MatchQueuePanel::*method)()) {
    if (button) button->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, method));
  };
  unlisten(searchButton_, &MatchQueuePanel::StartSearch);
  unlisten(joinButton_, &MatchQueuePanel::OpenJoinPopup);
  unlisten(createButton_, &MatchQueuePanel::OpenCreatePopup);
  unlisten(roomListButton_, &MatchQueuePanel::OpenRoomList);
  unlisten(cancelButton_, &MatchQueuePanel::CancelSearch);
  unlisten(slotPickerButton_, &MatchQueuePanel::OpenSlotPicker);
}

void MatchQueuePanel::HideIndicator() {
  if (searchingIndicator_) searchingIndicator_->SetActive(false);
}

void MatchQueuePanel::StartSearch() {
  // The indicator is activated before the label starts: if the label sits below it, StartAnimation
  // would otherwise return at its active check.
  if (searchingIndicator_) searchingIndicator_->SetActive(true);
  if (searchingLabel_) searchingLabel_->StartAnimation();
  searching_ = true;
  RealtimeClient::Instance()->SendJoinQueue();
}

void MatchQueuePanel::CancelSearch() {
  if (searchingIndicator_) searchingIndicator_->SetActive(false);
  if (searchingLabel_) searchingLabel_->StopAnimation();
  searching_ = false;
  RealtimeClient::Instance()->SendLeaveQueue();
}

void MatchQueuePanel::OpenJoinPopup() {
  if (Engine::Ref<RoomJoinPopup> popup = JoinPopup()) popup->Open();
}

void MatchQueuePanel::OpenCreatePopup() {
  if (Engine::Ref<RoomCreatePopup> popup = CreatePopup()) popup->Open();
}

void MatchQueuePanel::OpenRoomList() {
  Engine::Ref<RoomListPopup> popup = ListPopup();
  // A missing list popup is logged, while a missing join or create popup is passed over silently.
  if (!popup) {
    Engine::Debug::LogWarning(Texts::kRoomListMissingWarning, this);
    return;
  }
  popup->Open();
}

void MatchQueuePanel::OpenSlotPicker() {
  // The picker shows itself and loads the saved choice.
  if (slotPicker_) slotPicker_->Open();
}

// Puts the panel back to idle locally and sends nothing, unlike CancelSearch, which also leaves
// the queue at the service.
void MatchQueuePanel::ResetUi(bool hideOverlay) {
  if (searchingIndicator_) searchingIndicator_->SetActive(false);
  if (searchingLabel_) searchingLabel_->StopAnimation();
  searching_ = false;
  // Only popups that were made: a reset makes none.
  if (createPopup_) createPopup_->Close();
  if (joinPopup_) joinPopup_->Close();
  if (roomListPopup_) roomListPopup_->Close();
  if (roomPanel_) roomPanel_->GetGameObject()->SetActive(false);
  if (hideOverlay) HideLiveOverlay();
}

void MatchQueuePanel::OnClosed(std::uint16_t code, const std::string& reason) {
  if (!GetGameObject()->GetScene().IsLoaded()) return;
  // The client's own rule: 1000 with the normal reason, trimmed, in any case.
  if (RealtimeClient::IsNormalClose(code, reason)) return;
  // Both flags are read before ResetUi, which clears searching_ and hides the lobby. They are
  // combined with their old values because a second drop before the next opening finds that state
  // already reset: searching gives true at the first drop, false at the second, and the flag must
  // stay true.
  wasSearchingAtDrop_ = wasSearchingAtDrop_ || searching_;
  wasInRoomAtDrop_ = wasInRoomAtDrop_ || (roomPanel_ && roomPanel_->GetGameObject()->ActiveSelf());
  ResetUi(false);
}

void MatchQueuePanel::OnOpened() {
  // After a first connection both flags are false and nothing is sent. Each flag is cleared as it
  // is used, so a later opening does not repeat the message.
  if (wasInRoomAtDrop_) {
    wasInRoomAtDrop_ = false;
    RealtimeClient::Instance()->SendRoomLeave();
  }
  if (wasSearchingAtDrop_) {
    wasSearchingAtDrop_ = false;
    RealtimeClient::Instance()->SendLeaveQueue();
  }
}

void MatchQueuePanel::OnRoomCreated() {
  HideLiveOverlay();
  // The field is read directly instead of through CreatePopup(), so closing does not fetch a popup
  // from the registry.
  if (Engine::Ref<RoomCreatePopup> popup = createPopup_) popup->Close();
  if (roomPanel_) RoomLobbyPanel::OpenAsync(roomPanel_).Forget();
}

void MatchQueuePanel::OnRoomJoined() {
  HideLiveOverlay();
  if (joinPopup_) joinPopup_->Close();
  if (roomListPopup_) roomListPopup_->Close();
  if (roomPanel_) RoomLobbyPanel::OpenAsync(roomPanel_).Forget();
}

void MatchQueuePanel::OnRoomLost() {
  // Hiding the lobby also affects a later drop, since OnClosed takes its active state as the sign
  // that the player is in a room.
  if (roomPanel_) roomPanel_->GetGameObject()->SetActive(false);
  ShowLiveAlert(Texts::kRoomLostTitle, Texts::kRoomLostMessage);
}

void MatchQueuePanel::OnRoomClosed() {
  ShowLiveAlert(Texts::kRoomClosedTitle, Texts::kRoomClosedMessage);
  if (roomPanel_) roomPanel_->GetGameObject()->SetActive(false);
}

}  // namespace Tarv::UI::Live

ENGINE_DEFINE_FIELDS(Tarv::UI::Live::DotsAnimatedLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::MatchQueuePanel)
