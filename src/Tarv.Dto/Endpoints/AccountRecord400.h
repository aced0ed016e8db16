#pragma once
// The answer of AccountApi.Get400, the step reward track: the step the player has reached (1 to
// 5), the reward of each step (its step, item id, kind and amount) and whether the current step's
// reward has been claimed.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct StepRewardEntry400 {
  std::int32_t Step = 0;
  std::optional<std::string> Id;
  std::optional<std::string> Kind;
  std::int32_t Amount = 0;
};
ENGINE_RECORD(StepRewardEntry400,
              (Step, "c3RlcDQwMA==" /* step400 */),
              (Id, "aWQ0MDA=" /* id400 */),
              (Kind, "a2luZDQwMA==" /* kind400 */),
              (Amount, "YW1vdW50NDAw" /* amount400 */));

struct AccountRecord400 {
  std::int64_t Step = 0;
  std::optional<std::vector<std::shared_ptr<StepRewardEntry400>>> Entries;
  bool Claimed = false;
};
ENGINE_RECORD(AccountRecord400,
              (Step, "c3RlcDQwMA==" /* step400 */),
              (Entries, "ZW50cmllczQwMA==" /* entries400 */),
              (Claimed, "Y2xhaW1lZDQwMA==" /* claimed400 */));

}  // namespace Tarv::Dto
