#pragma once
// The body of a menu action endpoint with one member, a text.
// Owned by: the endpoint call that builds it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRequest579 {
  std::optional<std::string> text;
};
ENGINE_RECORD(MenuActionsRequest579, (text, "dGV4dDU3OQ==" /* text579 */));

}  // namespace Tarv::Dto
