#pragma once
// The answer of MessageLinkApi.Post892 (a stage run): the run's mode id, the stage it plays,
// the units of its party (the battle preparation builds unit profiles from them; none or an
// empty list: the player's own party) and the stage's stat record (its opponent's id and the
// stats the stage's table gets for it; d only when the backend sends one).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct StageStatRecord892 {
  std::optional<std::string> id;
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  std::optional<std::int32_t> d;
  std::int32_t e = 0;
};
ENGINE_RECORD(StageStatRecord892, (id, "aWQ4OTI=" /* id892 */), (a, "YTg5Mg==" /* a892 */),
              (b, "Yjg5Mg==" /* b892 */), (c, "Yzg5Mg==" /* c892 */), (d, "ZDg5Mg==" /* d892 */),
              (e, "ZTg5Mg==" /* e892 */));

struct MessageLinkRecord892 {
  std::optional<std::string> modeId;
  std::optional<std::string> stageId;
  std::optional<std::vector<std::shared_ptr<AccountRecord395>>> units;
  std::optional<StageStatRecord892> stage;
};
ENGINE_RECORD(MessageLinkRecord892, (modeId, "bW9kZUlkODky" /* modeId892 */),
              (stageId, "c3RhZ2VJZDg5Mg==" /* stageId892 */),
              (units, "dW5pdHM4OTI=" /* units892 */), (stage, "c3RhZ2U4OTI=" /* stage892 */));

}  // namespace Tarv::Dto
