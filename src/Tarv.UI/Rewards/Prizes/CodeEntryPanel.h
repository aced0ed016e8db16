#pragma once
// The code entry panel: the player types a code and submits it (MarkerPanelApiB::Post1029, the
// text as typed). The answer's entries are credited in order (balance, wallets B, C and D) and
// listed in the rewards dialog: balance and wallet B by kind, wallets C and D and every other
// kind as items looked up by their definitions and added to the inventory (a missing one fails
// the action after the earlier credits). A rejection with status 400 becomes the panel's own
// alert, chosen by the answer's error code (an unlisted code, or a 400 without an error record,
// gives the default message); any other failure goes to the error handler. The overlay is
// hidden on every path. No guard: two quick presses send two requests.
// Owned by: its GameObject (a root of the hub placed by a slot, hidden until opened).
// Thread: main thread.

#include <exception>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Tarv::UI::Panels {

class CodeEntryPanel final : public Engine::Behaviour, public SmallPanelTarget {
  ENGINE_COMPONENT(CodeEntryPanel, Engine::Behaviour)
  ENGINE_FIELDS(submitButton_, inputField_, kindBLabel_, kindALabel_)
  ENGINE_INVOKABLE(Open, OnSubmit, ClearInput, ClearInputAlso)

 public:
  CodeEntryPanel() = default;

  void Open() override;
  void OnSubmit();
  void SubmitAsync();
  void ClearInput();
  // The second target of the same effect the scene wires (the close and the clear button).
  void ClearInputAlso() { ClearInput(); }
  static void ShowAlert(std::string_view message);
  // The message a 400 answer's error code selects (M0 for any other code).
  static std::string_view MessageForCode(std::string_view code);

  const Engine::Ref<Engine::InputField>& InputField() const { return inputField_; }

 protected:
  void Awake() override;

 private:
  static void OnRejected(std::exception_ptr error);

  Engine::Ref<Engine::Button> submitButton_;
  Engine::Ref<Engine::InputField> inputField_;
  Engine::Ref<Engine::Sprite> kindBLabel_;
  Engine::Ref<Engine::Sprite> kindALabel_;
  Engine::Ref<PopupWindow> window_;
};

}  // namespace Tarv::UI::Panels
