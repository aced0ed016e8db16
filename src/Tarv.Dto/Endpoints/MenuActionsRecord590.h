#pragma once
// An element of the list of MenuActionsApi.Get590: one request to join the group, the request's
// id, the player's name, a number, a flag and three tag texts.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord590 {
  std::int64_t id = 0;
  std::optional<std::string> name;
  std::int32_t value = 0;
  bool flag = false;
  std::optional<std::string> tagA;
  std::optional<std::string> tagB;
  std::optional<std::string> tagC;
};
ENGINE_RECORD(MenuActionsRecord590, (id, "aWQ1OTA=" /* id590 */), (name, "bmFtZTU5MA==" /* name590 */),
              (value, "dmFsdWU1OTA=" /* value590 */), (flag, "ZmxhZzU5MA==" /* flag590 */),
              (tagA, "dGFnQTU5MA==" /* tagA590 */), (tagB, "dGFnQjU5MA==" /* tagB590 */),
              (tagC, "dGFnQzU5MA==" /* tagC590 */));

}  // namespace Tarv::Dto
