#pragma once
// The answer of MenuActionsApi.Get573; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord573 {};
ENGINE_RECORD(MenuActionsRecord573);

}  // namespace Tarv::Dto
