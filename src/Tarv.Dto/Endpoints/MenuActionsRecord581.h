#pragma once
// An element of the list of MenuActionsApi.Post581: one unit of the player's side that can
// fight a group battle, with its id, name and three values.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord581 {
  std::int64_t id = 0;
  std::optional<std::string> name;
  std::int64_t value1 = 0;
  std::int64_t value2 = 0;
  std::int64_t value3 = 0;
};
ENGINE_RECORD(MenuActionsRecord581, (id, "aWQ1ODE=" /* id581 */),
              (name, "bmFtZTU4MQ==" /* name581 */),
              (value1, "dmFsdWUxXzU4MQ==" /* value1_581 */),
              (value2, "dmFsdWUyXzU4MQ==" /* value2_581 */),
              (value3, "dmFsdWUzXzU4MQ==" /* value3_581 */));

}  // namespace Tarv::Dto
