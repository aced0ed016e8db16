#pragma once
// The answer of MessageLinkApi.Get883, one record for its three readers: the hub's result
// record (a mode: 1 and 2 the two entry styles, 3 timed rows; the header's two numbers and end
// time for mode 3) and the spot's entry list (its total and the player's position). An entry
// carries the union of what they read: two numbers, a name and a mark (the entry list; a timed
// row's extra number, value, name and marker), a style key and a second text (a timed row),
// an icon key, stats and two progress pairs (a styled entry, the name its title).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct EntryStat883 {
  std::int32_t Extra = 0;
  std::int32_t Value = 0;
  std::optional<std::string> Name;
};
ENGINE_RECORD(EntryStat883, (Extra, "ZXh0cmE4ODM=" /* extra883 */),
              (Value, "dmFsdWU4ODM=" /* value883 */),
              (Name, "bmFtZTg4Mw==" /* name883 */));

struct ResultEntry883 {
  std::int32_t First = 0;
  std::int32_t Second = 0;
  std::optional<std::string> Name;
  bool Marked = false;
  std::optional<std::string> StyleKey;
  std::optional<std::string> Text;
  std::optional<std::string> IconKey;
  std::optional<std::vector<std::shared_ptr<EntryStat883>>> Stats;
  std::int32_t FirstCurrent = 0;
  std::int32_t FirstMaximum = 0;
  std::int32_t SecondCurrent = 0;
  std::int32_t SecondMaximum = 0;
};
ENGINE_RECORD(ResultEntry883, (First, "Zmlyc3Q4ODM=" /* first883 */),
              (Second, "c2Vjb25kODgz" /* second883 */),
              (Name, "bmFtZTg4Mw==" /* name883 */),
              (Marked, "bWFya2VkODgz" /* marked883 */),
              (StyleKey, "c3R5bGVLZXk4ODM=" /* styleKey883 */),
              (Text, "dGV4dDg4Mw==" /* text883 */),
              (IconKey, "aWNvbktleTg4Mw==" /* iconKey883 */),
              (Stats, "c3RhdHM4ODM=" /* stats883 */),
              (FirstCurrent, "Zmlyc3RDdXJyZW50ODgz" /* firstCurrent883 */),
              (FirstMaximum, "Zmlyc3RNYXhpbXVtODgz" /* firstMaximum883 */),
              (SecondCurrent, "c2Vjb25kQ3VycmVudDg4Mw==" /* secondCurrent883 */),
              (SecondMaximum, "c2Vjb25kTWF4aW11bTg4Mw==" /* secondMaximum883 */));

struct MessageLinkRecord883 {
  std::int32_t Mode = 0;
  std::optional<std::vector<std::shared_ptr<ResultEntry883>>> Entries;
  std::int32_t Total = 0;
  std::int32_t Position = 0;
  std::int32_t HeaderFirst = 0;
  std::int32_t HeaderSecond = 0;
  std::optional<std::string> EndTime;
};
ENGINE_RECORD(MessageLinkRecord883, (Mode, "bW9kZTg4Mw==" /* mode883 */),
              (Entries, "ZW50cmllczg4Mw==" /* entries883 */),
              (Total, "dG90YWw4ODM=" /* total883 */),
              (Position, "cG9zaXRpb244ODM=" /* position883 */),
              (HeaderFirst, "aGVhZGVyRmlyc3Q4ODM=" /* headerFirst883 */),
              (HeaderSecond, "aGVhZGVyU2Vjb25kODgz" /* headerSecond883 */),
              (EndTime, "ZW5kVGltZTg4Mw==" /* endTime883 */));

}  // namespace Tarv::Dto
