#pragma once
// The answer of OverlayDetailApi.Get551; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayDetailRecord551 {};
ENGINE_RECORD(OverlayDetailRecord551);

}  // namespace Tarv::Dto
