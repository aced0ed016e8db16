#pragma once
// The one-text body of MenuPanelApi.Post502/504/505/506.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRequest502 {
  std::optional<std::string> text;
};
ENGINE_RECORD(MenuPanelRequest502, (text, "dGV4dDUwMg==" /* text502 */));

}  // namespace Tarv::Dto
