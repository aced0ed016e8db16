#pragma once
// The answer of ActionPanelApi.Post951; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRecord951 {};
ENGINE_RECORD(ActionPanelRecord951);

}  // namespace Tarv::Dto
