#pragma once
// The answer of GrantClaimApi.GetGrants; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct GrantClaimRecord704 {};
ENGINE_RECORD(GrantClaimRecord704);

}  // namespace Tarv::Dto
