#pragma once
// The answer of AccountApi.Get400; the calling screens read members that no one has named yet, so
// it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord400 {};
ENGINE_RECORD(AccountRecord400);

}  // namespace Tarv::Dto
