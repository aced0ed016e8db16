#pragma once
// The one-integer body shared by AccountApi.Post397, MenuActionsApi.Post601, PlayerDataApi.Post765
// and ActionPanelApi.Post941/942/944/948/950/952 (Post948 puts a 32-bit value into it).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest397 {
  std::int64_t value = 0;
};
ENGINE_RECORD(AccountRequest397, (value, "dmFsdWUzOTc=" /* value397 */));

}  // namespace Tarv::Dto
