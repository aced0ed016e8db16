#pragma once
// The answer of MenuListApi.Get523: one offer sold for the account balance (its name, the id of
// the owned-kind definition it shows, empty for none, and its price) and whether the player
// owns it already.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BalanceOfferEntry {
  std::optional<std::string> name;
  std::optional<std::string> definitionId;
  std::int32_t price = 0;
};
ENGINE_RECORD(BalanceOfferEntry, (name, "bmFtZTUyMw==" /* name523 */),
              (definitionId, "ZGVmaW5pdGlvbklkNTIz" /* definitionId523 */),
              (price, "cHJpY2U1MjM=" /* price523 */));

struct MenuListRecord523 {
  std::optional<BalanceOfferEntry> offer;
  bool owned = false;
};
ENGINE_RECORD(MenuListRecord523, (offer, "b2ZmZXI1MjM=" /* offer523 */),
              (owned, "b3duZWQ1MjM=" /* owned523 */));

}  // namespace Tarv::Dto
