#pragma once
// The one-text body shared by PlayerDataApi.Post742, PlayerScreenApi.Post1007 and
// SessionViewApiB.Call1129.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRequest742 {
  std::optional<std::string> text;
};
ENGINE_RECORD(PlayerDataRequest742, (text, "dGV4dDc0Mg==" /* text742 */));

}  // namespace Tarv::Dto
