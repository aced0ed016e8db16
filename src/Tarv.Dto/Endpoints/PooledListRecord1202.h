#pragma once
// An element of the list of PooledListApi.Get1202: an item of the points shop, its number
// (marks the selection), the purchase id Post1203 sends, the stackable it adds and how many,
// its two prices (points, balance) and its style number.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1202 {
  std::int32_t Number = 0;
  std::optional<std::string> PurchaseId;
  std::optional<std::string> InventoryId;
  std::int32_t Count = 0;
  std::int32_t PointsPrice = 0;
  std::int32_t BalancePrice = 0;
  std::int32_t Style = 0;
};
ENGINE_RECORD(PooledListRecord1202, (Number, "bnVtYmVyMTIwMg==" /* number1202 */),
              (PurchaseId, "cHVyY2hhc2VJZDEyMDI=" /* purchaseId1202 */),
              (InventoryId, "aW52ZW50b3J5SWQxMjAy" /* inventoryId1202 */),
              (Count, "Y291bnQxMjAy" /* count1202 */),
              (PointsPrice, "cG9pbnRzUHJpY2UxMjAy" /* pointsPrice1202 */),
              (BalancePrice, "YmFsYW5jZVByaWNlMTIwMg==" /* balancePrice1202 */),
              (Style, "c3R5bGUxMjAy" /* style1202 */));

}  // namespace Tarv::Dto
