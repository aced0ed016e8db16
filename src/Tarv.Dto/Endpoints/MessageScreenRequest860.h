#pragma once
// The body of MessageScreenApi.Post860 (its member name differs from Post859's).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRequest860 {
  std::int32_t number = 0;
};
ENGINE_RECORD(MessageScreenRequest860, (number, "bnVtYmVyODYw" /* number860 */));

}  // namespace Tarv::Dto
