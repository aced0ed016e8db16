#pragma once
// The body of PlayerDataApi.Post767 (and of Post768, which forwards to it).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRequest767 {
  std::optional<std::string> a;
  std::optional<std::string> b;
};
ENGINE_RECORD(PlayerDataRequest767, (a, "YTc2Nw==" /* a767 */), (b, "Yjc2Nw==" /* b767 */));

}  // namespace Tarv::Dto
