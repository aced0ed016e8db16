#pragma once
// The body of PopupFrameworkApiD.Post1270.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PopupFrameworkRequest1270 {
  std::optional<std::string> text;
};
ENGINE_RECORD(PopupFrameworkRequest1270, (text, "dGV4dDEyNzA=" /* text1270 */));

}  // namespace Tarv::Dto
