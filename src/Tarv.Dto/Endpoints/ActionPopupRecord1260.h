#pragma once
// An element of the list of ActionPopupApiF.Get1260; the calling screens read members that no one
// has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRecord1260 {};
ENGINE_RECORD(ActionPopupRecord1260);

}  // namespace Tarv::Dto
