#pragma once
// The body of OverlayViewApi.Post360.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayViewRequest360 {
  std::optional<std::string> a;
  std::optional<std::string> b;
  std::int32_t number = 0;
};
ENGINE_RECORD(OverlayViewRequest360, (a, "YTM2MA==" /* a360 */), (b, "YjM2MA==" /* b360 */),
              (number, "bnVtYmVyMzYw" /* number360 */));

}  // namespace Tarv::Dto
