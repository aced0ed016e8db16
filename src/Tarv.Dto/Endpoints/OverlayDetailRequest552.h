#pragma once
// The one-text body shared by OverlayDetailApi.Post552 and ActionPanelApiB.Post1078.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayDetailRequest552 {
  std::optional<std::string> text;
};
ENGINE_RECORD(OverlayDetailRequest552, (text, "dGV4dDU1Mg==" /* text552 */));

}  // namespace Tarv::Dto
