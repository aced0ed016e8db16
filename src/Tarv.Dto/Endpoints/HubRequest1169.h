#pragma once
// The body of HubApi.Post1169.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct HubRequest1169 {
  std::optional<std::string> first;
  std::optional<std::string> second;
};
ENGINE_RECORD(HubRequest1169, (first, "Zmlyc3QxMTY5" /* first1169 */),
              (second, "c2Vjb25kMTE2OQ==" /* second1169 */));

}  // namespace Tarv::Dto
