#pragma once
// One entry of the collection panel's answer, with its tag, grant and progress parts.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// The tag part of a collection entry.
struct EntryTagRecord {
  std::optional<std::string> tagValue;
  std::int32_t number = 0;
};
ENGINE_RECORD(EntryTagRecord, (tagValue), (number));

// The grant part of a collection entry: what claiming it gives.
struct EntryGrantRecord {
  std::optional<std::string> grantId;
  std::int32_t grantNumber = 0;
  std::optional<std::string> kind;
  std::int32_t amount = 0;
};
ENGINE_RECORD(EntryGrantRecord, (grantId), (grantNumber), (kind), (amount));

// The progress part of a collection entry: done and target.
struct EntryProgressRecord {
  std::int32_t done = 0;
  std::int32_t target = 0;
};
ENGINE_RECORD(EntryProgressRecord, (done), (target));

struct CollectionEntryRecord {
  std::int32_t id = 0;
  bool open = false;
  std::optional<EntryTagRecord> tag;
  std::optional<EntryGrantRecord> grant;
  std::optional<EntryProgressRecord> progress;
  bool done = false;
};
ENGINE_RECORD(CollectionEntryRecord, (id), (open), (tag), (grant), (progress), (done));

}  // namespace Tarv::Dto
