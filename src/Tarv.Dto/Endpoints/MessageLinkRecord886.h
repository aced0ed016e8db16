#pragma once
// The answer of MessageLinkApi.Get886; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRecord886 {};
ENGINE_RECORD(MessageLinkRecord886);

}  // namespace Tarv::Dto
