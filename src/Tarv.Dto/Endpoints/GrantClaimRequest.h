#pragma once
// The body of GrantClaimApi.ClaimGrant: the identifier of the claimed entry.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct GrantClaimRequest {
  std::optional<std::string> entryId;
};
ENGINE_RECORD(GrantClaimRequest, (entryId, "ZW50cnlJZA==" /* entryId */));

}  // namespace Tarv::Dto
