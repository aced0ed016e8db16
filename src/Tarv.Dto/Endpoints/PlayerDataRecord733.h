#pragma once
// The answer of PlayerDataApi.Get733 (a limited-attempt activity): an info part (the instance id
// a refill sends, a second reference, the open flag, the end date-time as text, a further
// reference and an optional second date-time), the activity's state part and an optional list
// part. Each part may be absent on the wire.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord735.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord738.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActivityInfoPart733 {
  std::optional<std::string> id;
  std::optional<std::string> reference;
  bool open = false;
  std::optional<std::string> endTime;
  std::optional<std::string> furtherReference;
  bool hasSecondTime = false;
  std::optional<std::string> secondTime;
};
ENGINE_RECORD(ActivityInfoPart733, (id, "aWQ3MzM=" /* id733 */),
              (reference, "cmVmZXJlbmNlNzMz" /* reference733 */),
              (open, "b3BlbjczMw==" /* open733 */), (endTime, "ZW5kVGltZTczMw==" /* endTime733 */),
              (furtherReference, "ZnVydGhlclJlZmVyZW5jZTczMw==" /* furtherReference733 */),
              (hasSecondTime, "aGFzU2Vjb25kVGltZTczMw==" /* hasSecondTime733 */),
              (secondTime, "c2Vjb25kVGltZTczMw==" /* secondTime733 */));

struct ActivityListPart733 {
  std::optional<std::string> key;
  std::optional<std::vector<PlayerDataRecord738>> entries;
};
ENGINE_RECORD(ActivityListPart733, (key, "a2V5NzMz" /* key733 */),
              (entries, "ZW50cmllczczMw==" /* entries733 */));

struct PlayerDataRecord733 {
  std::optional<ActivityInfoPart733> info;
  std::optional<PlayerDataRecord735> state;
  std::optional<ActivityListPart733> list;
};
ENGINE_RECORD(PlayerDataRecord733, (info, "aW5mbzczMw==" /* info733 */),
              (state, "c3RhdGU3MzM=" /* state733 */), (list, "bGlzdDczMw==" /* list733 */));

}  // namespace Tarv::Dto
