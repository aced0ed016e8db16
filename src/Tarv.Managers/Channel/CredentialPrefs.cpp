#include "Tarv.Managers/Channel/CredentialPrefs.h"

#include "engine/platform/ProtectedPrefs.h"

namespace Tarv::Managers {

std::optional<std::string> CredentialPrefs::GetText(std::optional<std::string_view> keyName) {
  if (!keyName || keyName->empty()) return std::nullopt;
  if (!Engine::ProtectedPrefs::HasKey(*keyName)) return std::nullopt;
  return Engine::ProtectedPrefs::GetString(*keyName);
}

}  // namespace Tarv::Managers
