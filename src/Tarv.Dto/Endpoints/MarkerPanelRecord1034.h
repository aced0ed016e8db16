#pragma once
// The answer of MarkerPanelApiC.Post1034, an encounter's start record: the encounter's id and
// the values its opponents take over their definitions' (one entry per opponent key, the same
// entry form the battle start answers use).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MarkerPanelRecord1034 {
  std::optional<std::string> encounterId;
  std::optional<std::vector<OpponentStatEntry>> opponents;
};
ENGINE_RECORD(MarkerPanelRecord1034, (encounterId, "ZW5jb3VudGVySWQxMDM0" /* encounterId1034 */),
              (opponents, "b3Bwb25lbnRzMTAzNA==" /* opponents1034 */));

}  // namespace Tarv::Dto
