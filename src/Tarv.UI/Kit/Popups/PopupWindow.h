#pragma once
// PopupWindow: the framed window with the kit's pop-in (the panel's scale 0.4 -> 1 over
// 0.4 s, OutBack, on unscaled time so popups work while the game is paused) and a close
// button. PopupScreen: the base of screens that host one window as a child (PopupNames::
// kWindow) and react when it closes. A popup that hosts a window calls HostWindow in its
// Awake: the window keeps its root active on Hide and its close callback deactivates the
// whole popup.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI {

// The kit's standard pop-in, shared by every popup: scale to 0.4, then tween to 1 over
// 0.4 s with OutBack on unscaled time. Running tweens of the panel are not stopped first.
void PopIn(const Engine::Ref<Engine::GameObject>& panel);
inline constexpr float kPopInStartScale = 0.4f;
inline constexpr float kPopInSeconds = 0.4f;

class PopupWindow : public Engine::Behaviour {
  ENGINE_COMPONENT(PopupWindow, Engine::Behaviour)
  ENGINE_FIELDS(panel_, closeButton_, rootOverride_, keepActive_)

 public:
  PopupWindow() = default;

  void Show();
  // Deactivates the root unless keep-active is set, then raises the close callback.
  void Hide();
  // The close button's target; the same as Hide.
  void OnCloseButton() { Hide(); }
  Engine::Ref<Engine::GameObject> GetRoot() const;

  // Finds the window at PopupNames::kWindow under host (a FormatError naming the host when
  // missing), sets keep-active and adds "deactivate host" to its close callback.
  static Engine::Ref<PopupWindow> HostWindow(Engine::Behaviour& host);

  Engine::Event<>& OnClose() { return onClose_; }
  Engine::Event<>& OnOpen() { return onOpen_; }
  bool KeepActive() const { return keepActive_; }
  void SetKeepActive(bool value) { keepActive_ = value; }
  const Engine::Ref<Engine::GameObject>& Panel() const { return panel_; }
  const Engine::Ref<Engine::Button>& CloseButton() const { return closeButton_; }
  void SetRootOverride(Engine::Ref<Engine::GameObject> root) { rootOverride_ = std::move(root); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::GameObject> panel_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::GameObject> rootOverride_;
  bool keepActive_ = false;
  Engine::Event<> onClose_;
  Engine::Event<> onOpen_;
};

class PopupScreen : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(PopupScreen, Engine::Behaviour)

 public:
  // Adds OnClosed to the window's close callback (each call adds it once more).
  void HookPopupClose();
  // Deactivates the screen's GameObject.
  virtual void Close();
  void SetSortingOrder(std::int32_t order);

  const Engine::Ref<PopupWindow>& Popup() const { return popup_; }

 protected:
  PopupScreen() = default;
  // Takes the window at PopupNames::kWindow (FormatError when missing) and the own canvas;
  // derived screens call it first from their own Awake.
  void Awake() override;
  virtual void OnClosed() {}

  Engine::Ref<PopupWindow> popup_;
  Engine::Ref<Engine::Canvas> canvas_;
};

}  // namespace Tarv::UI
