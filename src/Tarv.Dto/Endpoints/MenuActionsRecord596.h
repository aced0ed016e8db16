#pragma once
// An element of the list of MenuActionsApi.Get596; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord596 {};
ENGINE_RECORD(MenuActionsRecord596);

}  // namespace Tarv::Dto
