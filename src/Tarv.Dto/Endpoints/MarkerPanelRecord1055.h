#pragma once
// An element of the list of MarkerPanelApiD.Get1055; the calling screens read members that no one
// has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MarkerPanelRecord1055 {};
ENGINE_RECORD(MarkerPanelRecord1055);

}  // namespace Tarv::Dto
