#pragma once
// The one-text body shared by PlayerDataApi.Post744, PooledListApi.Post1207 and
// PlayerScreenApi.Post1009.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRequest744 {
  std::optional<std::string> text;
};
ENGINE_RECORD(PlayerDataRequest744, (text, "dGV4dDc0NA==" /* text744 */));

}  // namespace Tarv::Dto
