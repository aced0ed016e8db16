#pragma once
// An element of the list of SpareLookupApi.Get921; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct SpareLookupRecord921 {};
ENGINE_RECORD(SpareLookupRecord921);

}  // namespace Tarv::Dto
