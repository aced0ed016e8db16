#pragma once
// The answer of ActionPanelApiC.Get1122: the item shop's offers, each an item id with its two
// prices, the currency kind that applies and the two flags.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ShopOfferRecord1122 {
  std::optional<std::string> id;
  std::int64_t priceB = 0;
  std::int64_t priceA = 0;
  std::optional<std::string> kind;
  bool statusA = false;
  bool owned = false;
};
ENGINE_RECORD(ShopOfferRecord1122, (id, "aWQxMTIy" /* id1122 */),
              (priceB, "cHJpY2VCMTEyMg==" /* priceB1122 */),
              (priceA, "cHJpY2VBMTEyMg==" /* priceA1122 */),
              (kind, "a2luZDExMjI=" /* kind1122 */),
              (statusA, "c3RhdHVzQTExMjI=" /* statusA1122 */),
              (owned, "b3duZWQxMTIy" /* owned1122 */));

struct ActionPanelRecord1122 {
  std::optional<std::vector<ShopOfferRecord1122>> entries;
};
ENGINE_RECORD(ActionPanelRecord1122, (entries, "ZW50cmllczExMjI=" /* entries1122 */));

}  // namespace Tarv::Dto
