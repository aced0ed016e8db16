#pragma once
// The answer of ActionPanelApiC.Get1122; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRecord1122 {};
ENGINE_RECORD(ActionPanelRecord1122);

}  // namespace Tarv::Dto
