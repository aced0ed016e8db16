#pragma once
// An element of the list of PooledListApi.Get1211; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1211 {};
ENGINE_RECORD(PooledListRecord1211);

}  // namespace Tarv::Dto
