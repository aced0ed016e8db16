#pragma once
// An element of the list of ActionPopupApiF.Get1260: one prize a ticket can give (id, kind).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRecord1260 {
  std::optional<std::string> id;
  std::optional<std::string> kind;
};
ENGINE_RECORD(ActionPopupRecord1260, (id, "aWQxMjYw" /* id1260 */),
              (kind, "a2luZDEyNjA=" /* kind1260 */));

}  // namespace Tarv::Dto
