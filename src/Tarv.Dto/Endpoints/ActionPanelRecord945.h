#pragma once
// An element of the list of ActionPanelApi.Get945; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRecord945 {};
ENGINE_RECORD(ActionPanelRecord945);

}  // namespace Tarv::Dto
