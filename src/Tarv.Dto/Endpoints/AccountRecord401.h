#pragma once
// The answer of AccountApi.Post401, a claimed step reward: the player's level and experience
// after the claim, the reward (item id, kind, amount), whether the claim raised the level and
// the experience the next level needs.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord401 {
  std::int64_t NewLevel = 0;
  std::int64_t NewExperience = 0;
  std::optional<std::string> Id;
  bool LevelUp = false;
  std::int64_t NewExperienceNeeded = 0;
  std::optional<std::string> Kind;
  std::int32_t Amount = 0;
};
ENGINE_RECORD(AccountRecord401,
              (NewLevel, "bmV3TGV2ZWw0MDE=" /* newLevel401 */),
              (NewExperience, "bmV3RXhwZXJpZW5jZTQwMQ==" /* newExperience401 */),
              (Id, "aWQ0MDE=" /* id401 */),
              (LevelUp, "bGV2ZWxVcDQwMQ==" /* levelUp401 */),
              (NewExperienceNeeded, "bmV3RXhwZXJpZW5jZU5lZWRlZDQwMQ==" /* newExperienceNeeded401 */),
              (Kind, "a2luZDQwMQ==" /* kind401 */),
              (Amount, "YW1vdW50NDAx" /* amount401 */));

}  // namespace Tarv::Dto
