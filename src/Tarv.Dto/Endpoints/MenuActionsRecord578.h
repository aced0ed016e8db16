#pragma once
// The answer of MenuActionsApi.Post578 and Post579; the calling screens read members that no one
// has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord578 {};
ENGINE_RECORD(MenuActionsRecord578);

}  // namespace Tarv::Dto
