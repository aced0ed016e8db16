#pragma once
// The answer of AccountApi.Get418; the calling screens read members that no one has named yet, so
// it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord418 {};
ENGINE_RECORD(AccountRecord418);

}  // namespace Tarv::Dto
