#pragma once
// The body of PlayerDataApi.Post751.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRequest751 {
  std::optional<std::string> text;
  std::int32_t number = 0;
};
ENGINE_RECORD(PlayerDataRequest751, (text, "dGV4dDc1MQ==" /* text751 */),
              (number, "bnVtYmVyNzUx" /* number751 */));

}  // namespace Tarv::Dto
