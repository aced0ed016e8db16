#pragma once
// An element of the list of WidgetDataApi.Get497; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct WidgetDataRecord497 {};
ENGINE_RECORD(WidgetDataRecord497);

}  // namespace Tarv::Dto
