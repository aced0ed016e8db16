#pragma once
// An element of the list of MarkerPanelApiD.Get1055: one unlock the player owns, by its key.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MarkerPanelRecord1055 {
  std::optional<std::string> key;
};
ENGINE_RECORD(MarkerPanelRecord1055, (key, "a2V5MTA1NQ==" /* key1055 */));

}  // namespace Tarv::Dto
