#pragma once
// The answer of CollectionPanelApi.Post371; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct CollectionPanelRecord371 {};
ENGINE_RECORD(CollectionPanelRecord371);

}  // namespace Tarv::Dto
