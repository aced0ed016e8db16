#pragma once
// An element of the list of ActionPopupApiD.Get1190: one reward record (what was granted, the
// icon and title it is shown with, a number and the date it came, which may be absent).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRecord1190 {
  std::optional<std::string> RewardType;
  std::optional<std::string> RewardId;
  std::int32_t RewardAmount = 0;
  std::optional<std::string> IconKey;
  std::optional<std::string> Title;
  std::int32_t Number = 0;
  std::optional<std::string> Date;
};
ENGINE_RECORD(ActionPopupRecord1190, (RewardType, "cmV3YXJkVHlwZTExOTA=" /* rewardType1190 */),
              (RewardId, "cmV3YXJkSWQxMTkw" /* rewardId1190 */),
              (RewardAmount, "cmV3YXJkQW1vdW50MTE5MA==" /* rewardAmount1190 */),
              (IconKey, "aWNvbktleTExOTA=" /* iconKey1190 */), (Title, "dGl0bGUxMTkw" /* title1190 */),
              (Number, "bnVtYmVyMTE5MA==" /* number1190 */), (Date, "ZGF0ZTExOTA=" /* date1190 */));

}  // namespace Tarv::Dto
