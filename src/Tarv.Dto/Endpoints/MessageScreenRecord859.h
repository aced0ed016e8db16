#pragma once
// The answer of MessageScreenApi.Post859; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord859 {};
ENGINE_RECORD(MessageScreenRecord859);

}  // namespace Tarv::Dto
