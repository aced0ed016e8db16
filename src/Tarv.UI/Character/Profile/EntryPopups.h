#pragma once
// The two popups that send one typed text: RenamePopup changes the player's name for a fee in
// the fee item (3 with status A, else 5; too few owned opens the fee item's link popup and
// sends nothing), with a preview of the player's character while typing; CodeEntryPopup
// sends a code and tells the backend's refusals apart (429, and 400 with the three known
// error codes) from everything else (reported). Both run their call through ScreenAction and
// fetch every other popup through the registry.
// Owned by: their GameObjects (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Why a typed name is refused (None: it may be sent).
enum class NameProblem { None, Empty, TooShort, TooLong, BadCharacters };

// Lengths in UTF-16 code units of the text as entered (not trimmed): 4 to 20 pass. A text of
// blanks only counts as empty; control characters are refused.
NameProblem CheckName(std::string_view name);

class RenamePopup : public Engine::Behaviour {
  ENGINE_COMPONENT(RenamePopup, Engine::Behaviour)
  ENGINE_FIELDS(anchorB_, anchorA_, groupB_, groupA_, submitButtonA_, submitButtonB_, linkButton_,
                shopButton_, nameInput_, ownedCountText_)
  ENGINE_INVOKABLE(Submit, OpenLink, OpenShop, Close)

 public:
  RenamePopup() = default;

  void Show();
  void Submit();
  bool ValidateName(std::string_view name);
  void ShowError(std::string message);
  void OpenLink();
  void OpenShop();
  void Close();

  std::int64_t OwnedCount() const { return ownedCount_; }
  const Engine::Ref<Engine::InputField>& NameInput() const { return nameInput_; }
  const Engine::Ref<Engine::Button>& SubmitButtonA() const { return submitButtonA_; }
  const Engine::Ref<Engine::Button>& SubmitButtonB() const { return submitButtonB_; }
  const Engine::Ref<Engine::Button>& LinkButton() const { return linkButton_; }
  const Engine::Ref<Engine::GameObject>& PreviewInstance() const { return previewInstance_; }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;

 private:
  Engine::Task<void> LoadPreview();
  void SpawnPreview();

  Engine::Ref<Engine::GameObject> anchorB_;
  Engine::Ref<Engine::GameObject> anchorA_;
  Engine::Ref<Engine::GameObject> groupB_;
  Engine::Ref<Engine::GameObject> groupA_;
  Engine::Ref<Engine::Button> submitButtonA_;
  Engine::Ref<Engine::Button> submitButtonB_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::Button> shopButton_;
  Engine::Ref<Engine::InputField> nameInput_;
  Engine::Ref<Engine::Text> ownedCountText_;
  std::int64_t ownedCount_ = 0;
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::GameObject> previewInstance_;
  Engine::Ref<Engine::GameObject> previewPrefab_;
  std::int64_t previewVersion_ = 0;
};

class CodeEntryPopup : public Engine::Behaviour {
  ENGINE_COMPONENT(CodeEntryPopup, Engine::Behaviour)
  ENGINE_FIELDS(codeInput_, submitButton_, cancelButton_)
  ENGINE_INVOKABLE(Open, Submit, Cancel, Clear)

 public:
  CodeEntryPopup() = default;

  void Open();
  void Submit();
  void Cancel();
  void Clear();

  const Engine::Ref<Engine::InputField>& CodeInput() const { return codeInput_; }

 private:
  void OnFailure(std::exception_ptr error);

  Engine::Ref<Engine::InputField> codeInput_;
  Engine::Ref<Engine::Button> submitButton_;
  Engine::Ref<Engine::Button> cancelButton_;
};

}  // namespace Tarv::UI
