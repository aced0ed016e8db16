#pragma once
// The body of OverlayStateApi.Post927.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayStateRequest927 {
  std::optional<std::string> text;
};
ENGINE_RECORD(OverlayStateRequest927, (text, "dGV4dDkyNw==" /* text927 */));

}  // namespace Tarv::Dto
