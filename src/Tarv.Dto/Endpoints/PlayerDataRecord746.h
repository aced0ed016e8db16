#pragma once
// One keyed row of a menu entry (PlayerDataApi.Get746): a key text and two values.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord746 {
  std::optional<std::string> key;
  std::int32_t valueA = 0;
  std::int32_t valueB = 0;
};
ENGINE_RECORD(PlayerDataRecord746, (key, "a2V5NzQ2" /* key746 */),
              (valueA, "dmFsdWVBNzQ2" /* valueA746 */), (valueB, "dmFsdWVCNzQ2" /* valueB746 */));

}  // namespace Tarv::Dto
