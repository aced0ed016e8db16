#pragma once
// The state result of MessageLinkApi.Post893: the player state and the backend's success flag (the
// state base part).
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/Endpoints/StateResult.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRecord893 : StateResult {};
ENGINE_RECORD(MessageLinkRecord893, (State, "c3RhdGU=" /* state */),
              (Success, "c3VjY2Vzcw==" /* success */));

}  // namespace Tarv::Dto
