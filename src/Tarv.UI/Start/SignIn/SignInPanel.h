#pragma once
// The sign-in scene's panel for players who sign in with a user name and a password. At
// Start it shows the loading overlay, prefills the remembered name and password and, with a
// remembered session token, signs in by itself (the overlay stays up and the two fields are
// inactive meanwhile; a refused token is forgotten and the form waits, without a message).
// Otherwise the form waits for SignIn: the name lower-cased and trimmed, the password as typed,
// both checked here first (an alert and nothing sent), then one backend call whose refusal is told
// by status (401 wrong name or password, 403 the forbidden handling, 423 a locked account with a
// button to a web page, anything else the general notice). A successful sign-in, either way, sets
// the token on the API client and in both SessionTokens values, remembers the account's token (and,
// by hand, the name and password) in the protected store only, loads the account, starts the store
// account link and opens the entry select scene with the overlay still up. Opened after the
// backend refused the session token (Game::SignOut::Ended), it says the sign-in has ended in
// its alert. docs/ui.md
// ("Sign-in panel") lists the keys and flows.
// Owned by: its GameObject (one in the sign-in scene). Thread: main thread.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Dto/Endpoints/AccountRecord387.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Tarv::UI {

class SignInPanel final : public Core::SingletonBehaviour<SignInPanel> {
  ENGINE_COMPONENT(SignInPanel, Core::SingletonBehaviour<SignInPanel>)
  ENGINE_FIELDS(secondButton_, nameField_, passwordField_, alertPopup_, infoPopup_)
  ENGINE_INVOKABLE(SignIn, OpenOtherScreen, OpenInfoPopup, OpenExternalPageA)

 public:
  SignInPanel() = default;

  // ---- button targets
  // Started and not awaited; the overlay blocks a second press while it runs.
  void SignIn();
  // The overlay, then the registration scene.
  void OpenOtherScreen();
  void OpenInfoPopup();
  void OpenExternalPageA();
  static void OpenExternalPageB();

  // Both present, the name at least 4 and the password at least 4 UTF-16 units; else the
  // alert with the first failed check's message and false.
  bool Validate(std::string_view name, std::string_view password);

  // Write the values into the protected store and save it.
  static void SaveCredentials(std::string_view name, std::string_view password);
  static void SaveToken(std::string_view token);
  // Started and not awaited: the store account's link texts, kept by the account manager
  // when it exists and is signed in.
  static void LinkPlatformAccount();

  // ---- scene-set fields (tests set them here)
  void SetFields(Engine::Ref<Engine::InputField> name, Engine::Ref<Engine::InputField> password) {
    nameField_ = std::move(name);
    passwordField_ = std::move(password);
  }
  const Engine::Ref<Engine::InputField>& NameField() const { return nameField_; }
  const Engine::Ref<Engine::InputField>& PasswordField() const { return passwordField_; }
  const Engine::Ref<Engine::Button>& SecondButton() const { return secondButton_; }
  const Engine::Ref<Engine::GameObject>& InfoPopup() const { return infoPopup_; }

 protected:
  void Start() override;

 private:
  void LoadSaved();
  void SignInWithToken(std::string token);
  void SetFieldsShown(bool shown);
  // The alert of the panel's field, else the registry's.
  Engine::Ref<AlertPopup> Alert() const;
  void ShowAlert(std::string_view title, std::string_view message) const;
  // A manual sign-in's refusal, told by its status.
  void ShowFailure(std::exception_ptr failure) const;

  // The session token of an answer the panel can use: an account and a token; otherwise an
  // InvalidOperationError, before anything of the answer is kept.
  static std::string UsableToken(const std::shared_ptr<Dto::AccountRecord387>& answer);
  // ApiClient, SessionTokens' token and sign-in token.
  static void UseToken(const std::string& token);
  // The account manager loaded and signed in under the name; the session values likewise.
  static void LoadAccount(const Dto::AccountRecord& account, const std::string& name);
  // The store link, then the entry select scene (which shows the overlay itself).
  static void EnterNextScene();

  Engine::Ref<Engine::Button> secondButton_;
  Engine::Ref<Engine::InputField> nameField_;
  Engine::Ref<Engine::InputField> passwordField_;
  Engine::Ref<AlertPopup> alertPopup_;
  Engine::Ref<Engine::GameObject> infoPopup_;
};

}  // namespace Tarv::UI
