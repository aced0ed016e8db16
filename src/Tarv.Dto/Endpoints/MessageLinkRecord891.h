#pragma once
// The answer of MessageLinkApi.Post891 (and of Call887, Call888 and Call889); the calling screens
// read members that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRecord891 {};
ENGINE_RECORD(MessageLinkRecord891);

}  // namespace Tarv::Dto
