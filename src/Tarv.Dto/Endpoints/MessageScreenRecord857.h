#pragma once
// The answer of MessageScreenApi.Get857; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord857 {};
ENGINE_RECORD(MessageScreenRecord857);

}  // namespace Tarv::Dto
