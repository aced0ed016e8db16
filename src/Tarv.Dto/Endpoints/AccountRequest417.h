#pragma once
// The body of AccountApi.Post417: the number first, although the call takes the text first.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest417 {
  std::int32_t number = 0;
  std::optional<std::string> text;
};
ENGINE_RECORD(AccountRequest417, (number, "bnVtYmVyNDE3" /* number417 */),
              (text, "dGV4dDQxNw==" /* text417 */));

}  // namespace Tarv::Dto
