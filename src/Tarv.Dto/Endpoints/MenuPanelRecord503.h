#pragma once
// The answer of MenuPanelApi.Post503: the ranking rows of a mode, in display order (position,
// name, score).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ModeRankEntry503 {
  std::int32_t position = 0;
  std::optional<std::string> name;
  std::int32_t score = 0;
};
ENGINE_RECORD(ModeRankEntry503, (position, "cG9zaXRpb241MDM=" /* position503 */),
              (name, "bmFtZTUwMw==" /* name503 */), (score, "c2NvcmU1MDM=" /* score503 */));

struct MenuPanelRecord503 {
  std::optional<std::vector<ModeRankEntry503>> rows;
};
ENGINE_RECORD(MenuPanelRecord503, (rows, "cm93czUwMw==" /* rows503 */));

}  // namespace Tarv::Dto
