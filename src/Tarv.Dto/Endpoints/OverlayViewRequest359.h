#pragma once
// The body of OverlayViewApi.Post359 (its member name differs from Post357's).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayViewRequest359 {
  std::optional<std::string> text;
};
ENGINE_RECORD(OverlayViewRequest359, (text, "dGV4dDM1OQ==" /* text359 */));

}  // namespace Tarv::Dto
