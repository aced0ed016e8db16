#pragma once
// The answer of MenuActionsApi.Post587; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord587 {};
ENGINE_RECORD(MenuActionsRecord587);

}  // namespace Tarv::Dto
