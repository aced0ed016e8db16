#pragma once
// An element of the list of ActionPanelApi.Post943; the calling screens read members that no one
// has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRecord943 {};
ENGINE_RECORD(ActionPanelRecord943);

}  // namespace Tarv::Dto
