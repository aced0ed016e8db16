#pragma once
// One element of the answer of SessionViewApi.Get377: a goal group with its goals (tiers by
// target) and each goal's rewards.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct GoalReward377 {
  std::optional<std::string> kind;
  std::optional<std::string> itemId;
  std::int32_t amount = 0;
};
ENGINE_RECORD(GoalReward377,
              (kind, "a2luZDM3Nw==" /* kind377 */),
              (itemId, "aXRlbUlkMzc3" /* itemId377 */),
              (amount, "YW1vdW50Mzc3" /* amount377 */));

struct Goal377 {
  std::int32_t goalId = 0;
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::int32_t value = 0;
  std::int32_t target = 0;
  std::optional<std::vector<GoalReward377>> rewards;
};
ENGINE_RECORD(Goal377,
              (goalId, "Z29hbElkMzc3" /* goalId377 */),
              (name, "bmFtZTM3Nw==" /* name377 */),
              (description, "ZGVzY3JpcHRpb24zNzc=" /* description377 */),
              (value, "dmFsdWUzNzc=" /* value377 */),
              (target, "dGFyZ2V0Mzc3" /* target377 */),
              (rewards, "cmV3YXJkczM3Nw==" /* rewards377 */));

struct SessionViewRecord377 {
  std::optional<std::string> groupId;
  std::optional<std::string> title;
  std::int32_t category = 0;
  std::optional<std::vector<Goal377>> goals;
};
ENGINE_RECORD(SessionViewRecord377,
              (groupId, "Z3JvdXBJZDM3Nw==" /* groupId377 */),
              (title, "dGl0bGUzNzc=" /* title377 */),
              (category, "Y2F0ZWdvcnkzNzc=" /* category377 */),
              (goals, "Z29hbHMzNzc=" /* goals377 */));

}  // namespace Tarv::Dto
