#pragma once
// An element of the lists of BootPrefetchApi.Get1180 and Get1181; the calling screens read members
// that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BootPrefetchRecord1180 {};
ENGINE_RECORD(BootPrefetchRecord1180);

}  // namespace Tarv::Dto
