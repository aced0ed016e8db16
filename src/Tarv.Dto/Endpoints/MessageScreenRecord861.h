#pragma once
// The answer of MessageScreenApi.Post861: the match ticket a message screen enters the mode
// with (and the session flow renews a refused join with); the opponent lobby hands the ticket
// (its session id) and the entry flag to the live session it enters.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord861 {
  std::optional<std::string> Ticket;
  bool EntryFlag = false;
};
ENGINE_RECORD(MessageScreenRecord861, (Ticket, "dGlja2V0ODYx" /* ticket861 */),
              (EntryFlag, "ZW50cnlGbGFnODYx" /* entryFlag861 */));

}  // namespace Tarv::Dto
