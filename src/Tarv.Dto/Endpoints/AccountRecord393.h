#pragma once
// The answer of AccountApi.Get393; the calling screens read members that no one has named yet, so
// it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord393 {};
ENGINE_RECORD(AccountRecord393);

}  // namespace Tarv::Dto
