#pragma once
// The body of AccountApi.Post399 (the caller passes an item id text).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest399 {
  std::optional<std::string> value;
};
ENGINE_RECORD(AccountRequest399, (value, "dmFsdWUzOTk=" /* value399 */));

}  // namespace Tarv::Dto
