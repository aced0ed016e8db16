#pragma once
// The values of the signed-in session that several subsystems share: the session
// token, the token kept by one sign-in flow, and two preference key names.
// Owned by: static state, returned to its start values by the static-reset list.
// Thread: main thread.

#include <optional>
#include <string>

namespace Tarv::Config {

class SessionTokens {
 public:
  SessionTokens() = delete;

  // The backend session token; none until a sign-in flow sets it.
  static const std::optional<std::string>& Token();
  static void SetToken(std::optional<std::string> token);

  // The same token as kept by one sign-in flow; the sign-out flow sets it to none.
  static const std::optional<std::string>& SignInToken();
  static void SetSignInToken(std::optional<std::string> token);

  // Preference key names; they start as fixed texts (ConfigTexts.h).
  static const std::optional<std::string>& PrefsKeyA();
  static void SetPrefsKeyA(std::optional<std::string> key);
  // The key under which the sign-in flows keep a text of the sign-in answer.
  static const std::optional<std::string>& PrefsKeyB();
  static void SetPrefsKeyB(std::optional<std::string> key);
};

}  // namespace Tarv::Config
