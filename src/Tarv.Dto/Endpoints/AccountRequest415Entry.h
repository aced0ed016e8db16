#pragma once
// One element of the extra list of AccountRequest415.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest415Entry {
  std::int32_t number = 0;
  std::optional<std::string> text;
};
ENGINE_RECORD(AccountRequest415Entry, (number, "ZW50cnlOdW1iZXI0MTU=" /* entryNumber415 */),
              (text, "ZW50cnlUZXh0NDE1" /* entryText415 */));

}  // namespace Tarv::Dto
