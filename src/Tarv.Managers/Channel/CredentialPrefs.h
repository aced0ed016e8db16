#pragma once
// The read of credentials kept in the player's preferences: values the sign-in flows saved
// in the protected (encrypted) store, never in the plain preferences.
// Owned by: nothing (static, stateless; the store is Engine::ProtectedPrefs). Thread: main
// thread.

#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Managers {

class CredentialPrefs {
 public:
  CredentialPrefs() = delete;

  // The text saved under the key name, or none when nothing is saved there or there is no
  // key name to look under (a saved empty text reads as the empty text).
  static std::optional<std::string> GetText(std::optional<std::string_view> keyName);
};

}  // namespace Tarv::Managers
