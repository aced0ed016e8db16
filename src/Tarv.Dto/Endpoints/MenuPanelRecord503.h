#pragma once
// The answer of MenuPanelApi.Post503; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRecord503 {};
ENGINE_RECORD(MenuPanelRecord503);

}  // namespace Tarv::Dto
