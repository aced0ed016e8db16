#pragma once
// The answer of MenuActionsApi.Post586; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord586 {};
ENGINE_RECORD(MenuActionsRecord586);

}  // namespace Tarv::Dto
