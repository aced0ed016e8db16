#pragma once
// An element of the list of SessionViewApi.Get377; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct SessionViewRecord377 {};
ENGINE_RECORD(SessionViewRecord377);

}  // namespace Tarv::Dto
