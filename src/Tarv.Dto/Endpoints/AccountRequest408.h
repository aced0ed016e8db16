#pragma once
// The one-text body shared by AccountApi.Post408, PlayerDataApi.Post740, PlayerScreenApi.Post1005
// and PooledListApi.Post1205.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest408 {
  std::optional<std::string> text;
};
ENGINE_RECORD(AccountRequest408, (text, "dGV4dDQwOA==" /* text408 */));

}  // namespace Tarv::Dto
