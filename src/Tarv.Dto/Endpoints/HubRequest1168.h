#pragma once
// The body of HubApi.Post1168: the id of the selected hub entry.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct HubRequest1168 {
  std::optional<std::string> text;
};
ENGINE_RECORD(HubRequest1168, (text, "dGV4dDExNjg=" /* text1168 */));

}  // namespace Tarv::Dto
