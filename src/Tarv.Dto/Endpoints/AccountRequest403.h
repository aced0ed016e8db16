#pragma once
// The body of AccountApi.Patch403: six texts.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest403 {
  std::optional<std::string> a;
  std::optional<std::string> b;
  std::optional<std::string> c;
  std::optional<std::string> d;
  std::optional<std::string> e;
  std::optional<std::string> f;
};
ENGINE_RECORD(AccountRequest403, (a, "YTQwMw==" /* a403 */), (b, "YjQwMw==" /* b403 */),
              (c, "YzQwMw==" /* c403 */), (d, "ZDQwMw==" /* d403 */), (e, "ZTQwMw==" /* e403 */),
              (f, "ZjQwMw==" /* f403 */));

}  // namespace Tarv::Dto
