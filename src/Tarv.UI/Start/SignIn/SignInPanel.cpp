/*
 * Signs the player in, either with a remembered token or with the typed name and password. Start
 * covers the form with the overlay and calls LoadSaved, which fills the fields and then either
 * starts the token sign-in or uncovers the form. Both sign-ins run through ScreenAction: the
 * success step stores the token and loads the account, and only after the action has exited does
 * EnterNextScene run. The token lives in the HTTP client, in SessionTokens and in the protected
 * store, which have to change together.
 */
#include "Tarv.UI/Start/SignIn/SignInPanel.h"

#include <optional>
#include <utility>
#include <vector>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Game/Lifetime/SignOut.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/AuthApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.Steam/PlatformLogin.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Start/Registration/KeyboardAwarePanel.h"
#include "Tarv.UI/Start/SignIn/SignInTexts.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {
namespace {

namespace Texts = SignInTexts;
using Config::SessionTokens;
using Engine::ProtectedPrefs;

std::string TextOf(const Engine::Ref<Engine::InputField>& field) {
  return field ? field->Text() : std::string();
}

// The locked alert's button target; it captures nothing, so one function object serves
// every alert.
const std::function<void()>& OpenPageBCallback() {
  static const std::function<void()> callback = &SignInPanel::OpenExternalPageB;
  return callback;
}

// A refused remembered token is forgotten everywhere: in the store (saved, so it stays
// forgotten after a restart) and as the current session token.
void ForgetRememberedToken() {
  if (const std::optional<std::string>& key = SessionTokens::PrefsKeyB()) {
    ProtectedPrefs::DeleteKey(*key);
    ProtectedPrefs::Save();
  }
  Http::ApiClient::SetAuthToken("");
  SessionTokens::SetToken(std::nullopt);
}

void HideOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

Engine::Task<void> LinkAsync() {
  std::shared_ptr<Steam::PlatformLoginResult> result = co_await Steam::PlatformLogin::Login();
  if (!result) co_return;
  // Looked up only after the wait: the player may have signed out while the platform login ran,
  // and its result is then dropped.
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  if (!account || !account->SignedIn) co_return;
  account->SetLinkedTexts(std::optional<std::string>(result->TextA),
                          std::optional<std::string>(result->TextB));
}

}  // namespace

// ---- start-up -------------------------------------------------------------------------------

void SignInPanel::Start() {
  // Goes up before LoadSaved, which hides it again unless a token sign-in starts.
  Core::LoadingOverlay::ShowShared();
  LoadSaved();
  // Back here because the backend refused the token: the player learns why the form is
  // shown (no token is remembered by then, so the form waits).
  if (Game::SignOut::TakeEndedNotice()) ShowAlert(Texts::kSignInEndedTitle, Texts::kSignInEndedMessage);
  PresenceHelper::SetTexts(Texts::kPresenceDetails, Texts::kPresenceState);
  if (secondButton_) {
    secondButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &SignInPanel::OpenOtherScreen));
  }
  Engine::Ref<KeyboardAwarePanel> keyboard = GetGameObject()->AddComponent<KeyboardAwarePanel>();
  std::vector<Engine::Ref<Engine::InputField>> inputs{nameField_, passwordField_};
  // This form has no scroll view, so the keyboard handling only lifts the panel.
  keyboard->Attach(Engine::Ref<Engine::ScrollRect>(), std::move(inputs));
}

void SignInPanel::LoadSaved() {
  // The saved name and password only fill the form; the player still has to submit them.
  if (ProtectedPrefs::HasKey(Texts::kNamePrefsKey) && nameField_) {
    nameField_->SetText(ProtectedPrefs::GetString(Texts::kNamePrefsKey));
  }
  if (ProtectedPrefs::HasKey(Texts::kPasswordPrefsKey) && passwordField_) {
    passwordField_->SetText(ProtectedPrefs::GetString(Texts::kPasswordPrefsKey));
  }
  const std::optional<std::string>& key = SessionTokens::PrefsKeyB();
  // The key itself is optional; without one no token can be remembered, and the form is shown.
  if (key && ProtectedPrefs::HasKey(*key)) {
    std::string token = ProtectedPrefs::GetString(*key);
    // An empty remembered token would only be sent to be refused.
    if (!token.empty()) {
      // The overlay covers the form meanwhile; its fields stay inactive until the token is
      // refused, so nothing (a scripted input run included) types into a form that is
      // already being left.
      SetFieldsShown(false);
      SignInWithToken(std::move(token));
      // Returns without hiding the overlay, which keeps covering the form while the request runs.
      return;
    }
    ForgetRememberedToken();
  }
  HideOverlay();
}

