#pragma once
// The item-and-quantity body of AccountApi.Post404, Post405 and Post406.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest404 {
  std::optional<std::string> itemId;
  std::int64_t quantity = 0;
};
ENGINE_RECORD(AccountRequest404, (itemId, "aXRlbUlkNDA0" /* itemId404 */),
              (quantity, "cXVhbnRpdHk0MDQ=" /* quantity404 */));

}  // namespace Tarv::Dto
