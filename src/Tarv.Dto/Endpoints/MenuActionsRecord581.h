#pragma once
// An element of the list of MenuActionsApi.Post581; the calling screens read members that no one
// has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord581 {};
ENGINE_RECORD(MenuActionsRecord581);

}  // namespace Tarv::Dto
