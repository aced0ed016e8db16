#pragma once
// The answer of MenuPanelApi.Post507 (a finished mode run): the player state and the backend's
// success flag (the state base part), then the three player values the reward popup's close
// stores when the apply flag is set, the two wallet gains, the amount of the one reward shown,
// and the cooldown end: empty when the run counted, otherwise the date-time (invariant form)
// until which the mode is cooling down and nothing was credited.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/StateResult.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRecord507 : StateResult {
  std::int64_t playerValue1 = 0;
  std::int64_t playerValue3 = 0;
  std::int64_t walletBGain = 0;
  bool applyValues = false;
  std::int64_t playerValue2 = 0;
  std::int64_t walletAGain = 0;
  std::int32_t rewardAmount = 0;
  std::optional<std::string> cooldownEnd;
};
ENGINE_RECORD(MenuPanelRecord507, (State, "c3RhdGU=" /* state */),
              (Success, "c3VjY2Vzcw==" /* success */),
              (playerValue1, "cGxheWVyVmFsdWUxXzUwNw==" /* playerValue1_507 */),
              (playerValue3, "cGxheWVyVmFsdWUzXzUwNw==" /* playerValue3_507 */),
              (walletBGain, "d2FsbGV0QkdhaW41MDc=" /* walletBGain507 */),
              (applyValues, "YXBwbHlWYWx1ZXM1MDc=" /* applyValues507 */),
              (playerValue2, "cGxheWVyVmFsdWUyXzUwNw==" /* playerValue2_507 */),
              (walletAGain, "d2FsbGV0QUdhaW41MDc=" /* walletAGain507 */),
              (rewardAmount, "cmV3YXJkQW1vdW50NTA3" /* rewardAmount507 */),
              (cooldownEnd, "Y29vbGRvd25FbmQ1MDc=" /* cooldownEnd507 */));

}  // namespace Tarv::Dto
