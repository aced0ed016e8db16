#pragma once
// Two confirmation popups that hand the player's answer to a callback and send nothing
// themselves. ChoicePopup offers the five fixed choices as tabs and gives the chosen text on
// confirm (after its window has been hidden); TypedConfirmPopup shows its confirm button
// only while the typed text, upper-cased, is the keyword.
// Owned by: their GameObjects (made by the popup registry). Thread: main thread.

#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Tarv::UI {

class ChoicePopup : public PopupScreen {
  ENGINE_COMPONENT(ChoicePopup, PopupScreen)
  ENGINE_FIELDS(tabs_, confirmButton_, cancelButton_)

 public:
  ChoicePopup() = default;

  void Show(std::function<void(std::string)> onConfirm);
  void Select(Engine::Ref<TabButton> tab);
  void Confirm();
  void Cancel();

  bool Pending() const { return static_cast<bool>(onConfirm_); }
  const Engine::Ref<TabButton>& SelectedTab() const { return selected_; }
  const std::vector<Engine::Ref<TabButton>>& Tabs() const { return tabs_; }
  const Engine::Ref<Engine::Button>& ConfirmButton() const { return confirmButton_; }

 protected:
  void Awake() override { PopupScreen::Awake(); }
  void Start() override;
  void OnClosed() override;

 private:
  std::vector<Engine::Ref<TabButton>> tabs_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Button> cancelButton_;
  std::function<void(std::string)> onConfirm_;
  Engine::Ref<TabButton> selected_;
};

class TypedConfirmPopup : public Engine::Behaviour {
  ENGINE_COMPONENT(TypedConfirmPopup, Engine::Behaviour)
  ENGINE_FIELDS(confirmButton_, cancelButton_, input_)

 public:
  TypedConfirmPopup() = default;

  void Show(std::function<void()> callback);
  void OnTextChanged(std::string text);
  void Confirm();
  void Cancel();

  const Engine::Ref<Engine::Button>& ConfirmButton() const { return confirmButton_; }
  const Engine::Ref<Engine::InputField>& Input() const { return input_; }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Button> cancelButton_;
  Engine::Ref<Engine::InputField> input_;
  std::function<void()> callback_;
  Engine::Ref<PopupWindow> window_;
};

}  // namespace Tarv::UI
