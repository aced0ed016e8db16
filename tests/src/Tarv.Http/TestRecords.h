#pragma once
// Small backend records for the API client tests: a request body and the record answered.
// Owned by: plain values. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Http::Testing {

// JSON {"name": ..., "count": ...}, names declared as Base64 like every backend record.
struct ItemRecord {
  std::optional<std::string> name;
  std::int32_t count = 0;
};
ENGINE_RECORD(ItemRecord, (name, "bmFtZQ=="), (count, "Y291bnQ="));

inline std::string ItemJson(const std::string& name, std::int32_t count) {
  return R"({"name":")" + name + R"(","count":)" + std::to_string(count) + "}";
}

}  // namespace Tarv::Http::Testing
