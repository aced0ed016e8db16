#pragma once
// The body of AccountApi.ReportItemUse: the id of the stackable item used once.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ItemUseRequest {
  std::optional<std::string> id;
};
ENGINE_RECORD(ItemUseRequest, (id, "aWQ=" /* id */));

}  // namespace Tarv::Dto
