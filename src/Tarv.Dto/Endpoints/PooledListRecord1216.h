#pragma once
// The answer of PooledListApi.Get1216; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1216 {};
ENGINE_RECORD(PooledListRecord1216);

}  // namespace Tarv::Dto
