#pragma once
// An element of the list of AccountApi.Post417: one granted entry of a milestone tier's claim
// (kind, id, amount).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord417 {
  std::optional<std::string> Kind;
  std::optional<std::string> Id;
  std::int32_t Amount = 0;
};
ENGINE_RECORD(AccountRecord417, (Kind, "a2luZDQxNw==" /* kind417 */), (Id, "aWQ0MTc=" /* id417 */),
              (Amount, "YW1vdW50NDE3" /* amount417 */));

}  // namespace Tarv::Dto
