#pragma once
// The answer of MessageScreenApi.Post861: the match ticket a message screen enters the mode
// with (and the session flow renews a refused join with).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord861 {
  std::optional<std::string> Ticket;
};
ENGINE_RECORD(MessageScreenRecord861, (Ticket, "dGlja2V0ODYx" /* ticket861 */));

}  // namespace Tarv::Dto
