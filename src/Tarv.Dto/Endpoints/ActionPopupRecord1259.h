#pragma once
// The answer of ActionPopupApiF.Get1259; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRecord1259 {};
ENGINE_RECORD(ActionPopupRecord1259);

}  // namespace Tarv::Dto
