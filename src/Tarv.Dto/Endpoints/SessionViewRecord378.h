#pragma once
// The answer of SessionViewApi.Get378: the goal board's counter, each group's progress with its
// claimed goals, and the pinned goals.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct GoalProgressEntry378 {
  std::int32_t goalId = 0;
  bool claimed = false;
};
ENGINE_RECORD(GoalProgressEntry378,
              (goalId, "Z29hbElkMzc4" /* goalId378 */),
              (claimed, "Y2xhaW1lZDM3OA==" /* claimed378 */));

struct GoalProgress378 {
  std::optional<std::string> groupId;
  std::int32_t value = 0;
  std::optional<std::vector<GoalProgressEntry378>> entries;
};
ENGINE_RECORD(GoalProgress378,
              (groupId, "Z3JvdXBJZDM3OA==" /* groupId378 */),
              (value, "dmFsdWUzNzg=" /* value378 */),
              (entries, "ZW50cmllczM3OA==" /* entries378 */));

struct PinnedGoal378 {
  std::int32_t goalId = 0;
};
ENGINE_RECORD(PinnedGoal378,
              (goalId, "cGlubmVkSWQzNzg=" /* pinnedId378 */));

struct SessionViewRecord378 {
  std::int32_t counter = 0;
  std::optional<std::vector<GoalProgress378>> progress;
  std::optional<std::vector<PinnedGoal378>> pinned;
};
ENGINE_RECORD(SessionViewRecord378,
              (counter, "Y291bnRlcjM3OA==" /* counter378 */),
              (progress, "cHJvZ3Jlc3MzNzg=" /* progress378 */),
              (pinned, "cGlubmVkMzc4" /* pinned378 */));

}  // namespace Tarv::Dto
