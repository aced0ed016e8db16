#pragma once
// The answer of OverlayViewApi.Post360; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayViewRecord360 {};
ENGINE_RECORD(OverlayViewRecord360);

}  // namespace Tarv::Dto
