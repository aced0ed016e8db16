#pragma once
// The body of a menu action endpoint: key, value and a list of entries. The list starts empty; the
// endpoint sets every member, and a list it was not given travels as null.
// Owned by: the endpoint call that builds it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/MenuActionsEntry.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRequest582 {
  std::optional<std::string> key;
  std::int64_t value = 0;
  std::optional<std::vector<MenuActionsEntry>> entries{std::in_place};
};
ENGINE_RECORD(MenuActionsRequest582, (key, "a2V5NTgy" /* key582 */),
              (value, "dmFsdWU1ODI=" /* value582 */),
              (entries, "ZW50cmllczU4Mg==" /* entries582 */));

}  // namespace Tarv::Dto
