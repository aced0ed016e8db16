#pragma once
// The answer of MenuActionsApi.Post580; the calling panel keeps its Id and passes it as the key of
// MenuActionsApi.Post581, Post582 and Post583.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord580 {
  std::optional<std::string> Id;
};
ENGINE_RECORD(MenuActionsRecord580, (Id, "aWQ1ODA=" /* id580 */));

}  // namespace Tarv::Dto
