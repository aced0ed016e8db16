#pragma once
// The answer of OverlayStateApi.PostOnce929, a reward shop purchase: the balance after it and
// the reward granted (absent when the backend grants nothing the client applies).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct RewardGrant929 {
  std::optional<std::string> id;
  std::optional<std::string> kind;
  std::int32_t amount = 0;
};
ENGINE_RECORD(RewardGrant929, (id, "Z3JhbnRJZDkyOQ==" /* grantId929 */),
              (kind, "Z3JhbnRLaW5kOTI5" /* grantKind929 */),
              (amount, "Z3JhbnRBbW91bnQ5Mjk=" /* grantAmount929 */));

struct OverlayStateRecord929 {
  std::int64_t balance = 0;
  std::optional<RewardGrant929> grant;
};
ENGINE_RECORD(OverlayStateRecord929, (balance, "YmFsYW5jZTkyOQ==" /* balance929 */),
              (grant, "Z3JhbnQ5Mjk=" /* grant929 */));

}  // namespace Tarv::Dto
