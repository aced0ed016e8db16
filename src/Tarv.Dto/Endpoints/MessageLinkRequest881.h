#pragma once
// The one-text body shared by MessageLinkApi.Post881 and MessageLinkApi.Post891.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRequest881 {
  std::optional<std::string> text;
};
ENGINE_RECORD(MessageLinkRequest881, (text, "dGV4dDg4MQ==" /* text881 */));

}  // namespace Tarv::Dto
