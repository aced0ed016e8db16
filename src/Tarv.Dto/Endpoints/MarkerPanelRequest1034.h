#pragma once
// The body of MarkerPanelApiC.Post1034.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MarkerPanelRequest1034 {
  std::optional<std::string> text;
};
ENGINE_RECORD(MarkerPanelRequest1034, (text, "dGV4dDEwMzQ=" /* text1034 */));

}  // namespace Tarv::Dto
