#pragma once
// The sign-in record: AccountApi.PostSignIn fills only id, AuthApi.Post487 only password and name;
// spare is set by no endpoint and travels at its default (null).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest390 {
  std::uint64_t id = 0;
  std::optional<std::string> password;
  std::optional<std::string> spare;
  std::optional<std::string> name;
};
ENGINE_RECORD(AccountRequest390, (id, "aWQzOTA=" /* id390 */),
              (password, "cGFzc3dvcmQzOTA=" /* password390 */),
              (spare, "c3BhcmUzOTA=" /* spare390 */), (name, "bmFtZTM5MA==" /* name390 */));

}  // namespace Tarv::Dto
