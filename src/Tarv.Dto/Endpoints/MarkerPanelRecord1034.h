#pragma once
// The answer of MarkerPanelApiC.Post1034; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MarkerPanelRecord1034 {};
ENGINE_RECORD(MarkerPanelRecord1034);

}  // namespace Tarv::Dto
