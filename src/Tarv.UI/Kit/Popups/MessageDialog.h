#pragma once
// MessageDialog: the kit's modal text dialog, a title, a message and a confirm button, with
// an optional callback for the next confirmation and the standard pop-in. A confirmation
// runs the callback once (or raises onResult(true) without one) and closes. Close drops the
// stored callback, so a confirmation dismissed with Close never runs on a later plain
// message's OK; SetConfirmAction followed by a Show still confirms with it. A callback that
// throws leaves the dialog open with the callback kept.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI {

class MessageDialog : public Engine::Behaviour {
  ENGINE_COMPONENT(MessageDialog, Engine::Behaviour)
  ENGINE_FIELDS(title_, message_, content_, panel_, onResult_, onClose_)
  ENGINE_INVOKABLE(Confirm, Close)

 public:
  MessageDialog() = default;

  void Show(std::string title, std::string message);
  void ShowFor(std::string title, std::string message, Engine::Ref<Engine::Transform> caller);
  void ShowReset(std::string title, std::string message);
  void ShowResetFor(std::string title, std::string message, Engine::Ref<Engine::Transform> caller);
  void ShowWithConfirm(std::string title, std::string message, std::function<void()> onConfirm);
  void ShowWithConfirmFor(std::string title, std::string message, std::function<void()> onConfirm,
                          Engine::Ref<Engine::Transform> caller);
  void SetMessage(std::string text);
  void SetCaller(Engine::Ref<Engine::Transform> caller) { caller_ = std::move(caller); }
  void SetConfirmAction(std::function<void()> onConfirm) { onConfirm_ = std::move(onConfirm); }
  void HideContent();
  void Open();
  void RaiseAboveCaller();
  void Close();
  void Confirm();

  bool HasConfirmAction() const { return static_cast<bool>(onConfirm_); }
  Engine::UiEvent1<bool>& OnResult() { return onResult_; }
  Engine::UiEvent& OnClose() { return onClose_; }
  const Engine::Ref<Engine::Text>& Title() const { return title_; }
  const Engine::Ref<Engine::Text>& Message() const { return message_; }
  const Engine::Ref<Engine::GameObject>& PanelObject() const { return panel_; }

 private:
  void SetTexts(std::string title, std::string message);

  Engine::Ref<Engine::Text> title_;
  Engine::Ref<Engine::Text> message_;
  Engine::Ref<Engine::GameObject> content_;
  Engine::Ref<Engine::GameObject> panel_;
  Engine::UiEvent1<bool> onResult_;
  Engine::UiEvent onClose_;
  Engine::Ref<Engine::Transform> caller_;
  std::function<void()> onConfirm_;
};

// The popup becomes the last child of its parent when it shares its nearest canvas with the
// caller; else its own canvas is kept in front of the caller's (PopupSorting), or with no
// caller in front of what is showing. Either way it draws above the screen that opened it.
void RaiseAboveCallerCanvas(Engine::Component& popup, const Engine::Ref<Engine::Transform>& caller);

}  // namespace Tarv::UI
