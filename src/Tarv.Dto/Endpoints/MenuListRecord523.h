#pragma once
// The answer of MenuListApi.Get523; the calling screens read members that no one has named yet, so
// it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuListRecord523 {};
ENGINE_RECORD(MenuListRecord523);

}  // namespace Tarv::Dto
