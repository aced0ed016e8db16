#pragma once
// The state result of AccountApi.Post415, ActionPanelApiB.Post1075 and SessionViewApiB.Call1130:
// the player state and the backend's success flag (the state base part).
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/Endpoints/StateResult.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord415 : StateResult {};
ENGINE_RECORD(AccountRecord415, (State, "c3RhdGU=" /* state */),
              (Success, "c3VjY2Vzcw==" /* success */));

}  // namespace Tarv::Dto
