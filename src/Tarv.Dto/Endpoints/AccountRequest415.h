#pragma once
// The state-changing submission that AccountApi.Post415, ActionPanelApiB.Post1075 and
// MarkerPanelApiC.Post1035 send; only Post1075 fills extra, the others send it as null.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRequest415Entry.h"
#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest415 {
  std::optional<std::string> d;
  std::optional<std::string> c;
  std::optional<std::string> a;
  std::int64_t amount = 0;
  std::optional<std::vector<AccountRequest415Entry>> extra;
  TextArray entries;
  std::optional<std::string> b;
};
ENGINE_RECORD(AccountRequest415, (d, "ZDQxNQ==" /* d415 */), (c, "YzQxNQ==" /* c415 */),
              (a, "YTQxNQ==" /* a415 */), (amount, "YW1vdW50NDE1" /* amount415 */),
              (extra, "ZXh0cmE0MTU=" /* extra415 */),
              (entries, "ZW50cmllczQxNQ==" /* entries415 */), (b, "YjQxNQ==" /* b415 */));

}  // namespace Tarv::Dto
