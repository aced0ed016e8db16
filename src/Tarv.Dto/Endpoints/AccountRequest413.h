#pragma once
// The body of AccountApi.Patch413.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest413 {
  std::optional<std::string> text;
};
ENGINE_RECORD(AccountRequest413, (text, "dGV4dDQxMw==" /* text413 */));

}  // namespace Tarv::Dto
