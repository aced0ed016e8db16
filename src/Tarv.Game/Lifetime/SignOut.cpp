#include "Tarv.Game/Lifetime/SignOut.h"

#include <functional>
#include <optional>
#include <string>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/PlayerPrefs.h"

namespace Tarv::Game {
namespace {

bool& EndedFlag() {
  static bool pending = false;
  return pending;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv::Game::SignOut", { EndedFlag() = false; })

void SignOut::Run() {
  if (const std::optional<std::string>& key = Config::SessionTokens::PrefsKeyB()) {
    Engine::ProtectedPrefs::DeleteKey(*key);
    Engine::ProtectedPrefs::Save();
    Engine::PlayerPrefs::DeleteKey(*key);
    Engine::PlayerPrefs::Save();
  }
  Config::SessionTokens::SetSignInToken(std::nullopt);
  if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance()) {
    account->Clear();
  }
  // The session reset hub runs its clean-ups on this event: running them again here would
  // run each one twice.
  Core::TypeEventBus::Publish(Managers::SessionResetEvent{});
  Managers::ScreenStateStore::Reset();
  // One callback for the whole run: it reaches the navigator when it runs, so a screen that
  // went with its scene meanwhile does not stop it.
  static const std::function<void()> openSignIn = [] { Core::ScreenNavigator::OpenStartupScene(); };
  Core::CoroutineHost::RunAfter(openSignIn, kDelaySeconds);
}

bool SignOut::IsTokenRefused(std::exception_ptr failure) {
  failure = ApiErrorHandler::Unwrap(std::move(failure));
  if (!failure) return false;
  try {
    std::rethrow_exception(failure);
  } catch (const Http::ApiException& api) {
    if (api.StatusCode() != 401) return false;
    // An expired session's answer is the API client's to renew; it reaches a screen only
    // when the renewal failed, which is no verdict on the token.
    if (Http::ApiClient::IsSessionExpired(api)) return false;
  } catch (...) {
    return false;
  }
  // The refusals of one burst (a hub's reads fail together) that come after the first has
  // already put the token away belong to the same end.
  if (EndedFlag()) return true;
  const std::optional<std::string>& token = Config::SessionTokens::Token();
  return token && !token->empty();
}

void SignOut::Ended() {
  if (EndedFlag()) return;
  EndedFlag() = true;
  Engine::Debug::LogWarning(std::string(kEndedLog));
  // The refused token is sent no more: the calls still to come would only be refused too.
  Http::ApiClient::SetAuthToken("");
  Config::SessionTokens::SetToken(std::nullopt);
  Run();
}

bool SignOut::EndedPending() { return EndedFlag(); }

bool SignOut::TakeEndedNotice() {
  const bool pending = EndedFlag();
  EndedFlag() = false;
  return pending;
}

}  // namespace Tarv::Game
