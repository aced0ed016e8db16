/*
 * Runs the registration form from typed input to the backend's answer. Start measures the
 * collapsed layout, then collapses the code section and attaches the keyboard handling. Submit
 * reads the inputs, lets Validate stop at the first fault, and sends the request through
 * ScreenAction; the answer ends in ShowSuccess with an emptied form or in HandleFailure. The code
 * section hangs on expanded_, which flips at once, and expandFraction_, which a tween moves
 * between 0 and 1 and from which the form's height and position are computed.
 */
#include "Tarv.UI/Start/Registration/RegistrationPanel.h"

#include <regex>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/AuthApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Start/Registration/KeyboardAwarePanel.h"
#include "Tarv.UI/Start/Registration/RegistrationTexts.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {
namespace {

namespace Texts = RegistrationTexts;

// An input that is not wired reads as empty, which Validate then reports as a missing field.
std::string TextOf(const Engine::Ref<Engine::InputField>& input) {
  return input ? std::string(input->Text()) : std::string();
}

void Empty(const Engine::Ref<Engine::InputField>& input) {
  if (input) input->SetText("");
}

// Empty when there is no registry; ShowError and ShowSuccess then show nothing.
Engine::Ref<AlertPopup> Alert() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)
                  : Engine::Ref<AlertPopup>();
}

}  // namespace

// ---- life cycle

void RegistrationPanel::Start() {
  PresenceHelper::SetTexts(Texts::kPresenceDetails, Texts::kPresenceState);
  Core::LoadingOverlay::HideShared();
  if (backButton_) {
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RegistrationPanel::GoBack));
  }
  if (codeToggleButton_) {
    codeToggleButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RegistrationPanel::ToggleCode));
  }
  // Has to come before the first SetExpanded: collapsing writes the base height and positions
  // back, and unmeasured they would all be zero.
  MeasureLayout();
  SetExpanded(false, false);
  if (scrollView_) {
    Engine::Ref<KeyboardAwarePanel> keyboard = GetGameObject()->AddComponent<KeyboardAwarePanel>();
    std::vector<Engine::Ref<Engine::InputField>> inputs = {nameInput_, mailInput_, passwordInput_,
                                                           confirmInput_, codeInput_};
    keyboard->Attach(scrollView_, std::move(inputs));
  }
}

void RegistrationPanel::OnDestroy() {
  if (expandTween_.IsActive()) expandTween_.Kill();
  if (scrollView_) Engine::Tweens::Kill(scrollView_);
}

// ---- buttons

void RegistrationPanel::Submit() {
  // The name is folded before the trim, as the backend stores it; the other three go as typed.
  const std::string name = Engine::Utf8::Trim(Engine::Utf8::ToLowerInvariant(TextOf(nameInput_)));
  const std::string mail = TextOf(mailInput_);
  const std::string password = TextOf(passwordInput_);
  const std::string confirmation = TextOf(confirmInput_);
  // Validate has already shown its message when it answers false.
  if (!Validate(name, mail, password, confirmation)) return;

  // Taken before the request starts, like the other values, so later edits or a collapse of the
  // section do not change what is sent.
  const std::optional<std::string> code = GetCode();
  // The callbacks may run after the panel is gone, so each tests this reference before using it.
  Engine::Ref<RegistrationPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kActionId))
          .HideInline()
          .FailWith([self](std::exception_ptr error) {
            if (self) {
              self->HandleFailure(error);
            } else {
              Game::ApiErrorHandler::Handle(error);
            }
          }),
      [name, password, mail, code] { return Http::AuthApi::Post488(name, password, mail, code); },
      [self](auto&&, ScreenActionScope& scope) {
        if (self) {
          self->ShowSuccess();
          self->EmptyInputs();
          // Collapsing also empties the code input, which EmptyInputs leaves alone.
          self->SetExpanded(false, true);
        }
        // Outside the test, so that the overlay goes even when the panel no longer exists.
        scope.HideOverlay();
      })
      .Forget();
}

void RegistrationPanel::HandleFailure(std::exception_ptr error) {
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(error);
  // Both the error record and its code are optional; without either there is nothing to look up.
  if (found.body && found.body->Code) {
    if (std::optional<std::string_view> message = RefusalMessage(found.status, *found.body->Code)) {
      ShowError(*message);
      return;
    }
  }
  // A refusal whose code we do not know (or that carries no readable error record) must not
  // end in silence: the player would see the overlay go and nothing else.
  Game::ApiErrorHandler::Handle(error);
}

