#pragma once
// The player-state record that the shared versioned store keeps: its id text is the store's key,
// Variant is the member BattleFlowApi.Post1101 patches, ListA the list Post1102 patches, Selected
// the flag by which BattleFlowApi.Get1097 picks the current state.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct DataModel {
  std::optional<std::string> Id;
  std::optional<std::string> Variant;
  TextArray ListA;
  TextArray ListB;
  bool Selected = false;
};
ENGINE_RECORD(DataModel, (Id, "aWQ=" /* id */), (Variant, "dmFyaWFudA==" /* variant */),
              (ListA, "bGlzdEE=" /* listA */), (ListB, "bGlzdEI=" /* listB */),
              (Selected, "c2VsZWN0ZWQ=" /* selected */));

}  // namespace Tarv::Dto
