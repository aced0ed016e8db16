#pragma once
// The answer of MenuPanelApi.Post502, Post504 and Post505; the calling screens read members that no
// one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRecord502 {};
ENGINE_RECORD(MenuPanelRecord502);

}  // namespace Tarv::Dto
