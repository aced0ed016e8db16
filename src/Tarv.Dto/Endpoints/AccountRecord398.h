#pragma once
// The answer of AccountApi.Get398; the calling screens read members that no one has named yet, so
// it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord398 {};
ENGINE_RECORD(AccountRecord398);

}  // namespace Tarv::Dto
