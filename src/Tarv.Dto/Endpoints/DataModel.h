#pragma once
// The player-state record that the shared versioned store keeps: its id text is the store's key,
// Variant is the member BattleFlowApi.Post1101 patches, ListA the list Post1102 patches, Selected
// the flag by which BattleFlowApi.Get1097 picks the current state. As a roster entry: Id is the
// key of its content definition, Variant the name the player gave, ListA the learned skills,
// ListB the tags, Selected the active flag, and the members below its level, progress, the six
// display values and its visual variant.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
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
  // ---- roster entry
  std::int64_t Level = 0;
  std::int64_t Progress = 0;
  std::optional<std::int64_t> ProgressMax;
  std::int64_t ValueA = 0;
  std::int64_t ValueB = 0;
  std::int64_t ValueC = 0;
  std::int64_t ValueC2 = 0;
  std::int64_t ValueD = 0;
  std::int64_t ValueD2 = 0;
  std::optional<std::string> VisualVariant;
};
ENGINE_RECORD(DataModel, (Id, "aWQ=" /* id */), (Variant, "dmFyaWFudA==" /* variant */),
              (ListA, "bGlzdEE=" /* listA */), (ListB, "bGlzdEI=" /* listB */),
              (Selected, "c2VsZWN0ZWQ=" /* selected */),
              (Level, "bGV2ZWw=" /* level */),
              (Progress, "cHJvZ3Jlc3M=" /* progress */),
              (ProgressMax, "cHJvZ3Jlc3NNYXg=" /* progressMax */),
              (ValueA, "dmFsdWVB" /* valueA */),
              (ValueB, "dmFsdWVC" /* valueB */),
              (ValueC, "dmFsdWVD" /* valueC */),
              (ValueC2, "dmFsdWVDMg==" /* valueC2 */),
              (ValueD, "dmFsdWVE" /* valueD */),
              (ValueD2, "dmFsdWVEMg==" /* valueD2 */),
              (VisualVariant, "dmlzdWFsVmFyaWFudA==" /* visualVariant */));

}  // namespace Tarv::Dto
