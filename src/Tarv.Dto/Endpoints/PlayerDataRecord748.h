#pragma once
// One offer of a menu entry's offer list (PlayerDataApi.Get748): id, category (a grant kind
// text), price, second price (0: none) and the currency's kind text.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord748 {
  std::optional<std::string> id;
  std::optional<std::string> category;
  std::int32_t price = 0;
  std::int32_t secondPrice = 0;
  std::optional<std::string> currency;
};
ENGINE_RECORD(PlayerDataRecord748, (id, "aWQ3NDg=" /* id748 */),
              (category, "Y2F0ZWdvcnk3NDg=" /* category748 */),
              (price, "cHJpY2U3NDg=" /* price748 */),
              (secondPrice, "c2Vjb25kUHJpY2U3NDg=" /* secondPrice748 */),
              (currency, "Y3VycmVuY3k3NDg=" /* currency748 */));

}  // namespace Tarv::Dto
