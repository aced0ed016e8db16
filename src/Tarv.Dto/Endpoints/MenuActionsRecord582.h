#pragma once
// The answer of MenuActionsApi.Post582, Post583 and Post584; the calling screens read members that
// no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord582 {};
ENGINE_RECORD(MenuActionsRecord582);

}  // namespace Tarv::Dto
