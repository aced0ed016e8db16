#pragma once
// The answer of AuthApi.Post488; it has no members.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AuthRecord488 {};
ENGINE_RECORD(AuthRecord488);

}  // namespace Tarv::Dto
