#pragma once
// The body of MenuActionsApi.Post600.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRequest600 {
  std::optional<std::string> text;
};
ENGINE_RECORD(MenuActionsRequest600, (text, "dGV4dDYwMA==" /* text600 */));

}  // namespace Tarv::Dto
