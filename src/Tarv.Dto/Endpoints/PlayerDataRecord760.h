#pragma once
// An element of the lists of PlayerDataApi.Get760, Get761 and Get769: one pending group entry
// (an id, two names, a number, a value text, a count and its kind). The group panel knows it
// as PendingGroupEntry.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord760 {
  std::optional<std::string> id;
  std::optional<std::string> firstName;
  std::int64_t number = 0;
  std::optional<std::string> secondName;
  std::optional<std::string> valueText;
  std::int32_t count = 0;
  std::optional<std::string> kind;
};
ENGINE_RECORD(PlayerDataRecord760, (id, "aWQ3NjA=" /* id760 */),
              (firstName, "Zmlyc3ROYW1lNzYw" /* firstName760 */),
              (number, "bnVtYmVyNzYw" /* number760 */),
              (secondName, "c2Vjb25kTmFtZTc2MA==" /* secondName760 */),
              (valueText, "dmFsdWVUZXh0NzYw" /* valueText760 */),
              (count, "Y291bnQ3NjA=" /* count760 */), (kind, "a2luZDc2MA==" /* kind760 */));

using PendingGroupEntry = PlayerDataRecord760;

}  // namespace Tarv::Dto
