#pragma once
// The body of MenuPanelApi.Post503.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRequest503 {
  std::optional<std::string> text;
  std::int32_t number = 0;
};
ENGINE_RECORD(MenuPanelRequest503, (text, "dGV4dDUwMw==" /* text503 */),
              (number, "bnVtYmVyNTAz" /* number503 */));

}  // namespace Tarv::Dto
