#pragma once
// An element of the list of ActionPanelApi.Get945: one fixed candidate (its content id, the level
// it requires, its price in the balance).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRecord945 {
  std::int64_t id = 0;
  std::int32_t required = 0;
  std::int32_t price = 0;
};
ENGINE_RECORD(ActionPanelRecord945, (id, "aWQ5NDU=" /* id945 */),
              (required, "cmVxdWlyZWQ5NDU=" /* required945 */),
              (price, "cHJpY2U5NDU=" /* price945 */));

}  // namespace Tarv::Dto
