#include "Tarv.UI/Kit/Actions/ScreenAction.h"

#include <string>
#include <string_view>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Ui/UiTime.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Game/Lifetime/SignOut.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(Game::ApiErrorHandler::Unwrap(error));
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return std::string(UiKitTexts::kUnknownFailure);
  }
}

// The action as the failure line names it. Screens often give their own log prefix as the
// id ("Team battle lobby: loading the event failed: "); its own "failed:" would stand twice
// in a line that says "failed:" itself, so a trailing one is dropped.
std::string ActionLabel(std::string_view id) {
  constexpr std::string_view kFailed = " failed";
  const auto trimmed = [&id] {
    while (!id.empty() && (id.back() == ' ' || id.back() == ':')) id.remove_suffix(1);
  };
  trimmed();
  if (id.ends_with(kFailed)) {
    id.remove_suffix(kFailed.size());
    trimmed();
  }
  return std::string(id);
}

// The failure line of an action the error handler takes. A refused token is the end of the
// sign-in, which the handler leads back to: a warning, no fault.
void LogHandledFailure(std::string_view format, std::string_view actionId,
                       const std::exception_ptr& error) {
  if (Game::SignOut::IsTokenRefused(error)) {
    Engine::Debug::LogWarningFormat(format, ActionLabel(actionId), MessageOf(error));
  } else {
    Engine::Debug::LogErrorFormat(format, ActionLabel(actionId), MessageOf(error));
  }
}

void ShowOverlay() {
  Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance();
  // While the program quits there is none: the call raises the null-reference error.
  overlay->Show();
}

}  // namespace

ScreenActionScope::ScreenActionScope(Engine::Ref<Engine::Behaviour> owner,
                                     ScreenActionOptions& options)
    : owner_(std::move(owner)), options_(options) {}

ScreenActionScope::~ScreenActionScope() { Exit(); }

bool ScreenActionScope::OwnerLives() const {
  // An action without an owner (a static caller) counts as living.
  return !owner_.IsAssigned() || static_cast<bool>(owner_);
}

bool ScreenActionScope::OwnerActiveAndEnabled() const {
  if (!owner_.IsAssigned()) return true;
  return owner_ && owner_->IsActiveAndEnabled();
}

bool ScreenActionScope::Enter() {
  if (options_.throttleNext &&
      !Core::UiTime::Throttle(*options_.throttleNext, options_.throttleInterval)) {
    return false;
  }
  if (options_.busy && *options_.busy) return false;
  if (options_.precondition && !options_.precondition()) return false;
  // From here the action runs and the clean-up owes every step below.
  entered_ = true;
  if (options_.busy) {
    *options_.busy = true;
    if (options_.generation) startGeneration_ = *options_.generation;
  }
  if (options_.trackBegin) token_ = options_.trackBegin();
  if (options_.overlay == ActionOverlay::Show) ShowOverlay();
  return true;
}

bool ScreenActionScope::IsCurrent() const {
  if (!options_.currentWhile) return true;
  return OwnerLives() && options_.currentWhile();
}

void ScreenActionScope::HideOverlay() {
  if (options_.overlay == ActionOverlay::None || overlayHidden_) return;
  overlayHidden_ = true;
  // A stale load leaves the overlay to the newer one.
  if (!IsCurrent()) return;
  if (options_.hide == ActionHide::AtExitIfOwner) {
    if (!OwnerActiveAndEnabled()) return;
    if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
      overlay->Hide();
    }
    return;
  }
  // Hiding makes no overlay: while the program quits (an action ending in the quit path's
  // clean-up) there is none, and there is nothing to hide.
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

void ScreenActionScope::Fail(std::exception_ptr error) {
  // A success step that kept the overlay and then failed: the overlay goes after all.
  keepOverlay_ = false;
  if (options_.hide == ActionHide::Inline) HideOverlay();
  if (!IsCurrent()) {
    // Stale: the newer load reports its own outcome. Only the exception-ending form keeps
    // its meaning (the task ends with the failure).
    if (options_.failure == ActionFailure::None) std::rethrow_exception(error);
    return;
  }
  // After the failure route, however it ends.
  struct HideAfter {
    bool on;
    ~HideAfter() {
      if (!on) return;
      if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
    }
  } hideAfter{options_.hideOverlayAfterFailure};
  ActionFailure form = options_.failure;
  bool filteredIn = false;
  if (form == ActionFailure::Screen) {
    bool matches = static_cast<bool>(options_.screenFailure) || static_cast<bool>(options_.screenFailureAsync);
    if (matches && (options_.failureStatus || options_.failureErrorCode)) {
      const Game::ApiErrorHandler::ExtractedError found =
          Game::ApiErrorHandler::ExtractError(error);
      if (options_.failureStatus && found.status != *options_.failureStatus) matches = false;
      if (options_.failureErrorCode &&
          !(found.body && found.body->Code && *found.body->Code == *options_.failureErrorCode)) {
        matches = false;
      }
    }
    if (!matches) form = options_.fallback;
    filteredIn = matches && (options_.failureStatus || options_.failureErrorCode);
  }
  switch (form) {
    case ActionFailure::Handle:
      LogHandledFailure(UiKitTexts::kActionFailedLog, options_.actionId, error);
      Game::ApiErrorHandler::Handle(error);
      return;
    case ActionFailure::ReportAndShow:
      LogHandledFailure(UiKitTexts::kActionFailedForLog, options_.actionId, error);
      Game::ApiErrorHandler::ReportAndShow(error);
      return;
    case ActionFailure::Screen:
      if (options_.screenLogsFailure) {
        // The handler's own line is the failure's line.
      } else if (filteredIn) {
        Engine::Debug::LogFormat(UiKitTexts::kActionRefusalTakenLog,
                                 ActionLabel(options_.actionId), MessageOf(error));
      } else {
        Engine::Debug::LogErrorFormat(UiKitTexts::kActionFailedLog,
                                      ActionLabel(options_.actionId), MessageOf(error));
      }
      if (options_.screenFailureAsync) {
        failureTask_ = options_.screenFailureAsync(error);
      } else {
        options_.screenFailure(error);
      }
      return;
    case ActionFailure::HandleQuiet:
      Game::ApiErrorHandler::Handle(error);
      return;
    case ActionFailure::ReportQuiet:
      Game::ApiErrorHandler::ReportAndShow(error);
      return;
    case ActionFailure::None:
      HideOverlay();
      std::rethrow_exception(error);
  }
}

void ScreenActionScope::Exit() noexcept {
  if (!entered_) return;
  entered_ = false;
  try {
    if (!keepOverlay_) HideOverlay();
  } catch (...) {
    // Quitting: no overlay to hide. The rest of the clean-up still runs.
    Engine::Debug::LogException(std::current_exception());
  }
  const bool lives = OwnerLives();
  try {
    if (options_.trackEnd && lives) options_.trackEnd(token_);
    if (options_.lease && !leaseHandedOn_) options_.lease->Dispose();
    if (options_.busy && lives &&
        (!options_.generation || *options_.generation == startGeneration_)) {
      *options_.busy = false;
    }
    if (options_.afterExit && lives) options_.afterExit();
  } catch (...) {
    Engine::Debug::LogException(std::current_exception());
  }
}

}  // namespace Tarv::UI
