#pragma once
// The two-text body of StateBootstrapApi.Post986 and StateBootstrapApiB.Post1148.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct StateBootstrapRequest986 {
  std::optional<std::string> first;
  std::optional<std::string> second;
};
ENGINE_RECORD(StateBootstrapRequest986, (first, "Zmlyc3Q5ODY=" /* first986 */),
              (second, "c2Vjb25kOTg2" /* second986 */));

}  // namespace Tarv::Dto
