#pragma once
// The answer of MenuPanelApi.Get501: the time-limited event (id, start and end times as
// invariant date-time texts, whether it runs) and its entries, which the event's scene reads.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRecord501 {
  std::optional<std::string> id;
  std::optional<std::string> startTime;
  std::optional<std::string> endTime;
  bool running = false;
  std::optional<std::vector<std::string>> entries;
};
ENGINE_RECORD(MenuPanelRecord501, (id, "aWQ1MDE=" /* id501 */),
              (startTime, "c3RhcnRUaW1lNTAx" /* startTime501 */),
              (endTime, "ZW5kVGltZTUwMQ==" /* endTime501 */),
              (running, "cnVubmluZzUwMQ==" /* running501 */),
              (entries, "ZW50cmllczUwMQ==" /* entries501 */));

}  // namespace Tarv::Dto
