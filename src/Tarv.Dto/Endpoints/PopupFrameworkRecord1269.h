#pragma once
// An element of the list of PopupFrameworkApiD.Get1269; the calling screens read members that no
// one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PopupFrameworkRecord1269 {};
ENGINE_RECORD(PopupFrameworkRecord1269);

}  // namespace Tarv::Dto
