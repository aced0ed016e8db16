#pragma once
// The state result of PlayerDataApi.Post743/771, PlayerScreenApi.Post1008, MarkerPanelApiC.Post1035
// and PooledListApi.Post1210: the player state and the backend's success flag (the state base
// part).
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/Endpoints/StateResult.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord743 : StateResult {};
ENGINE_RECORD(PlayerDataRecord743, (State, "c3RhdGU=" /* state */),
              (Success, "c3VjY2Vzcw==" /* success */));

}  // namespace Tarv::Dto
