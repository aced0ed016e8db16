#pragma once
// The answer of MessageLinkApi.Post891 (and of Call887, Call888 and Call889): a spot action's
// result. Code and Extra are not read by the client; the success flag and two numbers go to
// the visitor's result popup with the rewards (only shown, never applied locally); the change
// is the spot after the action (may be absent) and the counts the player's after it.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageLinkRecord890.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

// A spot after an action: its owner, both gauges, its version and the end time.
struct SpotChange891 {
  std::optional<std::string> OwnerId;
  std::optional<std::string> OwnerName;
  std::int32_t FirstValue = 0;
  std::int32_t FirstMaximum = 0;
  std::int32_t SecondValue = 0;
  std::int32_t SecondMaximum = 0;
  std::int64_t Version = 0;
  std::optional<std::string> EndTime;
};
ENGINE_RECORD(SpotChange891, (OwnerId, "b3duZXJJZDg5MQ==" /* ownerId891 */),
              (OwnerName, "b3duZXJOYW1lODkx" /* ownerName891 */),
              (FirstValue, "Zmlyc3RWYWx1ZTg5MQ==" /* firstValue891 */),
              (FirstMaximum, "Zmlyc3RNYXhpbXVtODkx" /* firstMaximum891 */),
              (SecondValue, "c2Vjb25kVmFsdWU4OTE=" /* secondValue891 */),
              (SecondMaximum, "c2Vjb25kTWF4aW11bTg5MQ==" /* secondMaximum891 */),
              (Version, "dmVyc2lvbjg5MQ==" /* version891 */), (EndTime, "ZW5kVGltZTg5MQ==" /* endTime891 */));

struct MessageLinkRecord891 {
  std::optional<std::string> Code;
  bool Success = false;
  std::int32_t First = 0;
  std::int32_t Extra = 0;
  std::int32_t Second = 0;
  std::optional<std::vector<std::shared_ptr<PlayerDataRecord751>>> Rewards;
  std::shared_ptr<SpotChange891> Change;
  std::shared_ptr<PlayerCounts890> Counts;
};
ENGINE_RECORD(MessageLinkRecord891, (Code, "Y29kZTg5MQ==" /* code891 */),
              (Success, "c3VjY2Vzczg5MQ==" /* success891 */), (First, "Zmlyc3Q4OTE=" /* first891 */),
              (Extra, "ZXh0cmE4OTE=" /* extra891 */), (Second, "c2Vjb25kODkx" /* second891 */),
              (Rewards, "cmV3YXJkczg5MQ==" /* rewards891 */), (Change, "Y2hhbmdlODkx" /* change891 */),
              (Counts, "Y291bnRzODkx" /* counts891 */));

}  // namespace Tarv::Dto
