#pragma once
// An element of the list of MenuActionsApi.Get596 (the members of the player's group): the
// member's player id, name, a value, four numbers and the status flag.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord596 {
  std::int64_t id = 0;
  std::optional<std::string> name;
  std::int32_t value = 0;
  std::int64_t number1 = 0;
  std::int64_t number2 = 0;
  std::int64_t number3 = 0;
  std::int64_t number4 = 0;
  bool flag = false;
};
ENGINE_RECORD(MenuActionsRecord596, (id, "aWQ1OTY=" /* id596 */),
              (name, "bmFtZTU5Ng==" /* name596 */), (value, "dmFsdWU1OTY=" /* value596 */),
              (number1, "bnVtYmVyMV81OTY=" /* number1_596 */),
              (number2, "bnVtYmVyMl81OTY=" /* number2_596 */),
              (number3, "bnVtYmVyM181OTY=" /* number3_596 */),
              (number4, "bnVtYmVyNF81OTY=" /* number4_596 */),
              (flag, "ZmxhZzU5Ng==" /* flag596 */));

}  // namespace Tarv::Dto
