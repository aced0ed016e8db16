#pragma once
// The record that the calling screen fills and AccountApi.Post392 sends unchanged.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest392 {
  std::optional<std::string> a;
  std::optional<std::string> b;
  std::optional<std::string> c;
  std::optional<std::string> d;
  std::optional<std::string> e;
};
ENGINE_RECORD(AccountRequest392, (a, "YTM5Mg==" /* a392 */), (b, "YjM5Mg==" /* b392 */),
              (c, "YzM5Mg==" /* c392 */), (d, "ZDM5Mg==" /* d392 */), (e, "ZTM5Mg==" /* e392 */));

}  // namespace Tarv::Dto
