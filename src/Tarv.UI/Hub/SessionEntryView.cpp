/*
 * Runs a button with two texts through waiting, ready and failed states. RefreshEntry makes the
 * request, stores the answer in SessionCounters and then calls SetReady, which reads the code back
 * from that store. A failure goes to HandleEntryError, which ends in SetReady for the no-entry
 * refusal and in SetFailed otherwise. OnClick reads the same store for the open flag, so the store
 * has to be written before the view turns ready.
 */
#include "Tarv.UI/Hub/SessionEntryView.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Hub/HubTexts.h"
#include "Tarv.UI/Hub/SessionCounters.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

// The player's level value, or none while no profile is loaded.
std::optional<std::int64_t> PlayerLevel() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // None is kept apart from a low level: OnClick ignores the click on none, while a 0 here would
  // bring up the level alert.
  if (!state || !state->Profile) return std::nullopt;
  return state->WalletValueE();
}

}  // namespace

void SessionEntryView::Awake() {
  if (!codeText_) return;
  Engine::Ref<Engine::Transform> parent = codeText_->GetTransform()->Parent();
  // The label is not a field of its own: it is the Text on the parent object of the code text, so
  // the two must stay nested that way in the scene.
  if (parent) label_ = parent->GetGameObject()->GetComponent<Engine::Text>();
  if (!label_) {
    Engine::Debug::LogError(HubTexts::kEntryNoLabelLog, this);
    return;
  }
  SetNotReady();
}

void SessionEntryView::Start() {
  button_ = GetGameObject()->GetComponent<Engine::Button>();
  // The button stays clickable in every state; OnClick tests ready_ itself.
  if (button_) button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &SessionEntryView::OnClick));
}

std::string SessionEntryView::FormatCode(const std::string& code) {
  std::int32_t value = 0;
  const char* end = code.data() + code.size();
  const auto [at, error] = std::from_chars(code.data(), end, value);
  // from_chars takes a leading minus but no plus sign or space, and at != end rejects trailing
  // characters. So "7" goes on to become "07" and "007" also becomes "07", while "12", "7a" and an
  // empty text come back as they are.
  if (error != std::errc() || at != end || code.empty() || value >= 10) return code;
  const std::int32_t magnitude = std::abs(value);
  std::string digits = magnitude < 10 ? "0" + std::to_string(magnitude) : std::to_string(magnitude);
  // The sign is put back in front of the padded digits: "-5" gives "-05", and "-12" stays "-12".
  return value < 0 ? "-" + digits : digits;
}

void SessionEntryView::SetReady() {
  ready_ = true;
  const std::optional<SessionEntry>& entry = SessionCounters::Entry();
  // Ready does not mean that an entry exists: with an empty store the default code is shown.
  const std::string code = entry ? FormatCode(entry->Code) : std::string(HubTexts::kEntryDefaultCode);
  if (label_) label_->SetText(std::string(HubTexts::kEntryReadyLabel));
  if (codeText_) {
    // SetStatusText switched the code's object off, so it has to be switched on again here.
    codeText_->GetGameObject()->SetActive(true);
    codeText_->SetText(code);
  }
}

void SessionEntryView::SetNotReady() {
  ready_ = false;
  SetStatusText(std::string(HubTexts::kEntryWaitingLabel));
}

// Leaves SessionCounters untouched: an entry stored by an earlier refresh stays there, but clicks
// are ignored until SetReady runs again.
void SessionEntryView::SetFailed() {
  ready_ = false;
  SetStatusText(std::string(HubTexts::kEntryFailedLabel));
}

void SessionEntryView::SetStatusText(const std::string& text) {
  if (codeText_) codeText_->GetGameObject()->SetActive(false);
  if (label_) label_->SetText(text);
}

void SessionEntryView::OnClick() {
  if (!ready_) return;
  // The level test needs the profile: until one is loaded a click does nothing.
  const std::optional<std::int64_t> level = PlayerLevel();
  if (!level) return;
  // Tested before the entry, so a player below the level gets the alert whether or not an entry
  // exists. The return below holds even when the alert popup is not found.
  if (*level < HubTexts::kEntryRequiredLevel) {
    Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
    Engine::Ref<AlertPopup> alert =
        registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : Engine::Ref<AlertPopup>();
    if (alert) {
      alert->Show(std::string(HubTexts::kLevelAlertTitle), std::string(HubTexts::kEntryLevelAlertText));
    }
    return;
  }
  const std::optional<SessionEntry>& entry = SessionCounters::Entry();
  // A stored entry that is not open falls through to the same dialog as no entry at all.
  if (entry && entry->Open) {
    Core::ScreenNavigator::OpenDataListScene();
    return;
  }
  if (noEntryDialog_) {
    noEntryDialog_->Show(std::string(HubTexts::kNoEntryTitle), std::string(HubTexts::kNoEntryText));
  }
}

Engine::Task<void> SessionEntryView::RefreshEntry(Engine::Ref<Engine::Behaviour> owner,
                                                  Engine::Ref<SessionEntryView> view) {
  Engine::Ref<Engine::Behaviour> guard = owner;
  Engine::Task<void> action = ScreenAction::Run(
      owner,
      ScreenActionOptions()
          .Id(std::string(HubTexts::kEntryRefreshActionId))
          .NoOverlay()
          // A failure that lands after the owner is gone reports nothing.
          .HideOnlyWhileCurrent([] { return true; })
          // The no-entry answer is a state the view shows, any other failure its own
          // warning: neither is the runner's error line.
          .FailWithOwnLog([view](std::exception_ptr error) {
            if (view) HandleEntryError(view, error);
          }),
      [] { return Http::MenuActionsApi::Call572(); },
      [guard, view](std::shared_ptr<Dto::MenuActionsRecord571> answer) {
        if (!guard) return;
        // A null answer is stored as a default record, so the store is written in that case too
        // before SetReady reads it. The store is updated even when there is no view to show it.
        SessionCounters::SetEntry(answer ? *answer : Dto::MenuActionsRecord571{});
        if (view) view->SetReady();
      });
  co_await std::move(action);
}

// The view must be set: it is used below without a test, and RefreshEntry checks it before
// calling.
void SessionEntryView::HandleEntryError(const Engine::Ref<SessionEntryView>& view,
                                        std::exception_ptr error) {
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(error);
  if (found.status == 400 && found.body && found.body->Code &&
      *found.body->Code == Config::KeyTexts::kNoSessionEntryCode) {
    // The empty code makes SetEntry clear the store, so the view turns ready with the default code
    // and a click leads to the no-entry dialog.
    SessionCounters::SetEntry(Dto::MenuActionsRecord571{std::string(), std::string(), false});
    view->SetReady();
    return;
  }
  std::string message;
  try {
    // Rethrown just to read its text; an exception not derived from std::exception leaves the
    // message empty, and the warning is still logged.
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    message = failure.what();
  } catch (...) {
  }
  Engine::Debug::LogWarning(std::string(HubTexts::kEntryRefreshFailedLog) + message);
  view->SetFailed();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SessionEntryView)
