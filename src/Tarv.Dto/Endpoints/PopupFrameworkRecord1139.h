#pragma once
// The answer of PopupFrameworkApiB.Get1139; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PopupFrameworkRecord1139 {};
ENGINE_RECORD(PopupFrameworkRecord1139);

}  // namespace Tarv::Dto
