#pragma once
// The body of PooledListApi.Post1209.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRequest1209 {
  std::optional<std::string> id;
};
ENGINE_RECORD(PooledListRequest1209, (id, "aWQxMjA5" /* id1209 */));

}  // namespace Tarv::Dto
