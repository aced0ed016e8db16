#pragma once
// The body of ActionPopupApiB.Post712.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRequest712 {
  std::optional<std::string> text;
};
ENGINE_RECORD(ActionPopupRequest712, (text, "dGV4dDcxMg==" /* text712 */));

}  // namespace Tarv::Dto
