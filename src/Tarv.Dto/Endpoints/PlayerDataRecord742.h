#pragma once
// The answer of PlayerDataApi.Post742, MenuPanelApi.Post506, AccountApi.Post414,
// PlayerScreenApi.Post1007 and ActionPanelApiB.Post1071; the calling screens read members that no
// one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord742 {};
ENGINE_RECORD(PlayerDataRecord742);

}  // namespace Tarv::Dto
