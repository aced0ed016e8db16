#pragma once
// The body of MessageLinkApi.Post892.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRequest892 {
  std::int32_t number = 0;
};
ENGINE_RECORD(MessageLinkRequest892, (number, "bnVtYmVyODky" /* number892 */));

}  // namespace Tarv::Dto
