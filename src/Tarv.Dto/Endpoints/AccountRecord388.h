#pragma once
// An element of the list of AccountApi.Get388; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord388 {};
ENGINE_RECORD(AccountRecord388);

}  // namespace Tarv::Dto
