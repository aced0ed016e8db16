#pragma once
// The body of AccountApi.Post419.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest419 {
  std::optional<std::string> a;
  std::optional<std::string> b;
};
ENGINE_RECORD(AccountRequest419, (a, "YTQxOQ==" /* a419 */), (b, "YjQxOQ==" /* b419 */));

}  // namespace Tarv::Dto
