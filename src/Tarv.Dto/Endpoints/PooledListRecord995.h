#pragma once
// The answer of PooledListApiA.Get995; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord995 {};
ENGINE_RECORD(PooledListRecord995);

}  // namespace Tarv::Dto
