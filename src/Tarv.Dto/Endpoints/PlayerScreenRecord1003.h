#pragma once
// The answer of PlayerScreenApi.Get1003: the one entry a claim grant popup's claim grants
// (kind, id, amount).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerScreenRecord1003 {
  std::optional<std::string> kind;
  std::optional<std::string> id;
  std::int32_t amount = 0;
};
ENGINE_RECORD(PlayerScreenRecord1003, (kind, "a2luZDEwMDM=" /* kind1003 */),
              (id, "aWQxMDAz" /* id1003 */), (amount, "YW1vdW50MTAwMw==" /* amount1003 */));

}  // namespace Tarv::Dto
