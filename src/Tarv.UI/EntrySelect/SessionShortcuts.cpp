#include "Tarv.UI/EntrySelect/SessionShortcuts.h"

#include <functional>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.UI/EntrySelect/EntrySelectTexts.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI {
namespace {

struct Pending {
  std::optional<std::string> text;
  bool flag = false;
};

Pending& State() {
  static Pending pending;
  return pending;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv::UI::ScreenShortcuts", { State() = Pending{}; })

void SessionReset::SignOut() {
  if (const auto& key = Config::SessionTokens::PrefsKeyB()) {
    Engine::ProtectedPrefs::DeleteKey(*key);
    Engine::ProtectedPrefs::Save();
  }
  if (auto account = Managers::AccountManager::TryGetInstance()) account->Clear();
  Core::TypeEventBus::Publish(Managers::SessionResetEvent{});
  // One callback for the whole run: it reaches the navigator when it runs, so the screen that
  // signed out (it goes with its scene) does not stop it.
  static const std::function<void()> openSignIn = [] { Core::ScreenNavigator::OpenStartupScene(); };
  Core::CoroutineHost::RunAfter(openSignIn, kDelaySeconds);
}

void ScreenShortcuts::ResetStateAndOpen() {
  State().text = std::string(EntrySelectTexts::kResetStateText);
  State().flag = true;
  Core::ScreenNavigator::OpenStatePanelScene();
}

const std::optional<std::string>& ScreenShortcuts::PendingResetText() { return State().text; }
bool ScreenShortcuts::ResetPending() { return State().flag; }

}  // namespace Tarv::UI
