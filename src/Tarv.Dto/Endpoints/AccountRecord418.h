#pragma once
// The answer of AccountApi.Get418: the item upgrades on offer, in display order. Each turns an
// owned base item into the item it names, paid with the balance (balance cost) or with wallet
// value B (wallet cost) plus materials, each material a "code:amount" text.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct UpgradeOfferEntry418 {
  std::optional<std::string> itemId;
  std::int32_t walletCost = 0;
  std::optional<std::vector<std::string>> materials;
  std::int32_t balanceCost = 0;
  std::optional<std::string> baseItemId;
};
ENGINE_RECORD(UpgradeOfferEntry418, (itemId, "aXRlbUlkNDE4" /* itemId418 */),
              (walletCost, "d2FsbGV0Q29zdDQxOA==" /* walletCost418 */),
              (materials, "bWF0ZXJpYWxzNDE4" /* materials418 */),
              (balanceCost, "YmFsYW5jZUNvc3Q0MTg=" /* balanceCost418 */),
              (baseItemId, "YmFzZUl0ZW1JZDQxOA==" /* baseItemId418 */));

struct AccountRecord418 {
  std::optional<std::vector<UpgradeOfferEntry418>> offers;
};
ENGINE_RECORD(AccountRecord418, (offers, "b2ZmZXJzNDE4" /* offers418 */));

}  // namespace Tarv::Dto
