#pragma once
// An element of the list of AccountApi.Get388: one entry of the account, as the entry select
// screen shows it in a slot and signs in with or deletes it by its id.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord388 {
  std::uint64_t id = 0;
  std::optional<std::string> variant;
  std::int32_t number = 0;
  std::optional<std::string> name;
};
ENGINE_RECORD(AccountRecord388, (id, "aWQzODg=" /* id388 */),
              (variant, "dmFyaWFudDM4OA==" /* variant388 */),
              (number, "bnVtYmVyMzg4" /* number388 */), (name, "bmFtZTM4OA==" /* name388 */));

}  // namespace Tarv::Dto
