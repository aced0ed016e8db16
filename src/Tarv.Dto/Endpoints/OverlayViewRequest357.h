#pragma once
// The body of OverlayViewApi.Post357 (its member name differs from Post359's).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayViewRequest357 {
  std::optional<std::string> text;
};
ENGINE_RECORD(OverlayViewRequest357, (text, "dGV4dDM1Nw==" /* text357 */));

}  // namespace Tarv::Dto
