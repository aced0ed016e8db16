/*
 * Writes a fixed context into two static stores and opens a scene, tests whether a caught
 * exception asks for that reset, and gates another scene behind a level and a flag. Nothing is
 * kept here: the reset and the error test are tied together through ScreenStateStore::SectionText,
 * which the one writes and the other reads. The gate reads the profile afresh on each call, level
 * first and flag second, and reports a refusal through the alert popup.
 */
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"

#include <functional>
#include <string>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

// ---- the context reset

void ScreenShortcuts::ResetStateAndOpen() {
  // The values are written before the navigator is called, so code that runs during the opening
  // already reads the reset context.
  Managers::ScreenStateStore::SectionText = std::string(kResetContextKey);
  Managers::ScreenStateStore::SectionNumber = 1;
  Managers::SessionValues::SetSelectionKey(std::string(kResetContextKey));
  Managers::SessionValues::SetSelectionNumber(1);
  // The navigator's entry points are static: they reach the instance (made on first use)
  // themselves, and while the application quits the opening is dropped there.
  Core::ScreenNavigator::OpenReloadTargetScene();
}

bool ScreenShortcuts::IsStateResetError(const std::exception* error) {
  // Tested before the error itself: with the reset key in place even a matching code answers
  // false, so a caller that resets on true does not reset again and again.
  if (Managers::ScreenStateStore::SectionText == kResetContextKey) return false;
  const auto* api = dynamic_cast<const Http::ApiException*>(error);
  if (api == nullptr) return false;
  const auto& body = api->ErrorBody();
  return body && body->Code && *body->Code == kStateResetErrorCode;
}

bool ScreenShortcuts::IsStateResetError(const std::exception_ptr& error) {
  // std::rethrow_exception must not be given a null pointer, so null takes the other overload,
  // whose cast then yields false.
  if (!error) return IsStateResetError(static_cast<const std::exception*>(nullptr));
  try {
    // Rethrowing is how the exception behind the pointer is reached; the test runs inside the
    // handler, while that object is certain to be alive.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return IsStateResetError(&e);
  } catch (...) {
    return false;
  }
}

void ScreenShortcuts::Warn(std::string_view text) { Engine::Debug::LogWarning(std::string(text)); }

// ---- the gated entry

std::int64_t ScreenShortcuts::GetPlayerLevel() {
  auto state = Managers::PlayerStateManager::Instance();
  if (!state || !state->Profile) {
    // A missing profile throws instead of counting as level 0, so TryEnter passes the error on and
    // shows no "locked" alert for it.
    throw Engine::NullReferenceError("ScreenShortcuts: no player profile to read the level of");
  }
  return state->WalletValueE();
}

// On whole numbers this means at least kRequiredLevel: 19 > 19 fails, 20 > 19 passes.
bool ScreenShortcuts::HasRequiredLevel() { return GetPlayerLevel() > kRequiredLevel - 1; }

bool ScreenShortcuts::HasRequiredFlag() {
  auto state = Managers::PlayerStateManager::Instance();
  if (!state || !state->Profile) {
    throw Engine::NullReferenceError("ScreenShortcuts: no player profile to read the flag of");
  }
  const auto& record = state->Profile->FlagsA;
  // A profile without the record counts as flag not set, whereas a missing profile throws above.
  return record && record->Third;
}

bool ScreenShortcuts::CanEnter() { return HasRequiredLevel() && HasRequiredFlag(); }

// Returns at the first failed condition, so one call shows at most one alert: level 19 without the
// flag gets only the level text.
bool ScreenShortcuts::TryEnter() {
  if (!HasRequiredLevel()) {
    ShowAlert(kLockedTitle, Engine::Format(kLevelFormat, kRequiredLevel));
    return false;
  }
  if (!HasRequiredFlag()) {
    ShowAlert(kFlagTitle, kFlagMessage);
    return false;
  }
  Core::ScreenNavigator::OpenEntryCheckedScene();
  return true;
}

void ScreenShortcuts::ShowAlert(std::string_view title, std::string_view message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  // Without a registry or popup the alert is dropped silently; TryEnter still answers false.
  if (!registry) return;
  if (auto alert = registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(title), std::string(message));
  }
}

}  // namespace Tarv::UI