std::optional<std::string_view> RegistrationPanel::RefusalMessage(std::int32_t status,
                                                                  std::string_view code) {
  struct Refusal {
    std::int32_t status;
    std::string_view code;
    std::string_view message;
  };
  static constexpr Refusal kRefusals[] = {
      {Texts::kConflictStatus, Texts::kCodeNameTaken, Texts::kNameTaken},
      {Texts::kConflictStatus, Texts::kCodeMailTaken, Texts::kMailTaken},
      {Texts::kBadRequestStatus, Texts::kCodeNameInvalid, Texts::kNameInvalid},
      {Texts::kBadRequestStatus, Texts::kCodeMailInvalid, Texts::kMailInvalid},
      {Texts::kBadRequestStatus, Texts::kCodeCodeInvalid, Texts::kCodeInvalid},
  };
  for (const Refusal& refusal : kRefusals) {
    // Status and code must match as a pair: 409 with "name_taken" has a message here, 400 with
    // "name_taken" has none and goes to the common handler.
    if (refusal.status == status && refusal.code == code) return refusal.message;
  }
  return std::nullopt;
}

void RegistrationPanel::ToggleCode() {
  SetExpanded(!expanded_, true);
  // Reads the new state: SetExpanded has flipped it and activated the section, which must be
  // active before its input can take the focus.
  if (expanded_ && codeInput_) codeInput_->ActivateInputField();
}

void RegistrationPanel::GoBack() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenFirstScene();
}

void RegistrationPanel::ResetForm() {
  EmptyInputs();
  SetExpanded(false, true);
}

void RegistrationPanel::OpenTermsLink() { Engine::Application::OpenURL(Texts::kTermsAddress); }

// Leaves out the code input; both callers collapse the section right afterwards, and that empties
// it.
void RegistrationPanel::EmptyInputs() {
  Empty(nameInput_);
  Empty(mailInput_);
  Empty(passwordInput_);
  Empty(confirmInput_);
}

// ---- the code section

void RegistrationPanel::MeasureLayout() {
  // Without a form rectangle the measures stay zero, and SetExpandFraction moves nothing either.
  if (!formRect_) return;
  baseHeight_ = formRect_->Rect().Height();
  baseY_ = formRect_->AnchoredPosition().y;
  secondBaseY_ = secondRect_ ? secondRect_->AnchoredPosition().y : 0.0f;
  float sectionHeight = 0.0f;
  if (codeSection_) {
    if (auto sectionRect = codeSection_->GetComponent<Engine::RectTransform>()) {
      sectionHeight = Engine::LayoutUtility::GetPreferredHeight(sectionRect);
    }
  }
  float spacing = 0.0f;
  if (scrollView_ && scrollView_->Content()) {
    if (auto group = scrollView_->Content()
                         ->GetGameObject()
                         ->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>()) {
      spacing = group->Spacing();
    }
  }
  // The open section adds its own height and one gap of the layout group: 120 + 16 gives 136. A
  // missing section or group counts as zero.
  extraHeight_ = sectionHeight + spacing;
}

void RegistrationPanel::SetExpandFraction(float fraction) {
  expandFraction_ = fraction;
  if (!formRect_) return;
  // Computed from the measured base values, never from the current ones, so repeated or
  // interrupted animations do not drift.
  const float grown = fraction * extraHeight_;
  formRect_->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, baseHeight_ + grown);
  Engine::Vector2 position = formRect_->AnchoredPosition();
  // Half the growth goes into the position. With the pivot at mid-height this keeps the lower edge
  // still and lets the form grow upwards: of 136 extra at fraction 0.5, the height gains 68 and
  // the centre rises 34.
  position.y = baseY_ + grown * 0.5f;
  formRect_->SetAnchoredPosition(position);
  if (secondRect_) {
    Engine::Vector2 second = secondRect_->AnchoredPosition();
    second.y = secondBaseY_ + grown * 0.5f;
    secondRect_->SetAnchoredPosition(second);
  }
}

void RegistrationPanel::AnimateExpand(bool expand, bool animate) {
  if (!formRect_) return;
  // Two tweens would both write the fraction. The new one starts from the current fraction, so a
  // toggle at 0.6 turns back from there without a jump.
  if (expandTween_.IsActive()) expandTween_.Kill();
  const float target = expand ? 1.0f : 0.0f;
  if (!animate) {
    SetExpandFraction(target);
    return;
  }
  Engine::Ref<RegistrationPanel> self(this);
  expandTween_ = Engine::Tweens::To([self] { return self ? self->ExpandFraction() : 0.0f; },
                                    [self](float value) {
                                      if (self) self->SetExpandFraction(value);
                                    },
                                    target, Texts::kExpandSeconds);
  // Runs after a collapse as well, where ScrollToEndIfNeeded returns at once because expanded_ is
  // false.
  expandTween_.SetEase(Engine::Ease::OutQuad).SetLink(GetGameObject()).OnComplete([self] {
    if (self) self->ScrollToEndIfNeeded();
  });
}

