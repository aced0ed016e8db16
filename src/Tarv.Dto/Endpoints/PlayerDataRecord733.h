#pragma once
// The answer of PlayerDataApi.Get733 (a limited-attempt activity): an info part (the instance id
// a refill sends, a second reference, the open flag, the end date-time as text, a further
// reference and an optional second date-time), the activity's state part, an optional list
// part, the entry's grant part (a number and an optional granted entry) and its standing part
// (two references, a value text, the standing's entries, a score and an optional rank). Each
// part may be absent on the wire.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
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

struct ActivityGrantPart733 {
  std::int32_t number = 0;
  std::optional<PlayerDataRecord738> reward;
};
ENGINE_RECORD(ActivityGrantPart733, (number, "bnVtYmVyNzMz" /* number733 */),
              (reward, "cmV3YXJkNzMz" /* reward733 */));

struct ActivityStandingPart733 {
  std::optional<std::string> referenceA;
  std::optional<std::string> referenceB;
  std::optional<std::string> value;
  std::optional<std::vector<PlayerDataRecord738>> entries;
  std::int32_t score = 0;
  std::optional<std::int32_t> rank;
};
ENGINE_RECORD(ActivityStandingPart733, (referenceA, "cmVmZXJlbmNlQTczMw==" /* referenceA733 */),
              (referenceB, "cmVmZXJlbmNlQjczMw==" /* referenceB733 */),
              (value, "dmFsdWU3MzM=" /* value733 */),
              (entries, "c3RhbmRpbmdFbnRyaWVzNzMz" /* standingEntries733 */),
              (score, "c2NvcmU3MzM=" /* score733 */), (rank, "cmFuazczMw==" /* rank733 */));

struct PlayerDataRecord733 {
  std::optional<ActivityInfoPart733> info;
  std::optional<PlayerDataRecord735> state;
  std::optional<ActivityListPart733> list;
  std::optional<ActivityGrantPart733> grant;
  std::optional<ActivityStandingPart733> standing;
};
ENGINE_RECORD(PlayerDataRecord733, (info, "aW5mbzczMw==" /* info733 */),
              (state, "c3RhdGU3MzM=" /* state733 */), (list, "bGlzdDczMw==" /* list733 */),
              (grant, "Z3JhbnQ3MzM=" /* grant733 */),
              (standing, "c3RhbmRpbmc3MzM=" /* standing733 */));

}  // namespace Tarv::Dto
