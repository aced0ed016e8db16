#pragma once
// The body of AccountApi.PostBuyItem and PostSellItem: the item traded and how many.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ItemTradeRequest {
  std::optional<std::string> itemId;
  std::int64_t quantity = 0;
};
ENGINE_RECORD(ItemTradeRequest, (itemId, "aXRlbUlk" /* itemId */),
              (quantity, "cXVhbnRpdHk=" /* quantity */));

}  // namespace Tarv::Dto
