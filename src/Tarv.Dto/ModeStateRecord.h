#pragma once
// The battle mode's state answer: the status part, the capacity part, the current entry
// (its timestamp an ISO 8601 text with an offset), the cost and the two linked 64-bit values.
// JSON member names are the members' own names. Owned by: the screen flow that received
// it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ModeStatusPartRecord {
  std::int64_t value1 = 0;
  std::optional<std::string> text1;
  std::int64_t value2 = 0;
  std::optional<std::string> text2;
  std::optional<std::string> text3;
  std::int64_t counter1 = 0;
  std::int64_t counter2 = 0;
  std::int64_t counter3 = 0;
  std::int64_t counter4 = 0;
  std::int64_t counter5 = 0;
  std::int64_t counter6 = 0;
  bool flag = false;
  std::int64_t keyed1 = 0;
  std::int64_t keyed2 = 0;
  std::int64_t keyed3 = 0;
  std::int64_t keyed4 = 0;
  std::int32_t small1 = 0;
  std::int32_t small2 = 0;
  // The address of the record's picture (a web address); none when it has no picture.
  std::optional<std::string> picture;
};
ENGINE_RECORD(ModeStatusPartRecord, (value1), (text1), (value2), (text2), (text3), (counter1),
              (counter2), (counter3), (counter4), (counter5), (counter6), (flag), (keyed1),
              (keyed2), (keyed3), (keyed4), (small1), (small2), (picture));

struct ModeCapacityPartRecord {
  std::int64_t current = 0;
  std::int64_t maximum = 0;
  std::int64_t value1 = 0;
  std::int64_t value2 = 0;
  std::int64_t value3 = 0;
  std::int64_t value4 = 0;
  bool flagA = false;
  bool flagB = false;
};
ENGINE_RECORD(ModeCapacityPartRecord, (current), (maximum), (value1), (value2), (value3), (value4),
              (flagA), (flagB));

struct ModeEntryRecord {
  std::optional<std::string> id;
  std::optional<std::string> timestamp;
  std::int32_t value = 0;
};
ENGINE_RECORD(ModeEntryRecord, (id), (timestamp), (value));

struct ModeStateRecord {
  std::optional<ModeStatusPartRecord> status;
  std::optional<ModeCapacityPartRecord> capacity;
  std::optional<ModeEntryRecord> entry;
  std::optional<std::string> costKind;
  std::int32_t costAmount = 0;
  std::int64_t linkedA = 0;
  std::int64_t linkedB = 0;
};
ENGINE_RECORD(ModeStateRecord, (status), (capacity), (entry), (costKind), (costAmount), (linkedA),
              (linkedB));

}  // namespace Tarv::Dto
