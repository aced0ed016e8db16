#pragma once
// The state result of BattleFlowApi.Post1098 and of the loader of BattleFlowApi.Call1096: the
// player state and the backend's success flag (the state base part).
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/Endpoints/StateResult.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleFlowRecord1098 : StateResult {};
ENGINE_RECORD(BattleFlowRecord1098, (State, "c3RhdGU=" /* state */),
              (Success, "c3VjY2Vzcw==" /* success */));

}  // namespace Tarv::Dto
