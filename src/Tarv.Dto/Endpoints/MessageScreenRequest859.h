#pragma once
// The body of MessageScreenApi.Post859 (its member name differs from Post860's).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRequest859 {
  std::int32_t number = 0;
};
ENGINE_RECORD(MessageScreenRequest859, (number, "bnVtYmVyODU5" /* number859 */));

}  // namespace Tarv::Dto
