#pragma once
// The body of a menu action endpoint: key, value and a list of 64-bit ids. The list starts empty;
// the endpoint sets every member, and a list it was not given travels as null. Owned by: the
// endpoint call that builds it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRequest583 {
  std::optional<std::string> key;
  std::int64_t value = 0;
  std::optional<std::vector<std::int64_t>> ids{std::in_place};
};
ENGINE_RECORD(MenuActionsRequest583, (key, "a2V5NTgz" /* key583 */),
              (value, "dmFsdWU1ODM=" /* value583 */), (ids, "aWRzNTgz" /* ids583 */));

}  // namespace Tarv::Dto
