#pragma once
// The popup that ends a plain-mode online battle, and the session screens' state view: a win
// look or a loss look, or a message in the win look. Closing it leaves the session: in flow
// mode through the flow's exit, otherwise the stored session record is dropped, the client's
// session state reset and the queue scene opened. The leave runs once per shown notice, however
// many close paths reach it.
// Owned by: its GameObject (placed with the session screen). Thread: main thread.

#include <string>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class SessionNoticeScreen final : public PopupScreen {
  ENGINE_COMPONENT(SessionNoticeScreen, PopupScreen)
  ENGINE_FIELDS(winLook_, lossLook_, messageLabel_)

 public:
  SessionNoticeScreen() = default;

  void Show(bool won);
  // The message in the win look; the outcome of the last Show stays.
  void ShowMessage(const std::string& text);

  bool Won() const { return won_; }
  const Engine::Ref<Engine::Text>& MessageLabel() const { return messageLabel_; }
  const Engine::Ref<Engine::GameObject>& WinLook() const { return winLook_; }
  const Engine::Ref<Engine::GameObject>& LossLook() const { return lossLook_; }

 protected:
  void Awake() override;
  void OnClosed() override;

 private:
  void ShowLook(bool win);
  static void TouchCooldown();

  Engine::Ref<Engine::GameObject> winLook_;
  Engine::Ref<Engine::GameObject> lossLook_;
  Engine::Ref<Engine::Text> messageLabel_;
  bool won_ = false;
  // Set by every showing, cleared by the first close path that reaches OnClosed.
  bool leaveArmed_ = false;
};

}  // namespace Tarv::UI
