#pragma once
// One entry of a BattleEventRecord; the battle rules that send it name its members.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleEventEntry {};
ENGINE_RECORD(BattleEventEntry);

}  // namespace Tarv::Dto
