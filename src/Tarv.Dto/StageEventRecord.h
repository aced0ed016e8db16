#pragma once
// A stage event with its stage groups and their items; the date is a text (ISO 8601).
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// One item of a stage group.
struct StageItemRecord {
  std::optional<std::string> name;
  std::int32_t count = 0;
  std::optional<std::string> note;
};
ENGINE_RECORD(StageItemRecord, (name), (count), (note));

// One stage group of a stage event.
struct StageRecord {
  std::int32_t first = 0;
  std::int32_t second = 0;
  bool flag = false;
  std::optional<std::vector<StageItemRecord>> items;
};
ENGINE_RECORD(StageRecord, (first), (second), (flag), (items));

struct StageEventRecord {
  std::optional<std::string> title;
  std::optional<std::string> subtitle;
  std::int32_t number = 0;
  std::optional<std::vector<StageRecord>> stages;
  std::optional<std::string> date;
  bool flagA = false;
  bool flagB = false;
};
ENGINE_RECORD(StageEventRecord, (title), (subtitle), (number), (stages), (date), (flagA), (flagB));

}  // namespace Tarv::Dto
