#pragma once
// The body of PlatformTicketApi.Post1163: the Web API ticket as hexadecimal text.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlatformTicketRequest1163 {
  std::optional<std::string> ticket;
};
ENGINE_RECORD(PlatformTicketRequest1163, (ticket, "dGlja2V0MTE2Mw==" /* ticket1163 */));

}  // namespace Tarv::Dto
