#pragma once
// The answer of MessageScreenApi.Get863; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord863 {};
ENGINE_RECORD(MessageScreenRecord863);

}  // namespace Tarv::Dto
