#pragma once
// The body of a menu action endpoint: key and a list of entries. The list starts empty; the
// endpoint sets every member, and a list it was not given travels as null.
// Owned by: the endpoint call that builds it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/MenuActionsEntry.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRequest581 {
  std::optional<std::string> key;
  std::optional<std::vector<MenuActionsEntry>> entries{std::in_place};
};
ENGINE_RECORD(MenuActionsRequest581, (key, "a2V5NTgx" /* key581 */),
              (entries, "ZW50cmllczU4MQ==" /* entries581 */));

}  // namespace Tarv::Dto