// ---- the two sign-ins ---------------------------------------------------------------------

void SignInPanel::SignInWithToken(std::string token) {
  // Set before the request, because Get387 takes no token and relies on the client's current one.
  Http::ApiClient::SetAuthToken(token);
  SessionTokens::SetToken(token);
  Engine::Ref<SignInPanel> self(this);
  // Shared by the success step, which sets it last, and the exit step, which reads it. If the
  // success step throws halfway, it stays false and no scene is opened.
  auto succeeded = std::make_shared<bool>(false);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kTokenSignInActionId))
          .HideInline()
          // Silent: the form simply waits for a manual sign-in.
          .FailWith([self](std::exception_ptr) {
            // Needs no panel, so the token is forgotten even if the panel is gone; only showing
            // the fields depends on it.
            ForgetRememberedToken();
            if (self) self->SetFieldsShown(true);
          })
          .AfterExit([succeeded] {
            if (*succeeded) EnterNextScene();
          }),
      [] { return Http::AccountApi::Get387(); },
      [token, succeeded](std::shared_ptr<Dto::AccountRecord387> answer) {
        // An answer without an account cannot be loaded, so it is treated as a failure before any
        // token is replaced.
        if (!answer || !answer->Account) {
          throw Engine::InvalidOperationError(std::string(Texts::kIncompleteAnswer));
        }
        // The remembered token may be an entry's (the entry select screen keeps its entry
        // token under the same key); the answer names the account's own token, which the
        // client, the kept account token and the store must hold from here on. Without one,
        // the token just accepted stays, rather than an empty one.
        const std::string accountToken =
            answer->Token && !answer->Token->empty() ? *answer->Token : token;
        // Replaces the token set at the start of this method and, unlike that step, also records
        // it as the sign-in token.
        UseToken(accountToken);
        SaveToken(accountToken);
        // An account without a login name is loaded under an empty one.
        LoadAccount(*answer->Account, answer->Account->loginName.value_or(std::string()));
        *succeeded = true;
      })
      .Forget();
}

void SignInPanel::SignIn() {
  // Trimmed and folded to lower case, so " Anna " is sent and remembered as "anna". The password
  // is taken exactly as typed, blanks included.
  std::string name = Engine::Utf8::ToLowerInvariant(Engine::Utf8::Trim(TextOf(nameField_)));
  std::string password = TextOf(passwordField_);
  if (!Validate(name, password)) return;
  Engine::Ref<SignInPanel> self(this);
  auto succeeded = std::make_shared<bool>(false);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kSignInActionId))
          .HideInline()
          .FailWith([self](std::exception_ptr failure) {
            if (self) self->ShowFailure(std::move(failure));
          })
          .AfterExit([succeeded] {
            if (*succeeded) EnterNextScene();
          }),
      [name, password] { return Http::AuthApi::Post487(name, password); },
      [name, password, succeeded](std::shared_ptr<Dto::AccountRecord387> answer) {
        // Comes first because it throws on an incomplete answer: nothing is stored then, and the
        // account is known to be there when it is dereferenced below.
        const std::string token = UsableToken(answer);
        UseToken(token);
        SaveToken(token);
        // Saved only once the backend has accepted them, so a mistyped password does not replace a
        // remembered one.
        SaveCredentials(name, password);
        LoadAccount(*answer->Account, name);
        *succeeded = true;
      })
      .Forget();
}

bool SignInPanel::Validate(std::string_view name, std::string_view password) {
  // Checked first, so that an empty field gets its own message and not the one about length.
  if (name.empty() || password.empty()) {
    ShowAlert(Texts::kAlertTitle, Texts::kEmptyFieldMessage);
    return false;
  }
  // Lengths count UTF-16 units, so a character outside the basic plane counts as two.
  if (Engine::Utf8::Utf16Length(name) < Texts::kMinimumNameLength) {
    ShowAlert(Texts::kAlertTitle, Texts::kNameTooShortMessage);
    return false;
  }
  if (Engine::Utf8::Utf16Length(password) < Texts::kMinimumPasswordLength) {
    ShowAlert(Texts::kAlertTitle, Texts::kPasswordTooShortMessage);
    return false;
  }
  return true;
}

