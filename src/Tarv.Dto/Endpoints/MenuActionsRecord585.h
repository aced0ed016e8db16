#pragma once
// The answer of MenuActionsApi.Post585; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord585 {};
ENGINE_RECORD(MenuActionsRecord585);

}  // namespace Tarv::Dto
