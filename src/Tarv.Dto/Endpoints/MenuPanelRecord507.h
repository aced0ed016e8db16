#pragma once
// The state result of MenuPanelApi.Post507: the player state and the backend's success flag (the
// state base part).
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/Endpoints/StateResult.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRecord507 : StateResult {};
ENGINE_RECORD(MenuPanelRecord507, (State, "c3RhdGU=" /* state */),
              (Success, "c3VjY2Vzcw==" /* success */));

}  // namespace Tarv::Dto
