#pragma once
// An element of the list of StateBootstrapApi.Get984; the calling screens read members that no one
// has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct StateBootstrapRecord984 {};
ENGINE_RECORD(StateBootstrapRecord984);

}  // namespace Tarv::Dto
