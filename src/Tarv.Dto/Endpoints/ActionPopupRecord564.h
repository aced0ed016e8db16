#pragma once
// The answer of ActionPopupApiA.Get564: the draw board's entries in board order (25 on a full
// board; each a prize and whether it was drawn) and whether a draw is possible now.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct DrawBoardEntry564 {
  std::optional<std::string> kind;
  std::optional<std::string> id;
  std::int64_t amount = 0;
  bool drawn = false;
};
ENGINE_RECORD(DrawBoardEntry564, (kind, "a2luZDU2NA==" /* kind564 */), (id, "aWQ1NjQ=" /* id564 */),
              (amount, "YW1vdW50NTY0" /* amount564 */), (drawn, "ZHJhd241NjQ=" /* drawn564 */));

struct ActionPopupRecord564 {
  std::optional<std::vector<std::shared_ptr<DrawBoardEntry564>>> entries;
  bool canDraw = false;
};
ENGINE_RECORD(ActionPopupRecord564, (entries, "ZW50cmllczU2NA==" /* entries564 */),
              (canDraw, "Y2FuRHJhdzU2NA==" /* canDraw564 */));

}  // namespace Tarv::Dto
