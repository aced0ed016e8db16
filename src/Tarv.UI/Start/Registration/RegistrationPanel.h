#pragma once
// The form on which a player creates an account: name, mail address, password and its
// confirmation, and an optional code in a section that grows out of the form with an
// animation. The input is checked here first (one message for the first check that fails,
// nothing sent); then one registration request goes out under the loading overlay. Success
// shows an animated confirmation and empties the form; the backend's known refusals (two codes
// on 409, three on 400) show their own messages, and every other failure, a refusal with a code
// we do not know included, goes to the common error handler so that the player always learns
// why nothing happened. The back button returns to the first scene after the boot.
// Owned by: its GameObject (the registration scene). Thread: main thread.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tarv::UI {

class RegistrationPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(RegistrationPanel, Engine::Behaviour)
  ENGINE_FIELDS(backButton_, nameInput_, mailInput_, passwordInput_, confirmInput_, formRect_,
                secondRect_, scrollView_, codeToggleButton_, codeSection_, arrow_, codeInput_)
  ENGINE_INVOKABLE(Submit, ToggleCode, GoBack, ResetForm, OpenTermsLink)

 public:
  RegistrationPanel() = default;

  // ---- buttons (the submit and terms buttons are wired in data)
  void Submit();
  void ToggleCode();
  void GoBack();
  void ResetForm();
  void OpenTermsLink();

  // ---- the code section
  void SetExpanded(bool expand, bool animate);
  void AnimateExpand(bool expand, bool animate);
  void SetExpandFraction(float fraction);
  float ExpandFraction() const { return expandFraction_; }
  bool Expanded() const { return expanded_; }
  void MeasureLayout();
  void ScrollToEndIfNeeded();

  // ---- input
  // The first failing check shows its message and answers false.
  bool Validate(const std::string& name, const std::string& mail, const std::string& password,
                const std::string& confirmation);
  // The code to send: none while collapsed, without a code input, or when the trimmed text is
  // empty; else the trimmed text in upper case.
  std::optional<std::string> GetCode() const;
  void ShowError(std::string_view text);
  void ShowSuccess();
  // The panel's own message for a refusal, or none (the error handler's case).
  static std::optional<std::string_view> RefusalMessage(std::int32_t status, std::string_view code);
  static bool IsEmailAddress(std::optional<std::string_view> text);

  // The measured layout.
  float BaseHeight() const { return baseHeight_; }
  float ExtraHeight() const { return extraHeight_; }
  const Engine::Tween& ExpandTween() const { return expandTween_; }

  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::InputField> nameInput_, mailInput_, passwordInput_, confirmInput_;
  Engine::Ref<Engine::RectTransform> formRect_;
  Engine::Ref<Engine::RectTransform> secondRect_;
  Engine::Ref<Engine::ScrollRect> scrollView_;
  Engine::Ref<Engine::Button> codeToggleButton_;
  Engine::Ref<Engine::GameObject> codeSection_;
  Engine::Ref<Engine::Transform> arrow_;
  Engine::Ref<Engine::InputField> codeInput_;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleFailure(std::exception_ptr error);
  void EmptyInputs();

  bool expanded_ = false;
  float baseHeight_ = 0.0f;
  float extraHeight_ = 0.0f;
  float baseY_ = 0.0f;
  float secondBaseY_ = 0.0f;
  float expandFraction_ = 0.0f;
  Engine::Tween expandTween_;
};

}  // namespace Tarv::UI
