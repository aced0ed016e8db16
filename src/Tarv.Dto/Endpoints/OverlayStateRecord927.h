#pragma once
// The answer of OverlayStateApi.Post927: how many codes the player may still submit.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayStateRecord927 {
  std::int32_t remaining = 0;
};
ENGINE_RECORD(OverlayStateRecord927,
              (remaining, "cmVtYWluaW5nOTI3" /* remaining927 */));

}  // namespace Tarv::Dto
