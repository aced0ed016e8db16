#pragma once
// The answer of CollectionPanelApi.Get370; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct CollectionPanelRecord370 {};
ENGINE_RECORD(CollectionPanelRecord370);

}  // namespace Tarv::Dto
