#pragma once
// The answer of MessageScreenApi.Post861; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord861 {};
ENGINE_RECORD(MessageScreenRecord861);

}  // namespace Tarv::Dto
