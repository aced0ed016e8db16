#pragma once
// The answer of MessageScreenApi.Post862; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord862 {};
ENGINE_RECORD(MessageScreenRecord862);

}  // namespace Tarv::Dto
