#pragma once
// The body of PooledListApi.Post1217.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRequest1217 {
  std::optional<std::string> text;
};
ENGINE_RECORD(PooledListRequest1217, (text, "dGV4dDEyMTc=" /* text1217 */));

}  // namespace Tarv::Dto
