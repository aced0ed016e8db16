#pragma once
// The answer of PooledListApi.Get1201, the timed row list: its rows (a name, a style key, a
// value, an extra number, a second text and a marker flag) and a summary of the header's two
// numbers.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct TimedRow1201 {
  std::optional<std::string> Name;
  std::optional<std::string> StyleKey;
  std::int32_t Value = 0;
  std::int32_t Extra = 0;
  std::optional<std::string> Second;
  bool Marker = false;
};
ENGINE_RECORD(TimedRow1201, (Name, "bmFtZTEyMDE=" /* name1201 */),
              (StyleKey, "c3R5bGVLZXkxMjAx" /* styleKey1201 */),
              (Value, "dmFsdWUxMjAx" /* value1201 */),
              (Extra, "ZXh0cmExMjAx" /* extra1201 */),
              (Second, "c2Vjb25kMTIwMQ==" /* second1201 */),
              (Marker, "bWFya2VyMTIwMQ==" /* marker1201 */));

struct TimedSummary1201 {
  std::int32_t First = 0;
  std::int32_t Second = 0;
};
ENGINE_RECORD(TimedSummary1201, (First, "Zmlyc3QxMjAx" /* first1201 */),
              (Second, "c2Vjb25kMTIwMQ==" /* second1201 */));

struct PooledListRecord1201 {
  std::optional<std::vector<std::shared_ptr<TimedRow1201>>> Rows;
  std::shared_ptr<TimedSummary1201> Summary;
};
ENGINE_RECORD(PooledListRecord1201, (Rows, "cm93czEyMDE=" /* rows1201 */),
              (Summary, "c3VtbWFyeTEyMDE=" /* summary1201 */));

}  // namespace Tarv::Dto
