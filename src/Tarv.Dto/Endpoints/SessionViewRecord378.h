#pragma once
// The answer of SessionViewApi.Get378; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct SessionViewRecord378 {};
ENGINE_RECORD(SessionViewRecord378);

}  // namespace Tarv::Dto
