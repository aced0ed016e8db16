#pragma once
// The answer of OverlayStateApi.Get925; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayStateRecord925 {};
ENGINE_RECORD(OverlayStateRecord925);

}  // namespace Tarv::Dto
