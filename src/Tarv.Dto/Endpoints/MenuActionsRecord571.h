#pragma once
// The answer of MenuActionsApi.Get571 (and Call572); the calling screens read members that no one
// has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord571 {};
ENGINE_RECORD(MenuActionsRecord571);

}  // namespace Tarv::Dto
