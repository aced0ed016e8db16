#pragma once
// The body of CollectionPanelApi.Post371.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct CollectionPanelRequest371 {
  std::optional<std::string> value;
};
ENGINE_RECORD(CollectionPanelRequest371, (value, "dmFsdWUzNzE=" /* value371 */));

}  // namespace Tarv::Dto
