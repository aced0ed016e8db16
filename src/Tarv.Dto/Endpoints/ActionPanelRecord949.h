#pragma once
// The answer of ActionPanelApi.Post949: one page of summaries (at most six) and how many there are
// over all pages.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// The flag part of a summary.
struct SummaryFlagRecord949 {
  std::int32_t value = 0;
};
ENGINE_RECORD(SummaryFlagRecord949, (value, "dmFsdWU5NDk=" /* value949 */));

struct SummaryRecord949 {
  std::int64_t id = 0;
  std::optional<std::string> name;
  std::int32_t number = 0;
  std::optional<SummaryFlagRecord949> flag;
  std::optional<std::string> textA;
  std::optional<std::string> textB;
  std::optional<std::string> textC;
};
ENGINE_RECORD(SummaryRecord949, (id, "aWQ5NDk=" /* id949 */),
              (name, "bmFtZTk0OQ==" /* name949 */),
              (number, "bnVtYmVyOTQ5" /* number949 */),
              (flag, "ZmxhZzk0OQ==" /* flag949 */),
              (textA, "dGV4dEE5NDk=" /* textA949 */),
              (textB, "dGV4dEI5NDk=" /* textB949 */),
              (textC, "dGV4dEM5NDk=" /* textC949 */));

struct ActionPanelRecord949 {
  std::optional<std::vector<SummaryRecord949>> records;
  std::int64_t total = 0;
};
ENGINE_RECORD(ActionPanelRecord949, (records, "cmVjb3Jkczk0OQ==" /* records949 */),
              (total, "dG90YWw5NDk=" /* total949 */));

}  // namespace Tarv::Dto
