#pragma once
// An element of the list of StateBootstrapApiB.Get1146: a key and two texts, which the sign-in
// flow copies into the session catalogue's keyed entries.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct StateBootstrapRecord1146 {
  std::optional<std::string> key;
  std::optional<std::string> first;
  std::optional<std::string> second;
};
ENGINE_RECORD(StateBootstrapRecord1146, (key, "a2V5MTE0Ng==" /* key1146 */),
              (first, "Zmlyc3QxMTQ2" /* first1146 */),
              (second, "c2Vjb25kMTE0Ng==" /* second1146 */));

}  // namespace Tarv::Dto
