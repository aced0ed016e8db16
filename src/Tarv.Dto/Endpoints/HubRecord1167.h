#pragma once
// An element of the list of HubApi.Get1167; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct HubRecord1167 {};
ENGINE_RECORD(HubRecord1167);

}  // namespace Tarv::Dto
