#pragma once
// The body of ActionPanelApiC.Post1123.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRequest1123 {
  std::optional<std::string> value;
};
ENGINE_RECORD(ActionPanelRequest1123, (value, "dmFsdWUxMTIz" /* value1123 */));

}  // namespace Tarv::Dto
