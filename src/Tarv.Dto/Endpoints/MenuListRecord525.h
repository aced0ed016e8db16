#pragma once
// The answer of MenuListApi.Get525, Get526 and Get530; the calling screens read members
// that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuListRecord525 {};
ENGINE_RECORD(MenuListRecord525);

}  // namespace Tarv::Dto