void SignInPanel::ShowFailure(std::exception_ptr failure) const {
  // The status alone picks the branch; a failure that matches none of them is reported by the
  // general handler at the end.
  const std::int32_t status = Game::ApiErrorHandler::ExtractError(failure).status;
  if (status == Texts::kRejectedStatus) {
    ShowAlert(Texts::kAlertTitle, Texts::kRejectedMessage);
    return;
  }
  if (status == Texts::kForbiddenStatus) {
    try {
      // Rethrowing is the way to get the typed exception out of an exception_ptr; HandleForbidden
      // needs the ApiException itself, not just its status.
      std::rethrow_exception(Game::ApiErrorHandler::Unwrap(failure));
    } catch (const Http::ApiException& refusal) {
      Game::ApiErrorHandler::HandleForbidden(refusal);
      return;
    } catch (...) {
      // A 403 that is not a backend answer: the general handling below.
    }
  }
  if (status == Texts::kLockedStatus) {
    if (Engine::Ref<AlertPopup> alert = Alert()) {
      alert->ShowWithButton(std::string(Texts::kLockedTitle), std::string(Texts::kLockedMessage),
                            std::string(Texts::kLockedButtonLabel), OpenPageBCallback());
    }
    // Ends here even when no alert was found, so a locked account never reaches the general
    // handler.
    return;
  }
  Game::ApiErrorHandler::ReportAndShow(failure);
}

// ---- what a successful sign-in keeps ------------------------------------------------------

std::string SignInPanel::UsableToken(const std::shared_ptr<Dto::AccountRecord387>& answer) {
  // An empty token counts as missing: it would be stored and then fail on the next start.
  if (!answer || !answer->Account || !answer->Token || answer->Token->empty()) {
    throw Engine::InvalidOperationError(std::string(Texts::kIncompleteAnswer));
  }
  return *answer->Token;
}

// For tokens the backend has accepted. A remembered token still on trial is set only in the client
// and as the session token, not as the sign-in token.
void SignInPanel::UseToken(const std::string& token) {
  Http::ApiClient::SetAuthToken(token);
  SessionTokens::SetToken(token);
  SessionTokens::SetSignInToken(token);
}

void SignInPanel::LoadAccount(const Dto::AccountRecord& account, const std::string& name) {
  Engine::Ref<Managers::AccountManager> manager = Managers::AccountManager::Instance();
  if (manager) {
    manager->LoadFrom(&account);
    // LinkAsync gives up unless this is set, so the account has to be loaded before EnterNextScene
    // starts the linking.
    manager->SignedIn = true;
    // Written after LoadFrom, so the name passed in is the one that stays.
    manager->LoginName = name;
  }
  // Set even when there is no account manager.
  Managers::SessionValues::SetSignedIn(true);
  Managers::SessionValues::SetLoginName(name);
}

void SignInPanel::SaveCredentials(std::string_view name, std::string_view password) {
  ProtectedPrefs::SetString(Texts::kNamePrefsKey, name);
  ProtectedPrefs::SetString(Texts::kPasswordPrefsKey, password);
  ProtectedPrefs::Save();
}

void SignInPanel::SaveToken(std::string_view token) {
  const std::optional<std::string>& key = SessionTokens::PrefsKeyB();
  // Without a key the sign-in still holds for this session, but no token is there for LoadSaved at
  // the next start.
  if (!key) return;
  ProtectedPrefs::SetString(*key, token);
  ProtectedPrefs::Save();
}

// Not awaited: the scene change goes ahead while the platform login runs, and its result goes to
// the account manager, so the panel need not outlive it.
void SignInPanel::LinkPlatformAccount() { LinkAsync().Forget(); }

// Uses no panel state, so the exit step can call it after the panel has been destroyed.
void SignInPanel::EnterNextScene() {
  LinkPlatformAccount();
  Core::ScreenNavigator::OpenSessionStartScene();
}

// ---- buttons and popups -------------------------------------------------------------------

void SignInPanel::OpenOtherScreen() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenStartupLinkScene1();
}

// Switches the fields' whole game objects, not just their input, so hidden fields can neither be
// seen nor focused.
void SignInPanel::SetFieldsShown(bool shown) {
  for (const Engine::Ref<Engine::InputField>& field : {nameField_, passwordField_}) {
    if (field) field->GetGameObject()->SetActive(shown);
  }
}

void SignInPanel::OpenInfoPopup() {
  if (infoPopup_) infoPopup_->SetActive(true);
}

void SignInPanel::OpenExternalPageA() { Engine::Application::OpenURL(Texts::kPageAddressA); }

void SignInPanel::OpenExternalPageB() { Engine::Application::OpenURL(Texts::kPageAddressB); }

Engine::Ref<AlertPopup> SignInPanel::Alert() const {
  // An alert wired to this panel wins over the shared one from the registry. With neither, the
  // result is empty and callers have to test it.
  if (alertPopup_) return alertPopup_;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)
                  : Engine::Ref<AlertPopup>();
}

void SignInPanel::ShowAlert(std::string_view title, std::string_view message) const {
  if (Engine::Ref<AlertPopup> alert = Alert())
    alert->Show(std::string(title), std::string(message));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SignInPanel)
