#pragma once
// An element of the list of StateBootstrapApiB.Get1146; the calling screens read members that no
// one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct StateBootstrapRecord1146 {};
ENGINE_RECORD(StateBootstrapRecord1146);

}  // namespace Tarv::Dto
