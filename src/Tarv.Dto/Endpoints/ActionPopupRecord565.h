#pragma once
// The answer of ActionPopupApiA.Post565; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRecord565 {};
ENGINE_RECORD(ActionPopupRecord565);

}  // namespace Tarv::Dto
