#pragma once
// The body of MenuActionsApi.Post584: members in this order, which is not the order of the call's
// arguments.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRequest584 {
  std::optional<std::string> a;
  std::optional<std::string> b;
  std::int64_t amount = 0;
  std::optional<std::string> c;
  TextArray entries;
  std::optional<std::string> d;
  std::optional<std::string> e;
};
ENGINE_RECORD(MenuActionsRequest584, (a, "YTU4NA==" /* a584 */), (b, "YjU4NA==" /* b584 */),
              (amount, "YW1vdW50NTg0" /* amount584 */), (c, "YzU4NA==" /* c584 */),
              (entries, "ZW50cmllczU4NA==" /* entries584 */), (d, "ZDU4NA==" /* d584 */),
              (e, "ZTU4NA==" /* e584 */));

}  // namespace Tarv::Dto