void RegistrationPanel::ScrollToEndIfNeeded() {
  if (!scrollView_ || !expanded_) return;
  const Engine::Ref<Engine::RectTransform>& content = scrollView_->Content();
  if (!content) return;
  // The content has just grown; its height is only current after a rebuild.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  Engine::Ref<Engine::RectTransform> viewport = scrollView_->Viewport();
  if (!viewport) viewport = scrollView_->GetGameObject()->GetComponent<Engine::RectTransform>();
  const float viewportHeight = viewport ? viewport->Rect().Height() : 0.0f;
  // One unit of tolerance for rounding: in a viewport of 800, content of 801 stays put and content
  // of 802 scrolls.
  if (content->Rect().Height() <= viewportHeight + 1.0f) return;
  Engine::Tweens::Kill(scrollView_);
  Engine::UiTweens::VerticalNormalizedPositionTo(scrollView_, 0.0f, Texts::kScrollSeconds)
      .SetEase(Engine::Ease::OutQuad);
}

void RegistrationPanel::SetExpanded(bool expand, bool animate) {
  expanded_ = expand;
  AnimateExpand(expand, animate);
  // The section vanishes at once on a collapse, while the form takes the length of the tween to
  // shrink.
  if (codeSection_) codeSection_->SetActive(expand);
  if (!expand) {
    // A code that is no longer visible must not turn up again when the section is next opened.
    Empty(codeInput_);
    // Stops the scroll to the end that an earlier expansion may have started.
    if (scrollView_) Engine::Tweens::Kill(scrollView_);
  }
  if (arrow_) {
    arrow_->SetLocalEulerAngles(Engine::Vector3(
        0.0f, 0.0f, expand ? Texts::kArrowExpandedDegrees : Texts::kArrowCollapsedDegrees));
  }
}

// ---- input

std::optional<std::string> RegistrationPanel::GetCode() const {
  if (!expanded_ || !codeInput_) return std::nullopt;
  // " ab1c " becomes "AB1C"; text made only of blanks becomes empty and counts as no code.
  std::string code = Engine::Utf8::ToUpperInvariant(Engine::Utf8::Trim(codeInput_->Text()));
  if (code.empty()) return std::nullopt;
  return code;
}

bool RegistrationPanel::IsEmailAddress(std::optional<std::string_view> text) {
  if (!text) return false;
  // Built once, on the first call, because compiling a regex is costly.
  static const std::regex pattern(std::string(Texts::kMailPattern));
  return std::regex_match(text->begin(), text->end(), pattern);
}

bool RegistrationPanel::Validate(const std::string& name, const std::string& mail,
                                 const std::string& password, const std::string& confirmation) {
  if (name.empty() || mail.empty() || password.empty() || confirmation.empty()) {
    ShowError(Texts::kMissingInput);
    return false;
  }
  // Counted in UTF-16 units, not bytes: "äöü" is 3 and too short although it takes 6 bytes, while
  // two emoji outside the basic plane count as 4 and pass.
  if (Engine::Utf8::Utf16Length(name) < Texts::kMinimumNameLength) {
    ShowError(Texts::kNameTooShort);
    return false;
  }
  if (!IsEmailAddress(mail)) {
    ShowError(Texts::kInvalidMail);
    return false;
  }
  if (Engine::Utf8::Utf16Length(password) < Texts::kMinimumPasswordLength) {
    ShowError(Texts::kPasswordTooShort);
    return false;
  }
  if (confirmation != password) {
    ShowError(Texts::kPasswordMismatch);
    return false;
  }
  return true;
}

void RegistrationPanel::ShowError(std::string_view text) {
  if (Engine::Ref<AlertPopup> alert = Alert()) {
    alert->Show(std::string(Texts::kErrorTitle), std::string(text));
  }
}

void RegistrationPanel::ShowSuccess() {
  if (Engine::Ref<AlertPopup> alert = Alert()) {
    alert->ShowAnimated(std::string(Texts::kSuccessTitle), std::string(Texts::kSuccessText));
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RegistrationPanel)
