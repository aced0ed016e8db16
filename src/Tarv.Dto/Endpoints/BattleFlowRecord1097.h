#pragma once
// The answer of BattleFlowApi.Get1097: a list of player states.
// Owned by: the call that builds or decodes it. Thread: any.

#include <memory>
#include <optional>
#include <vector>

#include "Tarv.Dto/Endpoints/DataModel.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleFlowRecord1097 {
  std::optional<std::vector<std::shared_ptr<DataModel>>> States;
};
ENGINE_RECORD(BattleFlowRecord1097, (States, "c3RhdGVzMTA5Nw==" /* states1097 */));

}  // namespace Tarv::Dto
