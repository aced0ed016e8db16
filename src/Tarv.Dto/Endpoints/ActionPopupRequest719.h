#pragma once
// The one-text body shared by ActionPopupApiC.Post719/720/721 and PlayerDataApi.Post754.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRequest719 {
  std::optional<std::string> text;
};
ENGINE_RECORD(ActionPopupRequest719, (text, "dGV4dDcxOQ==" /* text719 */));

}  // namespace Tarv::Dto
