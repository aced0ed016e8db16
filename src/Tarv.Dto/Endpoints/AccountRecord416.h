#pragma once
// The answer of AccountApi.Get416: the running milestone (none while no milestone runs) with
// its tiers, each tier's required count, reached flag and rewards, and the tiers the player
// claimed (milestone id and tier number each).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MilestoneReward416 {
  std::optional<std::string> Kind;
  std::int32_t Amount = 0;
  std::optional<std::string> Id;
};
ENGINE_RECORD(MilestoneReward416, (Kind, "a2luZDQxNg==" /* kind416 */),
              (Amount, "YW1vdW50NDE2" /* amount416 */), (Id, "aWQ0MTY=" /* id416 */));

struct MilestoneTier416 {
  std::int32_t tier = 0;
  std::int32_t requirement = 0;
  bool reached = false;
  std::optional<std::vector<std::shared_ptr<MilestoneReward416>>> rewards;
};
ENGINE_RECORD(MilestoneTier416, (tier, "dGllcjQxNg==" /* tier416 */),
              (requirement, "cmVxdWlyZW1lbnQ0MTY=" /* requirement416 */),
              (reached, "cmVhY2hlZDQxNg==" /* reached416 */),
              (rewards, "cmV3YXJkczQxNg==" /* rewards416 */));

struct Milestone416 {
  std::optional<std::string> id;
  std::optional<std::string> text;
  std::int32_t progress = 0;
  std::optional<std::vector<std::shared_ptr<MilestoneTier416>>> tiers;
  std::optional<std::string> endTime;
  bool flagA = false;
  bool flagB = false;
};
ENGINE_RECORD(Milestone416, (id, "aWQ0MTY=" /* id416 */), (text, "dGV4dDQxNg==" /* text416 */),
              (progress, "cHJvZ3Jlc3M0MTY=" /* progress416 */),
              (tiers, "dGllcnM0MTY=" /* tiers416 */),
              (endTime, "ZW5kVGltZTQxNg==" /* endTime416 */),
              (flagA, "ZmxhZ0E0MTY=" /* flagA416 */), (flagB, "ZmxhZ0I0MTY=" /* flagB416 */));

struct MilestoneClaim416 {
  std::optional<std::string> milestoneId;
  std::int32_t tier = 0;
};
ENGINE_RECORD(MilestoneClaim416, (milestoneId, "bWlsZXN0b25lSWQ0MTY=" /* milestoneId416 */),
              (tier, "dGllcjQxNg==" /* tier416 */));

struct AccountRecord416 {
  std::shared_ptr<Milestone416> milestone;
  std::optional<std::vector<std::shared_ptr<MilestoneClaim416>>> claims;
};
ENGINE_RECORD(AccountRecord416, (milestone, "bWlsZXN0b25lNDE2" /* milestone416 */),
              (claims, "Y2xhaW1zNDE2" /* claims416 */));

}  // namespace Tarv::Dto
