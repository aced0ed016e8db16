#pragma once
// The answer of ActionPopupApiB.Get711; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRecord711 {};
ENGINE_RECORD(ActionPopupRecord711);

}  // namespace Tarv::Dto
