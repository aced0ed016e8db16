#pragma once
// The answer of MenuPanelApi.Get501; the calling screens read members that no one has named yet, so
// it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRecord501 {};
ENGINE_RECORD(MenuPanelRecord501);

}  // namespace Tarv::Dto
