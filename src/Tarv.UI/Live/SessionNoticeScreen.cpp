/*
 * Shows the result or a message in a popup and leaves the session when it closes. Show and
 * ShowMessage both go through ShowLook, which arms the leave before the popup opens, and OnClosed
 * disarms it before doing anything else.
 */
#include "Tarv.UI/Live/SessionNoticeScreen.h"

#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Managers/PrefsCooldown.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Live/OnlineSessionController.h"
#include "Tarv.UI/Live/OnlineSessionFlow.h"

namespace Tarv::UI {

void SessionNoticeScreen::Awake() {
  PopupScreen::Awake();
  // The base's close hook is the one way a close reaches OnClosed; the window's own close
  // event is not subscribed a second time.
  HookPopupClose();
}

void SessionNoticeScreen::TouchCooldown() {
  if (auto cooldown = Managers::PrefsCooldown::Instance()) cooldown->NotifyA();
}

void SessionNoticeScreen::ShowLook(bool win) {
  if (winLook_) winLook_->SetActive(win);
  if (lossLook_) lossLook_->SetActive(!win);
  leaveArmed_ = true;
  popup_->Show();
}

void SessionNoticeScreen::Show(bool won) {
  won_ = won;
  // A win touches the cooldown now and, outside flow mode, again on closing. ShowMessage leaves
  // won_ alone, so its win look does not by itself cause a touch.
  if (won) TouchCooldown();
  ShowLook(won);
}

void SessionNoticeScreen::ShowMessage(const std::string& text) {
  if (messageLabel_) {
    messageLabel_->SetText(text);
    messageLabel_->GetGameObject()->SetActive(true);
  }
  ShowLook(true);
}

void SessionNoticeScreen::OnClosed() {
  if (!leaveArmed_) return;
  // Cleared first, so a close raised while leaving returns at the guard above.
  leaveArmed_ = false;
  if (Managers::ScreenStateStore::FlowMode) {
    OnlineSessionFlow::Exit();
    return;
  }
  if (won_) TouchCooldown();
  Managers::ScreenStateStore::SessionRecord->Value.reset();
  if (auto client = Game::RealtimeClient::Instance()) client->ResetSession();
  OnlineSessionController::Open(OnlineSessionController::Destination::Queue);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SessionNoticeScreen)
