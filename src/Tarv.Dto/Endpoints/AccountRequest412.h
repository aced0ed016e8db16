#pragma once
// The body of AccountApi.Post412.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest412 {
  std::optional<std::string> text;
};
ENGINE_RECORD(AccountRequest412, (text, "dGV4dDQxMg==" /* text412 */));

}  // namespace Tarv::Dto
