#pragma once
// An element of the list of MenuActionsApi.Get598: one line of the group's contribution log, a
// kind key, the amount (a record of one 64-bit value) and the time as text.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ContributionAmount598 {
  std::int64_t value = 0;
};
ENGINE_RECORD(ContributionAmount598, (value, "dmFsdWU1OTg=" /* value598 */));

struct MenuActionsRecord598 {
  std::optional<std::string> kind;
  std::optional<ContributionAmount598> amount;
  std::optional<std::string> time;
};
ENGINE_RECORD(MenuActionsRecord598, (kind, "a2luZDU5OA==" /* kind598 */),
              (amount, "YW1vdW50NTk4" /* amount598 */), (time, "dGltZTU5OA==" /* time598 */));

}  // namespace Tarv::Dto
