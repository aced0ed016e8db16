#pragma once
// An element of the list of MenuActionsApi.Get599: one line of the group's history, the group it
// concerns (id and text), a detail text, an amount, the member's name, a second amount and the
// time as text.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord599 {
  std::int64_t groupId = 0;
  std::optional<std::string> groupText;
  std::optional<std::string> detailText;
  std::int64_t amount = 0;
  std::optional<std::string> memberName;
  std::int64_t secondAmount = 0;
  std::optional<std::string> time;
};
ENGINE_RECORD(MenuActionsRecord599, (groupId, "Z3JvdXBJZDU5OQ==" /* groupId599 */),
              (groupText, "Z3JvdXBUZXh0NTk5" /* groupText599 */),
              (detailText, "ZGV0YWlsVGV4dDU5OQ==" /* detailText599 */),
              (amount, "YW1vdW50NTk5" /* amount599 */),
              (memberName, "bWVtYmVyTmFtZTU5OQ==" /* memberName599 */),
              (secondAmount, "c2Vjb25kQW1vdW50NTk5" /* secondAmount599 */),
              (time, "dGltZTU5OQ==" /* time599 */));

}  // namespace Tarv::Dto
