#pragma once
// The answer of OverlayDetailApi.Get553 and Patch554; the calling screens read members that no one
// has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayDetailRecord553 {};
ENGINE_RECORD(OverlayDetailRecord553);

}  // namespace Tarv::Dto
