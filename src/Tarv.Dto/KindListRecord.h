#pragma once
// A list of ids and counts under a name and a kind.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// One id and its count.
struct IdCountRecord {
  std::optional<std::string> id;
  std::int32_t count = 0;
};
ENGINE_RECORD(IdCountRecord, (id), (count));

struct KindListRecord {
  std::optional<std::string> name;
  std::optional<std::string> kind;
  std::optional<std::vector<IdCountRecord>> items;
};
ENGINE_RECORD(KindListRecord, (name), (kind), (items));

}  // namespace Tarv::Dto
