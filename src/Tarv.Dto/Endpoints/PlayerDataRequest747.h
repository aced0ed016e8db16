#pragma once
// The one-int32 body shared by PlayerDataApi.Post747 and PooledListApi.Post1215.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRequest747 {
  std::int32_t number = 0;
};
ENGINE_RECORD(PlayerDataRequest747, (number, "bnVtYmVyNzQ3" /* number747 */));

}  // namespace Tarv::Dto
