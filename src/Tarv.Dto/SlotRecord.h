#pragma once
// A slot entry of the feature panel group with its extra part.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// The extra part of a slot entry.
struct SlotExtraRecord {
  std::optional<std::string> extraValue;
  bool flag = false;
};
ENGINE_RECORD(SlotExtraRecord, (extraValue), (flag));

struct SlotRecord {
  std::int64_t key = 0;
  std::optional<std::string> ref;
  std::int32_t number1 = 0;
  std::int32_t number2 = 0;
  std::int32_t number3 = 0;
  std::int32_t number4 = 0;
  std::int32_t number5 = 0;
  std::optional<SlotExtraRecord> extra;
};
ENGINE_RECORD(SlotRecord, (key), (ref), (number1), (number2), (number3), (number4), (number5),
              (extra));

}  // namespace Tarv::Dto
