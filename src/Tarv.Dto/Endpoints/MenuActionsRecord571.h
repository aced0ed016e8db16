#pragma once
// The answer of MenuActionsApi.Get571 (and Call572): the player's current session entry, a short
// code the backend assigns, when it was assigned and whether it is open.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord571 {
  std::optional<std::string> code;
  std::optional<std::string> time;
  bool open = false;
};
ENGINE_RECORD(MenuActionsRecord571,
              (code, "Y29kZTU3MQ==" /* code571 */),
              (time, "dGltZTU3MQ==" /* time571 */),
              (open, "b3BlbjU3MQ==" /* open571 */));

}  // namespace Tarv::Dto
