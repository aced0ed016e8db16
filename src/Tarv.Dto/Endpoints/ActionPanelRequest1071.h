#pragma once
// The body of ActionPanelApiB.Post1071 (and of the three overloads that forward to it).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRequest1071 {
  std::optional<std::string> text;
  bool flag = false;
};
ENGINE_RECORD(ActionPanelRequest1071, (text, "dGV4dDEwNzE=" /* text1071 */),
              (flag, "ZmxhZzEwNzE=" /* flag1071 */));

}  // namespace Tarv::Dto
