#pragma once
// The body of AccountApi.Post414.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest414 {
  std::optional<std::string> value;
};
ENGINE_RECORD(AccountRequest414, (value, "dmFsdWU0MTQ=" /* value414 */));

}  // namespace Tarv::Dto
