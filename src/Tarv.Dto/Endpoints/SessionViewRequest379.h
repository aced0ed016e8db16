#pragma once
// The body of SessionViewApi.Post379.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct SessionViewRequest379 {
  std::int32_t number = 0;
  std::optional<std::string> text;
};
ENGINE_RECORD(SessionViewRequest379, (number, "bnVtYmVyMzc5" /* number379 */),
              (text, "dGV4dDM3OQ==" /* text379 */));

}  // namespace Tarv::Dto
