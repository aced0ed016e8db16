#pragma once
// The answer of AccountApi.Post397, and an element of the lists of AccountApi.GetEntries and
// Get396; the calling screens read members that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord395 {};
ENGINE_RECORD(AccountRecord395);

}  // namespace Tarv::Dto
