#pragma once
// The body of SingleAttemptApi.PostOnce1043.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct SingleAttemptRequest1043 {
  std::optional<std::string> text;
  std::int32_t number = 0;
};
ENGINE_RECORD(SingleAttemptRequest1043, (text, "dGV4dDEwNDM=" /* text1043 */),
              (number, "bnVtYmVyMTA0Mw==" /* number1043 */));

}  // namespace Tarv::Dto
