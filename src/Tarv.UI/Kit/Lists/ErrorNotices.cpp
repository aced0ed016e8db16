/*
 * Turns failures and short texts into feedback on screen. HandleError ties the steps together: it
 * extracts the code, looks up its message, and then either opens the info popup or passes the
 * failure on to the general handler. When a popup, panel or notice is missing, the text or object
 * name goes to the log, so the problem still leaves a trace.
 */
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"

#include <string>
#include <utility>

#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace NoticeTexts = PooledListTexts;

std::optional<std::string> ErrorNotices::GetErrorCode(std::exception_ptr failure) {
  if (!failure) return std::nullopt;
  // Only a backend failure carries an error body (behind any wrappers).
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(failure);
  if (!found.body) return std::nullopt;
  // A body without a code gives an empty string rather than none, which keeps it apart from a
  // failure with no body.
  return found.body->Code.value_or(std::string());
}

std::optional<std::string_view> ErrorNotices::MessageFor(std::string_view code) {
  for (const auto& [known, message] : NoticeTexts::kErrorMessages) {
    // The match is exact, including case.
    if (known == code) return message;
  }
  return std::nullopt;
}

void ErrorNotices::ShowInfo(Engine::Ref<Engine::Transform> opener, std::string_view title,
                            std::string_view message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<InfoPopup> popup = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>();
  if (!popup) {
    Engine::Debug::LogError(std::string(NoticeTexts::kNoInfoPopupLog) + std::string(message));
    return;
  }
  popup->ShowFor(std::move(opener), std::string(title), std::string(message));
}

std::optional<std::string> ErrorNotices::HandleError(Engine::Ref<Engine::Transform> opener,
                                                     std::exception_ptr failure) {
  std::optional<std::string> code = GetErrorCode(failure);
  if (code) {
    if (std::optional<std::string_view> message = MessageFor(*code)) {
      Engine::Debug::LogWarning(std::string(NoticeTexts::kKnownCodeLog) + *code);
      ShowInfo(std::move(opener), NoticeTexts::kErrorTitle, *message);
      return code;
    }
  }
  // A code with no message in the table also ends up here, and is still returned to the caller.
  Game::ApiErrorHandler::ReportAndShow(failure);
  return code;
}

void ErrorNotices::ShowToast(std::string_view text) {
  Engine::Ref<AnimatedPanel> panel = AnimatedPanel::TryGetInstance();
  if (!panel) {
    Engine::Debug::LogWarning(std::string(NoticeTexts::kNoToastPanelLog) + std::string(text));
    return;
  }
  panel->ShowTimed(std::string(text), NoticeTexts::kToastSeconds);
}

NoticePopup* PromptPopup::Show(std::string message, std::function<void()> onConfirm) {
  if (!notice_) {
    // Only a found notice is kept, so after a failed search the next call searches again and the
    // counter rises once more.
    ++lookups_;
    notice_ = GetComponent<NoticePopup>();
  }
  if (!notice_) {
    Engine::Debug::LogError(std::string(NoticeTexts::kNoPromptNoticeLog) + GetGameObject()->Name());
    return nullptr;
  }
  // The address of the notice that was shown; the caller does not own it.
  return &notice_->ShowWithCallback(std::move(message), std::move(onConfirm));
}

}  // namespace Tarv::UI
