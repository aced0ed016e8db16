#pragma once
// The answer of MessageLinkApi.Get882; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRecord882 {};
ENGINE_RECORD(MessageLinkRecord882);

}  // namespace Tarv::Dto
