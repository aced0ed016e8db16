#pragma once
// The granted-entry record: kind, id and amount (a list of MarkerPanelApiB.Post1029 and
// ActionPanelApiB.Post1078/1079, an array of PlayerDataApi.Post751 and PooledListApi.Post1213,
// single for PlayerDataApi.Post754/757 and ActionPopupApiF.Post1261).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord751 {
  std::optional<std::string> Kind;
  std::optional<std::string> Id;
  std::int32_t Amount = 0;
};
ENGINE_RECORD(PlayerDataRecord751, (Kind, "a2luZDc1MQ==" /* kind751 */),
              (Id, "aWQ3NTE=" /* id751 */), (Amount, "YW1vdW50NzUx" /* amount751 */));

}  // namespace Tarv::Dto
