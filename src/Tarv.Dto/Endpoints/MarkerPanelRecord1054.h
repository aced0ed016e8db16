#pragma once
// The answer of MarkerPanelApiD.Get1054; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MarkerPanelRecord1054 {};
ENGINE_RECORD(MarkerPanelRecord1054);

}  // namespace Tarv::Dto
