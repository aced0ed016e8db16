#pragma once
// The body of PooledListApi.Post1213.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRequest1213 {
  std::optional<std::string> text;
  std::int32_t number = 0;
};
ENGINE_RECORD(PooledListRequest1213, (text, "dGV4dDEyMTM=" /* text1213 */),
              (number, "bnVtYmVyMTIxMw==" /* number1213 */));

}  // namespace Tarv::Dto
