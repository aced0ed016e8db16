#pragma once
// The answer of PopupFrameworkApiC.Get1156; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PopupFrameworkRecord1156 {};
ENGINE_RECORD(PopupFrameworkRecord1156);

}  // namespace Tarv::Dto
