#pragma once
// The body of PlayerDataApi.Post757.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRequest757 {
  std::optional<std::string> text;
};
ENGINE_RECORD(PlayerDataRequest757, (text, "dGV4dDc1Nw==" /* text757 */));

}  // namespace Tarv::Dto
