#include "Tarv.Config/SessionTokens.h"

#include <utility>

#include "Tarv.Config/ConfigTexts.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Config {
namespace {

struct Values {
  std::optional<std::string> token;
  std::optional<std::string> signInToken;
  std::optional<std::string> prefsKeyA{std::string(ConfigTexts::kPrefsKeyA)};
  std::optional<std::string> prefsKeyB{std::string(ConfigTexts::kPrefsKeyB)};
};

Values& State() {
  static Values values;
  return values;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv::Config::SessionTokens", { State() = Values{}; })

const std::optional<std::string>& SessionTokens::Token() { return State().token; }
void SessionTokens::SetToken(std::optional<std::string> token) { State().token = std::move(token); }

const std::optional<std::string>& SessionTokens::SignInToken() { return State().signInToken; }
void SessionTokens::SetSignInToken(std::optional<std::string> token) {
  State().signInToken = std::move(token);
}

const std::optional<std::string>& SessionTokens::PrefsKeyA() { return State().prefsKeyA; }
void SessionTokens::SetPrefsKeyA(std::optional<std::string> key) {
  State().prefsKeyA = std::move(key);
}

const std::optional<std::string>& SessionTokens::PrefsKeyB() { return State().prefsKeyB; }
void SessionTokens::SetPrefsKeyB(std::optional<std::string> key) {
  State().prefsKeyB = std::move(key);
}

}  // namespace Tarv::Config
