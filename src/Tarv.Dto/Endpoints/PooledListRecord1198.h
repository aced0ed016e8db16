#pragma once
// The answer of PooledListApi.Get1198 (the event status the hub's link router keeps): the
// player's points, which the points shop spends.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1198 {
  std::int32_t Points = 0;
};
ENGINE_RECORD(PooledListRecord1198, (Points, "cG9pbnRzMTE5OA==" /* points1198 */));

}  // namespace Tarv::Dto
