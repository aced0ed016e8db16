#pragma once
// The body of MarkerPanelApiD.Post1056.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MarkerPanelRequest1056 {
  std::optional<std::string> text;
};
ENGINE_RECORD(MarkerPanelRequest1056, (text, "dGV4dDEwNTY=" /* text1056 */));

}  // namespace Tarv::Dto
