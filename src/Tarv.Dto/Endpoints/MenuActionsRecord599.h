#pragma once
// An element of the list of MenuActionsApi.Get599; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord599 {};
ENGINE_RECORD(MenuActionsRecord599);

}  // namespace Tarv::Dto
