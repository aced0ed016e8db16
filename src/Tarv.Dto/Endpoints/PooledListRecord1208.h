#pragma once
// An element of the list of PooledListApi.Get1208; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1208 {};
ENGINE_RECORD(PooledListRecord1208);

}  // namespace Tarv::Dto
