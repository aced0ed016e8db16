#pragma once
// An element of the list of PooledListApi.Get1206: an offer of the offer shop, its id (sent
// back by Post1207), title, price in the balance, whether it can be bought, and what it grants.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1206 {
  std::optional<std::string> Id;
  std::optional<std::string> Title;
  std::int32_t Price = 0;
  bool Purchasable = false;
  std::optional<std::vector<std::shared_ptr<PlayerDataRecord751>>> Contents;
};
ENGINE_RECORD(PooledListRecord1206, (Id, "aWQxMjA2" /* id1206 */),
              (Title, "dGl0bGUxMjA2" /* title1206 */),
              (Price, "cHJpY2UxMjA2" /* price1206 */),
              (Purchasable, "cHVyY2hhc2FibGUxMjA2" /* purchasable1206 */),
              (Contents, "Y29udGVudHMxMjA2" /* contents1206 */));

}  // namespace Tarv::Dto
