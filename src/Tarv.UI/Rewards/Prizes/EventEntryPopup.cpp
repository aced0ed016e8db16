/*
 * Loads the event record, turns it into an EventEntryState and shows the matching group of the
 * popup. OpenWithOverlay puts the overlay up and calls Load, whose success handler stores the
 * state, switches the groups, starts the countdown and shows the window; its failure handler logs
 * and reports. The entries and the chosen mode leave through static fields of ScreenStateStore,
 * which are written before an entry button opens the scene.
 */
#include "Tarv.UI/Rewards/Prizes/EventEntryPopup.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord501.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/MenuPanelApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Prizes/HubPrizeTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = HubPrizeTexts;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void EventEntryPopup::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  if (modeAButton_) {
    modeAButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &EventEntryPopup::EnterModeA));
  }
  if (modeBButton_) {
    modeBButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &EventEntryPopup::EnterModeB));
  }
}

void EventEntryPopup::OnClosed() { GetGameObject()->SetActive(false); }

std::optional<Engine::DateTime> EventEntryPopup::ParseTime(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return Engine::DateTime::TryParse(*text, Engine::DateTimeStyles::AdjustToUniversal);
}

void EventEntryPopup::OpenWithOverlay() {
  Core::LoadingOverlay::Instance()->Show();
  Load();
}

// Does not show the overlay itself: the action is told that the caller did, so a direct caller has
// to put it up first.
void EventEntryPopup::Load() {
  Engine::Ref<EventEntryPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("event entry")
          .OverlayShownByCaller()
          .HideInline()
          .FailWithOwnLog([](std::exception_ptr error) {
            // An exception_ptr cannot be inspected directly, so it is rethrown to reach what().
            // The second catch keeps an exception of another type from escaping the handler, and
            // both ways go on to ReportAndShow.
            try {
              std::rethrow_exception(error);
            } catch (const std::exception& e) {
              Engine::Debug::LogError(std::string(Texts::kEventLoadFailedLog) + e.what());
            } catch (...) {
              Engine::Debug::LogError(std::string(Texts::kEventLoadFailedLog));
            }
            Game::ApiErrorHandler::ReportAndShow(error);
          }),
      [] { return Http::MenuPanelApi::Get501(); },
      [self](std::shared_ptr<Dto::MenuPanelRecord501> record, ScreenActionScope& scope) {
        if (!record) throw Engine::InvalidOperationError(std::string(Texts::kEventLoadFailedLog));
        if (!self) return;
        EventEntryState loaded;
        loaded.id = record->id.value_or(std::string());
        loaded.running = record->running;
        loaded.startTime = ParseTime(record->startTime);
        loaded.endTime = ParseTime(record->endTime);
        if (record->entries) loaded.entries = *record->entries;
        self->state = loaded;
        // Active before the countdown starts: its ticking runs on the popup's own object.
        self->GetGameObject()->SetActive(true);
        SetActive(self->runningGroup_, loaded.running);
        SetActive(self->closedGroup_, !loaded.running);
        // The countdown starts only for a running event with a parsed end time. A text that does
        // not parse comes back from ParseTime as nullopt; the raw text is then logged and the
        // popup still opens. A missing text is logged as empty.
        if (loaded.running && self->countdown_) {
          if (loaded.endTime) {
            self->countdown_->SetEndTime(*loaded.endTime);
          } else {
            Engine::Debug::LogWarningFormat(Texts::kEventTimeLog,
                                            record->endTime.value_or(std::string()));
          }
        }
        // Written for a closed event too; a record without entries stores an empty list and so
        // clears those of an earlier load.
        Managers::ScreenStateStore::EventEntries = loaded.entries;
        scope.HideOverlay();
        if (self->popup_) self->popup_->Show();
        if (self->afterShow) self->afterShow();
      })
      .Forget();
}

void EventEntryPopup::EnterModeA() {
  // Both entry buttons open the same scene, so this key is the one thing that tells them apart; it
  // is set before the navigation starts.
  Managers::ScreenStateStore::ModeText = std::string(Keys::kModeKeyFirst);
  Core::ScreenNavigator::OpenMenuItemScene1();
}

void EventEntryPopup::EnterModeB() {
  Managers::ScreenStateStore::ModeText = std::string(Keys::kModeKeySecond);
  Core::ScreenNavigator::OpenMenuItemScene1();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EventEntryPopup)
