#pragma once
// The body of PlayerDataApi.Post762.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRequest762 {
  std::optional<std::string> text;
};
ENGINE_RECORD(PlayerDataRequest762, (text, "dGV4dDc2Mg==" /* text762 */));

}  // namespace Tarv::Dto
