#pragma once
// The answer of PlatformTicketApi.Post1163: two texts that the Steam glue copies unchanged.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlatformTicketRecord1163 {
  std::optional<std::string> TextA;
  std::optional<std::string> TextB;
};
ENGINE_RECORD(PlatformTicketRecord1163, (TextA, "dGV4dEExMTYz" /* textA1163 */),
              (TextB, "dGV4dEIxMTYz" /* textB1163 */));

}  // namespace Tarv::Dto
