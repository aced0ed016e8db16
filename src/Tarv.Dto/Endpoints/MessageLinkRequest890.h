#pragma once
// The body of MessageLinkApi.Post890.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRequest890 {
  std::int32_t number = 0;
  std::optional<std::string> text;
};
ENGINE_RECORD(MessageLinkRequest890, (number, "bnVtYmVyODkw" /* number890 */),
              (text, "dGV4dDg5MA==" /* text890 */));

}  // namespace Tarv::Dto
