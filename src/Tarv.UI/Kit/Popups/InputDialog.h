#pragma once
// InputDialog: one line of text from the player, a title, a message, a labelled input
// field, submit and cancel buttons and the standard pop-in. Submit delivers the text with
// leading and trailing white space removed to the one-shot action stored by Show (or to
// onSubmit when none is stored) and hides the dialog. Cancel drops the stored action, so a
// cancelled prompt never delivers to a later ShowSimple's submit.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI {

class InputDialog : public Engine::Behaviour {
  ENGINE_COMPONENT(InputDialog, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, messageText_, labelText_, inputField_, inputRow_, panel_, onSubmit_,
                onCancel_)
  ENGINE_INVOKABLE(Submit, Cancel)

 public:
  InputDialog() = default;

  void Show(std::string title, std::string message, std::string label, std::string initialText,
            std::function<void(std::string)> onSubmit);
  void ShowSimple(std::string title, std::string message);
  void Open();
  void Submit();
  void Cancel();
  void HideContent();

  bool HasSubmitAction() const { return static_cast<bool>(submitAction_); }
  Engine::UiEvent1<std::string>& OnSubmit() { return onSubmit_; }
  Engine::UiEvent& OnCancel() { return onCancel_; }
  const Engine::Ref<Engine::InputField>& Input() const { return inputField_; }
  const Engine::Ref<Engine::Text>& LabelText() const { return labelText_; }

 private:
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> messageText_;
  Engine::Ref<Engine::Text> labelText_;
  Engine::Ref<Engine::InputField> inputField_;
  Engine::Ref<Engine::GameObject> inputRow_;
  Engine::Ref<Engine::GameObject> panel_;
  Engine::UiEvent1<std::string> onSubmit_;
  Engine::UiEvent onCancel_;
  std::function<void(std::string)> submitAction_;
};

}  // namespace Tarv::UI
