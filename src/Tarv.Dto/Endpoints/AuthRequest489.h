#pragma once
// The body of AuthApi.Post489.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AuthRequest489 {
  std::optional<std::string> text;
};
ENGINE_RECORD(AuthRequest489, (text, "dGV4dDQ4OQ==" /* text489 */));

}  // namespace Tarv::Dto
