#pragma once
// The body of SessionViewApiB.Call1130.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct SessionViewRequest1130 {
  std::optional<std::string> text;
};
ENGINE_RECORD(SessionViewRequest1130, (text, "dGV4dDExMzA=" /* text1130 */));

}  // namespace Tarv::Dto
