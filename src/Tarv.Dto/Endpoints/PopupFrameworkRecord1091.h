#pragma once
// The answer of PopupFrameworkApiA.Get1091; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PopupFrameworkRecord1091 {};
ENGINE_RECORD(PopupFrameworkRecord1091);

}  // namespace Tarv::Dto
