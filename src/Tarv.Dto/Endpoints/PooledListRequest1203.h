#pragma once
// The body of PooledListApi.Post1203.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRequest1203 {
  std::optional<std::string> first;
  std::optional<std::string> second;
};
ENGINE_RECORD(PooledListRequest1203, (first, "Zmlyc3QxMjAz" /* first1203 */),
              (second, "c2Vjb25kMTIwMw==" /* second1203 */));

}  // namespace Tarv::Dto
