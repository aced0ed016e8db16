#pragma once
// The three kinds of short feedback the list screens give, one way for all of them: an info
// popup anchored to the screen that asked, a toast that hides itself, and for a failed
// backend call either the message of its refusal code (a fixed table: 19 codes, 17 messages)
// or the general error path of ApiErrorHandler. PromptPopup is the named confirmation prompt
// the registry hands out; it forwards to the NoticePopup on its own object.
// Owned by: stateless (ErrorNotices); its prefab (PromptPopup). Thread: main thread.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

class ErrorNotices {
 public:
  ErrorNotices() = delete;

  // The refusal code of a backend failure with an error body (which may itself be empty);
  // none for any other failure.
  static std::optional<std::string> GetErrorCode(std::exception_ptr failure);
  // The message of a code of the table; none for a code it lacks.
  static std::optional<std::string_view> MessageFor(std::string_view code);
  // The info popup with title and message, anchored to opener; without one, an error line.
  static void ShowInfo(Engine::Ref<Engine::Transform> opener, std::string_view title,
                       std::string_view message);
  // A code of the table: a warning line and its message in the info popup. Anything else:
  // ApiErrorHandler::ReportAndShow. Answers the code (none when there was none), so a caller
  // can route further after the message.
  static std::optional<std::string> HandleError(Engine::Ref<Engine::Transform> opener,
                                                std::exception_ptr failure);
  // The scene's toast panel for 1.5 s; without one (never created here) a warning line.
  static void ShowToast(std::string_view text);
};

class PromptPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(PromptPopup, Engine::Behaviour)

 public:
  // The notice on this object, looked up once, shown with the message; onConfirm runs when
  // the player confirms. Null when the object has no notice (logged).
  NoticePopup* Show(std::string message, std::function<void()> onConfirm);
  int Lookups() const { return lookups_; }

 private:
  Engine::Ref<NoticePopup> notice_;
  int lookups_ = 0;
};

}  // namespace Tarv::UI
