#pragma once
// An element of the list of MenuActionsApi.Get576, a group a player without one may join: its
// id, its name, its owner's name and three numbers (members, the member limit, the level).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord576 {
  std::int64_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> text;
  std::int64_t valueA = 0;
  std::int64_t valueB = 0;
  std::int64_t valueC = 0;
};
ENGINE_RECORD(MenuActionsRecord576, (id, "aWQ1NzY=" /* id576 */),
              (name, "bmFtZTU3Ng==" /* name576 */), (text, "dGV4dDU3Ng==" /* text576 */),
              (valueA, "dmFsdWVBNTc2" /* valueA576 */), (valueB, "dmFsdWVCNTc2" /* valueB576 */),
              (valueC, "dmFsdWVDNTc2" /* valueC576 */));

}  // namespace Tarv::Dto
