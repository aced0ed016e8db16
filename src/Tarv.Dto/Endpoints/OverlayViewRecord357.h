#pragma once
// The answer of OverlayViewApi.Post357; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayViewRecord357 {};
ENGINE_RECORD(OverlayViewRecord357);

}  // namespace Tarv::Dto
