#pragma once
// The answer of OverlayStateApi.Get926: one page of the share code entries.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ShareCodeEntry926 {
  std::optional<std::string> name;
  std::optional<std::string> pictureUrl;
  std::optional<std::string> status;
  std::optional<std::string> date;
};
ENGINE_RECORD(ShareCodeEntry926,
              (name, "bmFtZTkyNg==" /* name926 */),
              (pictureUrl, "cGljdHVyZTkyNg==" /* picture926 */),
              (status, "c3RhdHVzOTI2" /* status926 */),
              (date, "ZGF0ZTkyNg==" /* date926 */));

struct OverlayStateRecord926 {
  std::int32_t page = 0;
  std::int32_t pageCount = 0;
  std::optional<std::vector<ShareCodeEntry926>> entries;
};
ENGINE_RECORD(OverlayStateRecord926,
              (page, "cGFnZTkyNg==" /* page926 */),
              (pageCount, "cGFnZUNvdW50OTI2" /* pageCount926 */),
              (entries, "ZW50cmllczkyNg==" /* entries926 */));

}  // namespace Tarv::Dto
