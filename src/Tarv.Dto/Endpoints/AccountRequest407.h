#pragma once
// The body of AccountApi.Post407.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest407 {
  std::optional<std::string> value;
};
ENGINE_RECORD(AccountRequest407, (value, "dmFsdWU0MDc=" /* value407 */));

}  // namespace Tarv::Dto
