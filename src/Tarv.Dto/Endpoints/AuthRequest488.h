#pragma once
// The registration body of AuthApi.Post488: mail address, password, account name and the optional
// code (null when there is none).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AuthRequest488 {
  std::optional<std::string> mail;
  std::optional<std::string> password;
  std::optional<std::string> name;
  std::optional<std::string> code;
};
ENGINE_RECORD(AuthRequest488, (mail, "bWFpbDQ4OA==" /* mail488 */),
              (password, "cGFzc3dvcmQ0ODg=" /* password488 */),
              (name, "bmFtZTQ4OA==" /* name488 */), (code, "Y29kZTQ4OA==" /* code488 */));

}  // namespace Tarv::Dto
