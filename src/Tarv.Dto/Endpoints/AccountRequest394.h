#pragma once
// The record that the calling screen fills and AccountApi.Patch394 sends unchanged.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest394 {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  std::int32_t d = 0;
  std::int32_t e = 0;
};
ENGINE_RECORD(AccountRequest394, (a, "YTM5NA==" /* a394 */), (b, "YjM5NA==" /* b394 */),
              (c, "YzM5NA==" /* c394 */), (d, "ZDM5NA==" /* d394 */), (e, "ZTM5NA==" /* e394 */));

}  // namespace Tarv::Dto
